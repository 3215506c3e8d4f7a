#pragma once
#include <QString>
#include <QVector>
#include <cstddef>
#include <cstdint>

// One entry of a List input: a selectable entry with an integer value and a
// caption, or a separator line (whose value and caption are not used).
struct ListItemData
{
    bool isDefault = false;
    bool isSeparator = false;
    std::int32_t intValue = 0;
    QString strValue;

    bool operator==(const ListItemData& other) const
    {
        return isDefault == other.isDefault && isSeparator == other.isSeparator &&
               intValue == other.intValue && strValue == other.strValue;
    }
    bool operator!=(const ListItemData& other) const { return !(*this == other); }
};

using ListItemDataList = QVector<ListItemData>;

// The binary form counts the entries of a list in 16 bits, so no list ever
// holds more entries than this; every path that adds entries refuses to grow
// a list past it.
constexpr int kMaxListItems = 65535;
