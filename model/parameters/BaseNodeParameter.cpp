/*
 * Holds the state of one node input: a constant in m_value, an optional link in m_source and the
 * use-value flag. Reads go to the upstream node when there is a link and to the constant
 * otherwise. The loads set the flag and the value, then bring existing widgets in line through
 * showLoadedState. The constructor leaves m_value null, so a derived class must set it before
 * saving, loading or reading the constant. Links own their upstream nodes, which is why
 * destruction unwinds chains in a loop.
 */
#include "model/parameters/BaseNodeParameter.h"

#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/MethodConnection.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/parameters/items/LabelNodeWidgetItem.h"
#include "model/types/BaseNodePortData.h"
#include "model/types/ParsedJson.h"
#include "model/widgets/FocusCheckBox.h"

#include "canvas/NodeDelegateModel.h"

#include <utility>
#include <vector>
#include "canvas/StyleSet.h"

#include "base/catalogue/PullDepth.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "files/stream/JsonTextWriter.h"

#include <QHBoxLayout>
#include <QJsonValue>

#include <vector>

namespace {
const QString kEntryChecked = QStringLiteral("checked");
constexpr QLatin1StringView kParsedChecked("checked");
}

// The settings must not be null. Both flags start from the same value, so a new parameter shows no
// earlier change.
BaseNodeParameter::BaseNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings)
    : m_creationFlag(creationFlag)
    , m_settings(std::move(settings))
{
    useValue = m_settings->checked;
    previousUseValue = m_settings->checked;
}

namespace {

// Where the upstream nodes let go of on this thread are handed, while a
// release of nodes takes them over.
thread_local std::vector<std::shared_ptr<QtNodes::NodeDelegateModel>>* t_pendingUpstream = nullptr;

} // namespace

// The previous list is remembered, so collectors can nest: the innermost one receives the nodes,
// and its end gives the role back to the one outside. The vector must outlive the collector, and
// collectors must end in reverse order of creation, as local objects do.
BaseNodeParameter::UpstreamCollector::UpstreamCollector(
    std::vector<std::shared_ptr<QtNodes::NodeDelegateModel>>& into)
    : m_previous(std::exchange(t_pendingUpstream, &into))
{
}

BaseNodeParameter::UpstreamCollector::~UpstreamCollector()
{
    t_pendingUpstream = m_previous;
}

// A linked input holds its upstream node, so the last owner of a chain of
// value nodes releases the whole chain: one nested destructor per node
// would overflow the stack of a long one. The outermost release on a thread
// takes over the upstream nodes that the releases inside it drop, and lets
// them go one after the other.
BaseNodeParameter::~BaseNodeParameter()
{
    // An unlinked input has no node to let go of.
    if (!m_source)
        return;
    // A release further out on this thread is already collecting. Handing the node over keeps this
    // destructor from starting a nested one.
    if (t_pendingUpstream) {
        t_pendingUpstream->push_back(std::move(m_source));
        return;
    }
    // Declared before the collector, so it is destroyed after it and the thread's pointer does not
    // outlive the list.
    std::vector<std::shared_ptr<QtNodes::NodeDelegateModel>> pending;
    const UpstreamCollector collect(pending);
    pending.push_back(std::move(m_source));
    // For a chain where this input holds C, C's input holds B and B's holds A, the list goes from
    // C to B to A: releasing C makes its input's destructor push B, and so on. A node that has
    // another owner survives, and its own links stay as they are.
    while (!pending.empty()) {
        std::shared_ptr<QtNodes::NodeDelegateModel> next = std::move(pending.back());
        // Taken off the list before the release, because the release may push to the same vector
        // and move its elements.
        pending.pop_back();
        next.reset();
    }
}

void BaseNodeParameter::notifyPropertyChanged(int index)
{
    // Must come before the emit, or the receiver of a pending relay would miss this first change.
    connectPendingRelay();
    emit nodePropertyChanged(index);
}

void BaseNodeParameter::connectChangesTo(QObject* receiver, int slot)
{
    methodconnection::connect(this, methodconnection::signalIndex<&BaseNodeParameter::nodePropertyChanged>(),
                              receiver, slot);
    methodconnection::connect(
        this, methodconnection::signalIndex<&BaseNodeParameter::nodePropertyCheckedChanged>(), receiver, slot);
}

