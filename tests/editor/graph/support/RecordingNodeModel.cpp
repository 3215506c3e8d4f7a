/*
 * Writes one line to the shared event log for each connection call the node gets, then hands the
 * call on to the base class with its arguments unchanged. The entry is made first, so anything
 * logged while the base class handles the call comes after it. Copies made with clone() are of the
 * same type and go on recording.
 */
#include "tests/editor/graph/support/RecordingNodeModel.h"

#include "tests/editor/graph/support/GraphTestSupport.h"

#include <QStringList>

#include "model/parameters/IntegerNodeParameterSettings.h"

namespace graphtest {

RecordingNodeModel::RecordingNodeModel()
    : NonSequenceNodeDataModel(nullptr, QStringLiteral("Recording"), QString::fromLatin1(kRecording))
{}

void RecordingNodeModel::record(const char* call, int port)
{
    // Call, node id and port are joined by spaces: record("inputConnected", 2) on a node whose id
    // is 7 gives "inputConnected 7 2".
    eventLog() << QStringLiteral("%1 %2 %3").arg(QLatin1String(call)).arg(nodeId()).arg(port);
}

void RecordingNodeModel::inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source, int sourcePort)
{
    record("inputConnected", inPort);
    NonSequenceNodeDataModel::inputConnected(inPort, std::move(source), sourcePort);
}

void RecordingNodeModel::inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel> source)
{
    record("inputDisconnected", inPort);
    NonSequenceNodeDataModel::inputDisconnected(inPort, std::move(source));
}

void RecordingNodeModel::outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target,
                                         int targetPort)
{
    record("outputConnected", outPort);
    NonSequenceNodeDataModel::outputConnected(outPort, std::move(target), targetPort);
}

void RecordingNodeModel::outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel> target)
{
    record("outputDisconnected", outPort);
    NonSequenceNodeDataModel::outputDisconnected(outPort, std::move(target));
}

std::shared_ptr<BaseNodeDataModel> RecordingNodeModel::clone(bool withWidgets)
{
    auto node = std::make_shared<RecordingNodeModel>();
    node->copyFrom(*this, withWidgets);
    return node;
}

} // namespace graphtest
