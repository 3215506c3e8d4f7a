#pragma once

#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/LiveParameters.h"

// The base of pure value nodes; adds nothing.
class BaseNonSequenceNodeDataModel : public BaseNodeDataModel
{
    Q_OBJECT

public:
    BaseNonSequenceNodeDataModel()
        : BaseNodeDataModel(false, false)
    {}
};

// A pure value node: no flow ports and no "checkStatus" input. Its inputs
// are its live parameters in order, named by their keys; its outputs are
// computed on every read by the output callback (nothing is cached).
class NonSequenceNodeDataModel : public BaseNonSequenceNodeDataModel
{
    Q_OBJECT

public:
    NonSequenceNodeDataModel(NodeOutputCallback outputCallback, const QString& caption, const QString& id);

    QString caption() const override { return m_caption; }
    QString name() const override { return m_id; }
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;

    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;

    void createParameters(bool withWidgets) override;
    // The node body: one row per live parameter (no embedded widget).
    void createEmbeddedWidget() override;
    QSharedPointer<BaseNodeParameter> parameter(int i) const override;
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveUndoState(QDataStream& out) override;
    void restoreUndoState(QDataStream& in) override;
    void inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source, int sourcePort) override;
    void inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel> source) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

    int inputCount() const override { return m_parameters.size(); }
    const NodeOutputCallback& outputCallback() const { return m_outputCallback; }

protected:
    LiveParameters m_parameters;

private:
    QSharedPointer<BaseNodeParameter> parameterOfEntry(const QString& key) const;

    QString m_id;
    QString m_caption;
    NodeOutputCallback m_outputCallback;
};
