/*
 * Gives a node one output whose value is worked out at pull time: outData either returns the
 * constant's own data or asks the scene context by name and puts the answer into the value holder.
 * The source is a pair of kind and name, and the user's choice, undo and the JSON, binary and
 * stream readers all end up writing that pair. Signals from the attached context keep the stored
 * name and the source row in step with it. rebuildConstantParameter has to succeed before the
 * first pull, save or load, because those use the constant or the holder without a null check.
 */
#include "model/variables/ValueSourceNodeModel.h"

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/types/TypesRegistry.h"
#include "model/context/BaseSceneContext.h"
#include "model/variables/ValueTypeChoice.h"
#include "model/variables/ValuesListNodeWidgetItem.h"

namespace {
// These two strings are keys in saved JSON. If kNameKey changed, a stored variable or input source
// would load as the constant, since its name would not be found.
const QString kConstantKey = QStringLiteral("const_val");
const QString kNameKey = QStringLiteral("var_name");
const QString kConstantCaption = QStringLiteral("Constant:");
const QString kConstantTooltip = QStringLiteral("Set value of constant.");
const QString kSourceTooltip = QStringLiteral("Select value's source");
// The index written into the constant's settings. It is separate from kConstantProperty below,
// although both are 1.
constexpr int kConstantIndex = 1;
// Property numbers go out through propertyChanged and come back as the index of the save and
// restore methods, so both sides must use the same ones.
constexpr int kSourceProperty = 0;
constexpr int kConstantProperty = 1;
} // namespace

// Settings, constant and holder start null. Their types come from pure virtual methods, which
// cannot be called from here, so a derived class has to call rebuildConstantParameter itself.
ValueSourceNodeModel::ValueSourceNodeModel(bool withWidgets)
    : BaseNodeDataModel(withWidgets, false)
    , m_withWidgets(withWidgets)
{}

ValueSourceNodeModel::~ValueSourceNodeModel() = default;

unsigned ValueSourceNodeModel::nPorts(QtNodes::PortType portType) const
{
    return portType == QtNodes::PortType::Out ? 1u : 0u;
}

QtNodes::NodeDataType ValueSourceNodeModel::dataType(QtNodes::PortType, QtNodes::PortIndex index) const
{
    // An invalid port index becomes negative in the cast. It and any index past the last port fall
    // back to port 0: with one output, index 3 gives the type of port 0.
    const int port = static_cast<int>(index);
    return outPortDataType(port >= 0 && port < outPortCount() ? port : 0);
}

std::shared_ptr<QtNodes::NodeData> ValueSourceNodeModel::outData(QtNodes::PortIndex)
{
    // The holder is refilled on each pull before its data is handed out, so a change in the
    // context shows at the next pull without any signal. The read methods are virtual, so a
    // derived class can change how the answer is stored.
    switch (m_sourceKind) {
    case kInputValue:
        readInputValue(m_sourceName);
        return m_valueHolder->nodeData();
    case kVariableValue:
        readVariableValue(m_sourceName);
        return m_valueHolder->nodeData();
    default:
        // Kinds other than the three, as old forms may store them, hand out
        // the constant.
        return m_constant->nodeData();
    }
}

QSharedPointer<BaseNodeParameter> ValueSourceNodeModel::parameter(int) const
{
    return {};
}

void ValueSourceNodeModel::setValueHolder(const QVariant& value)
{
    m_valueHolder->setValueFromVariant(value);
}

void ValueSourceNodeModel::resetValueHolder()
{
    // The default comes back by building a new parameter on the current settings, so m_settings
    // must be set. The holder object is replaced, and a pointer taken earlier from valueHolder()
    // no longer refers to the one in use.
    m_valueHolder.reset(
        TypesRegistry::instance()->createParameter(m_settings->type(), false, m_settings, true));
}

void ValueSourceNodeModel::readVariableValue(const QString& name)
{
    QVariant value;
    // m_context is a QPointer and turns null when the context is destroyed, so that case also ends
    // in the default. The variant is used only when the context reports success.
    if (m_context && m_context->variableValue(valueType(), name, value)) {
        setValueHolder(value);
    } else {
        resetValueHolder();
    }
}

void ValueSourceNodeModel::readInputValue(const QString& name)
{
    QVariant value;
    if (m_context && m_context->inputValue(valueType(), name, value)) {
        setValueHolder(value);
    } else {
        resetValueHolder();
    }
}

