/*
 * Draws a font as a family part and a style part with a draggable gap between them, and embeds two
 * combo boxes when a part is pressed. setCurrentFont resolves a full name against the shared font
 * lists into the two texts; paint turns these into elided text and the three rectangles that the
 * hover, mouse and editor code then use, so the row has to be painted before those can hit
 * anything. The editor starts from the painted rectangles and ends in commitEditor, which hands a
 * chosen name to userSetFont. The width of the style part is the one stored split; the family gets
 * what remains.
 */
#include "model/parameters/items/FontListNodeWidgetItem.h"

#include "canvas/NodeGraphicsObject.h"
#include "model/parameters/FontListNodeParameterSettings.h"
#include "model/parameters/items/ItemSupport.h"
#include "model/pickers/FontLists.h"
#include "model/widgets/FocusComboBox.h"
#include "model/widgets/FocusSplitter.h"
#include "model/widgets/FocusWidget.h"

#include <QAbstractItemView>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

using bodyitems::grey;

namespace {
// Text width in pixels that updateElision uses for a part that has no painted rectangle yet.
constexpr int kFontListUnpaintedWidth = 142;
const QColor kMissingColor(240, 120, 120);

// With combobox-popup at 0 the list opens as a scrolling view that max-height can bound, not as a
// menu. The 5px padding and the 1px border are repeated as constants below for fitPopupToItems, so
// change them together.
const char* const kComboSheet = "\nQComboBox {\n    combobox-popup: 0;\n}\nQComboBox QAbstractItemView {\n    "
                                "max-height: 300px;\n    border: 1px solid #777;\n}\nQComboBox QAbstractItemView::item "
                                "{\n    min-height: 15px;\n    padding: 5px;\n}\n";
// What the sheet gives an item around its text and the list around its items,
// and room for the text's own margins in the item.
constexpr int kItemPadding = 5;
constexpr int kListBorder = 1;
constexpr int kTextMargin = 8;

QString darkComboSheet()
{
    return bodyitems::comboSheet() + QStringLiteral("QSplitter, QSplitter::handle { background: transparent; }\n");
}

// The small minimum width lets the splitter squeeze a combo below the width its contents would ask
// for.
FocusComboBox* makeCombo(Qt::ScrollBarPolicy scrollBar, const QString& sheet)
{
    auto* combo = new FocusComboBox(nullptr);
    if (QStyle* fusion = bodyitems::fusionStyle())
        combo->setStyle(fusion);
    combo->view()->setAlternatingRowColors(true);
    combo->view()->setVerticalScrollBarPolicy(scrollBar);
    combo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    combo->setMinimumWidth(10);
    combo->setStyleSheet(sheet);
    return combo;
}
// The combo's list at least as wide as its longest name, so that names show
// whole however narrow the field is (the screen still bounds the list).
void fitPopupToItems(FocusComboBox* combo)
{
    QAbstractItemView* view = combo->view();
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    // The items' padding of the sheet, the list's border and a scroll bar.
    const int extra = 2 * kItemPadding + 2 * kListBorder + kTextMargin +
                      view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    view->setMinimumWidth(widest + extra);
}
} // namespace

FontListNodeWidgetItem::FontListNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings)
    , m_typed(settingsAs<FontListNodeParameterSettings>(settings))
{
    m_size = QSize(10, height);
    // Settings of another type leave m_typed null, and the row then starts from an empty name.
    setCurrentFont(m_typed ? m_typed->defaultFont : QString());
}

FontListNodeWidgetItem::~FontListNodeWidgetItem() = default;

int FontListNodeWidgetItem::partMinimum() const
{
    // Measured on the first call and kept; -1 stands for not measured yet.
    if (m_partMinimum < 0)
        m_partMinimum = sampleWidth(QStringLiteral("W...")) + 22;
    return m_partMinimum;
}

