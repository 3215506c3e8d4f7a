/*
 * Builds small nodes whose behaviour a test supplies as a function. A step runs its function and
 * then reports success, which lets the run move on; a value source computes its output whenever it
 * is read. Both are made from the application's own node classes, so links and value reads take
 * the normal path.
 */
#include "tests/model/flow/FlowTestNodes.h"

#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/TypesRegistry.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

// Every parameter type, String and List included, is plugged in by the one
// registration call behind ensureParameterTypes.
void ensureFlowParameterTypes()
{
    ensureParameterTypes();
}

std::shared_ptr<BaseNodeDataModel>
makeStep(const QString& caption, std::function<void(BaseNodeDataModel&)> onExecute, int integerInputs)
{
    auto callback = [onExecute](BaseNodeDataModel* node, bool) {
        if (onExecute)
            onExecute(*node);
        // Reported after onExecute, so whatever the function changes is in place before the run
        // goes on.
        node->reportExecuted(noErr);
    };
    SequenceNodeDataModel prototype(callback, caption, caption, false, true, true);
    for (int i = 0; i < integerInputs; ++i) {
        // Parameter i becomes input port i + 1, behind the sequence port, with a default of 0.
        prototype.addParameter(QSharedPointer<BaseNodeParameterSettings>(newIntegerNodeParameterSettings(
            i, QStringLiteral("In %1").arg(i), QStringLiteral("in_%1").arg(i), 0, QString(), -1000000,
            1000000, 1, QString(), QString(), false)));
    }
    return prototype.clone(false);
}

std::shared_ptr<BaseNodeDataModel> makeValueSource(std::function<std::shared_ptr<QtNodes::NodeData>()> value)
{
    // The port number is ignored, so any output index gives the same value.
    return std::make_shared<NonSequenceNodeDataModel>([value](BaseNodeDataModel*, int) { return value(); },
                                                      QStringLiteral("Value"), QStringLiteral("Value"));
}

int readIntegerInput(BaseNodeDataModel& node, int i)
{
    // Stays in place when the parameter is missing or getValue writes nothing.
    std::int32_t value = -99999;
    if (const QSharedPointer<BaseNodeParameter> input = node.parameter(i))
        input->getValue(value);
    return value;
}
