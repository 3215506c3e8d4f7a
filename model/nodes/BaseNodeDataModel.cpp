/*
 * Holds a node's definitions (input and output settings, port names and the value types they
 * carry), hands them on to clones and runs the node. A prototype is filled through addParameter
 * and addOutput; copyFrom then shares these definitions with a new node and calls createParameters
 * for the live inputs. A run goes through run to execute and is answered by the nodeExecuted
 * signal. Catalogue callbacks use readInput and setOutput, whose indexes leave out checkStatus and
 * a leading Sequence output. Many small virtuals are neutral defaults for node kinds to override.
 */
#include "model/nodes/BaseNodeDataModel.h"

#include <QMetaType>
#include <stdexcept>
#include <utility>

#include "base/catalogue/ParameterDeclaration.h"
#include "base/catalogue/PullDepth.h"
#include "canvas/NodeStyle.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "catalogue/values/services/TextUnits.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/WidgetWithResizeSignal.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/ListNodeParameter.h"
#include "model/parameters/MethodConnection.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/parameters/items/OutLabelNodeWidgetItem.h"
#include "model/types/BaseOutPortSettings.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/TypesRegistry.h"
#include "model/types/ValueForms.h"

namespace {
const QString kCheckStatusPortName = QStringLiteral("checkStatus");
constexpr int kIntegerValueType = 1;

// Queued nodeExecuted and nodePortsChanged connections carry these by value.
const int kRegisteredTypes = [] {
    qRegisterMetaType<OSErr>("OSErr");
    qRegisterMetaType<PortChangeType>("PortChangeType");
    return 0;
}();

// Reads one parameter into a neutral value of the same alternative through
// the parameter's native value type.
struct ReadNative
{
    BaseNodeParameter& parameter;

    bool operator()(std::monostate&) const { return false; }
    template<class T> bool operator()(T& value) const
    {
        // The current value serves as the start value, and the result is written back only after
        // getValue succeeds, so a failed read leaves the caller's value as it was.
        T native = value;
        if (!parameter.getValue(native)) {
            return false;
        }
        value = std::move(native);
        return true;
    }
    // Every UTF-16 unit crosses, a lone surrogate included (the string and
    // character nodes count and test units).
    bool operator()(std::string& value) const
    {
        QString native = QString::fromStdU16String(utf16Units(value));
        if (!parameter.getValue(native)) {
            return false;
        }
        value = utf8FromUnits(native.toStdU16String());
        return true;
    }
    bool operator()(Color& value) const
    {
        QColor native = toQColor(value);
        if (!parameter.getValue(native)) {
            return false;
        }
        value = toColor(native);
        return true;
    }
};
} // namespace

BaseNodeDataModel::BaseNodeDataModel(bool applyStyle, bool hasCheckStatus)
    : m_hasCheckStatus(hasCheckStatus)
{
    // Refers to the constant whose initializer registers the types; the registration itself runs
    // once, not for each node.
    Q_UNUSED(kRegisteredTypes);
    if (applyStyle) {
        widgetsList()->setBackgroundColor(QtNodes::StyleSet::nodeStyle().NormalNodeBackgroundColor);
    }
    if (hasCheckStatus) {
        // The name takes index 0 before any input name is appended, so on a checkable node
        // parameter i has port name i + 1.
        m_inPortNames.prepend(kCheckStatusPortName);
    }
}

BaseNodeDataModel::~BaseNodeDataModel()
{
    // The QPointer is null when the canvas has already deleted the widget, and deleting null does
    // nothing.
    delete m_embeddedWidgetPtr.data();
}

QWidget* BaseNodeDataModel::embeddedWidget()
{
    return m_embeddedWidgetPtr;
}

int BaseNodeDataModel::valueTypeOfParameterType(int parameterType)
{
    return TypesRegistry::instance()->portTypeOfParameterType(parameterType);
}

