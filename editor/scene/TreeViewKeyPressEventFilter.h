#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;
class QTreeWidget;

// On the add-node tree: Return activates the selected entry; navigation keys
// stay with the tree; any other key types into the search field.
class TreeViewKeyPressEventFilter : public QObject
{
    Q_OBJECT

public:
    TreeViewKeyPressEventFilter(QTreeWidget* tree, QLineEdit* search);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QTreeWidget> m_tree;
    QPointer<QLineEdit> m_search;
};
