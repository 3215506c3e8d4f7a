/*
 * Builds the bar as a child of the view's viewport and turns its controls into changes of the
 * edited comment. The text controls each make a format holding a single property, which is merged
 * into the editor's text; the controls are then read back from the caret, with a flag that keeps
 * this reading from being taken for user input. The colour buttons open menus of presets plus a
 * dialog, and the comment colour goes to the comment itself, not through the text format.
 * Scrolling and zooming recompute the bar's place. The constructor neither reads the caret's
 * format nor places the bar, so syncFromFormat and reposition have to be called after it.
 */
#include "canvas/CommentEditToolbar.h"

#include "canvas/AbstractGraphModel.h"
#include "canvas/BasicGraphicsScene.h"
#include "canvas/CommentEditorTextItem.h"
#include "canvas/CommentGraphicsObject.h"
#include "canvas/GraphicsView.h"
#include "canvas/StyleSet.h"

#include <QtGui/QPainter>
#include <QtGui/QTextCursor>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

namespace QtNodes {

namespace {

// The two #...DropDown selectors match the object names set in the constructor, so a name must be
// changed in both places. The built-in menu indicator is hidden because the colour icons draw
// their own arrow.
const char* const StyleSheet =
    "QWidget#commentEditToolbar { background-color: rgb(83, 83, 83); "
    "border: 1px solid rgb(52, 52, 52); border-radius: 6px; }"
    "QToolButton { background-color: transparent; color: rgb(240, 240, 240); "
    "border: 1px solid transparent; border-radius: 2px; padding: 1px; }"
    "QToolButton:hover { background-color: rgb(69, 69, 69); "
    "border-color: rgb(102, 102, 102); }"
    "QToolButton:pressed { background-color: rgb(56, 56, 56); "
    "border-color: rgb(99, 99, 99); }"
    "QToolButton:checked { background-color: rgb(5, 60, 128); "
    "border-color: rgb(15, 100, 210); }"
    "QToolButton::menu-indicator { image: none; width: 0px; }"
    "QToolButton#textColorDropDown, QToolButton#blockColorDropDown { "
    "background-color: rgb(69, 69, 69); border: 1px solid rgb(102, 102, 102); "
    "border-radius: 2px; }"
    "QToolButton#textColorDropDown:pressed, QToolButton#blockColorDropDown:pressed { "
    "background-color: rgb(56, 56, 56); }";

// Offered point sizes. syncFromFormat looks sizes up by these integer values, so a size not listed
// here leaves the combo box without a current entry.
const int FontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32};

// One picker shared by all bars, created on first use. It stays empty until setColorPicker fills
// it, and while empty the Qt dialog is used.
CommentEditToolbar::ColorPicker& colorPicker()
{
    static CommentEditToolbar::ColorPicker picker;
    return picker;
}

// An invalid colour means that the dialog was cancelled; callers test for it before they apply
// anything.
QColor pickColor(const QColor& initial, QWidget* parent, const QString& title,
                 QColorDialog::ColorDialogOptions options)
{
    if (colorPicker())
        return colorPicker()(initial, parent, title, options);
    return QColorDialog::getColor(initial, parent, title, options);
}

// Keeps icons readable for translucent colours. It works on a copy, so the colour that is applied
// keeps its alpha.
QColor opaque(QColor color)
{
    color.setAlpha(255);
    return color;
}

// The drop-down mark of the two colour buttons, centred at (x, y).
void drawDropArrow(QPainter& painter, double x, double y)
{
    // For the centre (20, 7) used by both icons, the strokes run from (17, 5.5) down to (20, 8.8)
    // and up to (23, 5.5), which fits the 26 by 14 pixmap.
    QPen pen(QColor(200, 200, 200), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(x - 3, y - 1.5), QPointF(x, y + 1.8));
    painter.drawLine(QPointF(x, y + 1.8), QPointF(x + 3, y - 1.5));
}

// A new QPixmap holds undefined pixels, so it has to be filled before anything is drawn on part of
// it.
QPixmap transparentPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

// Takes effect for existing bars too, since the picker is looked up each time a colour is asked
// for. An empty function brings back the Qt dialog.
void CommentEditToolbar::setColorPicker(ColorPicker picker)
{
    colorPicker() = std::move(picker);
}

const QList<QColor>& CommentEditToolbar::textColorPresets()
{
    static const QList<QColor> presets{QColor(240, 240, 240), QColor(180, 180, 180), QColor(240, 220, 120),
                                       QColor(240, 160, 80),  QColor(230, 110, 110), QColor(140, 220, 140),
                                       QColor(120, 200, 220), QColor(190, 150, 230)};
    return presets;
}

QIcon CommentEditToolbar::swatchIcon(const QColor& color)
{
    QPixmap pixmap = transparentPixmap(14, 14);
    QPainter painter(&pixmap);
    painter.setPen(QColor(30, 30, 30));
    painter.setBrush(opaque(color));
    // With a one-pixel pen the outline reaches one pixel past the rectangle's size, so 13 fills
    // all 14 pixels.
    painter.drawRect(QRect(0, 0, 13, 13));
    painter.end();
    return QIcon(pixmap);
}

QIcon CommentEditToolbar::commentColorIcon(const QColor& color)
{
    QPixmap pixmap = transparentPixmap(26, 14);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QColor(30, 30, 30));
    painter.setBrush(opaque(color));
    painter.drawRect(QRectF(1, 1, 12, 12));
    drawDropArrow(painter, 20, 7);
    // Painting must be finished before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

// The letter keeps a fixed light colour and only the strip below it shows the given one, so the
// button stays legible even when the text colour is close to the bar's background.
QIcon CommentEditToolbar::textColorIcon(const QColor& color)
{
    QPixmap pixmap = transparentPixmap(26, 14);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = QApplication::font();
    font.setWeight(QFont::Bold);
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QColor(240, 240, 240));
    painter.drawText(QRectF(0, -1, 14, 12), Qt::AlignCenter, QStringLiteral("A"));
    painter.fillRect(QRectF(2, 11, 10, 3), opaque(color));
    drawDropArrow(painter, 20, 7);
    painter.end();
    return QIcon(pixmap);
}