void BaseNodeDataModel::addParameter(QSharedPointer<BaseNodeParameterSettings> settings)
{
    // The type set is kept in step with the list, so that hasPortOfValueType can answer without
    // walking the settings. The settings must not be null.
    m_inputValueTypes.insert(valueTypeOfParameterType(settings->type()));
    m_parameterSettingsList.append(settings);
}

void BaseNodeDataModel::addParameter(const ParameterDeclaration& declaration)
{
    QSharedPointer<BaseNodeParameterSettings> settings = settingsFromDeclaration(declaration);
    // Checked before anything is added, so a throw leaves the node's definitions unchanged.
    if (!settings) {
        throw std::logic_error("no settings class for parameter \"" + declaration.key + "\"");
    }
    addParameter(settings);
}

int BaseNodeDataModel::parameterCount() const
{
    return static_cast<int>(m_parameterSettingsList.size());
}

QSharedPointer<BaseNodeParameterSettings> BaseNodeDataModel::parameterSettings(int i) const
{
    return m_parameterSettingsList.at(i);
}

// The settings objects are shared by pointer, not duplicated. The own list is emptied before other
// is read, so other must be a different node.
void BaseNodeDataModel::copyParameterSettingsFrom(BaseNodeDataModel& other)
{
    m_parameterSettingsList.clear();
    m_parameterSettingsList.reserve(other.parameterCount());
    for (int i = 0; i < other.parameterCount(); ++i) {
        m_parameterSettingsList.append(other.parameterSettings(i));
    }
    rebuildInputValueTypes();
}

// Each node keeps its own sets, made from the definitions it holds: a clone
// answers the value-type lookups as its prototype does, and a node that
// changes its outputs (clearOutputs) leaves its prototype's set alone.
void BaseNodeDataModel::rebuildInputValueTypes()
{
    m_inputValueTypes.clear();
    for (const auto& definition : std::as_const(m_parameterSettingsList)) {
        m_inputValueTypes.insert(valueTypeOfParameterType(definition->type()));
    }
}

void BaseNodeDataModel::rebuildOutputValueTypes()
{
    m_outputValueTypes.clear();
    // Read through a const list: the list may be shared with the prototype's
    // (copyOutputsFrom), and a non-const walk would copy it.
    for (const auto& output : std::as_const(m_outputs)) {
        m_outputValueTypes.insert(output->typeId());
    }
}

// Undoes the shift that checkStatus causes. On a checkable node with two parameters, input port 0
// is Integer, port 2 gives the type of parameter 1, and port 3 becomes index 2, which is out of
// range and gives kNoPortValueType.
int BaseNodeDataModel::portValueType(QtNodes::PortType type, int index) const
{
    if (type == QtNodes::PortType::In) {
        if (m_hasCheckStatus) {
            if (index == 0) {
                return kIntegerValueType;
            }
            --index;
        }
        if (index >= 0 && index < parameterCount()) {
            return valueTypeOfParameterType(parameterSettings(index)->type());
        }
        return kNoPortValueType;
    }
    if (type == QtNodes::PortType::Out) {
        if (index >= 0 && index < outputCount()) {
            return outputSettings(index)->typeId();
        }
    }
    return kNoPortValueType;
}

bool BaseNodeDataModel::hasPortOfValueType(QtNodes::PortType type, int valueType) const
{
    if (type == QtNodes::PortType::In) {
        if (valueType == kIntegerValueType && m_hasCheckStatus) {
            return true;
        }
        return m_inputValueTypes.contains(valueType);
    }
    if (type == QtNodes::PortType::Out) {
        return m_outputValueTypes.contains(valueType);
    }
    return false;
}

