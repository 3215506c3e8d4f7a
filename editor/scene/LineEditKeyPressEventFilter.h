#pragma once

#include <QObject>
#include <QPointer>

class QTreeWidget;

// On the add-node menu's search field: Up, Down, Page Up and Page Down move
// the tree's current entry instead of the caret.
class LineEditKeyPressEventFilter : public QObject
{
    Q_OBJECT

public:
    LineEditKeyPressEventFilter(QObject* parent, QTreeWidget* tree);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QTreeWidget> m_tree;
};
