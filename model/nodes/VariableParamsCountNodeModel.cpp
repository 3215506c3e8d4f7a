#include "model/nodes/VariableParamsCountNodeModel.h"

#include <QIODevice>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

#include "canvas/NodeWidgetsList.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "files/stream/JsonTextWriter.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/MethodConnection.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/parameters/items/ButtonNodeWidgetItem.h"
#include "model/types/ParsedJson.h"
#include "model/types/TypesRegistry.h"

namespace {
// Files before this version kept operands among the fixed entries, under
// their old names.
constexpr int kFirstVersionWithOperandSection = 220;
constexpr qint32 kInsertOperand = 0;
constexpr qint32 kRemoveOperand = 1;
// Every stored operand takes at least its 4-byte block size.
constexpr qint64 kOperandSizeField = 4;
constexpr QLatin1StringView kOperandsKey("dyn_parameters");
constexpr QLatin1StringView kOperandCountKey("dyn_count");
} // namespace

VariableParamsCountNodeModel::VariableParamsCountNodeModel(
    bool withWidgets, const QString& caption, const QString& id, NodeOutputCallback outputCallback,
    OperandTextCallback portNameFn, OperandTextCallback captionFn, OperandTextCallback tooltipFn)
    : VariableParamsCountNodeModel(
          withWidgets, caption, id,
          std::make_shared<const Callbacks>(Callbacks{std::move(outputCallback), std::move(portNameFn),
                                                      std::move(captionFn), std::move(tooltipFn)}))
{}

VariableParamsCountNodeModel::VariableParamsCountNodeModel(bool withWidgets, const QString& caption,
                                                           const QString& id,
                                                           std::shared_ptr<const Callbacks> callbacks)
    : BaseNodeDataModel(false, false)
    , m_id(id)
    , m_caption(caption)
    , m_callbacks(std::move(callbacks))
    , m_operands(*this)
    , m_fixedParameters(*this)
    , m_withWidgets(withWidgets)
{}

VariableParamsCountNodeModel::~VariableParamsCountNodeModel()
{
    // The node body's list may keep the add button after the node.
    if (m_addButtonItem)
        m_addButtonItem->setClickHandler(nullptr);
}

unsigned VariableParamsCountNodeModel::nPorts(QtNodes::PortType portType) const
{
    if (portType == QtNodes::PortType::In) {
        return static_cast<unsigned>(inputCount());
    }
    if (portType == QtNodes::PortType::Out) {
        return static_cast<unsigned>(outPortCount());
    }
    return 0;
}

QtNodes::NodeDataType VariableParamsCountNodeModel::dataType(QtNodes::PortType portType,
                                                             QtNodes::PortIndex index) const
{
    if (portType == QtNodes::PortType::Out) {
        return outPortDataType(static_cast<int>(index));
    }
    const int input = static_cast<int>(index);
    if (m_operandDataType && input >= fixedCount() && input < inputCount()) {
        return *m_operandDataType;
    }
    return parameter(input)->dataType();
}

std::shared_ptr<QtNodes::NodeData> VariableParamsCountNodeModel::outData(QtNodes::PortIndex index)
{
    return m_callbacks->output ? m_callbacks->output(this, static_cast<int>(index)) : nullptr;
}

QJsonObject VariableParamsCountNodeModel::save() const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), m_id);
    object.insert(nodeforms::kParametersKey, m_fixedParameters.toJson());
    object.insert(kOperandsKey, m_operands.toJson());
    object.insert(kOperandCountKey, operandCount());
    return object;
}

// save()'s members in the order of their names.
bool VariableParamsCountNodeModel::writeRecord(JsonTextWriter& writer, std::initializer_list<QLatin1StringView> added,
                                               const std::function<void(std::size_t)>& writeAdded) const
{
    writer.objectWith(
        {kOperandCountKey, kOperandsKey, QLatin1StringView("name"), nodeforms::kParametersKey},
        [&](std::size_t own) {
            if (own == 0)
                writer.integer(operandCount());
            else if (own == 1)
                m_operands.writeJson(writer);
            else if (own == 2)
                writer.string(QStringView(m_id));
            else
                m_fixedParameters.writeJson(writer);
        },
        added, writeAdded);
    return true;
}

