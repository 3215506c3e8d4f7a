/*
 * Keeps the ports, body rows, links and stored forms of a node that has a list of parameters and a
 * variable list of conditions, with one sequence output per condition. Condition order, output
 * order and row order have to agree, so edits go through insertCondition and removeCondition,
 * which change them together. A click leads to onAddCondition or onDeleteCondition, which edit the
 * list, announce the new body and emit a before and an after record; applyPortUndo replays such a
 * record. The readers of the stored forms first resize the list to the stored count and then fill
 * the conditions in place. An edit of conditions has to end with clearConditionLookup.
 */
#include "model/select/BaseSwitchNode.h"

#include "model/parameters/items/ButtonNodeWidgetItem.h"
#include "model/parameters/items/OutLabelNodeWidgetItem.h"
#include "model/select/OptionTypeCheck.h"
#include "model/select/SelectNodeSupport.h"

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/types/BaseOutPortSettings.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/TypesRegistry.h"

#include <QJsonArray>

#include <stdexcept>
#include <string>

namespace {
const QString kSwitchIndexes = QStringLiteral("indexes");
const QString kName = QStringLiteral("name");

// The leading codes of the port-undo states.
constexpr qint32 kInsertState = 0;
constexpr qint32 kRemoveState = 1;

// Input 1 holds the index value, and outData hands the same parameter's data on through output 1.
// Output 0 is the default branch.
constexpr int kIndexParameter = 1;
constexpr int kIndexOutput = 1;
constexpr int kDefaultOutput = 0;

// The least a condition's value takes in the binary and stream forms: an
// int32, or a text's 32-bit length.
constexpr qint64 kMinimumConditionSize = 4;

QString conditionOutputName(int n)
{
    return QStringLiteral("seq") + QString::number(n);
}
} // namespace

// The flag is kept because conditions added later, by a click, an undo or a load, need to know
// whether to make rows. Parameters are not made here; createParameters is a separate call.
BaseSwitchNode::BaseSwitchNode(bool withWidgets)
    : BaseNodeDataModel(withWidgets, false)
    , m_withWidgets(withWidgets)
{}

BaseSwitchNode::~BaseSwitchNode() = default;

QString BaseSwitchNode::caption() const
{
    return m_nodeCaption;
}

QString BaseSwitchNode::name() const
{
    return m_nodeId;
}

unsigned BaseSwitchNode::nPorts(QtNodes::PortType portType) const
{
    if (portType == QtNodes::PortType::In)
        return static_cast<unsigned>(m_parameters.size());
    if (portType == QtNodes::PortType::Out)
        return static_cast<unsigned>(outputCount());
    return 0;
}

QtNodes::NodeDataType BaseSwitchNode::dataType(QtNodes::PortType portType, QtNodes::PortIndex index) const
{
    // The cast turns the library's invalid port index, the largest unsigned value, into -1, so the
    // range checks below reject it and an empty type is returned.
    const int i = static_cast<int>(index);
    if (portType == QtNodes::PortType::In && i >= 0 && i < m_parameters.size())
        return m_parameters.at(i)->dataType();
    if (portType == QtNodes::PortType::Out && i >= 0 && i < outputCount())
        return outPortDataType(i);
    return {};
}

QtNodes::ConnectionPolicy BaseSwitchNode::outPortConnectionPolicy(QtNodes::PortIndex index) const
{
    // The Index value may feed several inputs; each sequence output leads to
    // one node.
    return index == kIndexOutput ? QtNodes::ConnectionPolicy::Many : QtNodes::ConnectionPolicy::One;
}

QtNodes::ConnectionPolicy BaseSwitchNode::inPortConnectionPolicy(QtNodes::PortIndex index) const
{
    // Several chains may lead into the sequence input.
    return index == 0 ? QtNodes::ConnectionPolicy::Many : QtNodes::ConnectionPolicy::One;
}

std::shared_ptr<QtNodes::NodeData> BaseSwitchNode::outData(QtNodes::PortIndex port)
{
    // The size check covers a call made before the parameters exist; such a call gets plain
    // sequence data, as do the other ports.
    if (port == kIndexOutput && m_parameters.size() > kIndexParameter)
        return m_parameters.at(kIndexParameter)->nodeData();
    return std::make_shared<SequenceNodeData>();
}