// Settings and both parameters are built in locals first, so that each early return leaves the
// node with its old, matching set. The rows of the node body are not touched here.
bool ValueSourceNodeModel::rebuildConstantParameter(int parameterType, int valueType)
{
    const QSharedPointer<BaseNodeParameterSettings> settings = valuechoice::makeValueSettings(
        parameterType, valueType, kConstantIndex, kConstantKey, kConstantCaption, kConstantTooltip);
    if (!settings) {
        return false;
    }
    const auto registry = TypesRegistry::instance();
    QSharedPointer<BaseNodeParameter> constant(
        registry->createParameter(parameterType, m_withWidgets, settings, true));
    QSharedPointer<BaseNodeParameter> holder(registry->createParameter(parameterType, false, settings, true));
    if (!constant || !holder) {
        return false;
    }
    if (m_constant) {
        // Others may still hold the old constant through constantParameter(). Without the
        // disconnect, an edit to it would still be reported as a change of property 1.
        disconnect(m_constant.data(), nullptr, this, nullptr);
    }
    // The settings are kept because resetValueHolder builds each later holder from them. They must
    // change together with the two parameters, or a reset would give a holder of the former type.
    m_settings = settings;
    m_constant = constant;
    m_valueHolder = holder;
    connect(m_constant.data(), &BaseNodeParameter::nodePropertyChanged, this,
            &ValueSourceNodeModel::onNodePropertyChanged);
    connect(m_constant.data(), &BaseNodeParameter::nodePropertyCheckedChanged, this,
            &ValueSourceNodeModel::onNodePropertyChanged);
    return true;
}

bool ValueSourceNodeModel::updateConstantItem(bool isConstant)
{
    if (!m_withWidgets) {
        return true;
    }
    QtNodes::NodeWidgetsList& rows = *widgetsList();
    // Whether the row is shown is read from the item count, which works only while it is the last
    // row. With constantRow() at 1, one item means hidden and two mean shown. A row already shown
    // is left alone, even if m_constant was replaced since, so it must be hidden before a rebuild
    // and shown again after it.
    const int row = constantRow();
    bool changed = false;
    if (isConstant && rows.itemCount() <= row) {
        insertParameterRow(row, m_constant);
        changed = true;
    } else if (!isConstant && rows.itemCount() > row) {
        changed = rows.removeItem(row);
    }
    // Repeated calls with the same answer emit nothing, so refreshes can call this freely.
    if (changed) {
        emit nodeWidgetChanged(this, 0);
    }
    return true;
}

void ValueSourceNodeModel::refreshValuesList()
{
    if (m_context && m_sourceItem) {
        m_sourceItem->setSourceLists(m_context->variableIds(valueType()), m_context->inputIds(valueType()));
        m_sourceItem->setCurrentValue(m_sourceKind, m_sourceName);
    }
    // Without a context the lists stay as they are, but the constant's row
    // still follows the source, so that an undo of the source shows it.
    updateConstantItem(m_sourceKind == kConstantValue);
}

