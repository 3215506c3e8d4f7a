#pragma once
#include "model/select/rows/KeyedRowItem.h"

// An option row of Select By String: the editable text key (initially
// empty) in front of the option parameter's own row.
class StringSelectorNodeWidgetItem : public KeyedRowItem
{
    Q_OBJECT
public:
    StringSelectorNodeWidgetItem(int height, QSharedPointer<BaseNodeWidgetItem> wrapped,
                                 const QString& toolTip);

    QString currentText() const { return m_text; }
    // As the program sets it: false when unchanged, else stores the text and
    // asks for re-measuring.
    bool setCurrentText(const QString& text);
    // A text the user entered.
    void userSetText(const QString& text);

    // The key as the option infos read and show it.
    QString key() const { return m_text; }
    void showKey(const QString& text) { setCurrentText(text); }

protected:
    QString keyText() const override;

private:
    QString m_text;
};
