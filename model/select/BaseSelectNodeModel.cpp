/*
 * Runs a select node with an index input, a default option and a list of keyed options, where the
 * default, the options and the result share one type. The options, port names, parameter settings
 * and body rows are kept in step by position: input port 2 and up belongs to the option two places
 * lower. User edits change the node and then emit a before and an after record, which
 * applyPortUndo can replay. A change of type recreates the default and the options, while the
 * readers adjust the list if the type matches and rebuild it otherwise.
 */
#include "model/select/BaseSelectNodeModel.h"

#include "model/nodes/NodeForms.h"
#include "model/parameters/items/ButtonNodeWidgetItem.h"
#include "model/parameters/items/OutLabelNodeWidgetItem.h"
#include "model/select/OptionTypeCheck.h"
#include "model/select/SelectNodeSupport.h"
#include "model/select/rows/InOutLabelNodeWidgetItem.h"
#include "model/select/rows/TypesListNodeWidgetItem.h"

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/types/TypesRegistry.h"

#include <QJsonArray>
#include <QtDebug>

namespace {
const QString kIndexId = QStringLiteral("index");
const QString kDefaultId = QStringLiteral("def_option");
// These three are keys of the saved JSON, shared by save and load. Without a usable type and
// count, load leaves the options as they are.
const QString kIndexes = QStringLiteral("indexes");
const QString kCount = QStringLiteral("count");
const QString kType = QStringLiteral("type");

// The least an option takes in the binary and stream forms: a 32-bit block
// size or frame length, and a key of at least 4 bytes (an int32, or a text's
// 32-bit length).
constexpr qint64 kMinimumOptionSize = 8;

// The leading codes of the undo records.
constexpr qint32 kAddRecord = 0;
// A code names what applying the record does, not what the user did: adding an option stores a
// delete record as its "before" state.
constexpr qint32 kDeleteRecord = 1;
constexpr qint32 kTypeRecord = 2;

// Inputs before the options: the index and the default option.
constexpr int kFirstOption = 2;

// Zero-based: the first option is "option0" although it sits on input port 2.
QString optionId(int k)
{
    return QStringLiteral("option") + QString::number(k);
}

// The writer runs before this returns, so callers may capture their locals by reference.
QByteArray recordOf(const std::function<void(QDataStream&)>& write)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    write(out);
    return record;
}
} // namespace

// The flag is kept because options are created throughout the node's life, and each addition has
// to know whether to build a row. The ports themselves are set up by initialize.
BaseSelectNodeModel::BaseSelectNodeModel(bool withWidgets)
    : BaseNodeDataModel(withWidgets, false)
    , m_withWidgets(withWidgets)
{}

BaseSelectNodeModel::~BaseSelectNodeModel() = default;

// Asked before a type from JSON, a stream or an undo record is applied. The binary reader calls
// requireUsableOptionType instead, so a changed rule has to reach both.
bool BaseSelectNodeModel::acceptsOptionType(int type)
{
    return isUsableOptionType(type);
}

void BaseSelectNodeModel::initialize(bool withWidgets)
{
    // The order fixes the port numbers: index 0, default option 1, first option 2.
    if (!m_indexParameter) {
        createIndexParameter();
        createDefaultOption(withWidgets);
        addInPortName(kIndexId);
        addInPortName(kDefaultId);
    }
    addOption(0);
    addOutput(valueTypeOfOptionType(m_optionType), QStringLiteral("result"), QStringLiteral("Result"));
    invalidateLookup();
}

