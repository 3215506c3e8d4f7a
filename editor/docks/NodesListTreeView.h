#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QTreeView>

// The tree of the nodes list dock. Dragging an entry carries it to the graph
// scene as "brindlewick/nodeslist" with a picture of its caption in the
// colour of its kind.
class NodesListTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit NodesListTreeView(QWidget* parent = nullptr);

    // The drag payload of an entry (default-version QDataStream): node id or
    // name (QString), node kind (qint32: 0 catalogue or favourite, 1 custom,
    // 2 library) and the parent entry's library id (QString, may be empty).
    static QByteArray dragPayload(const QModelIndex& index);
    static int nodeKind(const QModelIndex& index);
    // The drag picture: the text, single line in the bold font, on a rounded
    // plate 10 px wider and higher than the text.
    static QPixmap dragPixmap(const QString& text, int kind, const QFont& boldFont);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};
