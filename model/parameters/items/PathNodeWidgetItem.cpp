#include "model/parameters/items/PathNodeWidgetItem.h"

PathNodeWidgetItem::PathNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : FileNameNodeWidgetItem(height, std::move(settings))
{}