// Has to run before createDefaultOption, which inserts its row at 1, directly behind this one.
void BaseSelectNodeModel::connectIndexRow(const QSharedPointer<BaseNodeParameter>& index)
{
    m_indexParameter = index;
    if (!m_withWidgets)
        return;
    QSharedPointer<BaseNodeWidgetItem> row = index->bodyItem();
    connect(row.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
            &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
    widgetsList()->appendItem(row);
}

void BaseSelectNodeModel::createDefaultOption(bool withWidgets)
{
    QSharedPointer<BaseNodeParameterSettings> settings =
        makeOptionParameterSettings(1, m_optionType, kDefaultId);
    settings->caption = QStringLiteral("Default:");
    settings->tooltip =
        QStringLiteral("The default option that is returned through the Result output port if the "
                       "Index parameter value does not match the index value of any option.");
    m_defaultOption = createNodeParameter(this, m_optionType, withWidgets, settings);
    if (withWidgets) {
        QSharedPointer<BaseNodeWidgetItem> row = m_defaultOption->bodyItem();
        connect(row.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
                &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
        // Inserted rather than appended, because a change of type runs this again when the option
        // button and type rows already stand at the end of the list.
        widgetsList()->insertItem(1, row);
    }
    addParameter(settings);
}

// Makes the option's parameter, settings, port name and, with widgets, its row. It does not
// invalidate the lookup; that is left to the callers.
void BaseSelectNodeModel::addOption(int position)
{
    const int count = optionCount();
    // With three options, 7 becomes 3 and appends, while -1 becomes 0 and inserts in front.
    position = std::clamp(position, 0, count);
    QSharedPointer<BaseNodeParameterSettings> settings =
        makeOptionParameterSettings(position + kFirstOption, m_optionType, optionId(position));
    settings->removable = true;
    QSharedPointer<BaseNodeParameter> input =
        createNodeParameter(this, m_optionType, m_withWidgets, settings);
    QSharedPointer<BaseOptionInfo> info = createOptionInfo(input);

    if (position == count) {
        m_options.append(info);
        addInPortName(optionId(position));
    } else {
        m_options.insert(position, info);
        // Inserting at 1 among three options turns the former option1 into option2 with index 4,
        // and the former option2 into option3 with index 5. The new option already has its own id
        // and index.
        renumberOptions(position + 1);
        // Names follow position without gaps, so wherever the option went, the list just gains the
        // next name at its end.
        addInPortName(optionId(optionCount() - 1));
    }
    // The settings list mirrors the ports: index, default option, options.
    m_parameterSettingsList.insert(
        std::min<qsizetype>(position + kFirstOption, m_parameterSettingsList.size()), settings);
    m_inputValueTypes.insert(valueTypeOfOptionType(m_optionType));

    if (m_withWidgets) {
        QSharedPointer<QtNodes::AbstractNodeWidgetItem> row = info->widgetItem();
        // A weak reference: the option must not keep itself alive through
        // its own remove button.
        const QWeakPointer<BaseOptionInfo> weak = info;
        connect(info.data(), &BaseOptionInfo::delButtonPressed, this, [this, weak](BaseOptionInfo*) {
            if (const QSharedPointer<BaseOptionInfo> strong = weak.toStrongRef()) {
                onDeleteOption(strong);
                // The request comes from inside the option's own row; the row
                // and the option go once the event loop has them back.
                QMetaObject::invokeMethod(
                    this, [strong]() {}, Qt::QueuedConnection);
            }
        });
        connect(info.data(), &BaseOptionInfo::indexValueChanged, this,
                &BaseSelectNodeModel::onIndexValueChanged);
        connect(info.data(), &BaseOptionInfo::needUpdateNode, this,
                &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
        // Row numbers equal input port numbers, so inserting here keeps the option above the
        // button and type rows.
        widgetsList()->insertItem(position + kFirstOption, row);
    }
}

// Ids and indexes express position, not identity: once option1 of three is removed, the former
// option2 becomes option1 with index 3.
void BaseSelectNodeModel::renumberOptions(int from)
{
    for (int k = from; k < optionCount(); ++k) {
        const QSharedPointer<BaseNodeParameterSettings> settings = m_options.at(k)->parameter()->settings();
        settings->id = optionId(k);
        settings->index = k + kFirstOption;
    }
}

void BaseSelectNodeModel::deleteOption(int position)
{
    // Positions also arrive from undo records, so one outside the list is ignored.
    if (position < 0 || position >= optionCount())
        return;
    if (m_withWidgets)
        widgetsList()->removeItem(position + kFirstOption);
    m_options.removeAt(position);
    renumberOptions(position);
    // Whichever option went, the remaining names are still consecutive, so it is the last one that
    // drops out.
    m_inPortNames.removeLast();
    if (position + kFirstOption < m_parameterSettingsList.size())
        m_parameterSettingsList.removeAt(position + kFirstOption);
    invalidateLookup();
}

// Removes the default option's row and settings along with the options, leaving only the index.
// m_defaultOption still points to the old parameter, so createDefaultOption has to follow before
// the node is used again.
void BaseSelectNodeModel::clearOptions(bool resetNames)
{
    if (m_withWidgets) {
        const auto list = widgetsList();
        // Goes from the back so that the numbers still to come stay valid: with three options,
        // rows 4, 3, 2, 1. Row 0 is the index.
        for (int row = optionCount() + 1; row >= 1; --row)
            list->removeItem(row);
    }
    while (m_parameterSettingsList.size() > 1)
        m_parameterSettingsList.removeLast();
    m_options.clear();
    if (resetNames) {
        m_inPortNames.clear();
        addInPortName(kIndexId);
        addInPortName(kDefaultId);
    }
    invalidateLookup();
}

// Replaces the default and every option by parameters of the new type. The option count and the
// keys survive; links survive only if the value type stays the same, and the options' values are
// not carried over. The type list is not updated here, so callers do that where needed.
void BaseSelectNodeModel::changeOptionType(int newParamType, int newValueType)
{
    // Has to be compared before m_optionType is overwritten below.
    const bool keepLinks = newValueType == valueTypeOfOptionType(m_optionType);
    resetResultOutput(*this, newValueType, m_withWidgets);

    // The keys travel through the options' own stream form, so this class need not know their
    // type.
    QByteArray keys;
    {
        QDataStream out(&keys, QIODevice::WriteOnly);
        for (const auto& info : m_options)
            info->write(out);
    }
    const int count = optionCount();
    QList<InputLink> links;
    // Collected before clearOptions, which drops the options the links are read from.
    if (keepLinks) {
        for (const auto& info : m_options)
            links.append(InputLink::of(*info->parameter()));
    }
    clearOptions(true);
    m_optionType = newParamType;
    // Still the old default here: clearOptions removed its row but not the parameter.
    const InputLink defaultLink =
        keepLinks && m_defaultOption ? InputLink::of(*m_defaultOption) : InputLink();
    createDefaultOption(m_withWidgets);
    defaultLink.restoreOn(*m_defaultOption);

    QDataStream in(keys);
    for (int k = 0; k < count; ++k) {
        // Here k equals the current count, so each option is appended and reads its key in the
        // order the keys were written.
        addOption(k);
        m_options.at(k)->read(in);
    }
    // Without keepLinks the list is empty and nothing is restored.
    for (int k = 0; k < links.size(); ++k)
        links.at(k).restoreOn(*m_options.at(k)->parameter());
    onNodeNeedUpdate();
}

void BaseSelectNodeModel::showOptionType()
{
    // The type list exists only once createEmbeddedWidget has run.
    if (m_typesItem)
        m_typesItem->setCurrentType(m_optionType);
}

unsigned BaseSelectNodeModel::nPorts(QtNodes::PortType portType) const
{
    if (portType == QtNodes::PortType::In)
        return static_cast<unsigned>(optionCount() + kFirstOption);
    if (portType == QtNodes::PortType::Out)
        return static_cast<unsigned>(outputCount());
    return 0;
}

QtNodes::NodeDataType BaseSelectNodeModel::dataType(QtNodes::PortType portType,
                                                    QtNodes::PortIndex index) const
{
    if (portType == QtNodes::PortType::In && index == 0 && m_indexParameter)
        return m_indexParameter->dataType();
    // The default, the options and the result share one type, so output 0 answers for every port
    // but the index. The port number is not checked.
    return outputCount() > 0 ? outPortDataType(0) : QtNodes::NodeDataType();
}

int BaseSelectNodeModel::portValueType(QtNodes::PortType type, int index) const
{
    if (type == QtNodes::PortType::In) {
        if (index == 0)
            return m_indexParameter ? valueTypeOfOptionType(m_indexParameter->settings()->type())
                                    : kNoPortValueType;
        // Port 1 is the default option; with three options the last valid input is 4.
        if (index >= 1 && index <= optionCount() + 1)
            return valueTypeOfOptionType(m_optionType);
    } else if (type == QtNodes::PortType::Out && index == 0) {
        return valueTypeOfOptionType(m_optionType);
    }
    return kNoPortValueType;
}

// Any other value type counts as available because the node can change its option type to suit;
// the change itself waits for firstPortOfValueType.
bool BaseSelectNodeModel::hasPortOfValueType(QtNodes::PortType, int valueType) const
{
    return valueType != toInt(NodePortType::Sequence);
}

int BaseSelectNodeModel::firstPortOfValueType(QtNodes::PortType type, int valueType) const
{
    // The index takes precedence: a connection of its value type lands on port 0 and leaves the
    // node unchanged.
    const bool input = type == QtNodes::PortType::In;
    if (input && m_indexParameter && valueType == portValueType(QtNodes::PortType::In, 0))
        return 0;
    // The lookup adapts the new node to a dragged connection, so it changes
    // the node although the base declares it const.
    auto* self = const_cast<BaseSelectNodeModel*>(this);
    return optionPortForValueType(input, valueType, valueTypeOfOptionType(m_optionType),
                                  [self, valueType](int newType) {
                                      // Both calls are needed, since changeOptionType leaves the
                                      // type list showing the old choice.
                                      self->changeOptionType(newType, valueType);
                                      self->showOptionType();
                                  });
}

// Maps an input port to its parameter. QList::value yields a null pointer outside the list, so a
// port such as -1 or one past the last option gives null, which callers have to check.
QSharedPointer<BaseNodeParameter> BaseSelectNodeModel::parameter(int i) const
{
    if (i == 0)
        return m_indexParameter;
    if (i == 1)
        return m_defaultOption;
    if (const QSharedPointer<BaseOptionInfo> info = m_options.value(i - kFirstOption))
        return info->parameter();
    return {};
}

// Returns a reference, so the text must live in the node: either in the settings of a held
// parameter or, for an unknown port, in m_emptyName.
const QString& BaseSelectNodeModel::inPortName(int i) const
{
    const QSharedPointer<BaseNodeParameter> input = parameter(i);
    return input ? input->settings()->id : m_emptyName;
}

// Appends the rows that follow the inputs. Needs the index row in the list and the result output
// in place, since the last row is made from outputSettings(0).
void BaseSelectNodeModel::createEmbeddedWidget()
{
    const auto list = widgetsList();
    m_addButton = QSharedPointer<ButtonNodeWidgetItem>::create(
        QStringLiteral("Add option"), QStringLiteral("Add a new option."), bodyRowHeight());
    connect(m_addButton.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
            &QtNodes::NodeDelegateModel::onNodeNeedUpdate);
    connect(m_addButton.data(), &ButtonNodeWidgetItem::buttonClicked, this,
            [this](ButtonNodeWidgetItem*) { onAddOption(); });
    list->appendItem(m_addButton);
    const SelectTypeRows rows = appendSelectTypeRows(*this, m_optionType);
    m_typeLabel = rows.label;
    m_typesItem = rows.types;
    connect(m_typesItem.data(), &TypesListNodeWidgetItem::userTypeChanged, this,
            &BaseSelectNodeModel::onUserTypeChanged);
    list->appendOutputItem(
        QSharedPointer<OutLabelNodeWidgetItem>::create(bodyRowHeight(), outputSettings(0)));
}

void BaseSelectNodeModel::inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source,
                                         int sourcePort)
{
    // The same range as nPorts reports, so parameter(inPort) has something to return; other ports
    // are ignored.
    if (inPort >= 0 && inPort <= optionCount() + 1)
        parameter(inPort)->setInputSource(std::move(source), sourcePort);
}

void BaseSelectNodeModel::inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (inPort >= 0 && inPort <= optionCount() + 1)
        parameter(inPort)->setInputSource(nullptr, -1);
}

void BaseSelectNodeModel::onIndexValueChanged(BaseOptionInfo* opInfo)
{
    // The position is searched for at the time of the signal because insertions and removals may
    // have moved the option since it was connected.
    for (int k = 0; k < optionCount(); ++k) {
        if (m_options.at(k).data() == opInfo) {
            // Dropped before the signal, so a listener that evaluates the node at once already
            // sees the new key.
            invalidateLookup();
            emit propertyChanged(this, optionIndexProperty(k));
            return;
        }
    }
}

void BaseSelectNodeModel::onNodePropertyChanged(int32_t propIndex)
{
    emit propertyChanged(this, propIndex);
}

// Takes one of two paths. If the value type stays the same, the links can remain and the change is
// reported as a property; otherwise it is reported as a change of ports with full records.
void BaseSelectNodeModel::onUserTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                                            NodeParameterType, NodePortType oldPortType)
{
    const int newType = toInt(newParamType);
    if (newPortType == oldPortType) {
        m_previousOptionType = m_optionType;
        m_optionType = newType;
        // Emitted while the old options still exist: a listener asking saveParameterUndoState for
        // the type gets m_previousOptionType with the old values, and saveParameter already gives
        // the new type.
        emit propertyChanged(this, kOptionTypeProperty);
        changeOptionType(newType, toInt(newPortType));
        emit nodeWidgetChanged(this, 0);
        return;
    }
    // Taken before the change, as it needs the old values and keys; the after record needs only
    // the type.
    const QByteArray before = typeRecord(true);
    changeOptionType(newType, toInt(newPortType));
    emit nodeWidgetChanged(this, 0);
    const QByteArray after = typeRecord(false);
    QList<QtNodes::PortIndex> inPorts;
    // The index on port 0 keeps its type. With two options, inputs 1, 2 and 3 and output 0 are
    // reported.
    for (int port = 1; port <= optionCount() + 1; ++port)
        inPorts.append(port);
    emit nodePortsChanged(this, before, after, PortChangeType::PortTypeChanged, inPorts, {0});
}

