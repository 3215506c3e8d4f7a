/*
 * Writes a piece of a graph to a QDataStream and reads it back, nodes first, then connections,
 * then comments. Writer and reader need the same stream settings, which prepare() sets on a stream
 * before either runs. The reader holds its record counts against the bytes left before it takes in
 * the records, and a failure at any point empties all three lists.
 */
#include "editor/graph/GraphFragment.h"

#include <QtCore/QIODevice>

#include "model/nodes/NodeForms.h"

using namespace QtNodes;

namespace {

// The smallest record of each kind, in bytes: counts whose records could not
// fit in what remains are damage, found before anything is allocated.
constexpr qint64 kSmallestNode = 4 + 16 + 8 + 2 + 4 + 2 + 4;
constexpr qint64 kSmallestConnection = 4 * 4 + 4;
// The id, a QPointF, a QSizeF, the rgba value and the length fields of two strings without text
// make 48 bytes.
constexpr qint64 kSmallestComment = 4 + 16 + 16 + 4 + 4 + 4;
// A QPointF takes two doubles, 16 bytes, only under the double precision that prepare() sets.
constexpr qint64 kPointSize = 16;

bool ok(const QDataStream& s)
{
    return s.status() == QDataStream::Ok;
}

// A sequential device has no usable size or position, so the bytes available now are taken.
// Without a device the answer is 0, and then only a count of zero passes.
qint64 remaining(const QDataStream& in)
{
    const QIODevice* device = in.device();
    if (!device)
        return 0;
    return device->isSequential() ? device->bytesAvailable() : device->size() - device->pos();
}

// A count that its records could fill from what the stream has left.
bool readFragmentCount(QDataStream& in, qint64 recordSize, qint32& count)
{
    in >> count;
    // With 40 bytes left after the count and 16 bytes a point, 2 points pass and 3 are refused.
    return ok(in) && count >= 0 && count <= remaining(in) / recordSize;
}

bool readPoints(QDataStream& in, QList<QPointF>& points)
{
    qint32 count = 0;
    if (!readFragmentCount(in, kPointSize, count))
        return false;
    points.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        QPointF p;
        in >> p;
        points.append(p);
    }
    return ok(in);
}

} // namespace

void GraphFragment::prepare(QDataStream& stream)
{
    stream.setVersion(kFragmentStreamVersion);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

void GraphFragment::write(QDataStream& out) const
{
    out << static_cast<qint32>(nodes.size());
    for (const Node& n : nodes) {
        out << n.id << n.position << n.size;
        nodeforms::writeShortName(out, n.type);
        out << n.kind;
        nodeforms::writeShortName(out, n.libraryId);
        // writeRawData adds no length of its own, so the size has to go out first.
        out << static_cast<qint32>(n.data.size());
        out.writeRawData(n.data.constData(), static_cast<int>(n.data.size()));
    }
    out << static_cast<qint32>(connections.size());
    for (const Connection& c : connections) {
        out << static_cast<qint32>(c.id.outNodeId) << static_cast<qint32>(c.id.outPortIndex)
            << static_cast<qint32>(c.id.inNodeId) << static_cast<qint32>(c.id.inPortIndex);
        out << static_cast<qint32>(c.waypoints.size());
        for (const QPointF& p : c.waypoints)
            out << p;
    }
    out << static_cast<qint32>(comments.size());
    for (const Comment& c : comments)
        out << c.id << c.topLeft << c.size << c.rgba << c.title << c.body;
}

bool GraphFragment::read(QDataStream& in)
{
    nodes.clear();
    connections.clear();
    comments.clear();
    // Also drops what was read before the damage, so a false result never leaves half a fragment.
    auto refuse = [this] {
        nodes.clear();
        connections.clear();
        comments.clear();
        return false;
    };

    qint32 count = 0;
    if (!readFragmentCount(in, kSmallestNode, count))
        return refuse();
    for (qint32 i = 0; i < count; ++i) {
        Node n;
        qint32 size = 0;
        in >> n.id >> n.position >> n.size;
        if (!nodeforms::readShortName(in, n.type))
            return refuse();
        in >> n.kind;
        if (!nodeforms::readShortName(in, n.libraryId))
            return refuse();
        in >> size;
        // The size is held against the bytes left before the resize, so a damaged value cannot ask
        // for a huge buffer.
        if (!ok(in) || size < 0 || size > remaining(in))
            return refuse();
        n.data.resize(size);
        if (in.readRawData(n.data.data(), size) != size)
            return refuse();
        nodes.append(n);
    }

    if (!readFragmentCount(in, kSmallestConnection, count))
        return refuse();
    for (qint32 i = 0; i < count; ++i) {
        qint32 f[4] = {};
        for (qint32& field : f)
            in >> field;
        Connection c;
        c.id = ConnectionId{static_cast<NodeId>(f[0]), static_cast<PortIndex>(f[1]),
                            static_cast<NodeId>(f[2]), static_cast<PortIndex>(f[3])};
        // One status check covers all four fields, because QDataStream keeps its first error until
        // it is reset.
        if (!ok(in) || !readPoints(in, c.waypoints))
            return refuse();
        connections.append(c);
    }

    // A fragment that ends after its connections has no comments.
    if (in.atEnd())
        return true;
    if (!readFragmentCount(in, kSmallestComment, count))
        return refuse();
    for (qint32 i = 0; i < count; ++i) {
        Comment c;
        in >> c.id >> c.topLeft >> c.size >> c.rgba >> c.title >> c.body;
        if (!ok(in))
            return refuse();
        comments.append(c);
    }
    return true;
}