bool VariableParamsCountNodeModel::load(const QJsonObject& object)
{
    const QJsonValue fixed = object.value(nodeforms::kParametersKey);
    if (fixed.isObject()) {
        m_fixedParameters.readJson(fixed.toObject());
    }
    const QJsonValue stored = object.value(kOperandsKey);
    const QJsonValue count = object.value(kOperandCountKey);
    if (stored.isObject() && count.isDouble()) {
        const QJsonObject operands = stored.toObject();
        setOperandCount(storedOperandCount(count.toDouble(), operands.size()));
        m_operands.readJson(operands);
    }
    return true;
}

std::optional<bool> VariableParamsCountNodeModel::loadParsedRecord(const rapidjson::Value& record)
{
    // Operands the count adds are made from the template the present ones
    // came from, so they read parsed JSON when these do.
    if (operandCount() == 0 || !m_operandsShareDataType || !m_operands.allReadParsedJson() ||
        !m_fixedParameters.allReadParsedJson()) {
        return std::nullopt;
    }
    // Without "parameters" (an empty object for load) every fixed parameter
    // keeps its value, as each refuses a missing member.
    const rapidjson::Value* fixed = parsedjson::member(record, nodeforms::kParametersKey);
    if (fixed && fixed->IsObject()) {
        m_fixedParameters.readParsedJson(*fixed);
    }
    const rapidjson::Value* stored = parsedjson::member(record, kOperandsKey);
    const rapidjson::Value* count = parsedjson::member(record, kOperandCountKey);
    if (stored && stored->IsObject() && count && count->IsNumber()) {
        setOperandCount(storedOperandCount(count->GetDouble(), parsedjson::distinctMemberCount(*stored)));
        m_operands.readParsedJson(*stored);
    }
    return true;
}

int VariableParamsCountNodeModel::storedOperandCount(double wanted, qsizetype held)
{
    const double most = double(std::min<qsizetype>(held, kMaxOperands));
    return !(wanted >= 1.0) || most < 1.0 ? 1 : wanted >= most ? int(most) : static_cast<int>(wanted);
}

QSharedPointer<BaseNodeParameterSettings> VariableParamsCountNodeModel::parameterSettings(int i) const
{
    // The declared settings answer for the fixed inputs, also in a prototype,
    // which has no live parameters yet (a clone copies them from there).
    if (i < BaseNodeDataModel::parameterCount()) {
        return BaseNodeDataModel::parameterSettings(i);
    }
    const QSharedPointer<BaseNodeParameter> op = m_operands.unrelayedAt(i - fixedCount());
    return op ? op->settings() : QSharedPointer<BaseNodeParameterSettings>();
}

int VariableParamsCountNodeModel::templateValueType() const
{
    return m_operandTemplate ? valueTypeOfParameterType(m_operandTemplate->type()) : kNoPortValueType;
}

int VariableParamsCountNodeModel::portValueType(QtNodes::PortType type, int index) const
{
    if (type == QtNodes::PortType::In && index >= fixedCount()) {
        return index < inputCount() ? templateValueType() : kNoPortValueType;
    }
    return BaseNodeDataModel::portValueType(type, index);
}

bool VariableParamsCountNodeModel::hasPortOfValueType(QtNodes::PortType type, int valueType) const
{
    if (BaseNodeDataModel::hasPortOfValueType(type, valueType)) {
        return true;
    }
    return type == QtNodes::PortType::In && m_operandTemplate && valueType == templateValueType();
}

int VariableParamsCountNodeModel::firstPortOfValueType(QtNodes::PortType type, int valueType) const
{
    const int port = BaseNodeDataModel::firstPortOfValueType(type, valueType);
    if (port == -1 && type == QtNodes::PortType::In && m_operandTemplate &&
        valueType == templateValueType()) {
        return fixedCount();
    }
    return port;
}

void VariableParamsCountNodeModel::createParameters(bool) {}

