/*
 * Passes one of two option values through: outData reads the selector each time it is asked and
 * returns the node data of the option chosen, so no result is stored here. The selector is created
 * once by initialize, while the two options are built for one option type and replaced together by
 * changeOptionType. User choices, undo, dragged connections and the stored forms all change the
 * type through that method. Inputs, parameters and body rows share the indexes 0, 1 and 2. Saving,
 * loading and undo use the selector and options unchecked, so initialize has to run first.
 */
#include "model/select/BooleanSelectNodeModel.h"

#include "model/nodes/NodeForms.h"
#include "model/parameters/items/OutLabelNodeWidgetItem.h"
#include "model/select/OptionTypeCheck.h"
#include "model/select/SelectNodeSupport.h"

#include "model/nodes/DescribedNodePrototype.h"
#include "model/select/rows/InOutLabelNodeWidgetItem.h"
#include "model/select/rows/TypesListNodeWidgetItem.h"

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include <QtDebug>

namespace {
const QString kBooleanSelectType = QStringLiteral("type");
constexpr int kInputCount = 3;

} // namespace

BooleanSelectNodeModel::BooleanSelectNodeModel(bool withWidgets)
    : BaseNodeDataModel(withWidgets, false)
    , m_withWidgets(withWidgets)
{}

BooleanSelectNodeModel::~BooleanSelectNodeModel() = default;

QString BooleanSelectNodeModel::caption() const
{
    return QStringLiteral("Select By Boolean");
}

QString BooleanSelectNodeModel::name() const
{
    return QStringLiteral("SelectByBoolean");
}

// Builds a fresh node with the default option type and values; nothing of this node is carried
// over. The widget step comes last because it needs the output that initialize adds.
std::shared_ptr<BaseNodeDataModel> BooleanSelectNodeModel::clone(bool withWidgets)
{
    auto node = std::make_shared<BooleanSelectNodeModel>(withWidgets);
    node->initialize(withWidgets);
    if (withWidgets)
        node->createEmbeddedWidget();
    return node;
}

