// The clipboard and drag payload of the graph editor: a fragment is read
// whole or refused whole, and what is read writes back to the same bytes.
#include <QBuffer>
#include <QDataStream>

#include "editor/graph/GraphFragment.h"
#include "tests/fuzz/FuzzTarget.h"

namespace graphFragmentFuzz {

namespace {

QByteArray written(const GraphFragment& fragment)
{
    QByteArray bytes;
    // Writer and readers all pass their stream through GraphFragment::prepare before the first
    // field, so both sides work with the same stream settings.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    GraphFragment::prepare(out);
    fragment.write(out);
    return bytes;
}

void read(const std::uint8_t* data, std::size_t size)
{
    // fromRawData copies nothing: bytes points into data, which must stay alive until this call
    // ends.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QDataStream in(bytes);
    GraphFragment::prepare(in);
    GraphFragment fragment;
    // A refusal is a normal outcome for arbitrary bytes, provided that all three lists come back
    // empty.
    if (!fragment.read(in)) {
        fuzzCheck(fragment.nodes.isEmpty() && fragment.connections.isEmpty() && fragment.comments.isEmpty(),
                  "a refused fragment keeps part of what it read");
        return;
    }
    GraphFragment again;
    QByteArray first = written(fragment);
    QDataStream back(first);
    GraphFragment::prepare(back);
    fuzzCheck(again.read(back), "a fragment that was read does not read back");
    // The second writing is compared with the first, not with the input, so an input need not look
    // the way the writer would have put it.
    fuzzCheck(written(again) == first, "a fragment does not write back to the same bytes");
}

std::vector<std::string> fragments()
{
    GraphFragment fragment;
    GraphFragment::Node node;
    node.id = 3;
    node.position = QPointF(10, 20);
    node.size = QSize(90, 40);
    node.type = QStringLiteral("TestValue");
    // The length is given because the text holds zero bytes; without it the array would end after
    // the first byte.
    node.data = QByteArray("\x07\0\0\0", 4);
    fragment.nodes.append(node);
    // The same node object is changed and appended again: the list holds its own copy of node 3,
    // and node 4 keeps that position, size and data.
    node.id = 4;
    node.type = QStringLiteral("Ünïcode");
    node.kind = 2;
    node.libraryId = QStringLiteral("lib-1");
    fragment.nodes.append(node);
    GraphFragment::Connection connection;
    // Runs from port 0 of node 3 to port 0 of node 4, so both ends are in the fragment.
    connection.id = QtNodes::ConnectionId{3, 0, 4, 0};
    connection.waypoints = {QPointF(1, 2), QPointF(3, 4)};
    fragment.connections.append(connection);
    GraphFragment::Comment comment;
    comment.id = 1;
    comment.size = QSizeF(30, 40);
    comment.rgba = 0xff336699u;
    comment.title = QStringLiteral("t");
    comment.body = QStringLiteral("<b>b</b>");
    fragment.comments.append(comment);
    const QByteArray bytes = written(fragment);
    // toStdString goes by the array's size, so zero bytes survive. The second seed is a fragment
    // with nothing in it.
    return {bytes.toStdString(), written(GraphFragment()).toStdString()};
}

} // namespace

BW_FUZZ_TARGET("graph_fragment", read, fragments);

} // namespace graphFragmentFuzz