// Writes what applyPortUndo reads, in the same order: each option's value and then its key, with
// the default last. The property form in saveParameterUndoState puts the default first, so the two
// are not interchangeable.
QByteArray BaseSelectNodeModel::typeRecord(bool withState) const
{
    return recordOf([&](QDataStream& out) {
        out << kTypeRecord << static_cast<qint32>(m_optionType) << withState;
        if (!withState)
            return;
        out << static_cast<qint32>(optionCount());
        for (const auto& info : m_options) {
            info->parameter()->saveToStream(out);
            info->write(out);
        }
        m_defaultOption->saveToStream(out);
    });
}

void BaseSelectNodeModel::onAddOption(bool)
{
    onAddOption();
}

void BaseSelectNodeModel::onAddOption()
{
    // The old count is the new option's position, used for both records.
    const qint32 position = optionCount();
    addOption(position);
    invalidateLookup();
    emit nodeWidgetChanged(this, 0);
    const QByteArray before = recordOf([&](QDataStream& out) { out << kDeleteRecord << position; });
    // The false flag means no state follows, so redoing the addition creates a fresh option.
    const QByteArray after = recordOf([&](QDataStream& out) { out << kAddRecord << position << false; });
    emit nodePortsChanged(this, before, after, PortChangeType::PortsAdded, {}, {});
}

