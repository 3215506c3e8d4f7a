#pragma once

#include <QPointer>

#include <memory>

#include "editor/libraries/LibraryNodeEditor.h"
#include "editor/window/BrindlewickEditor.h"

class ActionSceneContext;

// The library-node editor: the action editor window in library-node mode
// with a scene context of its own, behind the Libraries window's seam.
class LibraryNodeEditorWindow : public LibraryNodeEditor
{
    Q_OBJECT

public:
    explicit LibraryNodeEditorWindow(QWidget* parent);
    ~LibraryNodeEditorWindow() override;

    void newNode(const QString& name, const QString& libraryId) override;
    void openNode(const QSharedPointer<CustomNodeInfo>& definition) override;
    void refreshCustomNodesList() override;
    void centerView(const QPointF& centre, bool isSet) override;
    QSharedPointer<CustomNodeInfo> definition() const override;
    QPointF lastViewCenter() const override;
    void showModal() override;

    BrindlewickEditor* editor() const { return m_editor; }

private:
    std::unique_ptr<ActionSceneContext> m_context;
    QPointer<BrindlewickEditor> m_editor;
};
