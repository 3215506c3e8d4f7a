#include "canvas/NodeDelegateModel.h"

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"

#include <QtGui/QColor>

#include <cstring>
#include <mutex>
#include <type_traits>

namespace QtNodes {

namespace {

static_assert(std::is_trivially_copyable_v<QColor>, "a colour's bytes are all of its value");

// Whether the fields of two styles, the first colour to the widget height,
// hold the same bytes: then each field holds the same value. Most nodes are
// made under a style that has not changed since the last node, and this
// answers for them with one comparison of memory instead of one call per
// colour. Bytes that differ (a colour's padding, say) leave the answer to
// sameAs.
bool sameFieldBytes(const NodeStyle& a, const NodeStyle& b)
{
    const auto* first = reinterpret_cast<const unsigned char*>(&a.GradientColor0);
    const auto* end = reinterpret_cast<const unsigned char*>(&a.DefaultWidgetHeight + 1);
    return std::memcmp(first, &b.GradientColor0, static_cast<std::size_t>(end - first)) == 0;
}

// A copy of the style set's node style, the same copy as long as the set's
// style stays the same. Nodes may be made on any thread.
std::shared_ptr<const NodeStyle> currentNodeStyle()
{
    static std::mutex mutex;
    static std::shared_ptr<const NodeStyle> last;
    const std::lock_guard<std::mutex> lock(mutex);
    const NodeStyle& current = StyleSet::nodeStyle();
    if (!last || (!sameFieldBytes(*last, current) && !last->sameAs(current)))
        last = std::make_shared<const NodeStyle>(current);
    return last;
}

} // namespace

NodeDelegateModel::NodeDelegateModel()
    : m_nodeStyle(currentNodeStyle())
{}

NodeDelegateModel::~NodeDelegateModel() = default;

bool NodeDelegateModel::captionVisible() const
{
    return true;
}

bool NodeDelegateModel::isCheckable() const
{
    return false;
}

int NodeDelegateModel::checkValue() const
{
    return m_checkValue;
}

void NodeDelegateModel::setCheckValue(int value)
{
    m_checkValue = value;
}

bool NodeDelegateModel::isCheckDisabled() const
{
    return m_checkDisabled;
}

void NodeDelegateModel::setCheckDisabled(bool disabled)
{
    m_checkDisabled = disabled;
}

bool NodeDelegateModel::portCaptionVisible(PortType, PortIndex) const
{
    return false;
}

QString NodeDelegateModel::portCaption(PortType, PortIndex) const
{
    return {};
}

bool NodeDelegateModel::isCustomNode() const
{
    return false;
}

QSharedPointer<NodeWidgetsList> NodeDelegateModel::widgetsList() const
{
    // Made on first use: a node read without its body (a file loaded for a
    // run) never pays for one.
    if (!m_widgetsList)
        m_widgetsList = QSharedPointer<NodeWidgetsList>::create();
    return m_widgetsList;
}

bool NodeDelegateModel::userModifiable() const
{
    return true;
}

bool NodeDelegateModel::userCreatable() const
{
    return true;
}

ConnectionPolicy NodeDelegateModel::outPortConnectionPolicy(PortIndex) const
{
    return ConnectionPolicy::Many;
}

ConnectionPolicy NodeDelegateModel::inPortConnectionPolicy(PortIndex) const
{
    return ConnectionPolicy::One;
}

bool NodeDelegateModel::resizable() const
{
    return false;
}

QJsonObject NodeDelegateModel::save() const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), name());
    return object;
}

bool NodeDelegateModel::load(const QJsonObject&)
{
    return true;
}

void NodeDelegateModel::inputConnectionCreated(ConnectionId) {}
void NodeDelegateModel::inputConnectionDeleted(ConnectionId) {}
void NodeDelegateModel::outputConnectionCreated(ConnectionId) {}
void NodeDelegateModel::outputConnectionDeleted(ConnectionId) {}

void NodeDelegateModel::onNodeNeedUpdate()
{
    emit needUpdateNode(m_nodeId);
}

} // namespace QtNodes
