#pragma once
#include "model/nodes/BaseNodeDataModel.h"
#include "model/select/BaseOptionInfo.h"

#include "model/types/NodePortType.h"

#include <QJsonObject>
#include <QList>
#include <QSharedPointer>

class ButtonNodeWidgetItem;
class InOutLabelNodeWidgetItem;
class TypesListNodeWidgetItem;

// The shared base of the keyed select nodes (Select By Integer, Select By
// String): a pure node whose output "Result" is the value of the first
// option whose key equals the index input, or the default option's value.
//
// Inputs: 0 "index", 1 "def_option", 2 + k option k ("option" + k). All
// options and the default option have one parameter type, the option type,
// which the user picks in the body; the output has its value type. Option
// and type edits are undoable (port changes and "change node" records).
class BaseSelectNodeModel : public BaseNodeDataModel
{
    Q_OBJECT
public:
    explicit BaseSelectNodeModel(bool withWidgets);
    ~BaseSelectNodeModel() override;

    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    int portValueType(QtNodes::PortType type, int index) const override;
    bool hasPortOfValueType(QtNodes::PortType type, int valueType) const override;
    // May switch the option type to fit a connection dragged into empty space
    // (the node is new then); nothing is recorded for undo.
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

    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;

    virtual void createIndexParameter() = 0;
    virtual QSharedPointer<BaseOptionInfo> createOptionInfo(QSharedPointer<BaseNodeParameter> parameter) = 0;
    virtual void invalidateLookup() {}
    // position is clamped to [0, N]; later options are renumbered.
    virtual void addOption(int position);

    // Once per instance made by clone.
    void initialize(bool withWidgets);
    void deleteOption(int position);
    void changeOptionType(int newParamType, int newValueType);

    int optionCount() const { return static_cast<int>(m_options.size()); }
    QSharedPointer<BaseOptionInfo> option(int k) const { return m_options.value(k); }
    int currentOptionType() const { return m_optionType; }
    QSharedPointer<BaseNodeParameter> defaultOptionParameter() const { return m_defaultOption; }
    QSharedPointer<TypesListNodeWidgetItem> typesListItem() const { return m_typesItem; }
    QSharedPointer<ButtonNodeWidgetItem> addOptionButton() const { return m_addButton; }

public slots:
    void onIndexValueChanged(BaseOptionInfo* opInfo);
    void onNodePropertyChanged(int32_t propIndex);
    void onUserTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                           NodeParameterType oldParamType, NodePortType oldPortType);
    void onAddOption(bool checked);
    void onAddOption();
    void onDeleteOption(QSharedPointer<BaseOptionInfo> opInfo);

protected:
    void createDefaultOption(bool withWidgets);
    void clearOptions(bool resetNames);
    // The stored forms' count for the option type the node has.
    void adjustOptionCount(int count);
    // The stored forms' new option type: fresh default option and count
    // options.
    void rebuildOptions(int type, int count);
    // Gives the options from `from` on the ids and settings indexes of their
    // positions.
    void renumberOptions(int from);
    void showOptionType();
    void connectIndexRow(const QSharedPointer<BaseNodeParameter>& index);
    QByteArray typeRecord(bool withState) const;
    // The option type read from outside; false when the node cannot make
    // options of it.
    static bool acceptsOptionType(int type);

    QString m_emptyName;
    QSharedPointer<ButtonNodeWidgetItem> m_addButton;
    QSharedPointer<InOutLabelNodeWidgetItem> m_typeLabel;
    QSharedPointer<TypesListNodeWidgetItem> m_typesItem;
    int m_previousOptionType = 0;
    int m_optionType = 0;
    QSharedPointer<BaseNodeParameter> m_indexParameter;
    QSharedPointer<BaseNodeParameter> m_defaultOption;
    QList<QSharedPointer<BaseOptionInfo>> m_options;
    bool m_withWidgets;
};
