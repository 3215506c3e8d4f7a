#pragma once
// The command node of the catalogue: an execute callback does its work and
// reports its end once through nodeExecuted.
#include <functional>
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
    std::string name() const override { return m_typeId; }
    std::u16string caption() const override { return m_typeCaption; }
    NodeModelPtr clone() const override;

protected:
    // Runs the callback with the node's failure code for an exception.
    bool runExecuteCallback(bool flag, OSErr failure);

    std::string m_typeId;
    std::u16string m_typeCaption;
    ExecuteCallback m_executeCallback;
    bool m_flag;
    bool m_withSequenceOutput;
};

} // namespace plugin