void VariableParamsCountNodeModel::createEmbeddedWidget() {}

void VariableParamsCountNodeModel::copyFrom(BaseNodeDataModel& other, bool withWidgets)
{
    copyFrom(other, dynamic_cast<VariableParamsCountNodeModel*>(&other), withWidgets);
}

void VariableParamsCountNodeModel::copyFrom(BaseNodeDataModel& other,
                                            const VariableParamsCountNodeModel* source, bool withWidgets)
{
    copyParameterSettingsFrom(other);
    copyOutputsFrom(other, withWidgets);
    // Nodes keep the help text of their type, as every other kind does.
    shareHelpFunctionOf(other);
    startInPortNamesOf(other);
    if (source) {
        m_operandTemplate = source->m_operandTemplate;
        m_newNodesOperands = source->m_newNodesOperands;
        // A node without operands makes them all from the source's
        // template, so they have the data type the source knows for its own
        // (a prototype knows it before it has operands): the node asks none
        // of its operands.
        if (operandCount() == 0 && m_operandsShareDataType && source->m_operandsShareDataType)
            m_operandDataType = source->m_operandDataType;
        m_minOperandCount = source->m_minOperandCount;
        m_addButtonText = source->m_addButtonText;
        buildNode(withWidgets);
        m_aliases = source->m_aliases;
    } else {
        buildNode(withWidgets);
    }
    shareInPortNamesOf(other);
    createEmbeddedWidgetIf(withWidgets);
}

QSharedPointer<BaseNodeParameter> VariableParamsCountNodeModel::parameter(int i) const
{
    if (i < fixedCount()) {
        return m_fixedParameters.at(i);
    }
    return m_operands.at(i - fixedCount());
}

QSharedPointer<BaseNodeParameter> VariableParamsCountNodeModel::unrelayedInput(int i) const
{
    return i < fixedCount() ? m_fixedParameters.unrelayedAt(i) : m_operands.unrelayedAt(i - fixedCount());
}

const QString& VariableParamsCountNodeModel::inPortName(int i) const
{
    const QSharedPointer<BaseNodeParameter> input = unrelayedInput(i);
    return input ? input->settings()->id : m_emptyName;
}

int VariableParamsCountNodeModel::inPortIndex(const QString& name) const
{
    if (m_aliases) {
        const auto alias = m_aliases->constFind(name);
        if (alias != m_aliases->constEnd()) {
            return BaseNodeDataModel::inPortIndex(alias.value());
        }
    }
    return BaseNodeDataModel::inPortIndex(name);
}

QSharedPointer<BaseNodeParameter>
VariableParamsCountNodeModel::fixedParameterOfEntry(const QString& key) const
{
    const int port = BaseNodeDataModel::inPortIndex(key);
    return port < fixedCount() ? m_fixedParameters.unrelayedAt(port) : nullptr;
}

void VariableParamsCountNodeModel::writeBinary(QByteArray& out)
{
    nodeforms::writeBinaryEntries(out, m_fixedParameters.unrelayedItems());
    binary::appendUInt16(out, static_cast<quint16>(operandCount()));
    for (const auto& op : m_operands.unrelayedItems()) {
        QByteArray block;
        op->saveToBinData(block);
        binary::appendUInt32(out, static_cast<quint32>(block.size()));
        out.append(block);
    }
}

void VariableParamsCountNodeModel::write(QDataStream& out)
{
    nodeforms::writeStreamEntries(out, m_fixedParameters.unrelayedItems());
    out << static_cast<qint16>(operandCount());
    for (const auto& op : m_operands.unrelayedItems()) {
        const QByteArray block = nodeforms::streamBlock(*op);
        out << static_cast<qint32>(block.size());
        out.writeRawData(block.constData(), static_cast<int>(block.size()));
    }
}

void VariableParamsCountNodeModel::readOperandBlockBinary(BinaryStreamReader& in, int operandIndex)
{
    quint32 size = 0;
    in.readUInt32(size);
    const qint64 blockStart = in.pos();
    m_operands.unrelayedAt(operandIndex)->loadFromBinData(in);
    // The size decides where the next block starts, whatever the operand read.
    in.seek(blockStart + static_cast<qint64>(size));
}

