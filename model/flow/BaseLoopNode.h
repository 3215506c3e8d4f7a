#pragma once

#include "model/nodes/BaseSequenceNodeDataModel.h"

// What every loop shares with the run contexts. Output 0 is Loop Body, the
// last output is Completed, the outputs between them carry values. After each
// execute the run context asks isCompleted: a loop that is not completed is
// pushed on the run's loop stack and the run goes on into the body; when the
// body's chain ends, the loop is executed again with the entry port it had.
// A completed loop sends the run to Completed and is not pushed again, so the
// stack stays balanced. Loops never report an error of their own.
class BaseLoopNode : public BaseSequenceNodeDataModel
{
    Q_OBJECT

public:
    // withWidgets: the node body is built (and styled) for the canvas.
    explicit BaseLoopNode(bool withWidgets);

    // Ends the loop: the next nextNodeToRun answers Completed.
    virtual void endLoop();

    QtNodes::ConnectionPolicy outPortConnectionPolicy(QtNodes::PortIndex index) const override;
    void resetLoopState() override;
    bool isLoop() const override { return true; }
    bool isCompleted() const override { return m_completed || !refusedBy().empty(); }
    int sequenceOutputCount() const override { return 2; }
    std::weak_ptr<BaseNodeDataModel> nextNode(int outPort) const override;
    std::weak_ptr<BaseNodeDataModel> nextNodeToRun() const override;
    int nextNodeInPort() const override;
    void outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort) override;
    void outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel> target) override;

protected:
    // Whether outPort is the last output (Completed).
    bool isCompletedOutput(int outPort) const;

    bool m_completed = true;
    // The Break value read at the last re-entry: the start of the next read.
    bool m_lastBreak = false;
    std::weak_ptr<BaseNodeDataModel> m_completedNode;
    int m_completedInPort = -1;
};