void BaseSelectNodeModel::onDeleteOption(QSharedPointer<BaseOptionInfo> opInfo)
{
    const qint32 position = static_cast<qint32>(m_options.indexOf(opInfo));
    // The last option cannot be deleted by the user, and an option no longer in the list gives
    // position -1 and is ignored.
    if (optionCount() <= 1 || position < 0)
        return;
    // Recorded before the removal, with value and key, so that undo can put the option back at its
    // place as it was.
    const QByteArray before = recordOf([&](QDataStream& out) {
        out << kAddRecord << position << true;
        opInfo->parameter()->saveToStream(out);
        opInfo->write(out);
    });
    deleteOption(position);
    emit nodeWidgetChanged(this, 0);
    const QByteArray after = recordOf([&](QDataStream& out) { out << kDeleteRecord << position; });
    emit nodePortsChanged(this, before, after, PortChangeType::PortsRemoved,
                          {static_cast<QtNodes::PortIndex>(position + kFirstOption)}, {});
}

// Replays one record, for undo as well as redo. It emits nodeWidgetChanged but not
// nodePortsChanged, which is how the user's own edits hand out their records.
void BaseSelectNodeModel::applyPortUndo(const QByteArray& data)
{
    QDataStream in(data);
    qint32 op = -1;
    in >> op;
    if (op == kAddRecord) {
        qint32 position = 0;
        bool hasState = false;
        in >> position >> hasState;
        addOption(position);
        invalidateLookup();
        // addOption clamps, so a position beyond the list is not where the option went. With two
        // options and position 9, it is appended at 2 and the stored state is not applied.
        if (hasState && position >= 0 && position < optionCount()) {
            m_options.at(position)->parameter()->loadFromStream(in);
            m_options.at(position)->read(in);
        }
        emit nodeWidgetChanged(this, 0);
    } else if (op == kDeleteRecord) {
        qint32 position = -1;
        in >> position;
        deleteOption(position);
        emit nodeWidgetChanged(this, 0);
    } else if (op == kTypeRecord) {
        qint32 type = 0;
        bool hasState = false;
        in >> type >> hasState;
        if (!acceptsOptionType(type))
            return;
        changeOptionType(type, valueTypeOfOptionType(type));
        if (hasState) {
            qint32 count = 0;
            in >> count;
            // changeOptionType keeps the number of options, so a different count means the state
            // belongs to another layout; it is then left unread, default included.
            if (count == optionCount()) {
                for (const auto& info : m_options) {
                    info->parameter()->loadFromStream(in);
                    info->read(in);
                }
                m_defaultOption->loadFromStream(in);
            }
        }
        invalidateLookup();
        showOptionType();
        emit nodeWidgetChanged(this, 0);
    }
}

