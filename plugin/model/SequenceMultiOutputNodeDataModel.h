#pragma once
// A command node whose execution leaves a result record that its value
// outputs report: the execute callback stores it (setResultData), the output
// callback computes each value output from it.
#include "plugin/model/NonSequenceNodeDataModel.h"
#include "plugin/model/SequenceNodeDataModel.h"

namespace plugin {

class SequenceMultiOutputNodeDataModel : public SequenceNodeDataModel
{
public:
    SequenceMultiOutputNodeDataModel(ExecuteCallback executeCallback, ComputeCallback outputCallback,
                                     std::u16string caption, std::string typeId, bool hasCheckedValue,
                                     bool withSequenceOutput = true);

    void setResultData(std::shared_ptr<NodeResultObject> result) { setResultObject(std::move(result)); }
    std::shared_ptr<NodeResultObject> resultData() const { return resultObject(); }

    // An exception that leaves the callback reports -50 and gives false.
    bool execute(int inPort, bool flag) override;
    // Output 0 (the sequence output) never computes a value.
    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    NodeModelPtr clone() const override;

    // Shares the type's parts and output callback (clone).
    SequenceMultiOutputNodeDataModel(CloneKey, std::shared_ptr<const TypeParts> type,
                                     std::shared_ptr<const ComputeCallback> outputCallback,
                                     bool hasCheckedValue, bool withSequenceOutput);

private:
    std::shared_ptr<const ComputeCallback> m_outputCallback;
};

} // namespace plugin