// Expects m_parameters to be empty at the start: it appends, and the captured i is later reported
// as the property index, so i must equal the position in the list.
void BaseSwitchNode::createParameters(bool withWidgets)
{
    const auto registry = TypesRegistry::instance();
    for (int i = 0; i < parameterCount(); ++i) {
        const QSharedPointer<BaseNodeParameterSettings> settings = parameterSettings(i);
        QSharedPointer<BaseNodeParameter> input(
            registry->createParameter(settings->type(), withWidgets, settings, true));
        // A null result means the registry has no classes for the type. Going on would leave a
        // null entry that the other methods dereference without a check.
        if (!input)
            throw std::logic_error("switch input of a parameter type without classes: " +
                                   std::to_string(settings->type()));
        // The number sent by the parameter is dropped and replaced by i, captured by value, so
        // listeners learn which parameter of this node changed.
        connect(input.data(), &BaseNodeParameter::nodePropertyChanged, this,
                [this, i](int32_t) { emit propertyChanged(this, i); });
        connect(input.data(), &BaseNodeParameter::nodePropertyCheckedChanged, this,
                [this, i](int32_t) { emit propertyChanged(this, i); });
        m_parameters.append(input);
        addInPortName(settings->id);
    }
}

QSharedPointer<BaseNodeParameter> BaseSwitchNode::parameter(int i) const
{
    // QList::value gives a null pointer for an index outside the list. The binary and stream
    // readers pass the result of inPortIndex straight in, so at() would not do here.
    return m_parameters.value(i);
}

const QString& BaseSwitchNode::inPortName(int i) const
{
    // The method returns a reference, so the fallback has to be a member; a temporary empty string
    // would be gone when the caller reads it.
    if (i < 0 || i >= m_parameters.size())
        return m_emptyName;
    return m_parameters.at(i)->settings()->id;
}

