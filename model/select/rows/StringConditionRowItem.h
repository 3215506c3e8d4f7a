#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

// The row of a text condition of Switch by String: the case text after the
// condition's caption, with the remove button. Starts at the settings'
// default text.
class StringConditionRowItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    StringConditionRowItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    QString text() const { return m_text; }
    // As the program sets it: false when unchanged, else the text is laid
    // out again.
    bool setText(const QString& text);
    // A text the user entered.
    void userSetText(const QString& text);

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;

protected:
    void paintValue(QPainter* painter, QRectF rect) override;

private:
    QString m_text;
    mutable int m_textWidth = -1; // -1: measure again
};