// Holds only the options' values, with no count, keys or default, so restoreUndoState relies on
// the same options in the same order.
void BaseSelectNodeModel::saveUndoState(QDataStream& out)
{
    for (const auto& info : m_options)
        info->parameter()->saveToStream(out);
}

void BaseSelectNodeModel::restoreUndoState(QDataStream& in)
{
    for (const auto& info : m_options)
        info->parameter()->loadFromStream(in);
}

// The number i selects the property: 0 and up is an input port, -1 the option type, and lower
// values are option keys, where -2 means option 0 and -5 means option 3. saveParameter and
// restoreParameter use the same scheme.
void BaseSelectNodeModel::saveParameterUndoState(QDataStream& out, int i)
{
    if (i >= 0) {
        if (const QSharedPointer<BaseNodeParameter> input = parameter(i))
            input->savePreviousState(out);
    } else if (i == -1) {
        // The true flag tells restoreParameter that count, default and option values follow;
        // saveParameter writes false and the type alone.
        out << static_cast<qint32>(m_previousOptionType) << true << static_cast<qint32>(optionCount());
        m_defaultOption->saveToStream(out);
        for (const auto& info : m_options)
            info->parameter()->saveToStream(out);
    } else if (const QSharedPointer<BaseOptionInfo> info = option(-i - 2)) {
        info->writePreviousIndex(out);
    }
}

