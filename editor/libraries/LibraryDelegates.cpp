#include "editor/libraries/LibraryDelegates.h"

#include "editor/libraries/LibraryModels.h"

#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kRowHeight = 30;
constexpr int kIconSize = 24;

const QColor kHoveredSelectedFill(20, 148, 255, 220);
const QColor kHoveredFill(148, 148, 148);
const QColor kSelectedFill(0, 127, 255, 200);
const QColor kPlainFill(103, 103, 103);
const QColor kSeparator(70, 70, 70);
const QColor kText(221, 221, 221);
const QColor kSelectedOutline(0, 128, 255, 200);
const QColor kFocusOutline(205, 205, 205);
const QColor kPlaceholderFill(0, 108, 255, 128);
const QColor kPlaceholderOutline(0, 108, 255);

QColor fillFor(QStyle::State state)
{
    const bool hovered = state & QStyle::State_MouseOver;
    const bool selected = state & QStyle::State_Selected;
    if (hovered && selected)
        return kHoveredSelectedFill;
    if (hovered)
        return kHoveredFill;
    return selected ? kSelectedFill : kPlainFill;
}

} // namespace

LibraryRowGeometry LibraryRowGeometry::of(const QRect& row, QStyle::State state)
{
    LibraryRowGeometry geometry;
    geometry.area = row.adjusted(0, 0, -1, -1);
    geometry.offset = (state & QStyle::State_Selected) ? 8 : (state & QStyle::State_MouseOver) ? 4 : 6;
    // Integer division truncates toward zero, also for rows lower than the
    // icon.
    geometry.icon = QRect(geometry.area.left() + geometry.offset,
                          geometry.area.top() + (geometry.area.height() - kIconSize) / 2, kIconSize, kIconSize);
    geometry.text = geometry.area.adjusted(geometry.offset + 28, 0, -2, 0);
    return geometry;
}

QPixmap libraryRowIcon(const QString& path)
{
    static QHash<QString, QPixmap> cache;
    const auto it = cache.constFind(path);
    if (it != cache.constEnd())
        return *it;
    QPixmap icon(path);
    if (!icon.isNull())
        icon = icon.width() > icon.height() ? icon.scaledToWidth(kIconSize, Qt::SmoothTransformation)
                                            : icon.scaledToHeight(kIconSize, Qt::SmoothTransformation);
    cache.insert(path, icon);
    return icon;
}

LibraryRowDelegate::LibraryRowDelegate(QObject* parent, const QString& iconPath, bool drawsPlaceholders)
    : QStyledItemDelegate(parent)
    , m_iconPath(iconPath)
    , m_drawsPlaceholders(drawsPlaceholders)
{}

void LibraryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    painter->save();
    painter->setPen(QPen(Qt::NoPen));
    const LibraryRowGeometry geometry = LibraryRowGeometry::of(option.rect, option.state);
    const QRect& area = geometry.area;

    if (m_drawsPlaceholders && index.data(PlaceholderRole).toBool()) {
        painter->setBrush(kPlaceholderFill);
        painter->setPen(QPen(kPlaceholderOutline));
        painter->drawRect(area.adjusted(0, 0, 0, -2));
        painter->restore();
        return;
    }

    painter->setBrush(fillFor(option.state));
    painter->drawRect(area);
    painter->setPen(QPen(kSeparator));
    painter->drawLine(area.bottomLeft(), area.bottomRight());
    painter->drawPixmap(geometry.icon, libraryRowIcon(m_iconPath));

    QFont font = painter->font();
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(kText);
    painter->drawText(geometry.text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());

    painter->setBrush(Qt::NoBrush);
    if (option.state & QStyle::State_Selected) {
        painter->setPen(QPen(kSelectedOutline));
        painter->drawRect(area.adjusted(0, 0, 0, -2));
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(kFocusOutline, 0.5, Qt::DotLine));
        painter->drawRect(area.adjusted(1, 1, -1, -3));
    }
    painter->restore();
}

QSize LibraryRowDelegate::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const
{
    return {kRowHeight, kRowHeight};
}

QWidget* LibraryRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                          const QModelIndex& /*index*/) const
{
    return new QLineEdit(parent);
}

void LibraryRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(index.data(Qt::DisplayRole).toString());
}

void LibraryRowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void LibraryRowDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex& /*index*/) const
{
    // Over the text, right of the icon.
    editor->setGeometry(option.rect.adjusted(33, 2, -3, -4));
}

LibraryDelegate::LibraryDelegate(QObject* parent)
    : LibraryRowDelegate(parent, QStringLiteral(":/Icons/library_100.png"), true)
{}

LibraryNodeDelegate::LibraryNodeDelegate(QObject* parent)
    : LibraryRowDelegate(parent, QStringLiteral(":/Icons/library_node_100.png"), false)
{}