bool VariableParamsCountNodeModel::readBinary(BinaryStreamReader& in, int version)
{
    quint16 count = 0;
    in.readUInt16(count);
    QMap<QString, qint64> oldOperandEntries;
    for (quint16 i = 0; i < count; ++i) {
        QString key;
        if (!in.readString(key)) {
            BinaryStreamReader::throwStringError();
        }
        quint32 size = 0;
        in.readUInt32(size);
        const qint64 blockStart = in.pos();
        if (m_aliases && m_aliases->contains(key)) {
            oldOperandEntries.insert(key, blockStart);
        } else if (const QSharedPointer<BaseNodeParameter> fixed = fixedParameterOfEntry(key)) {
            fixed->loadFromBinData(in);
        }
        in.seek(blockStart + static_cast<qint64>(size));
    }
    if (version < kFirstVersionWithOperandSection) {
        // Old operands are read in the order of their names; the node's data
        // ends after the fixed entries, whatever the old blocks read.
        const qint64 end = in.pos();
        for (auto entry = oldOperandEntries.constBegin(); entry != oldOperandEntries.constEnd(); ++entry) {
            const int port = BaseNodeDataModel::inPortIndex(m_aliases->value(entry.key()));
            const QSharedPointer<BaseNodeParameter> input = port >= 0 ? parameter(port) : nullptr;
            if (input) {
                in.seek(entry.value());
                input->loadFromBinData(in);
            }
        }
        in.seek(end);
        return true;
    }
    quint16 n = 0;
    in.readUInt16(n);
    if (n * kOperandSizeField > in.bytesLeft()) {
        throw std::runtime_error(BinaryStreamReader::kArithmeticError);
    }
    setOperandCount(n);
    for (int k = 0; k < n; ++k) {
        readOperandBlockBinary(in, k);
    }
    return true;
}

bool VariableParamsCountNodeModel::read(QDataStream& in, int version)
{
    qint16 storedCount = 0;
    in >> storedCount;
    if (in.status() != QDataStream::Ok || !in.device()) {
        return false;
    }
    QMap<QString, qint64> oldOperandEntries;
    const quint16 count = static_cast<quint16>(storedCount);
    for (quint16 i = 0; i < count; ++i) {
        QString key;
        qint32 size = 0;
        if (!nodeforms::readShortName(in, key)) {
            return false;
        }
        in >> size;
        if (in.status() != QDataStream::Ok || size < 0) {
            return false;
        }
        const qint64 blockStart = in.device()->pos();
        if (m_aliases && m_aliases->contains(key)) {
            oldOperandEntries.insert(key, blockStart);
        } else if (const QSharedPointer<BaseNodeParameter> fixed = fixedParameterOfEntry(key)) {
            fixed->loadFromStream(in);
            in.resetStatus();
        }
        if (!nodeforms::seekStream(in, blockStart + size)) {
            return false;
        }
    }
    if (version < kFirstVersionWithOperandSection) {
        const qint64 end = in.device()->pos();
        for (auto entry = oldOperandEntries.constBegin(); entry != oldOperandEntries.constEnd(); ++entry) {
            const int port = BaseNodeDataModel::inPortIndex(m_aliases->value(entry.key()));
            const QSharedPointer<BaseNodeParameter> input = port >= 0 ? parameter(port) : nullptr;
            if (input && nodeforms::seekStream(in, entry.value())) {
                input->loadFromStream(in);
                in.resetStatus();
            }
        }
        return nodeforms::seekStream(in, end);
    }
    qint16 storedOperands = 0;
    in >> storedOperands;
    if (in.status() != QDataStream::Ok) {
        return false;
    }
    const quint16 n = static_cast<quint16>(storedOperands);
    if (!in.device()->isSequential() && n * kOperandSizeField > in.device()->bytesAvailable()) {
        return false;
    }
    setOperandCount(n);
    for (int k = 0; k < n; ++k) {
        qint32 size = 0;
        in >> size;
        if (in.status() != QDataStream::Ok || size < 0) {
            return false;
        }
        const qint64 blockStart = in.device()->pos();
        if (!in.device()->isSequential() && blockStart + size > in.device()->size()) {
            return false;
        }
        m_operands.unrelayedAt(k)->loadFromStream(in);
        in.resetStatus();
        if (!nodeforms::seekStream(in, blockStart + size)) {
            return false;
        }
    }
    return true;
}

