#include "model/parameters/items/LabelNodeWidgetItem.h"

LabelNodeWidgetItem::LabelNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings, int width,
                                         int height)
    : BaseNodeWidgetItem(std::move(settings), QSize(width, height))
{}
