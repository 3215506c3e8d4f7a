#include "editor/libraries/LibraryNodeEditorWindow.h"

#include "editor/docks/NodesList.h"
#include "editor/window/BrindlewickEditor.h"
#include "editor/window/EditorMode.h"
#include "model/actioncontext/ActionSceneContext.h"
#include "model/registry/BrindlewickRegistry.h"

#include <optional>

LibraryNodeEditorWindow::LibraryNodeEditorWindow(QWidget* parent)
    : m_context(std::make_unique<ActionSceneContext>())
    // A library node lists only library nodes, never an action's custom nodes.
    , m_editor(new BrindlewickEditor(parent, LibraryNode, false, m_context.get(), nullptr))
{
    connect(m_editor, &BrindlewickEditor::windowClosed, this, &LibraryNodeEditor::windowClosed);
    connect(m_editor, &BrindlewickEditor::windowShowed, this, &LibraryNodeEditor::windowShowed);
}

LibraryNodeEditorWindow::~LibraryNodeEditorWindow()
{
    // The editor has a parent of its own, which may have deleted it already.
    delete m_editor.data();
}

void LibraryNodeEditorWindow::newNode(const QString& name, const QString& libraryId)
{
    m_editor->newDocument(name);
    m_editor->setLibraryId(libraryId);
}

void LibraryNodeEditorWindow::openNode(const QSharedPointer<CustomNodeInfo>& definition)
{
    m_editor->openCustomNode(definition);
}

void LibraryNodeEditorWindow::refreshCustomNodesList()
{
    if (NodesList* list = m_editor->nodesList())
        list->refreshCustomNodesList();
}

void LibraryNodeEditorWindow::centerView(const QPointF& centre, bool isSet)
{
    m_editor->centerView(isSet ? std::optional<QPointF>(centre) : std::nullopt);
}

QSharedPointer<CustomNodeInfo> LibraryNodeEditorWindow::definition() const
{
    // After a save the editor holds its own copy; the registry's object is
    // the one the libraries and the view centres know.
    const QSharedPointer<CustomNodeInfo> saved = m_editor->savedNodeInfo();
    if (saved) {
        const QSharedPointer<CustomNodeInfo> stored =
            BrindlewickRegistry::instance()->libraryNode(m_editor->libraryId(), saved->name);
        return stored ? stored : saved;
    }
    return m_editor->openNodeInfo();
}

QPointF LibraryNodeEditorWindow::lastViewCenter() const
{
    return m_editor->lastViewCenter();
}

void LibraryNodeEditorWindow::showModal()
{
    m_editor->setWindowModality(Qt::ApplicationModal);
    m_editor->show();
}
