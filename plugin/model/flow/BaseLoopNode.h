#pragma once
// The loop nodes: each execution is one step that decides whether another
// pass of the body is due; the runner keeps a loop that is not completed on
// its return stack and executes it again when the body's chain ends.
// Output 0 is the body, the last output leads out of the loop ("loop_end").
#include "plugin/model/BaseSequenceNodeDataModel.h"

namespace plugin {

class BaseLoopNode : public BaseSequenceNodeDataModel
{
public:
    BaseLoopNode();

    bool isLoop() const override { return true; }
    bool isCompleted() const override { return m_completed; }
    NodeModelPtr nextNode() const override;
    int nextNodeInPort() const override;
    NodeModelPtr nextNodeAt(PortIndex port) const override;
    int sequenceOutputCount() const override { return 2; }
    bool connectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort) override;
    bool disconnectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort) override;
    bool execute(int inPort, bool flag) override;

    // Called when the loop completes.
    virtual void resetLoopState();

protected:
    // One step of the loop; returns the result to report. Exceptions are the
    // caller's: they complete the loop and report -50.
    virtual OSErr loopStep() = 0;
    // Outputs of a value type after the body output: the loop's values.
    void addValueOutput(NodePortType type, const std::string& id);
    void addLoopEndOutput();
    template<class Model> NodeModelPtr cloneAs() const
    {
        auto copy = std::make_shared<Model>();
        copy->copyPortsFrom(PortType::In, *this);
        copy->copyPortsFrom(PortType::Out, *this);
        copy->createPortData();
        return copy;
    }

    bool m_completed = true;
    bool m_breakRequested = false;

private:
    std::weak_ptr<BaseNodeDataModel> m_bodyNext;
    std::int32_t m_bodyNextInPort = -1;
    std::weak_ptr<BaseNodeDataModel> m_completedNext;
    std::int32_t m_completedNextInPort = -1;
};

// The counted loops (For, clipboard files, layers): a position moving from a
// first to a last index.
class BaseForLoopNode : public BaseLoopNode
{
public:
    void resetLoopState() override;
    void invalidateInputCaches() override;

protected:
    std::int32_t m_indexStep = 1;
    bool m_firstEntry = true;
    std::int32_t m_loopIndex = 0;
    std::int32_t m_firstIndex = 0;
    std::int32_t m_lastIndex = 0;
};

} // namespace plugin
