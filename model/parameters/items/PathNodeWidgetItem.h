#pragma once
#include "model/parameters/items/FileNameNodeWidgetItem.h"

// The text row of a Path parameter: a folder path, shown as a file name is.
class PathNodeWidgetItem : public FileNameNodeWidgetItem
{
    Q_OBJECT
public:
    PathNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);
};
