#include "editor/docks/NodesListDelegate.h"

#include "editor/docks/NodesListRoles.h"
#include "editor/widgets/CustomToolTipManager.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

using namespace nodeslist;

namespace {

const QColor kTextColor(240, 240, 240);
// The star's hit area, relative to the item rectangle, corners included.
constexpr int kStarLeft = -15;
constexpr int kStarRight = 15;
constexpr int kStarBottom = 15;

struct StateColors
{
    QColor selected;
    QColor hovered;
    QColor odd;
    QColor even;
};

const StateColors kCustomColors{QColor(64, 18, 77), QColor(143, 41, 171), QColor(100, 29, 120),
                                QColor(121, 35, 145)};
const StateColors kLibraryColors{QColor(12, 51, 16), QColor(29, 120, 39), QColor(17, 69, 23), QColor(20, 82, 28)};

// The two star images scaled to the star square, shared by every delegate;
// scaled again only when the square's size changes.
struct StarCache
{
    const char* path;
    QPixmap pixmap;

    const QPixmap& at(QSize size)
    {
        if (pixmap.isNull() || pixmap.size() != size) {
            const QPixmap source(QString::fromLatin1(path));
            pixmap = source.isNull() ? QPixmap()
                                     : source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return pixmap;
    }
};

StarCache& checkedStar()
{
    static StarCache cache{":/Icons/star_checked_100.png", {}};
    return cache;
}

StarCache& uncheckedStar()
{
    static StarCache cache{":/Icons/star_unchecked_100.png", {}};
    return cache;
}

void fill(QPainter* painter, const QRect& rect, const QColor& color, const QColor& outline)
{
    painter->setPen(outline);
    painter->setBrush(color);
    painter->drawRect(rect);
}

void drawText(QPainter* painter, const QRect& rect, const QString& text)
{
    painter->setPen(kTextColor);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace

NodesListDelegate::NodesListDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_parent(parent)
{}

void NodesListDelegate::setRegistry(std::shared_ptr<BrindlewickRegistry> registry)
{
    m_registry = std::move(registry);
}

BrindlewickRegistry& NodesListDelegate::registry() const
{
    if (!m_registry)
        m_registry = BrindlewickRegistry::instance();
    return *m_registry;
}

void NodesListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool odd = index.row() % 2 != 0;
    const QString text = index.data(Qt::DisplayRole).toString();
    // Drawn within the rectangle less 1 px on the right and bottom, as a
    // filled and outlined QRect covers one pixel more.
    const QRect inner = option.rect.adjusted(0, 0, -1, -1);

    if (index.data(FolderRole).toBool()) {
        painter->save();
        if (selected && hovered)
            fill(painter, inner, QColor(71, 83, 94), QColor(81, 94, 105));
        else if (selected)
            fill(painter, inner, QColor(42, 52, 62), QColor(53, 63, 73));
        else if (hovered)
            fill(painter, inner, QColor(72, 72, 72), QColor(83, 83, 83));
        else
            fill(painter, inner, QColor(54, 54, 54), QColor(65, 65, 65));
        QFont bold = option.font;
        bold.setBold(true);
        painter->setFont(bold);
        drawText(painter, option.rect.adjusted(3, 0, 0, 0), text);
        painter->restore();
        return;
    }

    const QColor band = odd ? QColor(64, 64, 64) : QColor(75, 75, 75);
    painter->save();
    fill(painter, QRect(0, option.rect.top(), option.rect.left(), option.rect.height()), band, band);
    painter->restore();

    const bool custom = index.data(CustomNodeRole).toBool();
    if (custom || index.data(LibraryNodeRole).toBool()) {
        const StateColors& colors = custom ? kCustomColors : kLibraryColors;
        const QColor color = selected ? colors.selected : hovered ? colors.hovered : odd ? colors.odd : colors.even;
        const QRect widened = option.rect.adjusted(-kIndentation, 0, 0, 0);
        painter->save();
        fill(painter, widened.adjusted(0, 0, -1, -1), color, color);
        painter->setFont(option.font);
        drawText(painter, selected ? widened.adjusted(4, 1, 0, 1) : widened.adjusted(3, 0, 0, 0), text);
        painter->restore();
        return;
    }
    if (index.column() != 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    paintNodeEntry(painter, option, index);
}

void NodesListDelegate::paintNodeEntry(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool odd = index.row() % 2 != 0;
    const QRect widened = option.rect.adjusted(-kIndentation, 0, 0, 0);
    const int side = option.rect.height() - 4;
    const QRect star(widened.left() + 2, widened.top() + 2, side, side);

    QColor color;
    if (selected)
        color = hovered ? QColor(6, 66, 140) : QColor(5, 60, 128);
    else if (odd)
        color = hovered ? QColor(89, 89, 89) : QColor(64, 64, 64);
    else
        color = hovered ? QColor(100, 100, 100) : QColor(75, 75, 75);

    painter->save();
    fill(painter, widened.adjusted(0, 0, -1, -1), color, color);
    painter->setFont(option.font);
    const int textLeft = side + 2 + (selected ? 1 : 0);
    drawText(painter, widened.adjusted(textLeft, selected ? 1 : 0, 0, selected ? 1 : 0),
             index.data(Qt::DisplayRole).toString());
    painter->restore();

    if (side > 0) {
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const QPixmap& image = (checked ? checkedStar() : uncheckedStar()).at(star.size());
        if (!image.isNull())
            painter->drawPixmap(star.topLeft(), image);
    }
}

bool NodesListDelegate::starHitShift(QPoint relative, int& shift)
{
    if (relative.x() < kStarLeft || relative.x() > kStarRight || relative.y() < 0 || relative.y() > kStarBottom)
        return false;
    shift = kIndentation - std::max(relative.x() - 1, 0);
    return true;
}

bool NodesListDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    const bool button = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    if (button && (index.flags() & Qt::ItemIsUserCheckable)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint relative = (mouse->position() - QPointF(option.rect.topLeft())).toPoint();
        int shift = 0;
        if (starHitShift(relative, shift)) {
            // The standard handling toggles only inside its check box. The
            // copy moved right by the shift lands in that box where the
            // style puts it at the row's left edge; where the style keeps a
            // margin or the box is shorter than the star's 16 px, the copy
            // is brought inside it, so that the whole star area toggles.
            QStyleOptionViewItem check = option;
            initStyleOption(&check, index);
            const QWidget* widget = check.widget;
            QStyle* style = widget ? widget->style() : QApplication::style();
            const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &check, widget);
            QPointF target = mouse->position() + QPointF(shift, 0);
            if (box.isValid())
                target = QPointF(std::clamp<qreal>(target.x(), box.left(), box.right()),
                                 std::clamp<qreal>(target.y(), box.top(), box.bottom()));
            const QPointF by = target - mouse->position();
            QMouseEvent moved(mouse->type(), mouse->position() + by, mouse->scenePosition() + by,
                              mouse->globalPosition() + by, mouse->button(), mouse->buttons(), mouse->modifiers(),
                              mouse->pointingDevice());
            return QStyledItemDelegate::editorEvent(&moved, model, option, index);
        }
        // The style's own check box lies over the caption, right of the
        // star: a click there is no star click.
        return false;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool NodesListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    if (!event || !view)
        return false;
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    CustomToolTipManager* bubble = CustomToolTipManager::instance();
    const QRect visual = view->visualRect(index);
    const QPoint at = view->viewport()->mapToGlobal(visual.topLeft() + QPoint(visual.height() - 6, 4));
    QString text = helpText(index);
    const QVariant display = index.data(Qt::DisplayRole);
    if (text.isEmpty() && visual.width() < sizeHint(option, index).width() && display.canConvert<QString>())
        text = display.toString();
    if (!text.isEmpty()) {
        if (bubble)
            bubble->showTextFor(view, at, text);
    } else if (!QStyledItemDelegate::helpEvent(event, view, option, index) && bubble) {
        bubble->hideText();
    }
    return true;
}

QString NodesListDelegate::helpText(const QModelIndex& index) const
{
    if (!index.isValid() || index.data(FolderRole).toBool())
        return QString();
    QString id = index.data(NodeIdRole).toString();
    if (id.isEmpty())
        id = index.data(Qt::UserRole).toString();
    if (id.isEmpty())
        return QString();
    BrindlewickRegistry& nodes = registry();
    if (index.data(CustomNodeRole).toBool())
        return nodes.customNodeHelpText(id);
    if (index.data(LibraryNodeRole).toBool()) {
        const QSharedPointer<CustomNodeInfo> definition =
            nodes.libraryNode(index.parent().data(LibraryIdRole).toString(), id);
        const QString description = definition ? definition->description.trimmed() : QString();
        if (description.isEmpty())
            return QString();
        return QStringLiteral("<b><font color='#6ab4ff'>&#8505;&nbsp;&nbsp;%1</font></b><hr color='#4272a8'>"
                              "<font color='#c8cdd8'>%2</font>")
            .arg(definition->caption, description);
    }
    const std::shared_ptr<BaseNodeDataModel> node = nodes.createNode(false, id, false);
    const QString help = node ? node->helpText() : QString();
    return help.isEmpty() ? nodes.customNodeHelpText(id) : help;
}
