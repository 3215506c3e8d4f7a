#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <cstdint>

// The choice row of a List parameter: the caption of the current entry. Rows
// count the separators (they are positions in the settings' entries).
class ListNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    // Starts at the row of the first default entry (-1 when none).
    ListNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    int currentRow() const { return m_row; }
    QString currentCaption() const { return m_caption; }
    std::int32_t currentValue() const { return m_value; }
    // False when the row is already current. Otherwise stores it and, for a
    // row of the entries, takes its caption and value (true); false for a row
    // outside them.
    bool setCurrentIndex(int row);
    // The user picked the row.
    void userSetCurrentIndex(int row);

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;

protected:
    void paintValue(QPainter* painter, QRectF rect) override;

private:
    int m_row = -1;
    QString m_caption;
    std::int32_t m_value = 0;
};