void VariableParamsCountNodeModel::saveUndoState(QDataStream& out)
{
    m_fixedParameters.writeStates(out);
}

void VariableParamsCountNodeModel::restoreUndoState(QDataStream& in)
{
    m_fixedParameters.readStates(in);
}

void VariableParamsCountNodeModel::applyPortUndo(const QByteArray& data)
{
    QDataStream in(data);
    qint32 op = -1;
    qint32 position = 0;
    in >> op >> position;
    if (in.status() != QDataStream::Ok) {
        return;
    }
    if (op == kRemoveOperand) {
        removeOperand(position);
    } else if (op == kInsertOperand) {
        bool hasState = false;
        in >> hasState;
        addOperand(position, m_withWidgets);
        if (hasState && position >= 0 && position < operandCount()) {
            m_operands.at(position)->loadFromStream(in);
        }
    } else {
        return;
    }
    emit nodeWidgetChanged(this, 0);
}

void VariableParamsCountNodeModel::inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source,
                                                  int sourcePort)
{
    if (const QSharedPointer<BaseNodeParameter> input = unrelayedInput(inPort)) {
        input->setInputSource(std::move(source), sourcePort);
    }
}

void VariableParamsCountNodeModel::inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (const QSharedPointer<BaseNodeParameter> input = unrelayedInput(inPort)) {
        input->setInputSource(nullptr, -1);
    }
}

std::shared_ptr<BaseNodeDataModel> VariableParamsCountNodeModel::clone(bool withWidgets)
{
    auto node = std::make_shared<VariableParamsCountNodeModel>(withWidgets, m_caption, m_id, m_callbacks);
    node->copyFrom(*this, this, withWidgets);
    return node;
}

void VariableParamsCountNodeModel::nameOperand(int position)
{
    nameOperand(*m_operands.unrelayedAt(position)->settings(), position);
}

void VariableParamsCountNodeModel::nameOperand(BaseNodeParameterSettings& definition, int position)
{
    definition.index = fixedCount() + position;
    definition.id = m_callbacks->portName(this, position);
    definition.caption = m_callbacks->caption(this, position);
    definition.tooltip = m_callbacks->tooltip(this, position);
}

void VariableParamsCountNodeModel::addOperand(int index, bool withWidget)
{
    insertOperand(index, withWidget, nullptr);
}

void VariableParamsCountNodeModel::insertOperand(int index, bool withWidget,
                                                 const BaseNodeParameterSettings* named)
{
    const int count = operandCount();
    index = std::clamp(index, 0, count);
    const QSharedPointer<BaseNodeParameterSettings> definition =
        named ? named->sharedClone() : m_operandTemplate->sharedClone();
    definition->removable = true;
    const QSharedPointer<BaseNodeParameter> op = m_operands.insertNew(index, definition, withWidget);
    if (m_operandsShareDataType && !m_operandDataType) {
        m_operandDataType = op->dataType();
    }
    // The new operand takes the names of its position (a named definition
    // has them), and those after it the names of theirs.
    if (!named)
        nameOperand(*definition, index);
    for (int position = index + 1; position <= count; ++position) {
        nameOperand(position);
    }
    // Port names are positional: the new last position gets its name, which
    // the last operand's definition now has.
    addInPortName(index == count ? definition->id : m_operands.unrelayedAt(count)->settings()->id);
    if (withWidget) {
        insertParameterRow(fixedCount() + index, op);
        if (const QSharedPointer<BaseNodeWidgetItem> row = op->bodyItem()) {
            static const int onRemove =
                methodconnection::slotIndex(staticMetaObject, "onOperandRowRemovePressed()");
            methodconnection::connect(row.data(),
                                      methodconnection::signalIndex<&BaseNodeWidgetItem::removeButtonPressed>(),
                                      this, onRemove);
        }
    }
}