bool FontListNodeWidgetItem::setCurrentFont(const QString& fontName)
{
    // While the stored name is still null even an equal name goes through, so the constructor's
    // call resolves its font although an empty default equals the null member.
    if (!m_fontName.isNull() && fontName == m_fontName)
        return false;
    RefreshFontLists();
    const QList<FontFamilyInfo>& families = fontFamilies();
    int family = fontFamilyIndex(fontName);
    int style = fontStyleIndex(fontName);
    QString name = fontName;
    // Just an empty name falls back to the first font. An unknown name that has text goes on to
    // the missing branch below.
    if (family < 0 && name.isEmpty() && !families.isEmpty()) {
        // No font chosen yet: the list's first font.
        const FontFamilyInfo& first = families.first();
        name = first.fullName(0);
        family = 0;
        style = first.styles.isEmpty() ? -1 : 0;
    }
    // The index is checked against the list before use. A known family with an unknown style keeps
    // the family, shows an empty style and does not count as missing.
    if (family >= 0 && family < families.size()) {
        const FontFamilyInfo& info = families[family];
        m_familyText = info.name;
        m_styleText = style >= 0 && style < info.styles.size() ? info.styles[style].name : QString();
        m_missing = false;
    } else {
        // A font the list lacks keeps its name: shown whole, marked missing.
        m_familyText = fontName;
        m_styleText.clear();
        m_missing = !fontName.isEmpty();
    }
    m_fontName = name;
    // Both texts may have changed while the rectangles stayed the same, which the width comparison
    // in paint would not notice.
    m_familyElideDirty = m_styleElideDirty = true;
    requestNodeUpdate();
    return true;
}

void FontListNodeWidgetItem::userSetFont(const QString& fontName)
{
    // Choosing the font that is already shown reports nothing, because setCurrentFont returns
    // false for it.
    if (setCurrentFont(fontName))
        reportUserValue();
}

int FontListNodeWidgetItem::fixedWidth() const
{
    return captionExtent() + 5 + reservedWidth();
}

int FontListNodeWidgetItem::minimumValueWidth() const
{
    // Two parts at their minimum plus the 4-pixel gap: with a part minimum of 60 that is 124.
    return 2 * partMinimum() + 4;
}

int FontListNodeWidgetItem::preferredValueWidth() const
{
    if (m_preferredDirty) {
        const_cast<FontListNodeWidgetItem*>(this)->updateElision(QFontMetrics(QFont()));
        m_preferredWidth = std::max(minimumValueWidth(), sampleWidth(m_elidedFamily) + sampleWidth(m_elidedStyle) + 48);
        m_preferredDirty = false;
    }
    return m_preferredWidth;
}

void FontListNodeWidgetItem::updateElision(const QFontMetrics& metrics)
{
    // Recomputes a text just when its flag is set. A painted part gives up a square of its own
    // height for the arrow, so 120 by 20 leaves 100 pixels of text. A part not painted yet uses
    // the fixed width and stays dirty, so that the first paint cuts the text again for the real
    // width.
    const auto elide = [&](const QString& text, const QRectF& part, bool& dirty, QString& out) {
        if (!dirty)
            return;
        const bool painted = part.width() > 0 && part.height() > 0;
        out = bodyitems::elided(text, painted ? int(part.width() - part.height()) : kFontListUnpaintedWidth, metrics);
        dirty = !painted;
    };
    elide(m_familyText, m_familyRect, m_familyElideDirty, m_elidedFamily);
    elide(m_styleText, m_styleRect, m_styleElideDirty, m_elidedStyle);
}

void FontListNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    BaseNodeWidgetItem::paint(painter, rect);
    const QRectF captionRect = paintCaption(painter, rect);
    // Zero means that no split was chosen yet, so the first paint fits the style part to its text.
    // Later paints keep the width that a drag or the editor's splitter left.
    if (m_styleWidth == 0)
        m_styleWidth = bodyitems::textExtentsSum(m_styleText) + 22;
    QRectF value = rect;
    value.setLeft(captionRect.right() + 4);
    // The family's minimum wins over the stored style width. With 200 pixels for the value, a
    // minimum of 60 and a style width of 150, the family would get 46, so the style is cut to 136
    // and the family gets 60.
    if (value.width() - m_styleWidth - 4 < partMinimum())
        m_styleWidth = int(value.width() - 4 - partMinimum());
    // The three rectangles tile the value area: in the example above the family covers 0 to 60,
    // the gap 60 to 64 and the style 64 to 200. Hover, press, drag and the editor all read them.
    m_familyRect = QRectF(value.left(), value.top(), value.width() - m_styleWidth - 4, value.height());
    m_gapRect = QRectF(m_familyRect.right(), value.top(), 4, value.height());
    m_styleRect = QRectF(value.right() - m_styleWidth, value.top(), m_styleWidth, value.height());
    // A new width makes the old cut of the text wrong, so the flags must be set before
    // updateElision runs below.
    if (m_familyRect.width() != m_lastFamilyWidth)
        m_familyElideDirty = true;
    if (m_styleRect.width() != m_lastStyleWidth)
        m_styleElideDirty = true;
    m_lastFamilyWidth = m_familyRect.width();
    m_lastStyleWidth = m_styleRect.width();
    updateElision(painter->fontMetrics());

    const QString arrowPath = m_enabled ? QStringLiteral(":/Icons/ComboBox_ArrowDown.png")
                                        : QStringLiteral(":/Icons/ComboBox_ArrowDown_Disabled.png");
    const auto part = [&](const QRectF& r, const QString& text) {
        painter->save();
        bodyitems::drawRoundedBox(painter, r, grey(m_enabled ? 69 : 77), grey(m_enabled ? 102 : 94));
        // Disabled goes before missing: a missing font in a disabled row is drawn grey, not red.
        painter->setPen(!m_enabled ? grey(94) : m_missing ? kMissingColor : grey(240));
        painter->drawText(r.adjusted(4, 0, -(r.height() - 4), 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          text);
        // In a part 20 pixels high the arrow is 14 wide and starts 15 left of the right edge,
        // while the text ends 16 left of it, so the two do not overlap.
        const qreal side = r.height() - 6;
        painter->drawImage(QPointF(r.right() - r.height() + 5, r.top() + 3),
                           bodyitems::scaledIcon(arrowPath, QSize(int(side), int(side))));
        painter->restore();
    };
    part(m_familyRect, m_elidedFamily);
    part(m_styleRect, m_elidedStyle);
}

bool FontListNodeWidgetItem::hasEditor() const
{
    return true;
}