// Rows are appended as parameters, then conditions, then the add button. insertCondition and
// removeCondition compute row numbers from this order, so a row put in between would shift their
// targets.
void BaseSwitchNode::createEmbeddedWidget()
{
    const QSharedPointer<QtNodes::NodeWidgetsList> list = widgetsList();
    for (const auto& input : m_parameters) {
        QSharedPointer<BaseNodeWidgetItem> row = input->bodyItem();
        connect(row.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
                &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
        list->appendItem(row);
    }
    for (const auto& condition : m_conditions) {
        QSharedPointer<QtNodes::AbstractNodeWidgetItem> row = condition->widgetItem();
        // insertCondition may have made this same connection already. Qt::UniqueConnection keeps
        // an update from being delivered twice.
        connect(row.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
                &QtNodes::NodeDelegateModel::onNodeNeedUpdate, Qt::UniqueConnection);
        list->appendItem(row);
    }
    auto button = QSharedPointer<ButtonNodeWidgetItem>::create(
        m_addButtonText, QStringLiteral("Add a new condition."), bodyRowHeight());
    connect(button.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
            &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
    connect(button.data(), &ButtonNodeWidgetItem::buttonClicked, this,
            [this](ButtonNodeWidgetItem*) { onAddCondition(); });
    list->appendItem(button);
    // The output labels of the outputs present now.
    for (int i = list->outputItemCount(); i < outputCount(); ++i)
        list->appendOutputItem(
            QSharedPointer<OutLabelNodeWidgetItem>::create(bodyRowHeight(), outputSettings(i)));
}

void BaseSwitchNode::wireCondition(const QSharedPointer<BaseOutPortInfo>& condition)
{
    // The connection lives as long as the condition. A strong pointer captured in its lambda would
    // make the condition keep itself alive, hence the weak one.
    const QWeakPointer<BaseOutPortInfo> weak = condition;
    connect(condition.data(), &BaseOutPortInfo::removeButtonPressed, this, [this, weak]() {
        if (const QSharedPointer<BaseOutPortInfo> strong = weak.toStrongRef()) {
            onDeleteCondition(strong);
            // The request comes from inside the condition's own row; the row
            // and the condition go once the event loop has them back.
            QMetaObject::invokeMethod(
                this, [strong]() {}, Qt::QueuedConnection);
        }
    });
    connect(condition.data(), &BaseOutPortInfo::indexValueChanged, this,
            &BaseSwitchNode::onIndexValueChanged);
}

// Inserts at the clamped position and renumbers the conditions behind it. The lookup is not
// cleared here, so callers do that afterwards. With withItems false, no row, label or signal
// connection is made.
void BaseSwitchNode::insertCondition(int position, bool withItems)
{
    position = std::clamp(position, 0, conditionCount());
    const QSharedPointer<BaseOutPortInfo> condition = createOutPortInfo(position);
    m_conditions.insert(position, condition);
    for (int i = position + 1; i < m_conditions.size(); ++i)
        m_conditions.at(i)->setPosition(i);

    // The count already includes the new condition, so the first one gets "seq1". Wherever the
    // condition goes, the new output entry is added at the end, since output names follow
    // positions and not conditions.
    const int n = conditionCount();
    addOutput(toInt(NodePortType::Sequence), conditionOutputName(n),
              QStringLiteral("Sequence ") + QString::number(n));

    if (withItems) {
        // This has to follow addOutput: the label takes the settings of the last output, which is
        // the new one only from then on.
        const QSharedPointer<QtNodes::NodeWidgetsList> list = widgetsList();
        list->appendOutputItem(QSharedPointer<OutLabelNodeWidgetItem>::create(
            bodyRowHeight(), outputSettings(outputCount() - 1)));
        QSharedPointer<QtNodes::AbstractNodeWidgetItem> row = condition->widgetItem();
        connect(row.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
                &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
        wireCondition(condition);
        // Condition rows start after the parameter rows: with 2 parameters, position 1 becomes row
        // 3, and the add button stays last.
        list->insertItem(parameterObjectCount() + position, row);
    }
}

// An invalid position changes nothing. Unlike insertCondition, this clears the lookup itself.
void BaseSwitchNode::removeCondition(int position)
{
    if (position < 0 || position >= conditionCount())
        return;
    m_conditions.removeAt(position);
    for (int i = position; i < m_conditions.size(); ++i)
        m_conditions.at(i)->setPosition(i);

    // The last output goes, whichever condition was removed, so the names stay without gaps. With
    // seq1 to seq3, removing position 0 leaves seq1 and seq2, which now belong to the former
    // second and third conditions.
    m_outputs.removeLast();
    m_outPortNames.removeLast();

    // Tests the node's own flag, so the row and label must exist whenever the flag is set;
    // otherwise the row removed here would be a different one.
    if (m_withWidgets) {
        const QSharedPointer<QtNodes::NodeWidgetsList> list = widgetsList();
        list->removeItem(parameterObjectCount() + position);
        list->removeOutputItem(list->outputItemCount() - 1);
    }
    clearConditionLookup();
}

// Shrinks and grows at the end, so the conditions that stay keep their positions. n must not be
// negative, as the first loop could not reach it. Growing does not clear the lookup, so callers do
// it once the values are read.
void BaseSwitchNode::resizeConditions(int n)
{
    while (conditionCount() > n)
        removeCondition(conditionCount() - 1);
    while (conditionCount() < n)
        insertCondition(conditionCount(), m_withWidgets);
}

QSharedPointer<BaseOutPortInfo> BaseSwitchNode::conditionAtOutput(int outPort) const
{
    // Outputs before the first condition give a negative position and so a null result. With an
    // offset of 2, output 3 is condition 1, while output 1 gives -1.
    const int position = outPort - conditionOutputOffset();
    if (position < 0 || position >= conditionCount())
        return {};
    return m_conditions.at(position);
}

void BaseSwitchNode::onIndexValueChanged(BaseOutPortInfo* opInfo)
{
    // Looks the sender up by address, as its position may have changed since it was made. A
    // condition that is no longer in the list causes no signal.
    for (int p = 0; p < m_conditions.size(); ++p) {
        if (m_conditions.at(p).data() == opInfo) {
            // Cleared before the signal, so that a receiver called directly does not work with a
            // lookup built from the old value.
            clearConditionLookup();
            emit propertyChanged(this, conditionIndexProperty(p));
            return;
        }
    }
}

void BaseSwitchNode::onNodePropertyChanged(int32_t propIndex)
{
    emit propertyChanged(this, propIndex);
}

void BaseSwitchNode::onAddCondition(bool)
{
    onAddCondition();
}

void BaseSwitchNode::onAddCondition()
{
    // The old count is the position of the new last condition, and both records use it. With 3
    // conditions, before says "remove at 3" and after says "insert at 3 without a value".
    const qint32 position = conditionCount();
    // Rows only for a node that has a body, so that removing the condition
    // again finds them.
    insertCondition(position, m_withWidgets);
    clearConditionLookup();
    emit nodeWidgetChanged(this, 0);

    QByteArray before;
    QDataStream(&before, QIODevice::WriteOnly) << kRemoveState << position;
    QByteArray after;
    QDataStream(&after, QIODevice::WriteOnly) << kInsertState << position << false;
    emit nodePortsChanged(this, before, after, PortChangeType::PortsAdded, {}, {});
}

void BaseSwitchNode::onDeleteCondition(QSharedPointer<BaseOutPortInfo> parInfo)
{
    const qint32 position = static_cast<qint32>(m_conditions.indexOf(parInfo));
    // The minimum binds the user's delete request only; applyPortUndo and resizeConditions can go
    // below it. A condition that is not in the list has position -1 and is ignored as well.
    if (conditionCount() <= m_minimumConditions || position < 0)
        return;
    // Undoing a deletion means inserting, so the before record carries the insert code, the
    // position and, after the true flag, the condition's own data for applyPortUndo to read back.
    QByteArray before;
    {
        QDataStream out(&before, QIODevice::WriteOnly);
        out << kInsertState << position << true;
        parInfo->write(out);
    }
    removeCondition(position);
    emit nodeWidgetChanged(this, 0);
    QByteArray after;
    QDataStream(&after, QIODevice::WriteOnly) << kRemoveState << position;
    // Reports the port that belonged to the deleted condition, although removeCondition dropped
    // the last output entry, so that receivers can tell which port went.
    emit nodePortsChanged(this, before, after, PortChangeType::PortsRemoved, {},
                          {static_cast<QtNodes::PortIndex>(position + conditionOutputOffset())});
}

// Replays one record: a code, a position and, for an insert, a flag and perhaps the condition's
// data. It emits nodeWidgetChanged but not nodePortsChanged, so replaying does not announce
// another port edit.
void BaseSwitchNode::applyPortUndo(const QByteArray& state)
{
    QDataStream in(state);
    qint32 code = -1;
    in >> code;
    if (code == kInsertState) {
        qint32 position = 0;
        bool withValue = false;
        in >> position >> withValue;
        insertCondition(position, m_withWidgets);
        // insertCondition clamps its own copy of the position, so this one is checked again before
        // it is used as an index.
        if (withValue && position >= 0 && position < conditionCount())
            m_conditions.at(position)->read(in);
        clearConditionLookup();
        emit nodeWidgetChanged(this, 0);
    } else if (code == kRemoveState) {
        qint32 position = -1;
        in >> position;
        removeCondition(position);
        emit nodeWidgetChanged(this, 0);
    }
}

void BaseSwitchNode::inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source, int sourcePort)
{
    if (inPort >= 0 && inPort < m_parameters.size())
        m_parameters.at(inPort)->setInputSource(std::move(source), sourcePort);
}

void BaseSwitchNode::inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (inPort >= 0 && inPort < m_parameters.size())
        m_parameters.at(inPort)->setInputSource(nullptr, -1);
}

void BaseSwitchNode::outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort)
{
    if (outPort == kDefaultOutput) {
        m_defaultNode = target;
        m_defaultInPort = targetPort;
    } else if (const QSharedPointer<BaseOutPortInfo> condition = conditionAtOutput(outPort)) {
        // The link is stored in the condition and not by port number, so it moves along when
        // conditions in front of it are added or removed.
        condition->setNextNode(target);
        condition->targetInPort = targetPort;
    }
}