void VariableParamsCountNodeModel::onOperandRowRemovePressed()
{
    // The row holds no share of its parameter: the node looks up the operand
    // whose row sent the press, so that a removed operand is not kept alive
    // by its row.
    const QObject* row = sender();
    for (int position = 0; row && position < operandCount(); ++position) {
        if (m_operands.unrelayedAt(position)->existingBodyItem() == row) {
            onDeleteOption(m_operands.at(position));
            return;
        }
    }
}

void VariableParamsCountNodeModel::removeOperand(int index)
{
    const int count = operandCount();
    if (index < 0 || index >= count) {
        return;
    }
    // The operand's own row goes, wherever it stands; the add button and
    // the other rows stay.
    if (const QSharedPointer<BaseNodeWidgetItem> row = m_operands.at(index)->bodyItem()) {
        const auto& rows = widgetsList()->items();
        for (int position = 0; position < rows.size(); ++position) {
            if (rows.at(position).data() == row.data()) {
                widgetsList()->removeItem(position);
                break;
            }
        }
    }
    m_operands.removeAt(index);
    const int newCount = count - 1;
    for (int position = index; position < newCount; ++position) {
        nameOperand(position);
    }
    m_inPortNames.removeAt(fixedCount() + newCount);
}

void VariableParamsCountNodeModel::setOperandCount(int n)
{
    n = std::clamp(n, 0, static_cast<int>(kMaxOperands));
    // Trailing operands go the way the remove buttons take them, so that
    // names and the node's rows follow the count on every path.
    while (operandCount() > n) {
        removeOperand(operandCount() - 1);
    }
    while (operandCount() < n) {
        addOperand(operandCount(), m_withWidgets);
    }
}

void VariableParamsCountNodeModel::createFixedParameters(bool withWidgets)
{
    for (int i = 0; i < BaseNodeDataModel::parameterCount(); ++i) {
        const QSharedPointer<BaseNodeParameterSettings> definition = BaseNodeDataModel::parameterSettings(i);
        const QSharedPointer<BaseNodeParameter> parameter =
            m_fixedParameters.appendNew(definition, withWidgets);
        addInPortName(definition->id);
        if (withWidgets) {
            appendParameterRow(parameter);
        }
    }
}

void VariableParamsCountNodeModel::buildNode(bool withWidgets)
{
    // Room for the inputs a new node has, made in one go.
    const int fixed = BaseNodeDataModel::parameterCount();
    const int operands = m_operandTemplate ? std::max(m_minOperandCount, 0) : 0;
    if (fixed > 0)
        m_fixedParameters.reserve(fixed);
    if (operands > 0)
        m_operands.reserve(operands);
    if (fixed + operands > 0)
        m_inPortNames.reserve(m_inPortNames.size() + fixed + operands);
    createFixedParameters(withWidgets);
    if (m_operandTemplate) {
        addNewNodesOperands(withWidgets);
    }
    if (withWidgets) {
        // Only the node's current add button calls it back.
        if (m_addButtonItem)
            m_addButtonItem->setClickHandler(nullptr);
        m_addButtonItem = QSharedPointer<ButtonNodeWidgetItem>::create(
            m_addButtonText, QStringLiteral("Add a new option"), bodyRowHeight());
        widgetsList()->appendItem(m_addButtonItem);
        m_addButtonItem->setClickHandler([this] { onAddOption(); });
    }
}