void ValueSourceNodeModel::makeSourceItem(const QString& label)
{
    // The lists start empty, so a variable or input source counts as missing until
    // refreshValuesList fills them. Create the item before a context is attached: connectContext
    // tells only an existing item whether inputs are parameters.
    m_sourceItem = QSharedPointer<ValuesListNodeWidgetItem>::create(
        QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight, label, kSourceTooltip, QStringList(),
        QStringList(), m_sourceKind, m_sourceName);
    connect(m_sourceItem.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
            &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
    connect(m_sourceItem.data(), &ValuesListNodeWidgetItem::userItemSelected, this,
            &ValueSourceNodeModel::onUserValueSelected);
    widgetsList()->appendItem(m_sourceItem);
}

void ValueSourceNodeModel::setSource(GetValueKind kind, const QString& name)
{
    m_sourceKind = kind;
    m_sourceName = name;
}

void ValueSourceNodeModel::setPreviousSource(GetValueKind kind, const QString& name)
{
    m_previousSourceKind = kind;
    m_previousSourceName = name;
}

void ValueSourceNodeModel::onUserValueSelected(GetValueKind valueKind, QString valueName)
{
    // The old pair must be saved before it is overwritten, because saveParameterUndoState writes
    // it once propertyChanged is out. Going from variable "a" to "b", the undo state holds "a" and
    // saveParameter writes "b".
    setPreviousSource(m_sourceKind, m_sourceName);
    setSource(valueKind, valueName);
    updateConstantItem(valueKind == kConstantValue);
    // The item also reports a choice of the entry that is already current. Comparing the pairs
    // keeps such a choice from being announced as a change.
    if (m_sourceKind != m_previousSourceKind || m_sourceName != m_previousSourceName) {
        emit propertyChanged(this, kSourceProperty);
    }
}

void ValueSourceNodeModel::onNodePropertyChanged(int32_t)
{
    // The constant is the node's only parameter: whatever index its settings
    // give, it is property 1.
    emit propertyChanged(this, kConstantProperty);
}

void ValueSourceNodeModel::onVariableIdChanged(NodePortType type, QString old_id, QString new_id)
{
    // Kind, value type and name must all match, since a variable and an input, or variables of two
    // types, may share an id. No propertyChanged follows, because the node still points to the
    // same source.
    if (m_sourceKind == kVariableValue && toInt(type) == valueType() && m_sourceName == old_id) {
        m_sourceName = new_id;
    }
}

void ValueSourceNodeModel::onParameterIdChanged(NodePortType type, QString old_id, QString new_id)
{
    if (m_sourceKind == kInputValue && toInt(type) == valueType() && m_sourceName == old_id) {
        m_sourceName = new_id;
    }
}

// A removed source keeps its name: the source row marks it missing at the
// list refresh that follows, and pulls hand out the type's default.
void ValueSourceNodeModel::onVariableRemoved(NodePortType, QString) {}

void ValueSourceNodeModel::onParameterRemoved(NodePortType, QString) {}

void ValueSourceNodeModel::onVariablesListChanged(BaseSceneContext* context, NodePortType type)
{
    // Without widgets there is no list to refresh, as pulls look the name up in the context
    // anyway. Lists of other value types do not concern this node.
    if (m_withWidgets && context == m_context && toInt(type) == valueType()) {
        refreshValuesList();
    }
}

void ValueSourceNodeModel::onParametersListChanged(BaseSceneContext* context, NodePortType type)
{
    // One refresh fetches both the variables and the inputs, so the two signals can share a
    // handler.
    onVariablesListChanged(context, type);
}

void ValueSourceNodeModel::connectContext()
{
    // Attaching the same context again gets here without a detach in between. Qt::UniqueConnection
    // keeps the slots from then running twice for one signal.
    connect(m_context.data(), &BaseSceneContext::variablesListChanged, this,
            &ValueSourceNodeModel::onVariablesListChanged, Qt::UniqueConnection);
    connect(m_context.data(), &BaseSceneContext::inputsListChangedNew, this,
            &ValueSourceNodeModel::onParametersListChanged, Qt::UniqueConnection);
    if (m_sourceItem) {
        // Set before the refresh, which asks for a repaint: the icon of an input depends on this
        // flag.
        m_sourceItem->setInputsAreParameters(m_context->inputsAreParameters());
    }
    refreshValuesList();
    connect(m_context.data(), &BaseSceneContext::variableIdChanged, this,
            &ValueSourceNodeModel::onVariableIdChanged, Qt::UniqueConnection);
    connect(m_context.data(), &BaseSceneContext::variableRemoved, this,
            &ValueSourceNodeModel::onVariableRemoved, Qt::UniqueConnection);
    connect(m_context.data(), &BaseSceneContext::inputIdChangedNew, this,
            &ValueSourceNodeModel::onParameterIdChanged, Qt::UniqueConnection);
    connect(m_context.data(), &BaseSceneContext::inputRemovedNew, this,
            &ValueSourceNodeModel::onParameterRemoved, Qt::UniqueConnection);
}

void ValueSourceNodeModel::attachContext(BaseSceneContext* context)
{
    BaseNodeDataModel::attachContext(context);
    // Only a different context causes a detach. Attaching null also takes this branch, after which
    // connectContext is skipped and the node stays without a context.
    if (m_context && m_context != context) {
        detachContext();
    }
    m_context = context;
    if (m_context) {
        connectContext();
    }
}

void ValueSourceNodeModel::detachContext()
{
    if (m_context) {
        disconnect(m_context.data(), nullptr, this, nullptr);
    }
    // Kind and name survive, so the same source is found again when a context that has it is
    // attached. Until then pulls give the default.
    m_context = nullptr;
}

void ValueSourceNodeModel::writeSourceUndo(QDataStream& out, GetValueKind kind, const QString& name) const
{
    out << static_cast<qint32>(kind);
    if (kind != kConstantValue) {
        out << name;
    }
}

void ValueSourceNodeModel::readSourceUndo(QDataStream& in)
{
    qint32 kind = 0;
    in >> kind;
    m_sourceKind = static_cast<GetValueKind>(kind);
    // For the constant no name follows in the stream, and reading one would consume data that
    // belongs to whatever comes next. m_sourceName then keeps its old text, which none of the
    // writers stores for that kind.
    if (m_sourceKind != kConstantValue) {
        in >> m_sourceName;
    }
}

void ValueSourceNodeModel::saveParameterUndoState(QDataStream& out, int i)
{
    if (i == kSourceProperty) {
        // The state before the change, while saveParameter writes the one after it. Both use the
        // same layout for the source, so restoreParameter can read either for undo and redo.
        writeSourceUndo(out, m_previousSourceKind, m_previousSourceName);
    } else if (i == kConstantProperty) {
        m_constant->savePreviousState(out);
    }
}

void ValueSourceNodeModel::saveParameter(QDataStream& out, int i)
{
    if (i == kSourceProperty) {
        writeSourceUndo(out, m_sourceKind, m_sourceName);
    } else if (i == kConstantProperty) {
        m_constant->saveToStream(out);
    }
}

void ValueSourceNodeModel::restoreParameter(QDataStream& in, int i)
{
    if (i == kSourceProperty) {
        readSourceUndo(in);
        // The source row and the constant's row must follow the restored pair. Without widgets the
        // next pull simply uses it.
        if (m_withWidgets) {
            refreshValuesList();
        }
    } else if (i == kConstantProperty) {
        m_constant->loadFromStream(in);
    }
}

void ValueSourceNodeModel::writeSourceJson(QJsonObject& parameters, const QString& kindKey) const
{
    parameters.insert(kindKey, static_cast<int>(m_sourceKind));
    if (m_sourceKind != kConstantValue) {
        parameters.insert(kNameKey, m_sourceName);
    }
    // Saved for every kind, so the constant's value is kept in the file while a variable or input
    // is the source.
    m_constant->saveToJson(parameters);
}

void ValueSourceNodeModel::readSourceJson(const QJsonObject& parameters, int kind)
{
    // A stored 7 becomes 2 and a stored -1 becomes 0. The clamped kind still needs a name below
    // unless it is the constant.
    kind = qBound(0, kind, 2);
    QString name;
    if (kind != kConstantValue) {
        const QJsonValue stored = parameters.value(kNameKey);
        // Only an absent key turns the source into the constant. A name that is present but not a
        // string loads as an empty name, and the kind stays.
        if (stored.isUndefined()) {
            kind = kConstantValue;
        } else {
            name = stored.toString();
        }
    }
    // Only members change here; the body rows follow at the next refreshValuesList.
    setSource(static_cast<GetValueKind>(kind), name);
    setPreviousSource(static_cast<GetValueKind>(kind), name);
    m_constant->loadFromJson(parameters);
}

QJsonObject ValueSourceNodeModel::nodeJson(const QJsonObject& parameters) const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), name());
    object.insert(nodeforms::kParametersKey, parameters);
    return object;
}

