/*
 * Paints each tile of the action list and handles its in-place rename. paint() works from the
 * model's roles and draws in layers, from the tile body through icon, buttons, focus frame and
 * placeholder to the texts, so later steps cover earlier ones. A double click reaches
 * createEditor(), which either returns a line edit for the caption or emits a signal and opens no
 * editor. The button rectangles are kept relative to the tile's inner corner and moved into place
 * for each tile.
 */
#include "editor/main/ActionDelegate.h"

#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

const QColor kPlaceholderFill(190, 50, 200, 100);
const QColor kPlaceholderPen(190, 50, 200);
const double kTileRadius = 4.0;
const int kIconSize = 64;
// Offsets from the inner rectangle's top. The caption covers rows 60 to 77, overlapping the last
// four rows of the icon; the shortcut line, 14 lower, covers 74 to 91 and ends just above the Play
// button at 92. Changing one of these means checking the others.
const int kCaptionTop = 60;
const int kCaptionHeight = 18;
const int kShortcutDrop = 14;
const int kPlayIconGap = 18;
const int kPlayIconHeight = 13;
const int kWarningSize = 32;
const QColor kUnreadableColor(240, 120, 120);

void drawDashedPlaceholder(QPainter* painter, const QRect& inner)
{
    painter->setBrush(kPlaceholderFill);
    painter->setPen(QPen(kPlaceholderPen, 2, Qt::DashLine));
    painter->drawRoundedRect(inner.adjusted(-1, -1, 0, 0), kTileRadius, kTileRadius);
}

void drawButton(QPainter* painter, const QRect& rect, const QColor& top, const QColor& bottom, bool pressed,
                const QColor& outline)
{
    // Object mode measures the gradient from 0 to 1 over the shape being filled, so the same code
    // fits a button of any size. Swapping the two colours makes a pressed button look sunken.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, pressed ? bottom : top);
    gradient.setColorAt(1, pressed ? top : bottom);
    painter->setBrush(gradient);
    painter->setPen(outline);
    painter->drawRoundedRect(rect, 1, 1);
}

} // namespace

// The button corners are inclusive, so each button is 22 pixels high and four rows lie between
// them. For a tile 100 wide they run from x 4 to x 90. The pixmaps are loaded once here, not at
// every paint.
ActionDelegate::ActionDelegate(QListView* view, QSize tileSize, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_view(view)
    , m_tileSize(tileSize)
    , m_playRect(QPoint(4, 92), QPoint(tileSize.width() - 10, 113))
    , m_editRect(QPoint(4, 118), QPoint(tileSize.width() - 10, 139))
    , m_playIcon(QStringLiteral(":/Icons/run_16.png"))
    , m_actionIcon(QStringLiteral(":/Icons/action-64.png"))
{}

void ActionDelegate::setDoubleClickMode(int mode)
{
    // Any value other than Play or OpenInEditor falls back to renaming.
    m_doubleClickMode = (mode == Play || mode == OpenInEditor) ? mode : RenameInPlace;
}

QSize ActionDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return m_tileSize;
}

const ActionTreeItem* ActionDelegate::itemOf(const QModelIndex& index) const
{
    // Null when the index comes from another kind of model, such as a proxy; the run and edit
    // signals then carry that null.
    auto* model = qobject_cast<const ActionTreeModel*>(index.model());
    if (model)
        return model->itemFor(index);
    return nullptr;
}

QWidget* ActionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    switch (m_doubleClickMode) {
    case Play:
        // The base method is const and signals aren't, hence the cast. Returning null tells the
        // view that there is nothing to edit in place.
        emit const_cast<ActionDelegate*>(this)->runActionClicked(itemOf(index));
        return nullptr;
    case OpenInEditor:
        emit const_cast<ActionDelegate*>(this)->editActionClicked(itemOf(index));
        return nullptr;
    default: {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(Qt::AlignCenter);
        return edit;
    }
    }
}

void ActionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
}

void ActionDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    // Written before the signal, so that a listener reading the index finds what the model now
    // holds.
    model->setData(index, edit->text(), Qt::EditRole);
    emit const_cast<ActionDelegate*>(this)->captionChanged(index);
}

void ActionDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex&) const
{
    // For a tile 100 wide the line edit starts at x 7 and is 91 wide, which leaves 2 pixels at the
    // right.
    editor->setGeometry(QRect(option.rect.topLeft() + QPoint(7, 64), QSize(option.rect.width() - 9, 18)));
}

void ActionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect inner = option.rect.adjusted(kInnerOffset, kInnerOffset, 0, 0);
    const QString caption = index.data(Qt::DisplayRole).toString();
    const bool placeholder = index.data(ActionTreeModel::PlaceholderRole).toBool();
    // An empty placeholder is just the dashed frame. One with a caption is painted as a tile and
    // gets the frame over it further down.
    if (placeholder && caption.isEmpty()) {
        drawDashedPlaceholder(painter, inner);
        painter->restore();
        return;
    }
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool selected = option.state & QStyle::State_Selected;
    QColor fill(77, 77, 77);
    // Placeholders keep the neutral fill, whether hovered or selected.
    if (!placeholder) {
        if (hovered && selected)
            fill = QColor(43, 77, 112);
        else if (hovered)
            fill = QColor(105, 105, 105);
        else if (selected)
            fill = QColor(31, 56, 82);
    }
    painter->setBrush(fill);
    painter->setPen(QColor(20, 20, 20));
    painter->drawRoundedRect(inner, kTileRadius, kTileRadius);
    // A file that cannot be read: the icon faded under a warning sign, the
    // caption in the not-found colour over the words that say so.
    const bool unreadable = !index.data(ActionTreeModel::ReadProblemRole).toString().isEmpty();
    const QRect icon(inner.left() + (inner.width() - kIconSize) / 2, inner.top(), kIconSize, kIconSize);
    // Only the icon is faded; the opacity must go back to 1 before the warning sign and the texts
    // are drawn.
    painter->setOpacity(unreadable ? 0.35 : 1.0);
    painter->drawPixmap(icon, m_actionIcon);
    painter->setOpacity(1.0);
    if (unreadable) {
        const QStyle* style = m_view ? m_view->style() : QApplication::style();
        const QIcon warning = style->standardIcon(QStyle::SP_MessageBoxWarning);
        // Centred on the icon, then raised by 4 pixels: in the 64 pixel icon the sign starts at 15
        // across and 11 down.
        painter->drawPixmap(QRect(icon.center() - QPoint(kWarningSize / 2, kWarningSize / 2 + 4),
                                  QSize(kWarningSize, kWarningSize)),
                            warning.pixmap(kWarningSize, kWarningSize));
    }

    auto* model = qobject_cast<const ActionTreeModel*>(index.model());
    // Categories get no buttons.
    if (!(model && model->isCategory(index))) {
        const QRect play = m_playRect.translated(inner.topLeft());
        const bool playPressed = index.data(ActionTreeModel::PlayPressedRole).toBool();
        drawButton(painter, play, QColor(2, 158, 28), QColor(2, 142, 25), playPressed, QColor(2, 173, 30));
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->setPen(Qt::white);
        // The room for the icon is cut off at the left before the text is centred in the rest. The
        // icon is then placed from the measured text, so it keeps its distance when a translation
        // is longer or shorter.
        const QRect label = play.adjusted(kPlayIconGap, 0, 0, 0).translated(playPressed ? QPoint(1, 1) : QPoint());
        const QString playText = tr("Play");
        const QRect textRect = painter->fontMetrics().boundingRect(label, Qt::AlignCenter, playText);
        painter->drawText(label, Qt::AlignCenter, playText);
        // The button's bottom minus its top is 21, so the 13 pixel icon starts 4 below the top.
        // Its x follows the text, which has already moved when pressed; its y needs the extra
        // pixel added here.
        painter->drawPixmap(textRect.left() - kPlayIconGap,
                            play.top() + (play.bottom() - play.top() - kPlayIconHeight) / 2 + (playPressed ? 1 : 0),
                            m_playIcon);

        const QRect edit = m_editRect.translated(inner.topLeft());
        const bool editPressed = index.data(ActionTreeModel::EditPressedRole).toBool();
        drawButton(painter, edit, QColor(69, 69, 69), QColor(62, 62, 62), editPressed, QColor(93, 93, 93));
        painter->setFont(option.font);
        painter->setPen(Qt::white);
        painter->drawText(edit.translated(editPressed ? QPoint(1, 1) : QPoint()), Qt::AlignCenter, tr("Edit..."));
    }

    if (option.state & QStyle::State_HasFocus) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QColor(185, 185, 185), 1, Qt::DotLine));
        painter->drawRoundedRect(inner.adjusted(1, 1, -2, -2), kTileRadius, kTileRadius);
    }
    // The fill is translucent, so the tile shows through; the texts come later and stay clear of
    // the tint.
    if (placeholder)
        drawDashedPlaceholder(painter, inner);

    // Set before any width is measured below, because the buttons may have left another font in
    // the painter.
    painter->setFont(option.font);
    painter->setPen(unreadable ? kUnreadableColor : QColor(Qt::white));
    const QRect captionBox(inner.topLeft() + QPoint(2, kCaptionTop), QSize(inner.width() - 4, kCaptionHeight));
    painter->drawText(captionBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(caption, Qt::ElideRight, captionBox.width()));
    const QString shortcut = index.data(ActionTreeModel::ShortcutRole).toString();
    const QRect shortcutBox = captionBox.translated(0, kShortcutDrop).adjusted(0, 0, -4, 0);
    // For a box 88 wide and a shortcut 30 wide, the note gets 88 - 30 - 6 = 52 pixels and moves to
    // the left edge. A shortcut wider than the box would make the room negative, so it is held at
    // 0.
    if (unreadable) {
        // Beside a shortcut the note takes the room the shortcut leaves.
        const int room = shortcut.isEmpty() ? shortcutBox.width()
                                            : shortcutBox.width() - painter->fontMetrics().horizontalAdvance(shortcut) - 6;
        const QRect noteBox(shortcutBox.topLeft(), QSize(std::max(room, 0), shortcutBox.height()));
        painter->drawText(noteBox, (shortcut.isEmpty() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop |
                                       Qt::TextSingleLine,
                          painter->fontMetrics().elidedText(tr("Cannot be read"), Qt::ElideRight, noteBox.width()));
    }
    if (!shortcut.isEmpty()) {
        painter->setPen(QColor(200, 200, 200));
        painter->drawText(shortcutBox, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                          painter->fontMetrics().elidedText(shortcut, Qt::ElideRight, shortcutBox.width()));
    }
    painter->restore();
}

