#pragma once

#include <QMap>

#include <mutex>
#include <optional>

#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/LiveParameters.h"

class ButtonNodeWidgetItem;

// A pure value node whose inputs are, after its fixed parameters, a variable
// number of operands made from one template definition (the add, subtract,
// multiply, divide, maximum and minimum nodes and text concatenation). The user
// adds operands with the add button and removes them with their rows' remove
// buttons; both are undoable through the port undo data:
//   qint32 0 (insert), qint32 position, bool state follows[, operand state]
//   qint32 1 (remove), qint32 position
// written with a QDataStream in Qt's default settings.
//
// Operand i is input port fixed count + i and its definition has index fixed
// count + i; names, captions and tool tips are positional, so the operands
// after an inserted or removed one take the names of their new positions.
class VariableParamsCountNodeModel : public BaseNodeDataModel
{
    Q_OBJECT

public:
    using OperandTextCallback = std::function<QString(VariableParamsCountNodeModel* node, int operand)>;

    VariableParamsCountNodeModel(bool withWidgets, const QString& caption, const QString& id,
                                 NodeOutputCallback outputCallback, OperandTextCallback portNameFn,
                                 OperandTextCallback captionFn, OperandTextCallback tooltipFn);

private:
    struct Callbacks
    {
        NodeOutputCallback output;
        OperandTextCallback portName;
        OperandTextCallback caption;
        OperandTextCallback tooltip;
    };

public:
    // A clone's: the callbacks of its prototype (only clone can name them).
    VariableParamsCountNodeModel(bool withWidgets, const QString& caption, const QString& id,
                                 std::shared_ptr<const Callbacks> callbacks);
    ~VariableParamsCountNodeModel() override;

    QString caption() const override { return m_caption; }
    QString name() const override { return m_id; }
    unsigned nPorts(QtNodes::PortType portType) const override;
    QtNodes::NodeDataType dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const override;
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;

    QJsonObject save() const override;
    bool load(const QJsonObject& object) override;
    std::optional<bool> loadParsedRecord(const rapidjson::Value& record) override;
    bool writeRecord(JsonTextWriter& writer, std::initializer_list<QLatin1StringView> added,
                     const std::function<void(std::size_t)>& writeAdded) const override;

    QSharedPointer<BaseNodeParameterSettings> parameterSettings(int i) const override;
    int portValueType(QtNodes::PortType type, int index) const override;
    bool hasPortOfValueType(QtNodes::PortType type, int valueType) const override;
    int firstPortOfValueType(QtNodes::PortType type, int valueType) const override;
    void createParameters(bool withWidgets) override;
    void copyFrom(BaseNodeDataModel& other, bool withWidgets) override;
    QSharedPointer<BaseNodeParameter> parameter(int i) const override;
    const QString& inPortName(int i) const override;
    int inPortIndex(const QString& name) const override;
    void createEmbeddedWidget() override;
    void writeBinary(QByteArray& out) override;
    void write(QDataStream& out) override;
    bool readBinary(BinaryStreamReader& in, int version) override;
    bool read(QDataStream& in, int version) override;
    void saveUndoState(QDataStream& out) override;
    void restoreUndoState(QDataStream& in) override;
    bool supportsPortUndo() const override { return true; }
    void applyPortUndo(const QByteArray& data) override;
    void inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source, int sourcePort) override;
    void inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel> source) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;
    virtual void addOperand(int index, bool withWidget);

    void setDynamicParameterSettings(QSharedPointer<BaseNodeParameterSettings> operandTemplate);
    void removeOperand(int index);
    void createFixedParameters(bool withWidgets);
    void buildNode(bool withWidgets);
    // Adds or removes trailing operands until there are n (the readers).
    void setOperandCount(int n);
    int operandCount() const { return m_operands.size(); }
    QSharedPointer<BaseNodeParameter> operand(int i) const { return m_operands.at(i); }
    int fixedCount() const { return m_fixedParameters.size(); }
    // The add button row below the operand rows (null without rows).
    QSharedPointer<ButtonNodeWidgetItem> addButton() const { return m_addButtonItem; }

    void setMinOperandCount(int count) { m_minOperandCount = count; }
    int minimumOperandCount() const { return m_minOperandCount; }
    void setAddButtonText(const QString& text) { m_addButtonText = text; }
    const QString& addOperandText() const { return m_addButtonText; }
    // Old operand port name to current name ("operand1" to "op1").
    void addAlias(const QString& oldName, const QString& currentName);

    int inputCount() const override { return fixedCount() + operandCount(); }

    // Operands a JSON "dyn_count" or a stored operand count may ask for at
    // most: the binary forms count operands in 16 bits (a JSON count is
    // bounded by the operands its record holds besides).
    static constexpr int kMaxOperands = 0xFFFF;

public slots:
    void onNodePropertyChanged(qint32 propIndex);
    void onAddOption(bool checked = false);
    void onDeleteOption(QSharedPointer<BaseNodeParameter> dynParam);

private slots:
    // An operand row's remove button (the row is the sender).
    void onOperandRowRemovePressed();

private:
    // Gives operand definition `position` the index, key, caption and tool
    // tip of that position.
    void nameOperand(int position);
    void nameOperand(BaseNodeParameterSettings& definition, int position);
    QSharedPointer<BaseNodeParameter> fixedParameterOfEntry(const QString& key) const;
    // Input i for the node's own reads and writes, which emit no change
    // (linking an input); null outside the inputs.
    QSharedPointer<BaseNodeParameter> unrelayedInput(int i) const;
    int templateValueType() const;
    // The operands a JSON record's count asks for: at least one, at most
    // the members its operands object holds (a file lists every operand)
    // and what the binary forms can count, so that a damaged or hostile
    // count makes no more inputs than the record has entries.
    static int storedOperandCount(double wanted, qsizetype held);
    void readOperandBlockBinary(BinaryStreamReader& in, int operandIndex);
    // copyFrom of a source known to be of this kind (null when it is not).
    void copyFrom(BaseNodeDataModel& other, const VariableParamsCountNodeModel* source, bool withWidgets);
    // addOperand; with named, a copy of it (named for position index, which
    // is the end) is the operand's definition.
    void insertOperand(int index, bool withWidget, const BaseNodeParameterSettings* named);
    // The operands a node being built starts with (the minimum count).
    void addNewNodesOperands(bool withWidgets);

    QString m_emptyName;
    int m_minOperandCount = 1;
    QString m_id;
    QString m_caption;
    QString m_addButtonText;
    // The callbacks of the node type, shared by its prototype and clones (a
    // copy of each would cost every clone allocations).
    std::shared_ptr<const Callbacks> m_callbacks;
    std::shared_ptr<QMap<QString, QString>> m_aliases;
    // The definitions of a new node's first operands, named for their
    // positions, kept by the first node built from the template with that
    // many fixed inputs; shared by a prototype and its clones, and any
    // thread may make nodes.
    struct NewNodesOperands
    {
        std::mutex mutex;
        int fixedCount = 0;
        QList<QSharedPointer<BaseNodeParameterSettings>> definitions;
    };
    std::shared_ptr<NewNodesOperands> m_newNodesOperands;
    QSharedPointer<ButtonNodeWidgetItem> m_addButtonItem;
    QSharedPointer<BaseNodeParameterSettings> m_operandTemplate;
    // The data type of every operand (all are made from the template), kept
    // from the first: a load resolves its connections through it without
    // reaching into each operand.
    std::optional<QtNodes::NodeDataType> m_operandDataType;
    bool m_operandsShareDataType = true;
    LiveParameters m_operands;
    LiveParameters m_fixedParameters;
    bool m_withWidgets;
};
