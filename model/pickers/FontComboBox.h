#pragma once
#include <QString>
#include <QWidget>

class FocusComboBox;
class QHBoxLayout;

// A font picker made of two combo boxes, the families of Photoshop's font
// list and the styles of the chosen family. The chosen font is a full font
// name (family name, one space, style name).
//
// A full name that the list does not hold (Photoshop closed, or the font
// removed) is kept as the current font and shown as a placeholder in the
// not-found colour, so that a stored choice survives until the user picks
// another font.
class FontComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit FontComboBox(QWidget* parent = nullptr);
    ~FontComboBox() override;

    // Shows the full font name and makes it the current font. An empty name
    // empties the current font and leaves the combos as they are.
    void setCurrentFont(const QString& name);
    // The full font name last chosen or set; empty when none.
    const QString& currentFont() const { return m_currentFont; }
    // The current font is not in the font list.
    bool isFontMissing() const { return m_missing; }

    FocusComboBox* familiesCombo() const { return m_families; }
    FocusComboBox* stylesCombo() const { return m_styles; }

signals:
    void userFontFamilyChanged();
    void userFontChanged(QString new_font);
    void fontChanged(QString);
    void focusIn();
    void focusOut();

public slots:
    void onComboFontFamiliesIndexChanged(int index);
    void onComboFontStylesIndexChanged(int index);

private:
    // Fills the styles combo with the style names of the family at index.
    void fillStyles(int familyIndex);
    // The user's choice produced `name`: announce it when it changed.
    void takeUserFont(const QString& name);

    QString m_family;
    // False while the widget fills or selects its combos itself.
    bool m_ready = true;
    bool m_missing = false;
    QHBoxLayout* m_layout = nullptr;
    FocusComboBox* m_families = nullptr;
    FocusComboBox* m_styles = nullptr;
    QString m_currentFont;
};
