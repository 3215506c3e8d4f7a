#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

#include <memory>

class BrindlewickRegistry;

// The item delegate of the node lists (the nodes list dock and the graph
// scene's add-node tree): folders as bold bands, custom and library nodes on
// their colours, catalogue nodes and favourites with a star that toggles the
// favourite mark, and each node's help text as tool tip in the application's
// bubble.
class NodesListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit NodesListDelegate(QObject* parent = nullptr);

    // The indentation of the nodes list's view: node rows are painted this
    // far into it, to the left of their rectangle.
    static constexpr int kIndentation = 15;

    // The registry the help texts come from; BrindlewickRegistry::instance()
    // until one is set.
    void setRegistry(std::shared_ptr<BrindlewickRegistry> registry);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The rich help text of an entry; empty for folders and unknown ids.
    QString helpText(const QModelIndex& index) const;

    // The press or release position that the standard check-box handling is
    // given for a position relative to the item rectangle: inside the star's
    // hit area (x from -15 to 15, y from 0 to 15) it moves right by
    // 15 - max(x - 1, 0); elsewhere it is left alone (false).
    static bool starHitShift(QPoint relative, int& shift);

private:
    BrindlewickRegistry& registry() const;
    void paintNodeEntry(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QObject* m_parent;
    mutable std::shared_ptr<BrindlewickRegistry> m_registry;
};