// Parameters win over checkStatus, although checkStatus has the lower port number. On a checkable
// node whose parameter 1 is the first Integer, the answer for Integer is port 2; port 0 is given
// only when no parameter matches. The result is -1 when nothing fits.
int BaseNodeDataModel::firstPortOfValueType(QtNodes::PortType type, int valueType) const
{
    if (type == QtNodes::PortType::In) {
        for (int i = 0; i < parameterCount(); ++i) {
            if (valueTypeOfParameterType(parameterSettings(i)->type()) == valueType) {
                return m_hasCheckStatus ? i + 1 : i;
            }
        }
        if (valueType == kIntegerValueType && m_hasCheckStatus) {
            return 0;
        }
        return -1;
    }
    if (type == QtNodes::PortType::Out) {
        for (int i = 0; i < outputCount(); ++i) {
            if (outputSettings(i)->typeId() == valueType) {
                return i;
            }
        }
    }
    return -1;
}

// Type, settings and name are added together, so index i means the same output in outputSettings
// and outPortName. The shared pointer takes over the raw settings object the registry returns.
void BaseNodeDataModel::addOutput(int valueType, const QString& name, const QString& caption)
{
    m_outputValueTypes.insert(valueType);
    m_outputs.append(QSharedPointer<BaseOutPortSettings>(
        TypesRegistry::instance()->createOutPortSettings(valueType, name, caption)));
    m_outPortNames.append(name);
}

int BaseNodeDataModel::outputCount() const
{
    return static_cast<int>(m_outputs.size());
}

QSharedPointer<BaseOutPortSettings> BaseNodeDataModel::outputSettings(int i) const
{
    return m_outputs.at(i);
}

void BaseNodeDataModel::copyOutputsFrom(BaseNodeDataModel& other, bool withWidgets)
{
    // The same settings under the same names: the lists are shared with
    // other's until either changes (outputCount and outputSettings answer
    // from them in every node kind), so a clone copies none.
    m_outputs = other.m_outputs;
    m_outPortNames = other.m_outPortNames;
    if (withWidgets) {
        for (const QSharedPointer<BaseOutPortSettings>& settings : std::as_const(m_outputs)) {
            appendOutputLabel(settings);
        }
    }
    rebuildOutputValueTypes();
}

int BaseNodeDataModel::bodyRowHeight()
{
    return QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight;
}

void BaseNodeDataModel::appendOutputLabel(const QSharedPointer<BaseOutPortSettings>& settings)
{
    // The label and its share count in one allocation: every node has one.
    widgetsList()->appendOutputItem(QSharedPointer<OutLabelNodeWidgetItem>::create(bodyRowHeight(), settings));
}

void BaseNodeDataModel::createEmbeddedWidgetIf(bool create)
{
    if (create) {
        createEmbeddedWidget();
    }
}

void BaseNodeDataModel::createParameters(bool) {}

// The steps depend on their order. The definitions are in place before createParameters, so an
// override can build live inputs from them. The kept port names are taken up before the inputs are
// made and compared afterwards. The embedded widget comes last, and its tooltip needs the help
// function shared in the first step.
void BaseNodeDataModel::copyFrom(BaseNodeDataModel& other, bool withWidgets)
{
    shareHelpFunctionOf(other);
    copyParameterSettingsFrom(other);
    copyOutputsFrom(other, withWidgets);
    startInPortNamesOf(other);
    createParameters(withWidgets);
    shareInPortNamesOf(other);
    createEmbeddedWidgetIf(withWidgets);
}

void BaseNodeDataModel::keepNewNodesInPortNames()
{
    // A second call keeps the existing holder, which nodes made earlier may already point to.
    if (!m_newNodesInPortNames)
        m_newNodesInPortNames = std::make_shared<KeptPortNames>();
}

void BaseNodeDataModel::startInPortNamesOf(const BaseNodeDataModel& other)
{
    if (!other.m_newNodesInPortNames)
        return;
    // The holder belongs to all nodes of the type, and another thread may be in shareInPortNamesOf
    // with the same table.
    const std::lock_guard<std::mutex> lock(other.m_newNodesInPortNames->mutex);
    m_inPortNames.startFrom(other.m_newNodesInPortNames->names);
}

