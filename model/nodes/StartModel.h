#pragma once

#include "model/nodes/BaseNodeDataModel.h"

// The node every action runs from: one "sequence" output naming the first
// node of the flow, no inputs. Every action graph holds exactly one, which the
// user can neither create nor delete; the graph model finds it by its
// identifier "StartNode".
class StartModel : public BaseNodeDataModel
{
    Q_OBJECT

public:
    explicit StartModel(bool applyStyle);

    QString caption() const override;
    QString name() const override;
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;
    QtNodes::ConnectionPolicy outPortConnectionPolicy(QtNodes::PortIndex index) const override;
    bool userModifiable() const override { return false; }
    bool userCreatable() const override { return false; }
    QWidget* embeddedWidget() override { return nullptr; }

    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;

    QSharedPointer<BaseNodeParameter> parameter(int i) const override;
    void createEmbeddedWidget() override;
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveUndoState(QDataStream& out) override;
    void restoreUndoState(QDataStream& in) override;
    int sequenceOutputCount() const override { return 1; }
    std::weak_ptr<BaseNodeDataModel> nextNode(int outPort) const override;
    std::weak_ptr<BaseNodeDataModel> nextNodeToRun() const override { return m_nextNodeLink; }
    int nextNodeInPort() const override { return m_nextNodePort; }
    void outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort) override;
    void outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel> target) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

    static const QString kIdentifier;
    // The node type's help text.
    static QString startHelpText();

private:
    std::weak_ptr<BaseNodeDataModel> m_nextNodeLink;
    int m_nextNodePort = -1;
};