void BaseSwitchNode::outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (outPort == kDefaultOutput) {
        m_defaultNode.reset();
        m_defaultInPort = -1;
    } else if (const QSharedPointer<BaseOutPortInfo> condition = conditionAtOutput(outPort)) {
        condition->setNextNode({});
        condition->targetInPort = -1;
    }
}

QJsonObject BaseSwitchNode::save() const
{
    QJsonObject object;
    object.insert(kName, m_nodeId);
    QJsonObject entries;
    for (const auto& input : m_parameters)
        input->saveToJson(entries);
    object.insert(nodeforms::kParametersKey, entries);
    QJsonArray indexes;
    for (const auto& condition : m_conditions)
        condition->writeJson(indexes);
    object.insert(kSwitchIndexes, indexes);
    return object;
}

bool BaseSwitchNode::load(const QJsonObject& object)
{
    const QJsonValue entries = object.value(nodeforms::kParametersKey);
    // Without a parameters object the load fails before anything is changed. A missing "indexes"
    // array is accepted and leaves the present conditions as they are.
    if (!entries.isObject())
        return false;
    const QJsonObject entryObject = entries.toObject();
    for (const auto& input : m_parameters)
        input->loadFromJson(entryObject);
    const QJsonValue indexes = object.value(kSwitchIndexes);
    if (indexes.isArray()) {
        const QJsonArray values = indexes.toArray();
        // The binary form counts conditions in 16 bits.
        const int n = boundedStoredCount(values.size());
        // The list gets its final size first, so that each condition exists when it reads entry j
        // of the array.
        resizeConditions(n);
        for (int j = 0; j < n; ++j)
            m_conditions.at(j)->readJson(values, j);
        clearConditionLookup();
    }
    return true;
}

