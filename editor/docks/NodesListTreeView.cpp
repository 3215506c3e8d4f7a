/*
 * Starts drags out of the node tree: the first selected entry is packed into a byte payload and a
 * picture of its caption, and both go to a QDrag. The entry's kind, read from its item roles, is
 * written into the payload and also picks the picture's colours. The builders are static and work
 * from their arguments alone.
 */
#include "editor/docks/NodesListTreeView.h"

#include "editor/docks/NodesListRoles.h"
#include "editor/scene/DragFormats.h"

#include <QDataStream>
#include <QDrag>
#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>

using namespace nodeslist;

namespace {

struct DragColors
{
    QColor fill;
    QColor outline;
};

DragColors dragColors(int kind)
{
    switch (kind) {
    case CustomNodeKind:
        return {QColor(100, 29, 120), QColor(40, 5, 51)};
    case LibraryNodeKind:
        return {QColor(20, 82, 27), QColor(5, 51, 10)};
    default:
        return {QColor(83, 83, 83), QColor(56, 56, 56)};
    }
}

} // namespace

NodesListTreeView::NodesListTreeView(QWidget* parent)
    : QTreeView(parent)
{}

int NodesListTreeView::nodeKind(const QModelIndex& index)
{
    // Custom is tested before library, so an entry with both roles counts as custom. An unset role
    // reads as false and falls through to the catalogue kind.
    if (index.data(CustomNodeRole).toBool())
        return CustomNodeKind;
    if (index.data(LibraryNodeRole).toBool())
        return LibraryNodeKind;
    return CatalogueNodeKind;
}

QByteArray NodesListTreeView::dragPayload(const QModelIndex& index)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Readers must take the three values in this order. A top-level entry has an invalid parent,
    // whose data gives an empty library id.
    out << index.data(NodeIdRole).toString() << qint32(nodeKind(index))
        << index.parent().data(LibraryIdRole).toString();
    return bytes;
}

QPixmap NodesListTreeView::dragPixmap(const QString& text, int kind, const QFont& boldFont)
{
    const QSize textSize = QFontMetrics(boldFont).size(Qt::TextSingleLine, text);
    QPixmap pixmap(textSize.width() + 10, textSize.height() + 10);
    pixmap.fill(Qt::transparent);
    const DragColors colors = dragColors(kind);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(colors.fill);
    // Text of 60 by 16 px gives a 70 by 26 pixmap and a 68 by 24 plate, which leaves room for the
    // right and bottom outline.
    painter.drawRoundedRect(QRectF(0, 0, pixmap.width() - 2, pixmap.height() - 2), 2, 2);
    painter.setFont(boldFont);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, pixmap.width() - 2, pixmap.height() - 2), Qt::AlignCenter | Qt::TextSingleLine,
                     text);
    return pixmap;
}

void NodesListTreeView::startDrag(Qt::DropActions)
{
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty())
        return;
    const QModelIndex index = selected.first();
    auto* mime = new QMimeData;
    mime->setData(kNodesListFormat, dragPayload(index));
    QFont bold = font();
    bold.setBold(true);
    const QPixmap pixmap = dragPixmap(index.data(Qt::DisplayRole).toString(), nodeKind(index), bold);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    // Middle of the bottom edge, so the picture stands above the cursor.
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height()));
    drag->exec(Qt::CopyAction);
}
