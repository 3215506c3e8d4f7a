#pragma once

#include "model/variables/VariableWriterNodeModel.h"

class TypesListNodeWidgetItem;

// The node "SetVariable": stores the value of its input "var_value", of a
// parameter type the user picks, into a variable chosen by id. Picking a
// parameter type of the same value type keeps the input's link and is
// property -1 of the "change node" undo; one of another value type drops the
// link and is a "modify node" step (nodePortsChanged, input port 1) replayed
// through applyPortUndo.
//
// Ports: input 0 "sequence", input 1 "var_value"; output 0 "sequence".
// Body rows: 0 the flow row, 1 the value, 2 "Type:", 3 the type selector, 4
// the variable row "Name:".
// Properties: -1 the parameter type, 0 the value, 1 the variable name.
class SetVariableNodeModel : public VariableWriterNodeModel
{
    Q_OBJECT

public:
    SetVariableNodeModel(bool withWidgets, bool withSequenceOutput);
    ~SetVariableNodeModel() override;

    QString caption() const override;
    QString name() const override;
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    int portValueType(QtNodes::PortType type, int index) const override;
    bool hasPortOfValueType(QtNodes::PortType type, int valueType) const override;
    // Asked for an input of a value type, the node becomes a setter of the
    // first parameter type of it and answers input 1.
    int firstPortOfValueType(QtNodes::PortType type, int valueType) const override;
    void createEmbeddedWidget() override;
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveParameterUndoState(QDataStream& out, int i) override;
    void saveParameter(QDataStream& out, int i) override;
    void restoreParameter(QDataStream& in, int i) override;
    bool supportsPortUndo() const override { return true; }
    void applyPortUndo(const QByteArray& data) override;
    void inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source, int sourcePort) override;
    void inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel> source) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;
    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;

    int valueType() const override { return m_valueType; }
    int parameterType() const { return m_parameterType; }
    QSharedPointer<BaseNodeParameter> valueParameter() const { return m_valueParameter; }
    TypesListNodeWidgetItem* typesItem() const { return m_typesItem.data(); }

    // Settings of the value for a parameter type: key "var_value", caption
    // "Value:" (the value type's name for a type without a constant editor).
    static QSharedPointer<BaseNodeParameterSettings> makeValueParameterSettings(int parameterType,
                                                                                int valueType);
    // No effect for the current type or a type without classes; otherwise
    // the value input is rebuilt for it. Emits nothing.
    void setValueType(int parameterType);
    // A new value input for the types (stored first by the caller); the link
    // stays when the value type stays.
    void rebuildValueParameter(int parameterType, int valueType);

public slots:
    void onNodePropertyChanged(int32_t propIndex);
    void onUserTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                           NodeParameterType oldParamType, NodePortType oldPortType);

protected:
    QVariant pulledValue() override;

private:
    // Stores a parameter type read from a form or record and rebuilds; false
    // for a type the node cannot take.
    bool acceptStoredType(int parameterType);
    void makeValueParameter(const QSharedPointer<BaseNodeParameterSettings>& settings);
    int valueSettingsEntry() const;

    QSharedPointer<BaseNodeParameter> m_valueParameter;
    int m_previousParameterType = 0;
    int m_parameterType = 0;
    int m_valueType = 0;
    QSharedPointer<TypesListNodeWidgetItem> m_typesItem;
};

// The node type identifier "SetVariable".
QString makeSetVariableId();
// The registry's prototype (no widgets).
SetVariableNodeModel* createSetVariableNode();