// Parameters come first, then a 16-bit count, then the conditions in order. readBinary relies on
// this sequence.
void BaseSwitchNode::writeBinary(QByteArray& out)
{
    nodeforms::writeBinaryEntries(out, m_parameters);
    binary::appendUInt16(out, static_cast<quint16>(conditionCount()));
    for (const auto& condition : m_conditions)
        condition->writeBinary(out);
}

bool BaseSwitchNode::readBinary(BinaryStreamReader& in, int)
{
    nodeforms::readBinaryEntries(in, [this](const QString& key) { return parameter(inPortIndex(key)); });
    quint16 count = 0;
    in.readUInt16(count);
    // Checked before resizing, so that a damaged count does not first create thousands of
    // conditions. At 4 bytes each, a count of 100 calls for at least 400 bytes.
    requireRoomForRecords(in, count, kMinimumConditionSize);
    resizeConditions(count);
    for (const auto& condition : m_conditions)
        condition->readBinary(in);
    clearConditionLookup();
    return true;
}

void BaseSwitchNode::write(QDataStream& out)
{
    nodeforms::writeStreamEntries(out, m_parameters);
    // The count is stored signed but read back as unsigned: 40000 is written as -25536, and the
    // casts in read turn it into 40000 again.
    out << static_cast<qint16>(conditionCount());
    for (const auto& condition : m_conditions)
        condition->write(out);
}

bool BaseSwitchNode::read(QDataStream& in, int)
{
    if (!nodeforms::readStreamEntries(in, [this](const QString& key) { return parameter(inPortIndex(key)); }))
        return false;
    qint16 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || !streamHasRoomForRecords(in, static_cast<quint16>(count), kMinimumConditionSize))
        return false;
    resizeConditions(static_cast<quint16>(count));
    for (const auto& condition : m_conditions)
        condition->read(in);
    clearConditionLookup();
    // The conditions' reads are not checked one by one. QDataStream keeps its first error, so this
    // one test covers them all, but by then the node has already been changed.
    return in.status() == QDataStream::Ok;
}

// Covers the parameters only. Conditions have their own records, from the port edits and from
// saveParameter. restoreUndoState reads without keys or a count, so the order of the parameters
// must be the same.
void BaseSwitchNode::saveUndoState(QDataStream& out)
{
    for (const auto& input : m_parameters)
        input->saveToStream(out);
}

void BaseSwitchNode::restoreUndoState(QDataStream& in)
{
    for (const auto& input : m_parameters)
        input->loadFromStream(in);
}

namespace {
// A property index names parameter i (0 <= i < P), the condition at
// -(i + 1) (i < 0), or the condition at i - P.
int conditionOfProperty(int i, int parameterCount)
{
    // With 2 parameters, -1 gives condition 0, -3 gives condition 2, and 3 gives condition 1.
    // Callers handle 0 and 1 as parameters before they come here.
    return i < 0 ? -(i + 1) : i - parameterCount;
}
} // namespace

void BaseSwitchNode::saveParameterUndoState(QDataStream& out, int i)
{
    if (i >= 0 && i < m_parameters.size())
        m_parameters.at(i)->savePreviousState(out);
    else if (const auto c = condition(conditionOfProperty(i, parameterObjectCount())))
        c->writePrevious(out);
}

void BaseSwitchNode::saveParameter(QDataStream& out, int i)
{
    if (i >= 0 && i < m_parameters.size())
        m_parameters.at(i)->saveToStream(out);
    else if (const auto c = condition(conditionOfProperty(i, parameterObjectCount())))
        c->write(out);
}

// Reads what saveParameter or saveParameterUndoState wrote for the same index. A restored
// condition may have another value, so the lookup is cleared; restoring a parameter does not touch
// it.
void BaseSwitchNode::restoreParameter(QDataStream& in, int i)
{
    if (i >= 0 && i < m_parameters.size()) {
        m_parameters.at(i)->loadFromStream(in);
    } else if (const auto c = condition(conditionOfProperty(i, parameterObjectCount()))) {
        c->read(in);
        clearConditionLookup();
    }
}