void BaseSelectNodeModel::saveParameter(QDataStream& out, int i)
{
    if (i >= 0) {
        if (const QSharedPointer<BaseNodeParameter> input = parameter(i))
            input->saveToStream(out);
    } else if (i == -1) {
        out << static_cast<qint32>(m_optionType) << false;
    } else if (const QSharedPointer<BaseOptionInfo> info = option(-i - 2)) {
        info->write(out);
    }
}

void BaseSelectNodeModel::restoreParameter(QDataStream& in, int i)
{
    if (i >= 0) {
        if (const QSharedPointer<BaseNodeParameter> input = parameter(i))
            input->loadFromStream(in);
    } else if (i == -1) {
        qint32 type = 0;
        bool withState = false;
        in >> type >> withState;
        if (!acceptsOptionType(type))
            return;
        if (m_typesItem)
            m_typesItem->setCurrentType(type);
        // Creates new parameters, so the stored values can be loaded only after this.
        changeOptionType(type, valueTypeOfOptionType(type));
        emit nodeWidgetChanged(this, 0);
        if (withState) {
            qint32 count = 0;
            in >> count;
            m_defaultOption->loadFromStream(in);
            // Stops at the shorter of the two counts, so neither the stored values nor the options
            // are overrun.
            for (int k = 0; k < std::min<int>(count, optionCount()); ++k)
                m_options.at(k)->parameter()->loadFromStream(in);
        }
    } else if (const QSharedPointer<BaseOptionInfo> info = option(-i - 2)) {
        info->read(in);
        invalidateLookup();
        onNodeNeedUpdate();
    }
}

