#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSize>
#include <QtCore/QSizeF>
#include <QtCore/QString>

#include "canvas/ConnectionId.h"

// The serialised form of a piece of a graph, as the clipboard, duplication and
// the clipboard undo commands carry it. Written with a QDataStream of
// kFragmentStreamVersion, big-endian, double precision:
//   int32 node count; per node: int32 id, QPointF position (minus the
//     reference point), QSize size, short name type, int32 kind (0 plain, 1
//     custom, 2 library), short name library id, int32 size S and S bytes of
//     the node's stream form;
//   int32 connection count; per connection: four int32 ids (out node, out
//     port, in node, in port), int32 waypoint count and the QPointF waypoints
//     (minus the reference point);
//   int32 comment count (absent: no comments); per comment: int32 id,
//     QPointF top-left (minus the reference point), QSizeF size, uint32 rgba,
//     QString title, QString body.
// Short names are nodeforms::writeShortName: Latin-1 where it holds the text,
// otherwise the whole text, so that names in any script survive.
//
// read() takes the whole fragment before anything is made from it: a damaged
// or foreign one (short, negative or oversized counts) is refused whole.
class GraphFragment
{
public:
    struct Node
    {
        qint32 id = 0;
        QPointF position;
        QSize size;
        QString type;
        qint32 kind = 0;
        QString libraryId;
        QByteArray data;
    };
    struct Connection
    {
        QtNodes::ConnectionId id;
        QList<QPointF> waypoints;
    };
    struct Comment
    {
        qint32 id = 0;
        QPointF topLeft;
        QSizeF size;
        quint32 rgba = 0;
        QString title;
        QString body;
    };

    // The clipboard and drag payloads are in-process forms: the installed Qt's
    // own newest stream version serves them.
    static constexpr QDataStream::Version kFragmentStreamVersion = QDataStream::Qt_DefaultCompiledVersion;

    // A stream over the bytes with the fragment's settings.
    static void prepare(QDataStream& stream);

    void write(QDataStream& out) const;
    // False, leaving the fragment empty, for a damaged or foreign stream.
    bool read(QDataStream& in);

    QList<Node> nodes;
    QList<Connection> connections;
    QList<Comment> comments;
};