CommentEditToolbar::CommentEditToolbar(CommentGraphicsObject* comment, QGraphicsView* view)
    : QWidget(view ? view->viewport() : nullptr)
    , m_comment(comment)
    , m_view(view)
{
    setObjectName(QStringLiteral("commentEditToolbar"));
    // A QWidget subclass does not paint a style sheet background or border without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QString::fromLatin1(StyleSheet));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);

    m_boldButton = makeToolButton(QStringLiteral("B"), tr("Bold"), true);
    QFont boldFont = m_boldButton->font();
    boldFont.setWeight(QFont::Bold);
    m_boldButton->setFont(boldFont);
    m_italicButton = makeToolButton(QStringLiteral("I"), tr("Italic"), true);
    QFont italicFont = m_italicButton->font();
    italicFont.setItalic(true);
    m_italicButton->setFont(italicFont);
    m_underlineButton = makeToolButton(QStringLiteral("U"), tr("Underline"), true);
    QFont underlineFont = m_underlineButton->font();
    underlineFont.setUnderline(true);
    m_underlineButton->setFont(underlineFont);
    layout->addWidget(m_boldButton);
    layout->addWidget(m_italicButton);
    layout->addWidget(m_underlineButton);
    layout->addSpacing(4);

    m_fontSizeCombo = new QComboBox(this);
    for (int size : FontSizes)
        m_fontSizeCombo->addItem(QString::number(size), size);
    m_fontSizeCombo->setToolTip(tr("Font size"));
    m_fontSizeCombo->setFocusPolicy(Qt::NoFocus);
    m_fontSizeCombo->setFixedSize(52, 22);
    m_fontSizeCombo->view()->setMinimumWidth(52);
    layout->addWidget(m_fontSizeCombo);
    layout->addSpacing(4);

    m_textColorButton = makeToolButton(QString(), tr("Text color"), false);
    m_textColorButton->setObjectName(QStringLiteral("textColorDropDown"));
    m_commentColorButton = makeToolButton(QString(), tr("Comment color"), false);
    m_commentColorButton->setObjectName(QStringLiteral("blockColorDropDown"));
    // Replaces the 24 by 22 size set by makeToolButton. InstantPopup opens the menu on press, so
    // these buttons need no click handler of their own.
    for (QToolButton* button : {m_textColorButton, m_commentColorButton}) {
        button->setFixedSize(40, 22);
        button->setIconSize(QSize(26, 14));
        button->setPopupMode(QToolButton::InstantPopup);
        layout->addWidget(button);
    }
    m_textColorButton->setIcon(textColorIcon(StyleSet::commentStyle().TextColor));
    if (m_comment) {
        const AbstractGraphModel& model = m_comment->graphicsScene()->graphModel();
        // Read from the model once, here. syncFromFormat does not refresh this icon; later changes
        // to it come from applyCommentColor.
        m_commentColorButton->setIcon(commentColorIcon(model.commentData(m_comment->commentId()).color));
    }
    buildTextColorMenu();
    buildCommentColorMenu();

    // toggled is also emitted when syncFromFormat calls setChecked. Without the m_updating test,
    // moving the caret's state into the buttons would write a format back into the text.
    connect(m_boldButton, &QToolButton::toggled, this, [this](bool checked) {
        if (m_updating)
            return;
        QTextCharFormat format;
        format.setFontWeight(checked ? QFont::Bold : QFont::Normal);
        mergeFormat(format);
    });
    connect(m_italicButton, &QToolButton::toggled, this, [this](bool checked) {
        if (m_updating)
            return;
        QTextCharFormat format;
        format.setFontItalic(checked);
        mergeFormat(format);
    });
    connect(m_underlineButton, &QToolButton::toggled, this, [this](bool checked) {
        if (m_updating)
            return;
        QTextCharFormat format;
        format.setFontUnderline(checked);
        mergeFormat(format);
    });
    // activated is emitted for a choice made by the user, not for setCurrentIndex.
    connect(m_fontSizeCombo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (m_updating)
            return;
        QTextCharFormat format;
        format.setFontPointSize(m_fontSizeCombo->itemData(index).toDouble());
        mergeFormat(format);
    });
    if (m_view) {
        connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                &CommentEditToolbar::reposition);
        connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &CommentEditToolbar::reposition);
        // A plain QGraphicsView has no scaled signal, so with one the bar follows scrolling but
        // not zooming.
        if (auto* canvasView = qobject_cast<GraphicsView*>(m_view.data()))
            connect(canvasView, &GraphicsView::scaled, this, &CommentEditToolbar::reposition);
    }
    // reposition works with width() and height(), so the bar takes its final size here, once all
    // controls are in the layout.
    adjustSize();
}