void BaseNodeDataModel::shareInPortNamesOf(const BaseNodeDataModel& other)
{
    // The new node takes the holder itself, so a clone made from this clone uses the same kept
    // names. With no holder the node simply keeps its own list.
    m_newNodesInPortNames = other.m_newNodesInPortNames;
    if (!m_newNodesInPortNames)
        return;
    const std::lock_guard<std::mutex> lock(m_newNodesInPortNames->mutex);
    m_inPortNames.shareWith(m_newNodesInPortNames->names);
}

const QString& BaseNodeDataModel::inPortName(int i) const
{
    return m_inPortNames.at(i);
}

int BaseNodeDataModel::inPortIndex(const QString& name) const
{
    return m_inPortNames.indexOf(name);
}

const QString& BaseNodeDataModel::outPortName(int i) const
{
    return m_outPortNames.at(i);
}

int BaseNodeDataModel::outPortIndex(const QString& name) const
{
    return m_outPortNames.indexOf(name);
}

void BaseNodeDataModel::setRunContext(std::shared_ptr<bool>) {}

void BaseNodeDataModel::finishRun()
{
    releaseRunContext();
}

bool BaseNodeDataModel::isLibraryNode() const
{
    return false;
}

QString BaseNodeDataModel::libraryNodeId() const
{
    return QString();
}

bool BaseNodeDataModel::flag() const
{
    return true;
}

void BaseNodeDataModel::resetLoopState() {}

void BaseNodeDataModel::releaseRunContext() {}

int BaseNodeDataModel::outPortCount() const
{
    return outputCount();
}

QtNodes::NodeDataType BaseNodeDataModel::outPortDataType(int i) const
{
    return m_outputs.at(i)->dataType();
}

QString BaseNodeDataModel::outPortCaption(int i) const
{
    return m_outputs.at(i)->caption();
}

QString BaseNodeDataModel::outPortSettingsName(int i) const
{
    return m_outputs.at(i)->name();
}

void BaseNodeDataModel::createEmbeddedWidget()
{
    // Rebuilding replaces the widget; the old one may still be inside an
    // event of its own.
    if (m_embeddedWidgetPtr) {
        m_embeddedWidgetPtr->deleteLater();
    }
    m_embeddedWidgetPtr = new WidgetWithResizeSignal();
    // The widget owns the layout, so m_embeddedLayout is valid only as long as the widget lives.
    m_embeddedLayout = new QHBoxLayout(m_embeddedWidgetPtr);
    m_embeddedLayout->setContentsMargins(2, 2, 2, 2);
    m_embeddedLayout->setSpacing(5);
    m_embeddedWidgetPtr->setMinimumHeight(22);
    m_embeddedWidgetPtr->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // The text is taken at this moment; a help function set later does not change the tooltip of a
    // widget already built.
    m_embeddedWidgetPtr->setToolTip(helpText());
}

void BaseNodeDataModel::saveParameterUndoState(QDataStream& out, int i)
{
    // A negative index never reaches parameter(), and a missing parameter writes nothing.
    // restoreParameter likewise reads nothing then, so writer and reader stay in step as long as
    // the parameter is present, or absent, both times.
    if (const QSharedPointer<BaseNodeParameter> input = i >= 0 ? parameter(i) : nullptr) {
        input->savePreviousState(out);
    }
}

void BaseNodeDataModel::saveParameter(QDataStream& out, int i)
{
    if (const QSharedPointer<BaseNodeParameter> input = i >= 0 ? parameter(i) : nullptr) {
        input->saveToStream(out);
    }
}

void BaseNodeDataModel::restoreParameter(QDataStream& in, int i)
{
    if (const QSharedPointer<BaseNodeParameter> input = i >= 0 ? parameter(i) : nullptr) {
        input->loadFromStream(in);
    }
}

bool BaseNodeDataModel::writeRecord(JsonTextWriter&, std::initializer_list<QLatin1StringView>,
                                    const std::function<void(std::size_t)>&) const
{
    return false;
}

std::optional<bool> BaseNodeDataModel::loadParsedRecord(const rapidjson::Value&)
{
    return std::nullopt;
}

