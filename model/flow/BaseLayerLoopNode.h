#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

#include "catalogue/flow/LayerLoopCursor.h"
#include "model/flow/BaseForLoopNode.h"

// The loops over the layers of the open document: at the first entry they
// collect a list of layer identifiers once (the subclass says which), then
// every pass makes the next readable layer of that list current. Outputs:
// 0 Loop Body, 1 Layer ID, 2 Layer Index, 3 Index (position in the list),
// 4 Count (size of the list), 5 Completed. Inputs: four of the subclass's,
// then Break (parameter 4).
//
// Where no Photoshop host answers (the editor has none) the command core
// throws its error code; the loop catches it, ends, logs one warning and
// reports that code, so the run goes on from Completed instead of being torn
// down by an exception thrown through the event loop.
class BaseLayerLoopNode : public BaseForLoopNode
{
    Q_OBJECT

public:
    using BaseForLoopNode::BaseForLoopNode;

    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;
    void resetLoopState() override;
    void execute(int entryPort, bool flag) override;
    void endLoop() override;

    const LayerLoopCursor& cursor() const { return m_layers; }

    static constexpr int kBreakInput = 4;

    // The factories' shared parts: the Order and Layers Type inputs
    // (parameters 1 and 2), Break (parameter 4) and the six outputs.
    static void addOrderAndTypeInputs(BaseNodeDataModel& node);
    static void addBreakInput(BaseNodeDataModel& node);
    static void addLayerLoopOutputs(BaseNodeDataModel& node);

protected:
    // Reads parameters 0 to 4 in order (the first entry) and keeps what the
    // collector needs; answers Break.
    virtual bool readFirstEntryInputs() = 0;
    // Appends the loop's layer identifiers in visiting order; nonzero when
    // the host could not give the list.
    virtual OSErr collectLayerIds(std::vector<std::int32_t>& ids) = 0;

    // Order 0 visits from the bottom layer up, any other value from the top
    // down.
    static bool fromTop(std::int32_t order) { return order != 0; }

private:
    void enterFirst();
    void reenter();

    LayerLoopCursor m_layers;
};