QToolButton* CommentEditToolbar::makeToolButton(const QString& text, const QString& toolTip, bool checkable)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(24, 22);
    return button;
}

void CommentEditToolbar::buildTextColorMenu()
{
    // setMenu does not take ownership; the button as parent is what gets the menu deleted.
    auto* menu = new QMenu(m_textColorButton);
    for (const QColor& color : textColorPresets()) {
        QAction* action = menu->addAction(swatchIcon(color), color.name(QColor::HexRgb));
        connect(action, &QAction::triggered, this, [this, color] { applyTextColor(color); });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("Custom...")), &QAction::triggered, this,
            &CommentEditToolbar::chooseCustomTextColor);
    m_textColorButton->setMenu(menu);
}

void CommentEditToolbar::buildCommentColorMenu()
{
    auto* menu = new QMenu(m_commentColorButton);
    for (const QColor& color : StyleSet::commentStyle().PresetColors) {
        QAction* action = menu->addAction(swatchIcon(color), color.name(QColor::HexRgb));
        // The colour is captured by value with its alpha, although the swatch and the hex name
        // leave alpha out.
        connect(action, &QAction::triggered, this, [this, color] { applyCommentColor(color); });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("Custom...")), &QAction::triggered, this,
            &CommentEditToolbar::chooseCustomCommentColor);
    m_commentColorButton->setMenu(menu);
}

// Applies the format to the selection or, without one, to the word under the caret. Properties
// absent from the format stay as they were, so making a word bold keeps its colour and size.
void CommentEditToolbar::mergeFormat(const QTextCharFormat& format)
{
    if (!m_comment)
        return;
    if (CommentEditorTextItem* editor = m_comment->editor()) {
        QTextCursor cursor = editor->textCursor();
        if (!cursor.hasSelection())
            cursor.select(QTextCursor::WordUnderCursor);
        cursor.mergeCharFormat(format);
        // textCursor() returns a copy, so it has to be set back. A word picked through the caret
        // thereby becomes the visible selection, and the next control acts on the same word.
        editor->setTextCursor(cursor);
    }
    // Also runs when there is no editor, so a button just toggled returns to the state of the
    // comment's current format.
    syncFromFormat();
}