QWidget* FontListNodeWidgetItem::createEditor(QPointF& position, const QColor& background, EditorClosedCallback onClosed)
{
    auto* container = new FocusWidget(nullptr);
    if (QStyle* fusion = bodyitems::fusionStyle())
        container->setStyle(fusion);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    container->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* splitter = new FocusSplitter(container);
    splitter->setOrientation(Qt::Horizontal);
    // The handle is as wide as the painted gap, so the combo boxes cover the same places as the
    // painted parts.
    splitter->setHandleWidth(4);
    layout->addWidget(splitter);
    const QString sheet = QString::fromLatin1(kComboSheet);
    FocusComboBox* family = makeCombo(Qt::ScrollBarAlwaysOn, sheet);
    FocusComboBox* style = makeCombo(Qt::ScrollBarAsNeeded, family->styleSheet());
    splitter->addWidget(family);
    splitter->addWidget(style);
    m_editor = container;
    m_splitter = splitter;
    m_familyCombo = family;
    m_styleCombo = style;

    // The editor commits when the focus leaves both combo boxes while no
    // list of theirs is open (a list takes the focus while it shows); Escape
    // outside a list closes it with the value as it was.
    m_activity = 0;
    m_picked = false;
    for (FocusComboBox* combo : {family, style}) {
        FocusComboBox* other = combo == family ? style : family;
        connect(combo, &FocusComboBox::popupShown, this, [this]() { ++m_activity; });
        // The focus goes back to the combo once its list closes; without it there would be no
        // later focusOut to commit on. The count drops first.
        connect(combo, &FocusComboBox::popupHidden, this, [this, combo]() {
            --m_activity;
            combo->setFocus(Qt::OtherFocusReason);
        });
        // Moving from one combo to the other is not leaving the editor, which is why the other
        // one's focus is checked.
        connect(combo, &FocusComboBox::focusOut, this, [this, other, onClosed]() {
            if (m_activity <= 0 && !other->hasFocus())
                commitEditor(onClosed);
        });
        // Only a family or a style the user chose changes the value.
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this]() { m_picked = true; });
        combo->installEventFilter(this);
    }
    // Kept for eventFilter, which closes the editor on Escape without getting the callback as an
    // argument.
    m_onClosed = onClosed;

    // A font the list lacks (or an empty list) shows the stored name with
    // nothing chosen: opening the editor picks no other font. The list is
    // asked for again when it was emptied since the row last looked.
    RefreshFontLists();
    const QList<FontFamilyInfo>& families = fontFamilies();
    for (const FontFamilyInfo& info : families)
        family->addItem(info.name);
    const int familyIndex = fontFamilyIndex(m_fontName);
    if (familyIndex >= 0 && familyIndex < families.size()) {
        family->setCurrentIndex(familyIndex);
        for (const FontStyleInfo& s : families[familyIndex].styles)
            style->addItem(s.name);
        const int styleIndex = fontStyleIndex(m_fontName);
        style->setCurrentIndex(styleIndex >= 0 && styleIndex < style->count() ? styleIndex : 0);
    } else {
        family->setPlaceholderText(m_fontName);
        // Adding items to an empty combo selects the first one, so the selection is taken back to
        // let the placeholder with the stored name show.
        family->setCurrentIndex(-1);
    }
    // Connected after the combos are filled, so that selecting the stored family above does not
    // rebuild the styles and lose the stored one.
    connect(family, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [style](int index) {
        RefreshFontLists();
        // Bold stays Bold in a family that has a Bold.
        const QString kept = style->currentText();
        // The style's name has to be read before this clears it. A style the new family lacks
        // gives a negative index, and the first style is taken instead.
        style->clear();
        const QList<FontFamilyInfo>& list = fontFamilies();
        int keptIndex = -1;
        if (index >= 0 && index < list.size()) {
            for (const FontStyleInfo& s : list[index].styles)
                style->addItem(s.name);
            keptIndex = list[index].styleNamed(kept);
        }
        style->setCurrentIndex(std::max(0, keptIndex));
        fitPopupToItems(style);
    });
    fitPopupToItems(family);
    fitPopupToItems(style);

    splitter->setSizes({int(m_familyRect.width()), int(m_styleRect.width())});
    splitter->setChildrenCollapsible(false);
    splitter->setContentsMargins(0, 0, 0, 0);
    // Both painted parts plus the 4-pixel handle, fixed as the maximum so that the combos' own
    // size hints cannot make the editor outgrow the row.
    const QSize size(int(m_familyRect.width() + m_styleRect.width() + 4), int(m_familyRect.height()));
    container->resize(size);
    container->setMaximumSize(size);
    container->setStyleSheet(bodyitems::backgroundSheet(background) + darkComboSheet());
    position = m_familyRect.topLeft();
    family->setFocus(Qt::OtherFocusReason);
    return container;
}

void FontListNodeWidgetItem::commitEditor(EditorClosedCallback onClosed)
{
    // A null editor means that it was already closed, so a second call ends here.
    QWidget* container = m_editor;
    if (!container)
        return;
    // The split the user left in the editor is kept for the next paint, also when Escape closes
    // it: just the font is dropped then.
    if (m_splitter && m_splitter->sizes().size() >= 2)
        m_styleWidth = m_splitter->sizes().at(1);
    const bool chosen = m_picked && m_familyCombo && m_familyCombo->currentIndex() >= 0;
    // Read before onClosed runs, as the combo boxes may not outlive it. A family without a style
    // gives a name such as "Arial " whose trailing space is trimmed below.
    const QString name = chosen ? m_familyCombo->currentText() + QLatin1Char(' ') + m_styleCombo->currentText()
                                : QString();
    // Cleared before the callback, because closing the widget can take the focus from a combo and
    // so call this method again.
    m_editor = nullptr;
    m_picked = false;
    onClosed(container);
    // Nothing the user chose (no fonts known, Escape, only a look) changes
    // nothing.
    if (chosen)
        userSetFont(name.trimmed());
}