// Keeps one receiver; a second call before the connection is made replaces the first.
void BaseNodeParameter::relayChangesLater(QObject* receiver, int slot)
{
    m_pendingRelay = receiver;
    m_pendingRelaySlot = slot;
}

void BaseNodeParameter::connectPendingRelay()
{
    if (!m_pendingRelay)
        return;
    QObject* receiver = m_pendingRelay;
    // Cleared before connecting, so later notifications find nothing pending and do not connect
    // again.
    m_pendingRelay = nullptr;
    connectChangesTo(receiver, m_pendingRelaySlot);
}

QSharedPointer<BaseNodeParameterSettings> BaseNodeParameter::settings() const
{
    return m_settings;
}

// Returns null even when it makes the check box; a derived class finds the box in
// m_useValueCheckBox and places it in its own row. The box has no parent until then.
QHBoxLayout* BaseNodeParameter::createRowWidgets()
{
    if (!m_settings->checkable)
        return nullptr;
    m_useValueCheckBox = new FocusCheckBox(nullptr);
    m_useValueCheckBox->setFocusPolicy(Qt::StrongFocus);
    m_useValueCheckBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_useValueCheckBox->setMinimumHeight(22);
    // Set before the signal is connected, so showing the initial state does not run
    // onValueUseCheckChanged.
    m_useValueCheckBox->setChecked(useValue);
    m_useValueCheckBox->setToolTip(m_settings->tooltip);
    connect(m_useValueCheckBox, &QCheckBox::stateChanged, this, &BaseNodeParameter::onValueUseCheckChanged);
    return nullptr;
}

void BaseNodeParameter::savePreviousState(QDataStream& out) const
{
    out << previousUseValue;
}

// The flag comes first and the value second; loadFromBinData reads them in the same order.
void BaseNodeParameter::saveToBinData(QByteArray& out) const
{
    binary::appendBool(out, useValue);
    m_value->writeBinary(out);
}

void BaseNodeParameter::saveToStream(QDataStream& out) const
{
    out << useValue;
    m_value->write(out);
}

// The flag is replaced before the value is read, so after a false return it may already differ
// from before, and the widgets have not been refreshed.
bool BaseNodeParameter::loadFromBinData(BinaryStreamReader& in)
{
    in.readBool(useValue);
    // A loaded state has no change before it, so both flags agree.
    previousUseValue = useValue;
    if (!m_value->readBinary(in))
        return false;
    if (!m_bodyItem && !m_useValueCheckBox)
        return true;
    showLoadedState();
    return true;
}

bool BaseNodeParameter::loadFromStream(QDataStream& in)
{
    in >> useValue;
    previousUseValue = useValue;
    if (!m_value->read(in))
        return false;
    if (!m_bodyItem && !m_useValueCheckBox)
        return true;
    showLoadedState();
    return true;
}

void BaseNodeParameter::saveToJson(QJsonObject& out) const
{
    QJsonObject entry;
    m_value->toJson(entry);
    if (m_settings->checkable)
        entry.insert(kEntryChecked, useValue);
    out.insert(m_settings->id, entry);
}

bool BaseNodeParameter::writesJsonText() const
{
    return m_value->writesJsonText();
}

const QString& BaseNodeParameter::jsonKey() const
{
    return m_settings->id;
}

// The entry's members in the order of their names: "checked" before the
// value's "type" and "value".
void BaseNodeParameter::writeJson(JsonTextWriter& writer) const
{
    writer.beginObject();
    if (m_settings->checkable) {
        writer.key(QLatin1StringView("checked"));
        writer.boolean(useValue);
    }
    m_value->writeJsonMembers(writer);
    writer.endObject();
}

// Unlike the binary and stream loads, this reads the value first, so an entry refused by the value
// type leaves the flag alone.
bool BaseNodeParameter::loadFromJson(const QJsonObject& in)
{
    const QJsonValue member = in.value(m_settings->id);
    if (!member.isObject())
        return false;
    const QJsonObject entry = member.toObject();
    if (!m_value->fromJson(entry))
        return false;
    // An absent "checked" reads as false, whatever the settings' flag says.
    useValue = m_settings->checkable && entry.value(kEntryChecked).toBool(false);
    previousUseValue = useValue;
    showLoadedState();
    return true;
}

bool BaseNodeParameter::loadFromParsedJson(const rapidjson::Value& in)
{
    return loadFromParsedMember(parsedjson::member(in, m_settings->id));
}

