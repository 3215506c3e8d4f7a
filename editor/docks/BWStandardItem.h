#pragma once

#include <QStandardItem>

// An entry of the nodes list that sorts folders before node entries, and
// within each by text in plain UTF-16 code-unit order, case-sensitively.
class BWStandardItem : public QStandardItem
{
public:
    using QStandardItem::QStandardItem;

    bool operator<(const QStandardItem& other) const override;
};
