#pragma once

#include <QUndoCommand>

// The base of every command of the graph editor. A command is made after its
// edit was carried out, so the first redo (the one QUndoStack::push makes)
// is swallowed; every later redo applies the edit again through redoEdit.
// No command merges with another (id stays -1).
class GraphUndoCommand : public QUndoCommand
{
public:
    explicit GraphUndoCommand(const QString& text);
    ~GraphUndoCommand() override;

    void redo() final;

protected:
    virtual void redoEdit() = 0;

private:
    bool m_skipRedo = true;
};
