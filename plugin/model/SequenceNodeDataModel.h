#pragma once
// The command node of the catalogue: an execute callback does its work and
// reports its end once through nodeExecuted.
#include <functional>
#include <memory>
#include <string>

#include "plugin/model/BaseSequenceNodeDataModel.h"

namespace plugin {

// Performs the node's work, reports its end through nodeExecuted (possibly
// later) and returns what execute hands back.
using ExecuteCallback = std::function<bool(BaseNodeDataModel& node, bool flag)>;

class SequenceNodeDataModel : public BaseSequenceNodeDataModel
{
public:
    SequenceNodeDataModel(ExecuteCallback executeCallback, std::u16string caption, std::string typeId,
                          bool hasCheckedValue, bool flag, bool withSequenceOutput = true);

    // An exception that leaves the callback reports 'Parm' and gives false.
    bool execute(int inPort, bool flag) override;
    bool flag() const override { return m_flag; }
    std::string name() const override { return m_type->typeId; }
    std::u16string caption() const override { return m_type->caption; }
    NodeModelPtr clone() const override;

protected:
    // What every node of the type has alike; made once by the type's first
    // model and shared by the nodes cloned from it.
    struct TypeParts
    {
        std::string typeId;
        std::u16string caption;
        ExecuteCallback executeCallback;
    };

public:
    SequenceNodeDataModel(CloneKey, std::shared_ptr<const TypeParts> type, bool hasCheckedValue, bool flag,
                          bool withSequenceOutput);

protected:
    // Runs the callback with the node's failure code for an exception.
    bool runExecuteCallback(bool flag, OSErr failure);

    std::shared_ptr<const TypeParts> m_type;
    bool m_flag;
    bool m_withSequenceOutput;
};

} // namespace plugin
