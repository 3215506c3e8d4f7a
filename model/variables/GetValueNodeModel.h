#pragma once

#include "model/variables/ValueSourceNodeModel.h"

class TypesListNodeWidgetItem;

// The node "GetValue": hands one value, of a parameter type the user picks,
// to the nodes linked to its output, from the constant in its body, an
// input or a variable (ValueSourceNodeModel). Picking a parameter type of
// the same value type is property -1 of the "change node" undo; one of
// another value type replaces the output and is a "modify node" step
// (nodePortsChanged) replayed through applyPortUndo.
//
// Body rows: 0 "Type:" / "Result", 1 the type selector, 2 the source row
// "From:", 3 the constant while the source is the constant.
//
// JSON: {"name": "GetValue", "parameters": {"var_type": parameter type,
// "var_kind": source kind, "var_name": source name (not for the constant),
// "const_val": the constant}}. Here "var_type" is the PARAMETER type; the
// typed getters store their source kind under that key.
class GetValueNodeModel : public ValueSourceNodeModel
{
    Q_OBJECT

public:
    explicit GetValueNodeModel(bool withWidgets);
    ~GetValueNodeModel() override;

    QString caption() const override;
    QString name() const override;
    int portValueType(QtNodes::PortType type, int index) const override;
    bool hasPortOfValueType(QtNodes::PortType type, int valueType) const override;
    // The node turns itself into a getter of the value type asked for, so
    // that a connection of any value type can reach its output.
    int firstPortOfValueType(QtNodes::PortType type, int valueType) const override;
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveUndoState(QDataStream& out) override;
    void restoreUndoState(QDataStream& in) override;
    void saveParameterUndoState(QDataStream& out, int i) override;
    void saveParameter(QDataStream& out, int i) override;
    void restoreParameter(QDataStream& in, int i) override;
    bool supportsPortUndo() const override { return true; }
    void applyPortUndo(const QByteArray& data) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;
    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;

    int valueType() const override { return m_valueType; }
    int parameterType() const override { return m_parameterType; }
    virtual void setConstantEnabled(bool on);

    // Presets a node that the user dropped from the parameters or variables
    // list: the parameter type (its value type from the registry), then the
    // source.
    void setValueTypeAndSource(int parameterType, GetValueKind kind, const QString& name);
    bool setSourceName(GetValueKind kind, const QString& name);
    // Makes the node hand out values of parameterType (a type that cannot
    // edit a value takes the first value editor of valueType). The constant
    // starts at the type's default. Nothing happens when the type is the
    // current one and force is false. False, nothing changed, for a type
    // without classes or Sequence.
    bool setValueType(int parameterType, int valueType, bool force);

    TypesListNodeWidgetItem* typesItem() const { return m_typesItem.data(); }

public slots:
    void onUserTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                           NodeParameterType oldParamType, NodePortType oldPortType);

protected:
    int constantRow() const override { return 3; }

private:
    // The source row and the constant's row show the current source.
    void showSource();
    // The value type of a stored parameter type, when the node can take it.
    bool acceptStoredType(int parameterType);

    QSharedPointer<TypesListNodeWidgetItem> m_typesItem;
    int m_valueType = 0;
    int m_parameterType = 0;
    int m_previousParameterType = 0;
};

// The node type identifier "GetValue".
QString makeGetValueId();
// The registry's prototype (no widgets).
GetValueNodeModel* createGetValueNode();
