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

const int FontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32};

CommentEditToolbar::ColorPicker& colorPicker()
{
    static CommentEditToolbar::ColorPicker picker;
    return picker;
}

QColor pickColor(const QColor& initial, QWidget* parent, const QString& title,
                 QColorDialog::ColorDialogOptions options)
{
    if (colorPicker())
        return colorPicker()(initial, parent, title, options);
    return QColorDialog::getColor(initial, parent, title, options);
}

QColor opaque(QColor color)
{
    color.setAlpha(255);
    return color;
}

// The drop-down mark of the two colour buttons, centred at (x, y).
void drawDropArrow(QPainter& painter, double x, double y)
{
    QPen pen(QColor(200, 200, 200), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(x - 3, y - 1.5), QPointF(x, y + 1.8));
    painter.drawLine(QPointF(x, y + 1.8), QPointF(x + 3, y - 1.5));
}

QPixmap transparentPixmap(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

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
    painter.end();
    return QIcon(pixmap);
}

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
    , _comment(comment)
    , _view(view)
{
    setObjectName(QStringLiteral("commentEditToolbar"));
    setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QString::fromLatin1(StyleSheet));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);

    _boldButton = makeToolButton(QStringLiteral("B"), tr("Bold"), true);
    QFont boldFont = _boldButton->font();
    boldFont.setWeight(QFont::Bold);
    _boldButton->setFont(boldFont);
    _italicButton = makeToolButton(QStringLiteral("I"), tr("Italic"), true);
    QFont italicFont = _italicButton->font();
    italicFont.setItalic(true);
    _italicButton->setFont(italicFont);
    _underlineButton = makeToolButton(QStringLiteral("U"), tr("Underline"), true);
    QFont underlineFont = _underlineButton->font();
    underlineFont.setUnderline(true);
    _underlineButton->setFont(underlineFont);
    layout->addWidget(_boldButton);
    layout->addWidget(_italicButton);
    layout->addWidget(_underlineButton);
    layout->addSpacing(4);

    _fontSizeCombo = new QComboBox(this);
    for (int size : FontSizes)
        _fontSizeCombo->addItem(QString::number(size), size);
    _fontSizeCombo->setToolTip(tr("Font size"));
    _fontSizeCombo->setFocusPolicy(Qt::NoFocus);
    _fontSizeCombo->setFixedSize(52, 22);
    _fontSizeCombo->view()->setMinimumWidth(52);
    layout->addWidget(_fontSizeCombo);
    layout->addSpacing(4);

    _textColorButton = makeToolButton(QString(), tr("Text color"), false);
    _textColorButton->setObjectName(QStringLiteral("textColorDropDown"));
    _commentColorButton = makeToolButton(QString(), tr("Comment color"), false);
    _commentColorButton->setObjectName(QStringLiteral("blockColorDropDown"));
    for (QToolButton* button : {_textColorButton, _commentColorButton}) {
        button->setFixedSize(40, 22);
        button->setIconSize(QSize(26, 14));
        button->setPopupMode(QToolButton::InstantPopup);
        layout->addWidget(button);
    }
    _textColorButton->setIcon(textColorIcon(StyleSet::commentStyle().TextColor));
    if (_comment) {
        const AbstractGraphModel& model = _comment->graphicsScene()->graphModel();
        _commentColorButton->setIcon(commentColorIcon(model.commentData(_comment->commentId()).color));
    }
    buildTextColorMenu();
    buildCommentColorMenu();

    connect(_boldButton, &QToolButton::toggled, this, [this](bool checked) {
        if (_updating)
            return;
        QTextCharFormat format;
        format.setFontWeight(checked ? QFont::Bold : QFont::Normal);
        mergeFormat(format);
    });
    connect(_italicButton, &QToolButton::toggled, this, [this](bool checked) {
        if (_updating)
            return;
        QTextCharFormat format;
        format.setFontItalic(checked);
        mergeFormat(format);
    });
    connect(_underlineButton, &QToolButton::toggled, this, [this](bool checked) {
        if (_updating)
            return;
        QTextCharFormat format;
        format.setFontUnderline(checked);
        mergeFormat(format);
    });
    connect(_fontSizeCombo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (_updating)
            return;
        QTextCharFormat format;
        format.setFontPointSize(_fontSizeCombo->itemData(index).toDouble());
        mergeFormat(format);
    });
    if (_view) {
        connect(_view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                &CommentEditToolbar::reposition);
        connect(_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &CommentEditToolbar::reposition);
        if (auto* canvasView = qobject_cast<GraphicsView*>(_view.data()))
            connect(canvasView, &GraphicsView::scaled, this, &CommentEditToolbar::reposition);
    }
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
    auto* menu = new QMenu(_textColorButton);
    for (const QColor& color : textColorPresets()) {
        QAction* action = menu->addAction(swatchIcon(color), color.name(QColor::HexRgb));
        connect(action, &QAction::triggered, this, [this, color] { applyTextColor(color); });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("Custom...")), &QAction::triggered, this,
            &CommentEditToolbar::chooseCustomTextColor);
    _textColorButton->setMenu(menu);
}

