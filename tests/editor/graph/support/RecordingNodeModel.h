/*
 * Declares a node whose four connection overrides go through one private record() before the base
 * class acts, so a test can check which calls came, in what order and on which port.
 */
#pragma once
// A pure node that logs the graph model's connection calls.
#include "model/nodes/NonSequenceNodeDataModel.h"

namespace graphtest {

class RecordingNodeModel : public NonSequenceNodeDataModel
{
    Q_OBJECT

public:
    RecordingNodeModel();

    void inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source, int sourcePort) override;
    void inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel> source) override;
    void outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort) override;
    void outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel> target) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

private:
    void record(const char* call, int port);
};

} // namespace graphtest
