#pragma once

#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/LiveParameters.h"

// The base of every node in the sequence flow. Inputs: ["checkStatus" when
// checkable], "sequence" (the flow input), then one port per live parameter
// named by its key. Outputs: "sequence" first when the node has it, then the
// factory's outputs. A clone's first definition is the flow input's; live
// parameter i belongs to definition i + 1.
class BaseSequenceNodeDataModel : public BaseNodeDataModel
{
    Q_OBJECT

public:
    BaseSequenceNodeDataModel(bool applyStyle, bool withSequencePorts, bool hasCheckStatus,
                              bool withSequenceOutput);

    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    QtNodes::ConnectionPolicy outPortConnectionPolicy(QtNodes::PortIndex index) const override;
    QtNodes::ConnectionPolicy inPortConnectionPolicy(QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;

    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;

    void copyParameterSettingsFrom(BaseNodeDataModel& other) override;
    bool hasPortOfValueType(QtNodes::PortType type, int valueType) const override;
    int firstPortOfValueType(QtNodes::PortType type, int valueType) const override;
    void copyOutputsFrom(BaseNodeDataModel& other, bool withWidgets) override;
    void createParameters(bool withWidgets) override;
    // The node body: the flow input's caption row, then one row per live
    // parameter (no embedded widget).
    void createEmbeddedWidget() override;
    QSharedPointer<BaseNodeParameter> parameter(int i) const override;
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveUndoState(QDataStream& out) override;
    void restoreUndoState(QDataStream& in) override;
    bool isSequenceNode() const override { return true; }
    int sequenceOutputCount() const override { return 1; }
    std::weak_ptr<BaseNodeDataModel> previousNode() const override { return m_previousNodeLink; }
    std::weak_ptr<BaseNodeDataModel> nextNode(int outPort) const override;
    std::weak_ptr<BaseNodeDataModel> nextNodeToRun() const override { return m_nextNodeLink; }
    int nextNodeInPort() const override { return m_nextNodePort; }
    void inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source, int sourcePort) override;
    void inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel> source) override;
    void outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort) override;
    void outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel> target) override;

    int inputCount() const override { return m_parameters.size(); }
    // The use-value flag of live parameter i (false out of range).
    bool parameterChecked(int i) const;
    bool appliesStyle() const { return m_applyStyle; }
    // The input port of the flow input: 1 after "checkStatus", else 0.
    int sequenceInPort() const { return m_hasCheckStatus ? 1 : 0; }

protected:
    // Live parameter index of a stored entry key; -1 when the key names no
    // live parameter ("checkStatus", "sequence" and unknown keys).
    int parameterIndexOfEntry(const QString& key) const;
    // Whether output 0 is the flow output.
    bool hasSequenceOutput() const { return firstDeclaredOutput() == 1; }

    LiveParameters m_parameters;
    int m_nextNodePort = -1;
    std::weak_ptr<BaseNodeDataModel> m_nextNodeLink;
    std::weak_ptr<BaseNodeDataModel> m_previousNodeLink;
    bool m_applyStyle;
};
