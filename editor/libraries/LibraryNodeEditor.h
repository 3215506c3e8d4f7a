#pragma once

#include <QObject>
#include <QPointF>
#include <QSharedPointer>
#include <QString>

#include <functional>

class CustomNodeInfo;
class QWidget;

// The library-node editor as the Libraries window drives it: the action
// editor window in library-node mode with its own scene context. The main
// window supplies the factory that makes it; the Libraries window owns what
// the factory returns and deletes it with itself.
//
// When the editor closes it has registered its definition with the node
// registry (a new node through addLibraryNode, an opened one through
// modifyLibraryNode), and only then emits windowClosed.
class LibraryNodeEditor : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<LibraryNodeEditor*(QWidget* parent)>;

    ~LibraryNodeEditor() override = default;

    // Starts a new node of that name, to be added to the library libraryId.
    virtual void newNode(const QString& name, const QString& libraryId) = 0;
    virtual void openNode(const QSharedPointer<CustomNodeInfo>& definition) = 0;
    // Rebuilds the editor's lists of custom and library nodes.
    virtual void refreshCustomNodesList() = 0;
    // Centres the view on a point; without one, on the node's inputs node.
    virtual void centerView(const QPointF& centre, bool isSet) = 0;
    // The definition being edited (null when none).
    virtual QSharedPointer<CustomNodeInfo> definition() const = 0;
    virtual QPointF lastViewCenter() const = 0;
    // Shows the editor application-modal.
    virtual void showModal() = 0;

signals:
    void windowClosed();
    void windowShowed();
};
