#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include "model/nodes/BaseNodeDataModel.h"
#include "model/types/NodePortType.h"
#include "model/context/BaseSceneContext.h"
#include "model/types/GetValueKind.h"

class BaseNodeParameterSettings;
class ValuesListNodeWidgetItem;

// What the Get Value node and the typed getters share: one output "result"
// whose value comes, each time a downstream node pulls it, from the source
// the user chose in the node body: the constant edited there, an input
// (action parameter or custom-node input) or a variable of the attached scene
// context. The constant and a second parameter on the same settings, the
// value holder, are of the node's parameter type; the holder receives what
// the context answers.
//
// A pull whose variable or input the context does not have (removed,
// renamed elsewhere, another value type, no context) hands out the type's
// default value, never a value left from an earlier pull.
//
// Properties reported through propertyChanged: 0 the source (kind and
// name), 1 the constant.
class ValueSourceNodeModel : public BaseNodeDataModel
{
    Q_OBJECT

public:
    explicit ValueSourceNodeModel(bool withWidgets);
    ~ValueSourceNodeModel() override;

    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex port) override;
    // The node has no parameters by index.
    QSharedPointer<BaseNodeParameter> parameter(int i) const override;
    void saveParameterUndoState(QDataStream& out, int i) override;
    void saveParameter(QDataStream& out, int i) override;
    void restoreParameter(QDataStream& in, int i) override;
    void attachContext(BaseSceneContext* context) override;
    // Drops every connection between the context and the node and forgets
    // the context.
    void detachContext() override;

    virtual int valueType() const = 0;
    virtual int parameterType() const = 0;
    // The value holder takes value (as its port data reads a variant).
    virtual void setValueHolder(const QVariant& value);
    // The holder takes the context's current value of the variable (input)
    // of the node's value type with that id; without one it goes back to the
    // type's default.
    virtual void readVariableValue(const QString& name);
    virtual void readInputValue(const QString& name);

    GetValueKind sourceKind() const { return m_sourceKind; }
    QString sourceName() const { return m_sourceName; }
    QSharedPointer<BaseNodeParameter> constantParameter() const { return m_constant; }
    QSharedPointer<BaseNodeParameter> valueHolder() const { return m_valueHolder; }
    ValuesListNodeWidgetItem* sourceItem() const { return m_sourceItem.data(); }
    BaseSceneContext* sceneContext() const { return m_context; }
    bool hasWidgets() const { return m_withWidgets; }

public slots:
    void onVariableIdChanged(NodePortType type, QString old_id, QString new_id);
    void onVariableRemoved(NodePortType type, QString id);
    void onParameterIdChanged(NodePortType type, QString old_id, QString new_id);
    void onParameterRemoved(NodePortType type, QString id);
    void onUserValueSelected(GetValueKind valueKind, QString valueName);
    void onNodePropertyChanged(int32_t index);
    void onVariablesListChanged(BaseSceneContext* context, NodePortType type);
    void onParametersListChanged(BaseSceneContext* context, NodePortType type);

protected:
    // The row of the constant's body item while the source is the constant.
    virtual int constantRow() const = 0;

    // New settings, constant and value holder for a parameter type and its
    // value type; the old constant value is dropped. False, nothing changed,
    // when the type has no classes.
    bool rebuildConstantParameter(int parameterType, int valueType);
    // Shows the constant's row exactly while isConstant holds (widgets only).
    bool updateConstantItem(bool isConstant);
    // The source row takes the context's lists of the node's value type;
    // then the constant's row follows the source kind.
    void refreshValuesList();
    void makeSourceItem(const QString& label);
    void setSource(GetValueKind kind, const QString& name);
    void setPreviousSource(GetValueKind kind, const QString& name);

    // The source's members of a node's JSON "parameters": the kind under
    // kindKey, the name (not for the constant) under "var_name", the constant
    // under "const_val". The reader clamps the kind into 0..2, takes a kind
    // without a name for the constant and makes the loaded source the
    // previous one as well.
    void writeSourceJson(QJsonObject& parameters, const QString& kindKey) const;
    void readSourceJson(const QJsonObject& parameters, int kind);
    // {"name": node identifier, "parameters": parameters}.
    QJsonObject nodeJson(const QJsonObject& parameters) const;

    // The source's part of the forms: int32 kind, and for a kind other than
    // the constant the name (binary: uint32 byte count and UTF-8; stream: the
    // short name of the node forms; undo: a QDataStream QString).
    void writeSourceBinary(QByteArray& out) const;
    void readSourceBinary(BinaryStreamReader& in);
    void writeSourceStream(QDataStream& out) const;
    bool readSourceStream(QDataStream& in);
    void writeSourceUndo(QDataStream& out, GetValueKind kind, const QString& name) const;
    void readSourceUndo(QDataStream& in);

private:
    void resetValueHolder();
    void connectContext();

    QSharedPointer<ValuesListNodeWidgetItem> m_sourceItem;
    QSharedPointer<BaseNodeParameterSettings> m_settings;
    QSharedPointer<BaseNodeParameter> m_constant;
    QSharedPointer<BaseNodeParameter> m_valueHolder;
    GetValueKind m_sourceKind = kConstantValue;
    QString m_sourceName;
    GetValueKind m_previousSourceKind = kConstantValue;
    QString m_previousSourceName;
    QPointer<BaseSceneContext> m_context;
    bool m_withWidgets;
};
