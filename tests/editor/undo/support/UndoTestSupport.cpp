/*
 * Builds the editor that undo tests work on and runs single edits through it, comparing the graph
 * as text before and after. Each check gets a fresh Editor, empties its stack after set-up, makes
 * and reports the edit, then steps the one resulting command back and forth. Teardown runs from
 * the commands to the model, against the order of construction.
 */
#include "tests/editor/undo/support/UndoTestSupport.h"

#include "tests/editor/graph/support/GraphTestSupport.h"

#include <gtest/gtest.h>

using namespace QtNodes;

namespace undotest {

Editor::Editor()
    : model(graphtest::makeModel())
    , scene(std::make_unique<BasicGraphicsScene>(*model))
    , recorder(std::make_unique<GraphUndoRecorder>(model.get(), scene.get(), &stack))
{}

Editor::~Editor()
{
    // The commands point at the model and the scene.
    stack.clear();
    // The recorder holds pointers to the scene and the model, so it goes before both; the model
    // goes last, as the first member.
    recorder.reset();
    scene.reset();
}

NodeId Editor::add(const char* type, QPointF position)
{
    return graphtest::addNodeAt(*model, QString::fromLatin1(type), position);
}

void checkUndoInvariant(const EditCase& k)
{
    SCOPED_TRACE(k.name);
    Editor e;
    if (k.setUp)
        k.setUp(e);
    // Set-up may have pushed commands of its own, which would spoil the count of one below.
    e.stack.clear();
    const QString before = graphtest::graphText(*e.model);

    k.change(e);
    const QString after = graphtest::graphText(*e.model);
    EXPECT_NE(before, after) << "the edit changed nothing";
    if (k.report)
        k.report(e);
    ASSERT_EQ(e.stack.count(), 1) << "one command per edit";
    EXPECT_EQ(e.stack.text(0), QString::fromLatin1(k.text));
    EXPECT_EQ(graphtest::graphText(*e.model), after) << "the push changed the graph";

    // The first undo starts from the graph the edit made, the second from the one redo made, so a
    // redo that loses something shows up in the second round.
    for (int round = 0; round < 2; ++round) {
        e.stack.undo();
        EXPECT_EQ(graphtest::graphText(*e.model), before) << "undo, round " << round;
        e.stack.redo();
        EXPECT_EQ(graphtest::graphText(*e.model), after) << "redo, round " << round;
    }
}

} // namespace undotest