bool BaseNodeDataModel::isLoop() const
{
    return false;
}

bool BaseNodeDataModel::isCompleted() const
{
    return true;
}

bool BaseNodeDataModel::isSequenceNode() const
{
    return false;
}

int BaseNodeDataModel::sequenceOutputCount() const
{
    return 0;
}

std::weak_ptr<BaseNodeDataModel> BaseNodeDataModel::previousNode() const
{
    return {};
}

std::weak_ptr<BaseNodeDataModel> BaseNodeDataModel::nextNode(int) const
{
    return {};
}

bool BaseNodeDataModel::supportsPortUndo() const
{
    return false;
}

void BaseNodeDataModel::applyPortUndo(const QByteArray&) {}

QString BaseNodeDataModel::helpText() const
{
    return m_helpFunction ? (*m_helpFunction)() : QString();
}

std::weak_ptr<BaseNodeDataModel> BaseNodeDataModel::nextNodeToRun() const
{
    return {};
}

int BaseNodeDataModel::nextNodeInPort() const
{
    return -1;
}

// The default does no work and reports success at once. An override has to report as well, since
// run emits nothing by itself after a normal return.
void BaseNodeDataModel::execute(int entryPort, bool)
{
    this->m_entryPort = entryPort;
    reportExecuted(noErr);
}

void BaseNodeDataModel::noteRefusal(const ValueRefused& refused)
{
    m_refusedBy = std::make_unique<std::string>(refused.source());
}

const std::string& BaseNodeDataModel::refusedBy() const
{
    // Gives the function something to refer to when there was no refusal. A reference to a real
    // refusal text lasts only until the next run or clearRefusal.
    static const std::string none;
    return m_refusedBy ? *m_refusedBy : none;
}

void BaseNodeDataModel::run(int entryPort, bool flag)
{
    // Cleared first, so that refusedBy speaks of this execution and not of an earlier one.
    clearRefusal();
    try {
        // Only ValueRefused is turned into a result here; any other exception passes on to the
        // caller.
        execute(entryPort, flag);
    } catch (const ValueRefused& refused) {
        // execute may have thrown before it noted the entry port, so it is stored here too.
        m_entryPort = entryPort;
        noteRefusal(refused);
        // The loop is reset before the report, because a receiver connected directly to
        // nodeExecuted could enter the node again during the signal.
        if (isLoop()) {
            resetLoopState();
        }
        reportExecuted(refused.error());
    }
}

void BaseNodeDataModel::reportExecuted(OSErr result)
{
    emit nodeExecuted(this, result);
}

void BaseNodeDataModel::inputConnected(int, std::shared_ptr<BaseNodeDataModel>, int) {}

void BaseNodeDataModel::inputDisconnected(int, std::shared_ptr<BaseNodeDataModel>) {}

void BaseNodeDataModel::outputConnected(int, std::shared_ptr<BaseNodeDataModel>, int) {}

void BaseNodeDataModel::outputDisconnected(int, std::shared_ptr<BaseNodeDataModel>) {}

void BaseNodeDataModel::attachContext(BaseSceneContext*)
{
    if (m_embeddedWidgetPtr) {
        // The unique connection keeps a repeated attachContext from announcing each resize twice.
        connect(m_embeddedWidgetPtr.data(), &WidgetWithResizeSignal::widgetResized, this,
                &BaseNodeDataModel::onWidgetResized, Qt::UniqueConnection);
    }
}

void BaseNodeDataModel::detachContext() {}

// Falls back to the node's own check value when nothing is linked, when the source node is gone,
// or when its data is missing or not an Integer.
int BaseNodeDataModel::checkStatusValue() const
{
    if (const std::shared_ptr<BaseNodeDataModel> source = m_checkStatusSource.lock()) {
        // The guard lives to the end of this block and so covers the outData call, which can pull
        // values from further nodes in turn.
        const PullDepthGuard guard([&source] { return "\"" + source->caption().toStdString() + "\""; });
        const auto data = std::dynamic_pointer_cast<IntegerNodeData>(source->outData(m_checkStatusSourcePort));
        if (data) {
            return data->value();
        }
    }
    return checkValue();
}

