#pragma once
#include "model/nodes/BaseNodeDataModel.h"

#include "model/types/NodePortType.h"

#include <QJsonObject>

class InOutLabelNodeWidgetItem;
class TypesListNodeWidgetItem;

// Select By Boolean ("SelectByBoolean"): a pure node that passes the true
// option's value through while its Boolean selector is true and the false
// option's otherwise. Inputs 0 "selector", 1 "option_true", 2
// "option_false"; output "result" of the value type of the option type,
// which the user picks in the body as for the keyed select nodes.
class BooleanSelectNodeModel : public BaseNodeDataModel
{
    Q_OBJECT
public:
    explicit BooleanSelectNodeModel(bool withWidgets);
    ~BooleanSelectNodeModel() override;

    QString caption() const override;
    QString name() const override;
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex port) override;
    int portValueType(QtNodes::PortType type, int index) const override;
    bool hasPortOfValueType(QtNodes::PortType type, int valueType) const override;
    int firstPortOfValueType(QtNodes::PortType type, int valueType) const override;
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
    bool supportsPortUndo() const override { return true; }
    void applyPortUndo(const QByteArray& data) override;
    void inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source, int sourcePort) override;
    void inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel> source) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;

    void initialize(bool withWidgets);
    void changeOptionType(int newParamType, int newValueType);
    int currentOptionType() const { return m_optionType; }
    QSharedPointer<TypesListNodeWidgetItem> typesListItem() const { return m_typesItem; }

public slots:
    void onNodePropertyChanged(int32_t propIndex);
    void onUserTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                           NodeParameterType oldParamType, NodePortType oldPortType);

private:
    void createOptions(bool withWidgets);
    QSharedPointer<BaseNodeParameter> createOption(int index, const QString& id, const QString& caption,
                                                   const QString& tooltip, bool withWidgets);
    // Reads the stored option type; a change rebuilds both options.
    void takeStoredType(int type);
    void showOptionType();

    QString m_emptyName;
    int m_previousOptionType = 0;
    int m_optionType = 0;
    QSharedPointer<InOutLabelNodeWidgetItem> m_typeLabel;
    QSharedPointer<TypesListNodeWidgetItem> m_typesItem;
    QSharedPointer<BaseNodeParameter> m_selector;
    QSharedPointer<BaseNodeParameter> m_trueOption;
    QSharedPointer<BaseNodeParameter> m_falseOption;
    bool m_withWidgets;
};

// The prototype: constructed without widgets, not initialised.
std::shared_ptr<BaseNodeDataModel> createSelectByBooleanNode();