void VariableParamsCountNodeModel::addNewNodesOperands(bool withWidgets)
{
    // The new nodes of a type are built alike, so the definitions of their
    // first operands, named for their positions, are those that the first
    // node built with the same number of fixed inputs named: a node built
    // later copies them instead of naming each anew. Each node's definitions
    // stay its own; the kept ones are copies that nothing changes. (A node
    // that has operands already is not built alike.)
    const bool alike = m_newNodesOperands && operandCount() == 0;
    QList<QSharedPointer<BaseNodeParameterSettings>> named;
    if (alike) {
        const std::lock_guard<std::mutex> lock(m_newNodesOperands->mutex);
        if (m_newNodesOperands->fixedCount == fixedCount())
            named = m_newNodesOperands->definitions;
    }
    for (int i = 0; i < m_minOperandCount; ++i)
        insertOperand(i, withWidgets, i < named.size() ? named.at(i).data() : nullptr);
    if (!alike || named.size() >= operandCount())
        return;
    const std::lock_guard<std::mutex> lock(m_newNodesOperands->mutex);
    NewNodesOperands& kept = *m_newNodesOperands;
    if (kept.definitions.isEmpty())
        kept.fixedCount = fixedCount();
    if (kept.fixedCount != fixedCount())
        return;
    for (qsizetype i = kept.definitions.size(); i < operandCount(); ++i)
        kept.definitions.append(m_operands.unrelayedAt(int(i))->settings()->sharedClone());
}

void VariableParamsCountNodeModel::setDynamicParameterSettings(
    QSharedPointer<BaseNodeParameterSettings> settings)
{
    m_operandTemplate = std::move(settings);
    // The nodes built from now on make their operands of this template:
    // the definitions kept for them start afresh.
    m_newNodesOperands = std::make_shared<NewNodesOperands>();
    // Operands made before from another template may be of another type:
    // from now on each answers its own.
    if (operandCount() > 0) {
        m_operandsShareDataType = false;
        m_operandDataType.reset();
        return;
    }
    // A parameter's data type follows from its class alone, which the
    // template's type decides: one parameter made of a copy of the template
    // answers it for every operand to come and for the nodes cloned from
    // this one.
    m_operandDataType.reset();
    if (m_operandsShareDataType && m_operandTemplate) {
        const QSharedPointer<BaseNodeParameter> sample = TypesRegistry::instance()->createSharedParameter(
            m_operandTemplate->type(), false, m_operandTemplate->sharedClone());
        if (sample)
            m_operandDataType = sample->dataType();
    }
}

void VariableParamsCountNodeModel::addAlias(const QString& oldName, const QString& currentName)
{
    if (!m_aliases) {
        m_aliases = std::make_shared<QMap<QString, QString>>();
    }
    m_aliases->insert(oldName, currentName);
}

void VariableParamsCountNodeModel::onNodePropertyChanged(qint32 propIndex)
{
    emit propertyChanged(this, propIndex);
}

void VariableParamsCountNodeModel::onAddOption(bool)
{
    const int position = operandCount();
    addOperand(position, m_withWidgets);
    emit nodeWidgetChanged(this, 0);
    QByteArray previous;
    QByteArray next;
    {
        QDataStream out(&previous, QIODevice::WriteOnly);
        out << kRemoveOperand << static_cast<qint32>(position);
    }
    {
        QDataStream out(&next, QIODevice::WriteOnly);
        out << kInsertOperand << static_cast<qint32>(position) << false;
    }
    emit nodePortsChanged(this, previous, next, PortChangeType::PortsAdded, {}, {});
}

void VariableParamsCountNodeModel::onDeleteOption(QSharedPointer<BaseNodeParameter> dynParam)
{
    if (operandCount() <= m_minOperandCount) {
        return;
    }
    const int position = m_operands.indexOf(dynParam.data());
    if (position < 0) {
        return;
    }
    QByteArray previous;
    QByteArray next;
    {
        QDataStream out(&previous, QIODevice::WriteOnly);
        out << kInsertOperand << static_cast<qint32>(position) << true;
        dynParam->saveToStream(out);
    }
    removeOperand(position);
    emit nodeWidgetChanged(this, 0);
    {
        QDataStream out(&next, QIODevice::WriteOnly);
        out << kRemoveOperand << static_cast<qint32>(position);
    }
    const QList<QtNodes::PortIndex> removedPorts{static_cast<QtNodes::PortIndex>(fixedCount() + position)};
    emit nodePortsChanged(this, previous, next, PortChangeType::PortsRemoved, removedPorts, {});
}