// Follows loadFromJson step by step for a parsed value; a change to one must be made in the other,
// or the same text would load differently.
bool BaseNodeParameter::loadFromParsedMember(const rapidjson::Value* member)
{
    if (!member || !member->IsObject())
        return false;
    if (!m_value->fromParsedJson(*member))
        return false;
    useValue =
        m_settings->checkable && parsedjson::toBool(parsedjson::member(*member, kParsedChecked), false);
    previousUseValue = useValue;
    showLoadedState();
    return true;
}

void BaseNodeParameter::showLoadedState()
{
    if (m_settings->checkable) {
        if (m_bodyItem) {
            if (m_bodyItem->isChecked() != useValue)
                m_bodyItem->setChecked(useValue);
            setValueEnabled(useValue);
        }
        // This can run onValueUseCheckChanged at once. useValue already holds the loaded state and
        // equals previousUseValue, so the slot stores the same values again.
        if (m_useValueCheckBox)
            m_useValueCheckBox->setCheckState(useValue ? Qt::Checked : Qt::Unchecked);
    }
    refreshValueWidgets();
}

void BaseNodeParameter::setValueFromVariant(const QVariant& value)
{
    m_value->setFromVariant(value);
}

void BaseNodeParameter::valueToVariant(QVariant* out, bool followLink) const
{
    if (!out)
        return;
    // Without followLink even a linked input gives its constant, which stays stored beneath the
    // link.
    if (followLink && m_source)
        m_value->nodeDataToVariant(*out, upstreamData());
    else
        m_value->toVariant(*out);
}

bool BaseNodeParameter::setValueFromNodeData(std::shared_ptr<QtNodes::NodeData> data)
{
    if (!m_value->setFromNodeData(std::move(data)))
        return false;
    setValueEnabled(false);
    return true;
}

std::shared_ptr<QtNodes::NodeData> BaseNodeParameter::nodeData() const
{
    if (m_source)
        return upstreamData();
    return m_value->toNodeData();
}

QHBoxLayout* BaseNodeParameter::rowLayout() const
{
    return m_rowLayout;
}

QSharedPointer<BaseNodeWidgetItem> BaseNodeParameter::bodyItem()
{
    if (!m_bodyItem)
        m_bodyItem = QSharedPointer<LabelNodeWidgetItem>::create(m_settings, 10, bodyItemHeight());
    return m_bodyItem;
}

void BaseNodeParameter::setInputSource(std::shared_ptr<QtNodes::NodeDelegateModel> source, int port)
{
    m_source = std::move(source);
    m_sourcePort = port;
    // A link disables the widgets whatever the flag says. Unlinked, a checkable input with
    // useValue false stays disabled, while one that is not checkable is enabled although its
    // useValue may be false.
    setValueEnabled(!m_source && (!m_settings->checkable || useValue));
}

int BaseNodeParameter::valueType() const
{
    return m_value->typeId();
}

// Updates the flags and the widgets but emits no change signal, unlike onCheckValueChanged. A
// partly checked state counts as unchecked.
void BaseNodeParameter::onValueUseCheckChanged(int new_state)
{
    previousUseValue = useValue;
    useValue = new_state == Qt::Checked;
    setValueEnabled(useValue);
}

void BaseNodeParameter::onCheckValueChanged()
{
    if (!m_bodyItem)
        return;
    useValue = m_bodyItem->isChecked();
    // The item's box has just been toggled, so the earlier state is the opposite of the new one.
    // Both flags are set before the notification, so receivers can save the old state and read the
    // new one.
    previousUseValue = !useValue;
    setValueEnabled(useValue);
    notifyPropertyChanged(m_settings->index);
}

std::shared_ptr<QtNodes::NodeData> BaseNodeParameter::upstreamData() const
{
    if (!m_source)
        return nullptr;
    // Counted as the plug-in counts its pulls, so both programs refuse the
    // same chains of value nodes instead of overflowing the stack.
    const PullDepthGuard guard([this] { return "\"" + m_source->caption().toStdString() + "\""; });
    // The guard lives until this call returns. The upstream node may pull its own inputs in turn,
    // so the guards of a chain are alive together.
    return m_source->outData(static_cast<QtNodes::PortIndex>(m_sourcePort));
}

int BaseNodeParameter::bodyItemHeight()
{
    return QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight;
}