void CommentEditToolbar::buildCommentColorMenu()
{
    auto* menu = new QMenu(_commentColorButton);
    for (const QColor& color : StyleSet::commentStyle().PresetColors) {
        QAction* action = menu->addAction(swatchIcon(color), color.name(QColor::HexRgb));
        connect(action, &QAction::triggered, this, [this, color] { applyCommentColor(color); });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("Custom...")), &QAction::triggered, this,
            &CommentEditToolbar::chooseCustomCommentColor);
    _commentColorButton->setMenu(menu);
}

void CommentEditToolbar::mergeFormat(const QTextCharFormat& format)
{
    if (!_comment)
        return;
    if (CommentEditorTextItem* editor = _comment->editor()) {
        QTextCursor cursor = editor->textCursor();
        if (!cursor.hasSelection())
            cursor.select(QTextCursor::WordUnderCursor);
        cursor.mergeCharFormat(format);
        editor->setTextCursor(cursor);
    }
    syncFromFormat();
}

void CommentEditToolbar::applyTextColor(const QColor& color)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    mergeFormat(format);
    _textColorButton->setIcon(textColorIcon(color));
}

void CommentEditToolbar::applyCommentColor(const QColor& color)
{
    if (_comment)
        _comment->applyColor(color);
    _commentColorButton->setIcon(commentColorIcon(color));
}

void CommentEditToolbar::syncFromFormat()
{
    if (!_comment)
        return;
    const QTextCharFormat format = _comment->currentCharFormat();
    _updating = true;
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : QFont::Normal;
    _boldButton->setChecked(weight >= QFont::Bold);
    _italicButton->setChecked(format.fontItalic());
    _underlineButton->setChecked(format.fontUnderline());

    double size = format.fontPointSize();
    if (size <= 0)
        size = QApplication::font().pointSizeF();
    _fontSizeCombo->setCurrentIndex(_fontSizeCombo->findData(int(std::lround(size))));

    const QBrush foreground = format.foreground();
    const QColor color =
        foreground.style() != Qt::NoBrush ? foreground.color() : StyleSet::commentStyle().TextColor;
    _textColorButton->setIcon(textColorIcon(color));
    _updating = false;
}

void CommentEditToolbar::chooseCustomTextColor()
{
    const QBrush foreground = _comment ? _comment->currentCharFormat().foreground() : QBrush();
    const QColor initial = foreground.style() != Qt::NoBrush ? foreground.color() : QColor(Qt::black);
    const QColor chosen = pickColor(initial, _view ? _view->window() : nullptr, tr("Text color"), {});
    if (chosen.isValid())
        applyTextColor(chosen);
}

void CommentEditToolbar::chooseCustomCommentColor()
{
    if (!_comment)
        return;
    const AbstractGraphModel& model = _comment->graphicsScene()->graphModel();
    const QColor initial = model.commentData(_comment->commentId()).color;
    const QColor chosen = pickColor(initial, _view ? _view->window() : nullptr, tr("Comment color"),
                                    QColorDialog::ShowAlphaChannel);
    if (chosen.isValid())
        applyCommentColor(chosen);
}

void CommentEditToolbar::reposition()
{
    if (!_comment || !_view)
        return;
    QPoint p = _view->mapFromScene(_comment->sceneBoundingRect().topLeft());
    p.ry() -= height() + 6;
    const QWidget* viewport = _view->viewport();
    const int x = std::max(2, std::min(p.x(), std::max(2, viewport->width() - width() - 2)));
    const int y = std::max(2, std::min(p.y(), std::max(2, viewport->height() - height() - 2)));
    move(x, y);
}

} // namespace QtNodes