bool FontListNodeWidgetItem::eventFilter(QObject* watched, QEvent* event)
{
    const bool combo = watched == m_familyCombo || watched == m_styleCombo;
    const bool escape = (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    // While a list is open, Escape closes the list alone.
    if (!combo || !escape || m_activity > 0)
        return BaseNodeWidgetItem::eventFilter(watched, event);
    // Escape is the editor's, not a shortcut of the view around it.
    event->accept();
    // Qt sends ShortcutOverride before KeyPress. Accepting the first makes the key arrive as a
    // KeyPress, and the editor closes on that one. Clearing m_picked first makes commitEditor take
    // its path without a choice.
    if (event->type() == QEvent::KeyPress) {
        m_picked = false;
        commitEditor(m_onClosed);
    }
    return true;
}

bool FontListNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                        QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                        QRectF itemRect, QPointF pos, QString& toolTip)
{
    if (BaseNodeWidgetItem::hoverEnter(model, nodeId, node, event, itemRect, pos, toolTip))
        return false;
    // mousePress does not test the parts itself: it opens the editor by this flag, which the last
    // hover event left.
    m_overPart = event && (m_familyRect.contains(event->pos()) || m_styleRect.contains(event->pos()));
    return false;
}

bool FontListNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                       QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event,
                                       QRectF itemRect, QPointF pos, QString& toolTip, bool& toolTipChanged)
{
    // When the base class has handled the move, or the row is disabled, the flag and the cursor
    // stay as they were.
    if (BaseNodeWidgetItem::hoverMove(model, nodeId, node, event, itemRect, pos, toolTip, toolTipChanged) ||
        !m_enabled || !event)
        return false;
    const QPointF at = event->pos();
    m_overPart = m_familyRect.contains(at) || m_styleRect.contains(at);
    if (m_overPart)
        bodyitems::setNodeCursor(node, Qt::ArrowCursor);
    else
        bodyitems::setNodeCursor(node, m_gapRect.contains(at) ? Qt::SplitHCursor : Qt::ArrowCursor);
    return false;
}

bool FontListNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                        QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event)
{
    m_overPart = false;
    return BaseNodeWidgetItem::hoverLeave(model, nodeId, node, event);
}

bool FontListNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                        QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                                        QPointF pos)
{
    if (BaseNodeWidgetItem::mousePress(model, nodeId, node, event, itemRect, pos))
        return true;
    if (!m_enabled)
        return false;
    if (m_overPart && bodyitems::inEditorScene(node)) {
        // Dropped so that another press needs a new hover over a part before it opens an editor
        // again.
        m_overPart = false;
        bodyitems::openEditor(node, nodeId, this);
        return false;
    }
    // The position is relative to the item, while the rectangles are in the coordinates of the
    // painted row, so the item's corner is added first.
    if (m_gapRect.contains(itemRect.topLeft() + pos)) {
        m_dragging = true;
        return true;
    }
    return false;
}

bool FontListNodeWidgetItem::mouseMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                       QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QPointF pos)
{
    if (!m_dragging)
        return BaseNodeWidgetItem::mouseMove(model, nodeId, node, event, pos);
    // Half the gap is added to the pointer's position, and the result is kept a part's minimum
    // away from both outer edges. For a row from 0 to 200 with a minimum of 60, an x of 30 becomes
    // 60 and the style width 140. The gap is not counted here; the next paint trims the width to
    // 136.
    int x = int(m_gapRect.width() / 2 + pos.x());
    const qreal right = m_styleRect.right();
    if (x > right - partMinimum())
        x = int(right - partMinimum());
    else if (x < m_familyRect.left() + partMinimum())
        x = int(m_familyRect.left() + partMinimum());
    m_styleWidth = int(right - x);
    return true;
}

bool FontListNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                                          QtNodes::NodeGraphicsObject& node, QMouseEvent* event)
{
    // Just a drag that began on the gap is ended here; other releases go to the base class.
    if (m_dragging) {
        m_dragging = false;
        return true;
    }
    return BaseNodeWidgetItem::mouseRelease(model, nodeId, node, event);
}