// The selector also marks the node as initialised: until it exists, nPorts reports no inputs and
// outData returns null.
void BooleanSelectNodeModel::initialize(bool withWidgets)
{
    if (!m_selector) {
        // Not handed to addParameter: the node keeps no settings list.
        const QSharedPointer<BaseNodeParameterSettings> settings = settingsFromDeclaration(
            booleanInput(0, "Selector:", "selector")
                .tooltip("Specifies the number corresponding to which the option whose index matches the "
                         "value of this parameter is selected."));
        m_selector = createNodeParameter(this, toInt(NodeParameterType::Boolean), withWidgets, settings);
        if (withWidgets) {
            QSharedPointer<BaseNodeWidgetItem> row = m_selector->bodyItem();
            connect(row.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
                    &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
            // The selector row has to be in the list before createOptions runs, which inserts the
            // option rows behind it at 1 and 2.
            widgetsList()->appendItem(row);
        }
        createOptions(withWidgets);
        // The names are added in input order, and the ids match those of the parameters that
        // inPortName reads.
        addInPortName(QStringLiteral("selector"));
        addInPortName(QStringLiteral("option_true"));
        addInPortName(QStringLiteral("option_false"));
    }
    addOutput(valueTypeOfOptionType(m_optionType), QStringLiteral("result"), QStringLiteral("Result"));
}

// index serves both as the settings index and as the body row. m_optionType must already hold the
// wanted type, because the settings and the parameter are both made from it.
QSharedPointer<BaseNodeParameter> BooleanSelectNodeModel::createOption(int index, const QString& id,
                                                                       const QString& caption,
                                                                       const QString& tooltip,
                                                                       bool withWidgets)
{
    QSharedPointer<BaseNodeParameterSettings> settings = makeOptionParameterSettings(index, m_optionType, id);
    settings->caption = caption;
    settings->tooltip = tooltip;
    QSharedPointer<BaseNodeParameter> option = createNodeParameter(this, m_optionType, withWidgets, settings);
    if (withWidgets) {
        QSharedPointer<BaseNodeWidgetItem> row = option->bodyItem();
        connect(row.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
                &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
        // Inserted, not appended: on a later type change the type rows and the result row are
        // already in the list, and the options must stay in front of them.
        widgetsList()->insertItem(index, row);
    }
    return option;
}

void BooleanSelectNodeModel::createOptions(bool withWidgets)
{
    m_trueOption = createOption(
        1, QStringLiteral("option_true"), QStringLiteral("True:"),
        QStringLiteral(
            "The option that is returned through the Result output port if the Selector parameter value "
            "is True."),
        withWidgets);
    m_falseOption = createOption(
        2, QStringLiteral("option_false"), QStringLiteral("False:"),
        QStringLiteral(
            "The option that is returned through the Result output port if the Selector parameter value "
            "is False."),
        withWidgets);
}

// Replaces both options by new ones of newParamType. Their old content is lost unless the caller
// saved it; only the links survive, and only when the value type stays the same. Emits none of
// this class's change signals itself, so callers that need them send them afterwards.
void BooleanSelectNodeModel::changeOptionType(int newParamType, int newValueType)
{
    // Compared before m_optionType is overwritten below, since it needs the value type the options
    // have had so far.
    const bool keepLinks = newValueType == valueTypeOfOptionType(m_optionType);
    resetResultOutput(*this, newValueType, m_withWidgets);
    // The links must be taken now, as createOptions replaces the parameters that hold them. With a
    // new value type they stay empty, because the old sources deliver another type.
    const InputLink trueLink = keepLinks ? InputLink::of(*m_trueOption) : InputLink();
    const InputLink falseLink = keepLinks ? InputLink::of(*m_falseOption) : InputLink();
    if (m_withWidgets) {
        // Removed from the back: taking out row 1 first would move the False row from 2 to 1, and
        // removing 2 would then hit the row after it.
        widgetsList()->removeItem(2);
        widgetsList()->removeItem(1);
    }
    m_optionType = newParamType;
    createOptions(m_withWidgets);
    trueLink.restoreOn(*m_trueOption);
    falseLink.restoreOn(*m_falseOption);
}

// The types list exists only once createEmbeddedWidget has run, so a node without widgets has
// nothing to update.
void BooleanSelectNodeModel::showOptionType()
{
    if (m_typesItem)
        m_typesItem->setCurrentType(m_optionType);
}

// An equal type leaves the existing options and their links in place. The caller checks the type
// beforehand and loads the option values afterwards, since a rebuild would discard values loaded
// earlier.
void BooleanSelectNodeModel::takeStoredType(int type)
{
    if (type != m_optionType) {
        changeOptionType(type, valueTypeOfOptionType(type));
        showOptionType();
    }
}

unsigned BooleanSelectNodeModel::nPorts(QtNodes::PortType portType) const
{
    if (portType == QtNodes::PortType::In)
        return m_selector ? kInputCount : 0;
    if (portType == QtNodes::PortType::Out)
        return static_cast<unsigned>(outputCount());
    return 0;
}

QtNodes::NodeDataType BooleanSelectNodeModel::dataType(QtNodes::PortType portType,
                                                       QtNodes::PortIndex index) const
{
    if (portType == QtNodes::PortType::In && index == 0 && m_selector)
        return m_selector->dataType();
    // Both options and the result share one type, so every port but the selector is answered with
    // that of output 0; without an output the type is a default one.
    return outputCount() > 0 ? outPortDataType(0) : QtNodes::NodeDataType();
}

std::shared_ptr<QtNodes::NodeData> BooleanSelectNodeModel::outData(QtNodes::PortIndex)
{
    if (!m_selector)
        return nullptr;
    // A selector that yields no value counts as false, so the false option is passed on.
    bool choice = false;
    if (!m_selector->getValue(choice))
        choice = false;
    return choice ? m_trueOption->nodeData() : m_falseOption->nodeData();
}

// Answers from the option type alone and therefore works before initialize too. Indexes outside
// the ports give kNoPortValueType.
int BooleanSelectNodeModel::portValueType(QtNodes::PortType type, int index) const
{
    if (type == QtNodes::PortType::In) {
        if (index == 0)
            return toInt(NodePortType::Boolean);
        if (index == 1 || index == 2)
            return valueTypeOfOptionType(m_optionType);
    } else if (type == QtNodes::PortType::Out && index == 0) {
        return valueTypeOfOptionType(m_optionType);
    }
    return kNoPortValueType;
}

// Accepts every value type but Sequence whatever the current option type is, because
// firstPortOfValueType can change the option type to suit.
bool BooleanSelectNodeModel::hasPortOfValueType(QtNodes::PortType, int valueType) const
{
    return valueType != toInt(NodePortType::Sequence);
}

int BooleanSelectNodeModel::firstPortOfValueType(QtNodes::PortType type, int valueType) const
{
    // A Boolean source goes to the selector, even if the options are Boolean as well, and leaves
    // the option type alone.
    const bool input = type == QtNodes::PortType::In;
    if (input && valueType == toInt(NodePortType::Boolean))
        return 0;
    // The lookup adapts the new node to a dragged connection, so it changes
    // the node although the base declares it const.
    auto* self = const_cast<BooleanSelectNodeModel*>(this);
    return optionPortForValueType(input, valueType, valueTypeOfOptionType(m_optionType),
                                  [self, valueType](int newType) {
                                      self->changeOptionType(newType, valueType);
                                      self->showOptionType();
                                  });
}

// Yields null for an index that is no input. The parameter save and restore methods rely on this
// to reach their branch for -1, the option type.
QSharedPointer<BaseNodeParameter> BooleanSelectNodeModel::parameter(int i) const
{
    switch (i) {
    case 0:
        return m_selector;
    case 1:
        return m_trueOption;
    case 2:
        return m_falseOption;
    default:
        return {};
    }
}

const QString& BooleanSelectNodeModel::inPortName(int i) const
{
    const QSharedPointer<BaseNodeParameter> input = parameter(i);
    // The result is a reference, so the fallback must be a member that outlives the call.
    return input ? input->settings()->id : m_emptyName;
}

// Adds the type rows and then the result row below the input rows. Output 0 must exist by now, as
// its settings describe the last row.
void BooleanSelectNodeModel::createEmbeddedWidget()
{
    const SelectTypeRows rows = appendSelectTypeRows(*this, m_optionType);
    m_typeLabel = rows.label;
    m_typesItem = rows.types;
    connect(m_typesItem.data(), &TypesListNodeWidgetItem::userTypeChanged, this,
            &BooleanSelectNodeModel::onUserTypeChanged);
    widgetsList()->appendOutputItem(
        QSharedPointer<OutLabelNodeWidgetItem>::create(bodyRowHeight(), outputSettings(0)));
}

void BooleanSelectNodeModel::inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source,
                                            int sourcePort)
{
    if (const QSharedPointer<BaseNodeParameter> input = parameter(inPort))
        input->setInputSource(std::move(source), sourcePort);
}

void BooleanSelectNodeModel::inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel>)
{
    // A null source with port -1 clears the link; which node was connected does not matter.
    if (const QSharedPointer<BaseNodeParameter> input = parameter(inPort))
        input->setInputSource(nullptr, -1);
}

