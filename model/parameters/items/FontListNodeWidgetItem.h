#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

// The font row of a Font List parameter: shows the full font name. A name
// that Photoshop's font list lacks is kept and drawn in the not-found
// colour, so that the stored choice is not lost while Photoshop is closed.
class FontListNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    FontListNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings);

    const QString& currentFont() const { return m_font; }
    bool isFontMissing() const { return m_missing; }
    // As the program sets it: no signal; false when nothing changed.
    bool setCurrentFont(const QString& name);
    // A font the user picked in the row.
    void userSetFont(const QString& name);

    int minimumValueWidth() const override;
    int preferredValueWidth() const override;

protected:
    void paintValue(QPainter* painter, QRectF rect);

public:
    int fixedWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;

private:
    void store(const QString& name);

    QString m_font;
    bool m_missing = false;
    mutable int m_textWidth = -1; // -1: measure again
};
