#pragma once
#include "model/parameters/items/BaseClickableNodeWidgetItem.h"

#include <QColor>

class ColorNodeParameterSettings;

// The row of a Color parameter: a swatch with copy and paste buttons. A
// click on the swatch opens the colour dialog; copy puts the colour's name on
// the clipboard, paste takes a colour name or a hexadecimal text from it.
class ColorNodeWidgetItem : public BaseClickableNodeWidgetItem
{
    Q_OBJECT
public:
    // Starts at the settings' default colour.
    ColorNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    QColor color() const { return m_color; }
    // The shown name: the hash sign and six hexadecimal digits in upper case.
    QString colorName() const { return m_colorName; }
    // As the program sets it: stores a different colour and its name;
    // no userValueChanged.
    void setColor(const QColor& color);
    // What a paste of the text does: true when it was a colour (stored and
    // reported, also when it is the current one).
    bool pasteText(const QString& text);
    // The colour a pasted text names, invalid when it names none.
    static QColor colorFromText(const QString& text);

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paintValue(QPainter* painter, const QRectF& rect, const QRectF& captionRect) override;
    const QRectF& valueRect() const override { return m_swatchRect; }
    bool openDialog(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId, QtNodes::NodeGraphicsObject& node,
                    QMouseEvent* event, QRectF itemRect, QPointF pos) override;

protected:
    void copyValue() override;
    void pasteValue() override;
    QString copyToolTip() const override;
    QString pasteToolTip() const override;

private:
    QSharedPointer<ColorNodeParameterSettings> m_typed;
    QString m_colorName;
    QColor m_color;
    QRectF m_swatchRect;
};
