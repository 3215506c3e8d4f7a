#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

// The text row of a File Name parameter (and, through PathNodeWidgetItem, of
// a Path parameter): shows the text right-aligned and elided from the left,
// so that the file name stays visible.
class FileNameNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    FileNameNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    const QString& text() const { return m_text; }
    // As the program sets it: no signal; an unchanged text does nothing, a
    // new one is measured again.
    void setText(const QString& text);
    // A text the user entered in the row.
    void userSetText(const QString& text);

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;

protected:
    void paintValue(QPainter* painter, QRectF rect) override;

private:
    QString m_text;
    mutable int m_textWidth = -1; // -1: measure again
};
