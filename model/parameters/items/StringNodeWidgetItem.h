#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

// The text row of a String parameter. Starts at the settings' default text.
class StringNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    StringNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    QString text() const { return m_text; }
    // As the program sets it: false when the text is unchanged; otherwise the
    // text is stored and laid out again.
    bool setText(const QString& text);
    void userSetText(const QString& text);

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;

protected:
    void paintValue(QPainter* painter, QRectF rect) override;

private:
    QString m_text;
    mutable int m_textWidth = -1; // -1: measure again
};
