#pragma once
// Nodes the flow-control tests build their graphs from: a body node that
// runs a check when the run reaches it (reading its inputs through the real
// value pull), and a pure node whose output a test computes.
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "model/nodes/NonSequenceNodeDataModel.h"
#include "model/nodes/SequenceNodeDataModel.h"
#include "tests/model/nodes/support/RunContextDouble.h"

// The application, and every parameter type the flow nodes use (the
// registry's common types plus String and List), registered once.
void ensureFlowParameterTypes();

// A command node with a flow output and integerInputs Integer inputs
// (ports 1 ..); onExecute runs at every execution, before the node reports 0.
std::shared_ptr<BaseNodeDataModel> makeStep(const QString& caption,
                                            std::function<void(BaseNodeDataModel&)> onExecute = {},
                                            int integerInputs = 0);

// A pure node whose output 0 is what value() returns at each read.
std::shared_ptr<BaseNodeDataModel> makeValueSource(std::function<std::shared_ptr<QtNodes::NodeData>()> value);

// The Integer read through input i of a node made by makeStep (-99999 when
// the read fails).
int readIntegerInput(BaseNodeDataModel& node, int i);

// A clone of a prototype made by a factory, as the registry hands it out,
// without node body.
template<typename Model> std::shared_ptr<Model> cloneOf(Model* (*factory)())
{
    std::unique_ptr<Model> prototype(factory());
    return std::static_pointer_cast<Model>(prototype->clone(false));
}