void BaseNodeDataModel::addInPortName(const QString& name)
{
    m_inPortNames.append(name);
}

// The three lists describe the same outputs and have to be emptied together, or the index and type
// lookups would disagree.
void BaseNodeDataModel::clearOutputs()
{
    m_outputValueTypes.clear();
    m_outputs.clear();
    m_outPortNames.clear();
}

void BaseNodeDataModel::assignHelpTextFunction(HelpFunction& target, const HelpFunction& source)
{
    target = source;
}

void BaseNodeDataModel::setHelpFunction(const HelpFunction& function)
{
    // An empty function is stored as null, which is what helpText tests for. A new holder is made
    // instead of changing the shared one, so clones made earlier keep their text.
    m_helpFunction = function ? std::make_shared<const HelpFunction>(function) : nullptr;
}

const BaseNodeDataModel::HelpFunction& BaseNodeDataModel::helpTextFunction() const
{
    static const HelpFunction none;
    return m_helpFunction ? *m_helpFunction : none;
}

std::string BaseNodeDataModel::identifier() const
{
    return name().toStdString();
}

std::string BaseNodeDataModel::captionText() const
{
    return caption().toStdString();
}

std::string BaseNodeDataModel::nodeLabel() const
{
    const std::string caption = "\"" + captionText() + "\"";
    return nodeId() == QtNodes::InvalidNodeId ? caption : caption + " (node " + std::to_string(nodeId()) + ")";
}

// With a count of 0, the base refuses every index in readInput, isInputChecked and
// readInputItemText; a node kind opens its inputs by overriding this.
int BaseNodeDataModel::inputCount() const
{
    return 0;
}

// The alternative that value holds on entry says which type the caller wants. Nothing is converted
// between types: a string passed for an Integer parameter gives false and stays unchanged, as it
// does for a bad index or a missing parameter.
bool BaseNodeDataModel::readInput(int index, NodeValue& value)
{
    if (index < 0 || index >= inputCount()) {
        return false;
    }
    const QSharedPointer<BaseNodeParameter> input = parameter(index);
    if (!input || !input->settings()) {
        return false;
    }
    if (valueTypeOfParameterType(input->settings()->type()) != static_cast<int>(valueTypeOf(value))) {
        return false;
    }
    return std::visit(ReadNative{*input}, value);
}

bool BaseNodeDataModel::isInputChecked(int index) const
{
    if (index < 0 || index >= inputCount()) {
        return false;
    }
    const QSharedPointer<BaseNodeParameter> input = parameter(index);
    return input && input->useValue;
}

bool BaseNodeDataModel::readInputItemText(int index, std::string& text) const
{
    if (index < 0 || index >= inputCount()) {
        return false;
    }
    // The cast gives null for a missing parameter as well as for one that is not a list, and text
    // is written only on success.
    const auto list = qSharedPointerDynamicCast<ListNodeParameter>(parameter(index));
    QString itemText;
    if (!list || !list->itemText(itemText)) {
        return false;
    }
    text = itemText.toStdString();
    return true;
}

// Only the first output is examined. With the outputs Sequence, Integer, String the result is 1,
// declaredOutputCount gives 2, and setOutput(0, ...) addresses the Integer at output 1.
int BaseNodeDataModel::firstDeclaredOutput() const
{
    const int sequenceType = static_cast<int>(NeutralValueType::Sequence);
    return !m_outputs.isEmpty() && m_outputs.first()->typeId() == sequenceType ? 1 : 0;
}

int BaseNodeDataModel::declaredOutputCount() const
{
    return outputCount() - firstDeclaredOutput();
}