void BooleanSelectNodeModel::onNodePropertyChanged(int32_t propIndex)
{
    emit propertyChanged(this, propIndex);
}

// A new type with the same port type, which keeps the links, is reported as a property change; one
// with another port type is reported as a port change carrying its own before and after states.
void BooleanSelectNodeModel::onUserTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                                               NodeParameterType, NodePortType oldPortType)
{
    const int newType = toInt(newParamType);
    if (newPortType == oldPortType) {
        m_previousOptionType = m_optionType;
        // Set ahead of the rebuild so that, during the signal, saveParameterUndoState can write
        // the previous type with the old options, still in place, and saveParameter the new type.
        m_optionType = newType;
        emit propertyChanged(this, kOptionTypeProperty);
        changeOptionType(newType, toInt(newPortType));
        emit nodeWidgetChanged(this, 0);
        return;
    }
    // Taken before the change discards the options. The layout is type, flag, then both options if
    // the flag is true; applyPortUndo reads the same order.
    QByteArray before;
    {
        QDataStream out(&before, QIODevice::WriteOnly);
        out << static_cast<qint32>(m_optionType) << true;
        m_trueOption->saveToStream(out);
        m_falseOption->saveToStream(out);
    }
    changeOptionType(newType, toInt(newPortType));
    emit nodeWidgetChanged(this, 0);
    QByteArray after;
    // The flag is false because the new options hold nothing worth storing yet; applying this
    // state rebuilds them with their defaults.
    QDataStream(&after, QIODevice::WriteOnly) << static_cast<qint32>(m_optionType) << false;
    emit nodePortsChanged(this, before, after, PortChangeType::PortTypeChanged, {1, 2}, {0});
}