QJsonObject BaseSelectNodeModel::save() const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), name());
    QJsonObject entries;
    m_indexParameter->saveToJson(entries);
    m_defaultOption->saveToJson(entries);
    QJsonArray indexes;
    for (const auto& info : m_options) {
        info->parameter()->saveToJson(entries);
        // Keys go into an array of their own in option order; load matches them by position.
        info->saveJson(indexes);
    }
    entries.insert(kCount, optionCount());
    entries.insert(kType, m_optionType);
    object.insert(nodeforms::kParametersKey, entries);
    object.insert(kIndexes, indexes);
    return object;
}

// Fits the list to a stored count while keeping the type. Options that remain keep their
// parameters, unlike in rebuildOptions.
void BaseSelectNodeModel::adjustOptionCount(int count)
{
    if (count < optionCount()) {
        if (m_withWidgets) {
            // Going from five options to three removes rows 6 and 5, the last two options.
            for (int row = optionCount() + 1; row >= count + kFirstOption; --row)
                widgetsList()->removeItem(row);
        }
        while (optionCount() > count) {
            m_options.removeLast();
            // The count has already dropped, so this is the removed option's place: from five
            // options to four, entry 6 goes.
            if (m_parameterSettingsList.size() > optionCount() + kFirstOption)
                m_parameterSettingsList.removeAt(optionCount() + kFirstOption);
        }
        invalidateLookup();
        m_inPortNames.clear();
        addInPortName(kIndexId);
        addInPortName(kDefaultId);
        for (const auto& info : m_options)
            addInPortName(info->parameter()->settings()->id);
    } else if (count > optionCount()) {
        invalidateLookup();
        while (optionCount() < count)
            addOption(optionCount());
    }
}

// Starts the options afresh for a reader that supplies values and keys itself, so unlike
// changeOptionType it carries over neither keys nor links.
void BaseSelectNodeModel::rebuildOptions(int type, int count)
{
    // Set first, because createDefaultOption and addOption both take their type from it.
    m_optionType = type;
    resetResultOutput(*this, valueTypeOfOptionType(type), m_withWidgets);
    clearOptions(true);
    createDefaultOption(m_withWidgets);
    for (int k = 0; k < count; ++k)
        addOption(k);
    showOptionType();
}

bool BaseSelectNodeModel::load(const QJsonObject& object)
{
    if (m_options.isEmpty())
        return true;
    const QJsonValue entriesValue = object.value(nodeforms::kParametersKey);
    if (!entriesValue.isObject())
        return false;
    const QJsonObject entries = entriesValue.toObject();
    m_indexParameter->loadFromJson(entries);
    const QJsonValue typeValue = entries.value(kType);
    const QJsonValue countValue = entries.value(kCount);
    // If type or count is unusable, the options and the default stay as they are, yet the load
    // still succeeds with the index value read above.
    if (typeValue.isDouble() && countValue.isDouble() && acceptsOptionType(typeValue.toInt(0))) {
        // At least one option, at most what the binary form can count.
        const int count = std::max(1, boundedStoredCount(countValue.toInt(0)));
        const int type = typeValue.toInt(0);
        if (type == m_optionType)
            adjustOptionCount(count);
        else
            rebuildOptions(type, count);
        for (const auto& info : m_options)
            info->parameter()->loadFromJson(entries);
        const QJsonValue indexes = object.value(kIndexes);
        // All or nothing: an array with fewer entries than options leaves every key unchanged.
        if (indexes.isArray() && indexes.toArray().size() >= optionCount()) {
            const QJsonArray keys = indexes.toArray();
            for (int k = 0; k < optionCount(); ++k)
                m_options.at(k)->loadJson(keys, k);
            invalidateLookup();
        }
        // Loaded after the list is settled, since rebuildOptions replaces the default parameter.
        m_defaultOption->loadFromJson(entries);
    }
    onNodeNeedUpdate();
    return true;
}

