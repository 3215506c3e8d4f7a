#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <QColor>

// The colour row of a Color parameter: a swatch with the colour's upper-case
// "#RRGGBB" name. Starts at the settings' default colour.
class ColorNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    ColorNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    QColor color() const { return m_color; }
    QString colorName() const { return m_name; }
    // As the program sets it: stores the colour and its name only when the
    // colour differs; false when nothing changed.
    bool setColor(const QColor& color);
    // A colour the user chose in the row.
    void userSetColor(const QColor& color);

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;

protected:
    void paintValue(QPainter* painter, QRectF rect);

public:
    int fixedWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;

private:
    QColor m_color;
    QString m_name;
};