void BooleanSelectNodeModel::applyPortUndo(const QByteArray& data)
{
    QDataStream in(data);
    qint32 type = 0;
    bool hasState = false;
    in >> type >> hasState;
    // Incomplete data or an unusable type leaves the node as it was.
    if (in.status() != QDataStream::Ok || !isUsableOptionType(type))
        return;
    // The type comes first: the stored contents belong to options of that type.
    changeOptionType(type, valueTypeOfOptionType(type));
    if (hasState) {
        m_trueOption->loadFromStream(in);
        m_falseOption->loadFromStream(in);
    }
    showOptionType();
    emit nodeWidgetChanged(this, 0);
}

// Covers the three inputs in port order but not the option type, which travels in the states for
// -1 and in those of nodePortsChanged. restoreUndoState must read in the same order.
void BooleanSelectNodeModel::saveUndoState(QDataStream& out)
{
    m_selector->saveToStream(out);
    m_trueOption->saveToStream(out);
    m_falseOption->saveToStream(out);
}

void BooleanSelectNodeModel::restoreUndoState(QDataStream& in)
{
    m_selector->loadFromStream(in);
    m_trueOption->loadFromStream(in);
    m_falseOption->loadFromStream(in);
}

void BooleanSelectNodeModel::saveParameterUndoState(QDataStream& out, int i)
{
    if (const QSharedPointer<BaseNodeParameter> input = parameter(i)) {
        input->savePreviousState(out);
    } else if (i == -1) {
        // Valid only while the options of the previous type still exist, that is, before
        // changeOptionType runs.
        out << static_cast<qint32>(m_previousOptionType) << true;
        m_trueOption->saveToStream(out);
        m_falseOption->saveToStream(out);
    }
}

void BooleanSelectNodeModel::saveParameter(QDataStream& out, int i)
{
    if (const QSharedPointer<BaseNodeParameter> input = parameter(i))
        input->saveToStream(out);
    else if (i == -1)
        out << static_cast<qint32>(m_optionType) << false;
}

void BooleanSelectNodeModel::restoreParameter(QDataStream& in, int i)
{
    if (const QSharedPointer<BaseNodeParameter> input = parameter(i)) {
        input->loadFromStream(in);
    } else if (i == -1) {
        qint32 type = 0;
        bool withState = false;
        in >> type >> withState;
        if (!isUsableOptionType(type))
            return;
        if (m_typesItem)
            m_typesItem->setCurrentType(type);
        changeOptionType(type, valueTypeOfOptionType(type));
        emit nodeWidgetChanged(this, 0);
        // Read only now, since the rebuild above would have thrown the contents away.
        if (withState) {
            m_trueOption->loadFromStream(in);
            m_falseOption->loadFromStream(in);
        }
    }
}