// Order: type, count, index, default, the option values, and then all keys together. The stream
// form differs, with each key beside its value and the default last.
void BaseSelectNodeModel::writeBinary(QByteArray& out)
{
    binary::appendInt32(out, m_optionType);
    // Sixteen bits hold at most 65535 options.
    binary::appendUInt16(out, static_cast<quint16>(optionCount()));
    appendSizedParameterBlock(out, *m_indexParameter);
    appendSizedParameterBlock(out, *m_defaultOption);
    for (const auto& info : m_options)
        appendSizedParameterBlock(out, *info->parameter());
    for (const auto& info : m_options)
        info->writeBinary(out);
}

bool BaseSelectNodeModel::readBinary(BinaryStreamReader& in, int)
{
    qint32 type = 0;
    quint16 count = 0;
    quint32 size = 0;
    in.readInt32(type);
    // Checked before anything is built: the options need settings of a
    // parameter type the registry can make.
    requireUsableOptionType(type);
    in.readUInt16(count).readUInt32(size);
    // Each option: its block's byte count, then its key.
    requireRoomForRecords(in, count, kMinimumOptionSize);
    // The size just read is not used; reading it moves the stream past the prefix to the
    // parameter's data.
    m_indexParameter->loadFromBinData(in);
    if (type == m_optionType)
        adjustOptionCount(count);
    else
        rebuildOptions(type, count);
    in.readUInt32(size);
    m_defaultOption->loadFromBinData(in);
    for (const auto& info : m_options) {
        in.readUInt32(size);
        info->parameter()->loadFromBinData(in);
    }
    // A second pass, because writeBinary puts the keys behind all the value blocks.
    for (const auto& info : m_options)
        info->readBinary(in);
    invalidateLookup();
    onNodeNeedUpdate();
    return true;
}

void BaseSelectNodeModel::write(QDataStream& out)
{
    writeFramedPart(out, [&](QDataStream& part) { m_indexParameter->saveToStream(part); });
    out << static_cast<qint32>(m_optionType) << static_cast<qint16>(optionCount());
    for (const auto& info : m_options) {
        // An option's frame covers both its value and its key.
        writeFramedPart(out, [&](QDataStream& part) {
            info->parameter()->saveToStream(part);
            info->write(part);
        });
    }
    writeFramedPart(out, [&](QDataStream& part) { m_defaultOption->saveToStream(part); });
}

bool BaseSelectNodeModel::read(QDataStream& in, int)
{
    qint32 length = 0;
    in >> length;
    m_indexParameter->loadFromStream(in);
    qint32 type = 0;
    qint16 storedCount = 0;
    in >> type >> storedCount;
    // Checked before type and count are used, since a failed read leaves no meaningful values in
    // them.
    if (in.status() != QDataStream::Ok)
        return false;
    if (!acceptsOptionType(type)) {
        // Clipboard data or an old file from elsewhere: refuse it rather than
        // build options without settings.
        qWarning("Select node: unknown option type %d", type);
        return false;
    }
    // Undoes the signed cast in write: 40000 options are stored as -25536 and come back as 40000.
    const int count = static_cast<quint16>(storedCount);
    // Each option: its frame's length, then its key.
    if (!streamHasRoomForRecords(in, count, kMinimumOptionSize))
        return false;
    if (type == m_optionType)
        adjustOptionCount(count);
    else
        rebuildOptions(type, count);
    for (const auto& info : m_options) {
        in >> length;
        info->parameter()->loadFromStream(in);
        info->read(in);
    }
    invalidateLookup();
    in >> length;
    // Last in this form, and so after any rebuild that would have replaced the parameter.
    m_defaultOption->loadFromStream(in);
    onNodeNeedUpdate();
    return true;
}
