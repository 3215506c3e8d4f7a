/*
 * Keeps two combos and the stored full font name in step with the shared font list. A user's pick
 * arrives through currentIndexChanged in one of the two handlers, which turn the indexes into a
 * full name and hand it to takeUserFont; a font set by code goes through setCurrentFont. Since
 * filling a combo raises the same signals as a pick, the widget clears m_ready or blocks the
 * styles combo while it fills them. m_missing marks a stored name that the list lacks.
 */
#include "model/pickers/FontComboBox.h"

#include "model/pickers/FontLists.h"
#include "model/widgets/FocusComboBox.h"

#include <QHBoxLayout>
#include <QListView>
#include <QSignalBlocker>

#include <algorithm>

namespace {

FocusComboBox* makeCombo(QWidget* parent, QHBoxLayout* layout)
{
    auto* combo = new FocusComboBox(parent);
    auto* list = new QListView(combo);
    list->setAlternatingRowColors(true);
    combo->setView(list);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    layout->addWidget(combo);
    combo->setMinimumHeight(22);
    combo->setMaximumHeight(22);
    return combo;
}

} // namespace

FontComboBox::FontComboBox(QWidget* parent)
    : QWidget(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral("QComboBox QAbstractItemView { color: rgb(200, 200, 200); "
                                 "alternate-background-color: rgb(80, 80, 80); } "
                                 "QComboBox QAbstractItemView::item { min-height: 24px; }"));
    m_families = makeCombo(this, m_layout);
    m_styles = makeCombo(this, m_layout);
    // A missing font is shown as the families combo's placeholder.
    QPalette palette = m_families->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(240, 120, 120));
    m_families->setPalette(palette);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumHeight(22);
    setMaximumHeight(22);

    for (FocusComboBox* combo : {m_families, m_styles}) {
        connect(combo, &FocusComboBox::focusIn, this, &FontComboBox::focusIn);
        connect(combo, &FocusComboBox::focusOut, this, &FontComboBox::focusOut);
    }
    connect(m_families, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FontComboBox::onComboFontFamiliesIndexChanged);
    connect(m_styles, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FontComboBox::onComboFontStylesIndexChanged);

    RefreshFontLists();
    // Adding the first family already makes it current, and the handlers must not take that for a
    // pick. The first family and style end up shown while m_currentFont stays empty.
    m_ready = false;
    const QList<FontFamilyInfo>& families = fontFamilies();
    for (const FontFamilyInfo& family : families)
        m_families->addItem(family.name);
    if (!families.isEmpty()) {
        m_family = families.first().name;
        fillStyles(0);
        if (m_styles->count() > 0)
            m_styles->setCurrentIndex(0);
    }
    m_ready = true;
}

FontComboBox::~FontComboBox() = default;

void FontComboBox::fillStyles(int familyIndex)
{
    // The index must be valid, and callers have to keep the styles handler quiet, since clear and
    // addItem change the current index.
    m_styles->clear();
    for (const FontStyleInfo& style : fontFamilies().at(familyIndex).styles)
        m_styles->addItem(style.name);
}

void FontComboBox::takeUserFont(const QString& name)
{
    if (name == m_currentFont && !m_missing)
        return;
    m_missing = false;
    if (name == m_currentFont)
        return;
    // Receivers still find the previous font in currentFont() here; fontChanged follows once the
    // new one is stored.
    emit userFontChanged(name);
    m_currentFont = name;
    emit fontChanged(m_currentFont);
}

void FontComboBox::onComboFontFamiliesIndexChanged(int index)
{
    if (!m_ready)
        return;
    RefreshFontLists();
    const QList<FontFamilyInfo>& families = fontFamilies();
    if (index < 0 || index >= families.size()) {
        m_family.clear();
        // Signals are not blocked here: clearing a filled styles combo runs the styles handler
        // with index -1, which takes an empty font name.
        m_styles->clear();
        return;
    }
    const FontFamilyInfo& family = families.at(index);
    if (family.name == m_family)
        return;
    m_family = family.name;
    QString name;
    {
        // Refilling would otherwise announce a font at intermediate steps; the final name is
        // reported once, after this block.
        const QSignalBlocker blocker(m_styles);
        const QString kept = m_styles->currentText();
        fillStyles(index);
        if (m_styles->count() > 0) {
            // With "Bold" kept, a family of Regular and Bold gives 1; one without Bold gives -1,
            // which max turns into the first style.
            const int style = std::max(0, family.styleNamed(kept));
            m_styles->setCurrentIndex(style);
            name = family.fullName(style);
        } else {
            name = family.name;
        }
    }
    m_families->setPlaceholderText(QString());
    emit userFontFamilyChanged();
    takeUserFont(name);
}

void FontComboBox::onComboFontStylesIndexChanged(int index)
{
    if (!m_ready)
        return;
    RefreshFontLists();
    const QList<FontFamilyInfo>& families = fontFamilies();
    const int f = m_families->currentIndex();
    QString name;
    if (f >= 0 && f < families.size() && index >= 0 && index < families.at(f).styles.size())
        name = families.at(f).fullName(index);
    takeUserFont(name);
}

void FontComboBox::setCurrentFont(const QString& name)
{
    RefreshFontLists();
    const int f = fontFamilyIndex(name);
    const QList<FontFamilyInfo>& families = fontFamilies();
    const bool known = f >= 0 && f < families.size();
    // Setting the same name again goes on only if it was missing and the list now has it, so that
    // the combos can select it at last.
    if (name == m_currentFont && (!m_missing || !known))
        return;

    bool familyChanged = false;
    if (!known) {
        m_currentFont = name;
        m_missing = !name.isEmpty();
        if (m_missing) {
            // Keep the stored choice and show it; the user's next pick
            // replaces it.
            m_ready = false;
            m_families->setPlaceholderText(name);
            m_families->setCurrentIndex(-1);
            m_styles->clear();
            familyChanged = !m_family.isEmpty();
            // Emptied so that picking the former family again does not look like an unchanged
            // family to the handler.
            m_family.clear();
            m_ready = true;
        }
    } else {
        m_ready = false;
        const int s = fontStyleIndex(name);
        if (f != m_families->currentIndex()) {
            m_families->setCurrentIndex(f);
            if (families.at(f).name != m_family) {
                m_family = families.at(f).name;
                familyChanged = true;
            }
            fillStyles(f);
        }
        m_families->setPlaceholderText(QString());
        m_missing = false;
        if (families.at(f).styles.isEmpty()) {
            // A family without styles is named by its family name alone.
            m_currentFont = name;
        } else if (s < 0 || s >= m_styles->count()) {
            m_currentFont.clear();
        } else {
            m_styles->setCurrentIndex(s);
            m_currentFont = name;
        }
        m_ready = true;
    }
    // userFontChanged is left out, as the font was set by code. The signals go out after m_ready
    // is true again, so picks are handled normally from here on.
    emit fontChanged(m_currentFont);
    if (familyChanged)
        emit userFontFamilyChanged();
}