// Accepts a value only if its type is exactly that of the output, so a stored value can be handed
// out later without another check.
bool BaseNodeDataModel::setOutput(int index, const NodeValue& value)
{
    if (index < 0 || index >= declaredOutputCount()) {
        return false;
    }
    if (outputSettings(firstDeclaredOutput() + index)->typeId() != static_cast<int>(valueTypeOf(value))) {
        return false;
    }
    // Storage is made by the first accepted value and only ever grows here; values set earlier
    // survive the resize.
    if (m_declaredOutputs.size() < static_cast<std::size_t>(declaredOutputCount())) {
        m_declaredOutputs.resize(static_cast<std::size_t>(declaredOutputCount()));
    }
    m_declaredOutputs[static_cast<std::size_t>(index)] = value;
    return true;
}

// Monostate is returned only for an index that names no declared output. For a valid one that was
// never set or was reset, the caller gets the empty value of the output's type, so the type can be
// relied on.
NodeValue BaseNodeDataModel::declaredOutputValue(int index) const
{
    if (index < 0 || index >= declaredOutputCount()) {
        return std::monostate();
    }
    const std::size_t slot = static_cast<std::size_t>(index);
    // The vector may be shorter than the declared count, because it does not exist before the
    // first setOutput.
    if (slot < m_declaredOutputs.size() && !std::holds_alternative<std::monostate>(m_declaredOutputs[slot])) {
        return m_declaredOutputs[slot];
    }
    const int type = outputSettings(firstDeclaredOutput() + index)->typeId();
    return emptyValueOf(static_cast<NeutralValueType>(type));
}

void BaseNodeDataModel::resetDeclaredOutput(int index)
{
    const std::size_t slot = static_cast<std::size_t>(index);
    // A negative index has become a huge slot number by now, hence the separate sign test. The
    // slot is blanked rather than erased, which keeps the other outputs at their positions.
    if (index >= 0 && slot < m_declaredOutputs.size()) {
        m_declaredOutputs[slot] = std::monostate();
    }
}

void BaseNodeDataModel::appendParameterRow(const QSharedPointer<BaseNodeParameter>& parameter)
{
    insertParameterRow(widgetsList()->itemCount(), parameter);
}

void BaseNodeDataModel::insertParameterRow(int position, const QSharedPointer<BaseNodeParameter>& parameter)
{
    const QSharedPointer<BaseNodeWidgetItem> row = parameter->bodyItem();
    // A parameter without a body item gets no row, and that is not an error.
    if (!row) {
        return;
    }
    // The lookup by name is done once and its result serves all nodes, since the slot index
    // belongs to the class. The unique connection below keeps a row that is inserted again from
    // asking for two repaints.
    static const int onUpdate = methodconnection::slotIndex(staticMetaObject, "onNodeNeedUpdate()");
    methodconnection::connect(row.data(), methodconnection::signalIndex<&QtNodes::AbstractNodeWidgetItem::needUpdateNode>(),
                              this, onUpdate, Qt::UniqueConnection);
    widgetsList()->insertItem(position, row);
}

void BaseNodeDataModel::updateNodeGeometry()
{
    emit nodeWidgetChanged(this, 0);
}

void BaseNodeDataModel::onWidgetResized()
{
    emit nodeWidgetChanged(this, 0);
}

void BaseNodeDataModel::relayParameterChange(int index)
{
    emit propertyChanged(this, index);
}

// Reports success without calling execute, so it finishes a node whose work ended elsewhere.
void BaseNodeDataModel::onCallExecutedNodeEvent()
{
    reportExecuted(noErr);
}

void BaseNodeDataModel::updateNodeWidget()
{
    if (m_embeddedWidgetPtr) {
        m_embeddedWidgetPtr->adjustSize();
        // For a widget without a parent, adjustSize also considers the screen size and may stop
        // short of the hint, so the hint is applied directly when the two differ.
        if (m_embeddedWidgetPtr->size() != m_embeddedWidgetPtr->sizeHint()) {
            m_embeddedWidgetPtr->resize(m_embeddedWidgetPtr->sizeHint());
        }
    }
}
