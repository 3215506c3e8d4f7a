#pragma once
// A graph editor for undo tests: a graph model over the test registry, a
// scene showing it, an undo stack and the recorder that turns the model's
// reports into commands; and the invariant every command must keep.
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>

#include "canvas/BasicGraphicsScene.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/undo/GraphUndoRecorder.h"

namespace undotest {

struct Editor
{
    Editor();
    ~Editor();

    QtNodes::NodeId add(const char* type, QPointF position = {});

    std::unique_ptr<BrindlewickGraphModel> model;
    std::unique_ptr<QtNodes::BasicGraphicsScene> scene;
    QUndoStack stack;
    std::unique_ptr<GraphUndoRecorder> recorder;
};

// One user edit: set-up of the graph before it, the change as the canvas
// carries it out, then its report, which pushes one command. Where the
// canvas reports and changes in one call (the scene's deletions), the
// change does both and there is no report.
struct EditCase
{
    const char* name;
    std::function<void(Editor&)> setUp;
    std::function<void(Editor&)> change;
    std::function<void(Editor&)> report;
    const char* text;
};

// Runs the edit and checks the command: exactly one is pushed with the
// text; pushing leaves the graph as the edit left it; undo gives the graph
// before, redo the graph after, twice over. Failures name the case.
void checkUndoInvariant(const EditCase& edit);

} // namespace undotest
