#pragma once

#include <QList>
#include <QSharedPointer>

#include <memory>
#include <unordered_map>
#include <vector>

#include "model/customnodes/CustomNodeInfo.h"
#include "model/nodes/BaseNodeDataModel.h"

class BrindlewickRegistry;
class RunCustomNodeSceneContext;

// The node of a custom node or a library node in a graph: the ports of its
// definition (the inputs as live parameters, the outputs as outputs), and a
// run of the definition's inner graph through a nested run context when the
// node executes or one of its outputs is pulled.
//
// A run enters the inner graph through the Inputs node's output of the same
// index as the entry port and leaves through the Outputs node's input it
// reaches, which is the output the node leaves through. An inner loop still
// pending when the Outputs node is reached makes the node a loop: executing
// it again resumes that loop. The first inner node that reports a non-zero
// result ends the inner run, and the node reports that result.
//
// The ports and parameters are made at construction; later changes of the
// definition's inputs and outputs reach the next node made from it, while
// the next inner run always loads the definition's current graph.
class CustomNodeModel : public BaseNodeDataModel
{
    Q_OBJECT

public:
    CustomNodeModel(bool withWidgets, QSharedPointer<CustomNodeInfo> definition);
    ~CustomNodeModel() override;

    const QSharedPointer<CustomNodeInfo>& customNodeInfo() const { return m_info; }
    // Replaces the definition pointer only (an exported library node).
    void setCustomNodeInfo(QSharedPointer<CustomNodeInfo> definition) { m_info = std::move(definition); }

    QString caption() const override;
    QString name() const override;
    bool isCustomNode() const override { return true; }
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    QtNodes::ConnectionPolicy outPortConnectionPolicy(QtNodes::PortIndex index) const override;
    QtNodes::ConnectionPolicy inPortConnectionPolicy(QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;
    int parameterCount() const override;
    QSharedPointer<BaseNodeParameterSettings> parameterSettings(int i) const override;
    int portValueType(QtNodes::PortType type, int index) const override;
    bool hasPortOfValueType(QtNodes::PortType type, int valueType) const override;
    int firstPortOfValueType(QtNodes::PortType type, int valueType) const override;
    QSharedPointer<BaseNodeParameter> parameter(int i) const override;
    void setRunContext(std::shared_ptr<bool> stopFlag) override;
    void finishRun() override {}
    bool isLibraryNode() const override;
    QString libraryNodeId() const override;
    void releaseRunContext() override;
    // Keeps the custom-node context the node sits in, when it sits in one:
    // the definitions run around it are those it may not run again.
    void attachContext(BaseSceneContext* context) override;
    void detachContext() override;
    void createEmbeddedWidget() override;

    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveUndoState(QDataStream& out) override;
    void restoreUndoState(QDataStream& in) override;

    bool isLoop() const override { return m_insideLoop; }
    bool isCompleted() const override { return m_completed; }
    std::weak_ptr<BaseNodeDataModel> nextNodeToRun() const override;
    int nextNodeInPort() const override;
    void execute(int entryPort, bool flag) override;
    void inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source, int sourcePort) override;
    void inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel> source) override;
    void outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort) override;
    void outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel> target) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

    // The inner run context while one exists (tests look into it).
    RunCustomNodeSceneContext* runner() const { return m_runner.get(); }
    int exitPort() const { return m_exitPort; }

public slots:
    void onNodePropertyChanged(int32_t index);
    void onCustomNodeExecutionEnded(QtNodes::PortIndex outPort, bool insideLoop);
    void onCustomNodeExecutionFinished(OSErr result);
    std::shared_ptr<QtNodes::NodeData> onGetOutData(QtNodes::PortIndex inPort);

private:
    void createNodeRunner();
    bool stopRequested() const { return m_stopFlag && *m_stopFlag; }
    bool isSequenceOutput(int outPort) const;
    QSharedPointer<BaseNodeParameter> parameterOfEntry(const QString& key) const;

    QSharedPointer<CustomNodeInfo> m_info;
    QList<QSharedPointer<BaseNodeParameter>> m_parameters;
    std::unordered_map<QtNodes::PortIndex, std::shared_ptr<QtNodes::NodeData>> m_inputValueCache;
    std::vector<std::weak_ptr<BaseNodeDataModel>> m_nextNodes;
    std::vector<int> m_nextInPorts;
    std::shared_ptr<RunCustomNodeSceneContext> m_runner;
    const RunCustomNodeSceneContext* m_enclosing = nullptr;
    int m_exitPort = -1;
    bool m_restart = true;
    bool m_insideLoop = false;
    bool m_completed = true;
    std::shared_ptr<bool> m_stopFlag;
};

// Makes the registry build custom and library nodes as CustomNodeModel.
void installCustomNodeModelFactory(BrindlewickRegistry& registry);