QPixmap ActionDelegate::stackedCardsPixmap(int count)
{
    // Each card behind the front one adds 4 pixels, up to two of them: one action gives 90 x 100,
    // two give 94 x 104, three or more 98 x 108. A count of 0 still draws one card.
    const int c = count <= 1 ? 0 : (count == 2 ? 4 : 8);
    QPixmap pixmap(90 + c, 100 + c);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize card(90, 100);
    auto drawCard = [&](QPoint at, int alpha) {
        painter.setPen(QColor(0, 73, 255, alpha));
        painter.setBrush(QColor(0, 142, 255, alpha));
        painter.drawRoundedRect(QRect(at, card), 6, 6, Qt::AbsoluteSize);
    };
    // Drawn from back to front, the rear cards fainter, so the opaque front card covers all but
    // their right and bottom edges.
    if (count >= 3)
        drawCard(QPoint(8, 8), 64);
    if (count >= 2)
        drawCard(QPoint(4, 4), 128);
    drawCard(QPoint(0, 0), 255);
    const QPixmap icon = QPixmap(QStringLiteral(":/Icons/action-64.png"));
    if (!icon.isNull())
        painter.drawPixmap(QPoint(20, 5), icon.scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.setPen(Qt::white);
    QFont number(QStringLiteral("Arial"), 16);
    number.setWeight(QFont::Bold);
    painter.setFont(number);
    QRect numberBox;
    // Taking c off the right and bottom centres the text on the front card, not on the whole
    // pixmap. The box the number filled is returned and sets where the word below it begins.
    painter.drawText(pixmap.rect().adjusted(0, 55, -c, -c), Qt::AlignHCenter | Qt::AlignTop, QString::number(count),
                     &numberBox);
    QFont word(QStringLiteral("Arial"), 8);
    word.setWeight(QFont::Normal);
    painter.setFont(word);
    painter.drawText(pixmap.rect().adjusted(0, numberBox.height() + 55, -c, -c), Qt::AlignHCenter | Qt::AlignTop,
                     count == 1 ? tr("action") : tr("actions"));
    return pixmap;
}