void ValueSourceNodeModel::writeSourceBinary(QByteArray& out) const
{
    binary::appendInt32(out, m_sourceKind);
    if (m_sourceKind != kConstantValue) {
        binary::appendString(out, m_sourceName);
    }
}

void ValueSourceNodeModel::readSourceBinary(BinaryStreamReader& in)
{
    qint32 kind = 0;
    in.readInt32(kind);
    QString name = m_sourceName;
    // Unknown kinds are followed by a name as well. The test must match the one in
    // writeSourceBinary, or the read position would be off for everything stored after the source.
    if (kind != kConstantValue && !in.readString(name)) {
        BinaryStreamReader::throwStringError();
    }
    // Stored as read: a kind outside the three hands out the constant.
    setSource(static_cast<GetValueKind>(kind), name);
}

void ValueSourceNodeModel::writeSourceStream(QDataStream& out) const
{
    out << static_cast<qint32>(m_sourceKind);
    if (m_sourceKind != kConstantValue) {
        nodeforms::writeShortName(out, m_sourceName);
    }
}

bool ValueSourceNodeModel::readSourceStream(QDataStream& in)
{
    qint32 kind = 0;
    in >> kind;
    QString name = m_sourceName;
    // The status is checked first because a short read leaves 0 in kind, which could pass for a
    // stored kind. On failure the node keeps its current source, since setSource has not been
    // reached.
    if (in.status() != QDataStream::Ok || (kind != kConstantValue && !nodeforms::readShortName(in, name))) {
        return false;
    }
    setSource(static_cast<GetValueKind>(kind), name);
    return true;
}