void CommentEditToolbar::applyTextColor(const QColor& color)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    mergeFormat(format);
    // Set after mergeFormat, whose read-back also sets this icon, so the chosen colour is what
    // remains shown.
    m_textColorButton->setIcon(textColorIcon(color));
}

void CommentEditToolbar::applyCommentColor(const QColor& color)
{
    if (m_comment)
        m_comment->applyColor(color);
    m_commentColorButton->setIcon(commentColorIcon(color));
}

void CommentEditToolbar::syncFromFormat()
{
    if (!m_comment)
        return;
    const QTextCharFormat format = m_comment->currentCharFormat();
    // Every change to the buttons up to the reset below must stay inside this span, or its handler
    // would treat it as user input. A return added in between would have to clear the flag, else
    // the controls stop working.
    m_updating = true;
    // Text with no explicit weight counts as normal. Weights lighter than Bold, such as DemiBold,
    // leave the button unchecked.
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : QFont::Normal;
    m_boldButton->setChecked(weight >= QFont::Bold);
    m_italicButton->setChecked(format.fontItalic());
    m_underlineButton->setChecked(format.fontUnderline());

    double size = format.fontPointSize();
    // A format without a point size reports 0; the application font's size stands in for it.
    if (size <= 0)
        size = QApplication::font().pointSizeF();
    // 12.4 rounds to 12 and selects index 4. 13 is not in the list, so findData gives -1 and the
    // box shows no size.
    m_fontSizeCombo->setCurrentIndex(m_fontSizeCombo->findData(int(std::lround(size))));

    const QBrush foreground = format.foreground();
    // NoBrush means that the text has no colour of its own, so the style's text colour is shown.
    const QColor color =
        foreground.style() != Qt::NoBrush ? foreground.color() : StyleSet::commentStyle().TextColor;
    m_textColorButton->setIcon(textColorIcon(color));
    m_updating = false;
}

void CommentEditToolbar::chooseCustomTextColor()
{
    const QBrush foreground = m_comment ? m_comment->currentCharFormat().foreground() : QBrush();
    const QColor initial = foreground.style() != Qt::NoBrush ? foreground.color() : QColor(Qt::black);
    // The view's window is the parent, not the bar, so the bar's style sheet does not spread to
    // the dialog.
    const QColor chosen = pickColor(initial, m_view ? m_view->window() : nullptr, tr("Text color"), {});
    if (chosen.isValid())
        applyTextColor(chosen);
}

void CommentEditToolbar::chooseCustomCommentColor()
{
    if (!m_comment)
        return;
    const AbstractGraphModel& model = m_comment->graphicsScene()->graphModel();
    const QColor initial = model.commentData(m_comment->commentId()).color;
    // Alpha is offered here because a comment's fill may be translucent; the text colour dialog
    // does without it.
    const QColor chosen = pickColor(initial, m_view ? m_view->window() : nullptr, tr("Comment color"),
                                    QColorDialog::ShowAlphaChannel);
    if (chosen.isValid())
        applyCommentColor(chosen);
}

// The bar is a child of the viewport, so mapped scene points can be passed to move() directly.
// Take a bar of 300 by 32, a viewport of 800 by 600 and a comment at (700, 20): y becomes 20 - 38
// = -18 and is raised to 2, x is cut to 800 - 300 - 2 = 498.
void CommentEditToolbar::reposition()
{
    if (!m_comment || !m_view)
        return;
    QPoint p = m_view->mapFromScene(m_comment->sceneBoundingRect().topLeft());
    p.ry() -= height() + 6;
    const QWidget* viewport = m_view->viewport();
    // If the viewport is narrower than the bar, the lower limit wins: x is 2 and the right end is
    // cut off.
    const int x = std::max(2, std::min(p.x(), std::max(2, viewport->width() - width() - 2)));
    const int y = std::max(2, std::min(p.y(), std::max(2, viewport->height() - height() - 2)));
    move(x, y);
}

} // namespace QtNodes