QJsonObject BooleanSelectNodeModel::save() const
{
    QJsonObject entries;
    m_selector->saveToJson(entries);
    // The type sits in the same object as the entries of the three inputs.
    entries.insert(kBooleanSelectType, m_optionType);
    m_trueOption->saveToJson(entries);
    m_falseOption->saveToJson(entries);
    QJsonObject object;
    object.insert(QStringLiteral("name"), name());
    object.insert(nodeforms::kParametersKey, entries);
    return object;
}

// Fails only when the parameters object is missing. Without a usable type the selector is still
// loaded, the options keep their values and the result is true.
bool BooleanSelectNodeModel::load(const QJsonObject& object)
{
    const QJsonValue entriesValue = object.value(nodeforms::kParametersKey);
    if (!entriesValue.isObject())
        return false;
    const QJsonObject entries = entriesValue.toObject();
    m_selector->loadFromJson(entries);
    const QJsonValue typeValue = entries.value(kBooleanSelectType);
    if (typeValue.isDouble() && isUsableOptionType(typeValue.toInt(0))) {
        takeStoredType(typeValue.toInt(0));
        if (m_trueOption->loadFromJson(entries))
            m_falseOption->loadFromJson(entries);
    }
    return true;
}

// The type precedes the options so that readBinary can rebuild them before it loads their values.
void BooleanSelectNodeModel::writeBinary(QByteArray& out)
{
    appendSizedParameterBlock(out, *m_selector);
    binary::appendInt32(out, m_optionType);
    appendSizedParameterBlock(out, *m_trueOption);
    appendSizedParameterBlock(out, *m_falseOption);
}

bool BooleanSelectNodeModel::readBinary(BinaryStreamReader& in, int)
{
    quint32 size = 0;
    // The size has to be read to get past it, but its value is not used here; the parameter reads
    // its own data.
    in.readUInt32(size);
    m_selector->loadFromBinData(in);
    qint32 type = 0;
    in.readInt32(type);
    requireUsableOptionType(type);
    takeStoredType(type);
    in.readUInt32(size);
    m_trueOption->loadFromBinData(in);
    in.readUInt32(size);
    m_falseOption->loadFromBinData(in);
    return true;
}

void BooleanSelectNodeModel::write(QDataStream& out)
{
    // read expects a 32-bit length ahead of each parameter, while the option type stands bare
    // between them.
    writeFramedPart(out, [&](QDataStream& part) { m_selector->saveToStream(part); });
    out << static_cast<qint32>(m_optionType);
    writeFramedPart(out, [&](QDataStream& part) { m_trueOption->saveToStream(part); });
    writeFramedPart(out, [&](QDataStream& part) { m_falseOption->saveToStream(part); });
}

bool BooleanSelectNodeModel::read(QDataStream& in, int)
{
    qint32 length = 0;
    in >> length;
    m_selector->loadFromStream(in);
    qint32 type = 0;
    in >> type;
    // A stream error persists, so this one check covers the length, the selector and the type read
    // above, and keeps a short stream from being reported as an unknown type.
    if (in.status() != QDataStream::Ok)
        return false;
    if (!isUsableOptionType(type)) {
        qWarning("Select By Boolean: unknown option type %d", type);
        return false;
    }
    takeStoredType(type);
    in >> length;
    m_trueOption->loadFromStream(in);
    in >> length;
    m_falseOption->loadFromStream(in);
    return true;
}

std::shared_ptr<BaseNodeDataModel> createSelectByBooleanNode()
{
    return std::make_shared<BooleanSelectNodeModel>(false);
}
