#pragma once
#include "model/nodes/BaseNodeDataModel.h"
#include "model/select/BaseOutPortInfo.h"

#include <QJsonObject>
#include <QList>
#include <QSharedPointer>

// The multi-way fork of the sequence flow: the run reads the Index input and
// goes on from the output of the first condition whose value equals it, or
// from Default when none does. The conditions are added and removed by the
// user (undoable port changes); condition p always feeds output 2 + p, named
// "seq" + (p + 1) and captioned "Sequence " + (p + 1).
//
// Ports: inputs 0 "seq_in" (sequence, several links allowed) and 1 "index";
// outputs 0 "seq_out" (Default), 1 "index" (the Index input's value), then one
// sequence output per condition. No caption check box.
class BaseSwitchNode : public BaseNodeDataModel
{
    Q_OBJECT
public:
    explicit BaseSwitchNode(bool withWidgets);
    ~BaseSwitchNode() override;

    // What propertyChanged reports for an edit of condition p's index value
    // (settings indexes are 0 and up).
    static constexpr int conditionIndexProperty(int condition) { return -(condition + 1); }

    QString caption() const override;
    QString name() const override;
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    QtNodes::ConnectionPolicy outPortConnectionPolicy(QtNodes::PortIndex index) const override;
    QtNodes::ConnectionPolicy inPortConnectionPolicy(QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex port) override;
    void createParameters(bool withWidgets) override;
    QSharedPointer<BaseNodeParameter> parameter(int i) const override;
    const QString& inPortName(int i) const override;
    void createEmbeddedWidget() override;
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveUndoState(QDataStream& out) override;
    void restoreUndoState(QDataStream& in) override;
    void saveParameterUndoState(QDataStream& out, int i) override;
    void saveParameter(QDataStream& out, int i) override;
    void restoreParameter(QDataStream& in, int i) override;
    bool isSequenceNode() const override { return false; }
    int sequenceOutputCount() const override { return 0; }
    std::weak_ptr<BaseNodeDataModel> previousNode() const override { return {}; }
    std::weak_ptr<BaseNodeDataModel> nextNode(int) const override { return {}; }
    bool supportsPortUndo() const override { return true; }
    void applyPortUndo(const QByteArray& state) override;
    void inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source, int sourcePort) override;
    void inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel> source) override;
    void outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort) override;
    void outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel> target) override;

    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;

    // Drops the value-to-position table; called after every change of the
    // condition list or of a condition's value.
    virtual void clearConditionLookup() = 0;
    virtual int conditionOutputOffset() const { return 2; }
    virtual QSharedPointer<BaseOutPortInfo> createOutPortInfo(std::int32_t position) = 0;

    int conditionCount() const { return static_cast<int>(m_conditions.size()); }
    QSharedPointer<BaseOutPortInfo> condition(int position) const { return m_conditions.value(position); }
    int parameterObjectCount() const { return static_cast<int>(m_parameters.size()); }

    // position is clamped to [0, count]; the new output is always the last.
    void insertCondition(int position, bool withItems);
    // Positions out of range are ignored.
    void removeCondition(int position);

public slots:
    void onIndexValueChanged(BaseOutPortInfo* opInfo);
    void onNodePropertyChanged(int32_t propIndex);
    void onAddCondition(bool checked);
    void onAddCondition();
    void onDeleteCondition(QSharedPointer<BaseOutPortInfo> parInfo);

protected:
    // The stored forms resize the list to n conditions: surplus ones go with
    // their outputs and rows, missing ones are appended.
    void resizeConditions(int n);
    QSharedPointer<BaseOutPortInfo> conditionAtOutput(int outPort) const;
    // Connects a condition's row and signals; the remove request holds only
    // a weak reference, so a removed condition is released with its row.
    void wireCondition(const QSharedPointer<BaseOutPortInfo>& condition);

    QString m_emptyName;
    QString m_nodeId;
    QString m_nodeCaption;
    int m_minimumConditions = 0;
    QString m_addButtonText = QStringLiteral("Add condition");
    std::weak_ptr<BaseNodeDataModel> m_defaultNode;
    int m_defaultInPort = -1;
    QList<QSharedPointer<BaseOutPortInfo>> m_conditions;
    QList<QSharedPointer<BaseNodeParameter>> m_parameters;
    bool m_withWidgets;
};
