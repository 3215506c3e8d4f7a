#include "model/nodes/LiveParameters.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/TypesRegistry.h"
#include "files/stream/JsonTextWriter.h"

LiveParameters::Parameter
LiveParameters::insertNew(int i, const QSharedPointer<BaseNodeParameterSettings>& definition,
                          bool withWidgets)
{
    // The shared registry lives as long as the process: held here without a
    // share count to raise and drop for every parameter.
    static const TypesRegistry& types = *TypesRegistry::instance();
    const Parameter parameter = types.createSharedParameter(definition->type(), withWidgets, definition);
    if (!parameter) {
        // Prototypes are built from registered parameter types only.
        throw std::logic_error("no parameter class for parameter type " + std::to_string(definition->type()));
    }
    i = std::clamp(i, 0, size());
    m_items.insert(i, parameter);
    m_relayed.insert(m_relayed.cbegin() + i, withWidgets);
    // Its rows may emit its changes before anyone takes it: it connects
    // itself then.
    if (withWidgets)
        parameter->relayChangesLater(m_owner, relayingSlot());
    return parameter;
}

int LiveParameters::relayingSlot()
{
    static const int relaying = BaseNodeDataModel::staticMetaObject.indexOfSlot("relayParameterChange(int)");
    Q_ASSERT(relaying >= 0);
    return relaying;
}

LiveParameters::~LiveParameters()
{
    for (const Parameter& parameter : std::as_const(m_items))
        parameter->dropPendingRelay();
}

void LiveParameters::relay(int i) const
{
    BaseNodeParameter* parameter = m_items.at(i).data();
    if (m_relayed[i]) {
        parameter->connectPendingRelay();
        return;
    }
    m_relayed[i] = true;
    parameter->connectChangesTo(m_owner, relayingSlot());
}

LiveParameters::Parameter LiveParameters::at(int i) const
{
    if (!contains(i))
        return Parameter();
    relay(i);
    return m_items.at(i);
}

const QList<LiveParameters::Parameter>& LiveParameters::items() const
{
    for (int i = 0; i < size(); ++i)
        relay(i);
    return m_items;
}

void LiveParameters::removeAt(int i)
{
    if (!contains(i))
        return;
    m_items.at(i)->connectPendingRelay();
    m_relayed.erase(m_relayed.cbegin() + i);
    m_items.removeAt(i);
}

void LiveParameters::clear()
{
    for (const Parameter& parameter : std::as_const(m_items))
        parameter->connectPendingRelay();
    m_items.clear();
    m_relayed.clear();
}

void LiveParameters::reserve(int count)
{
    m_items.reserve(count);
    m_relayed.reserve(std::max(count, 0));
}

int LiveParameters::indexOf(const BaseNodeParameter* parameter) const
{
    for (int i = 0; i < size(); ++i) {
        if (m_items.at(i).data() == parameter) {
            return i;
        }
    }
    return -1;
}

QJsonObject LiveParameters::toJson() const
{
    QJsonObject parameters;
    for (const Parameter& parameter : m_items) {
        parameter->saveToJson(parameters);
    }
    return parameters;
}

void LiveParameters::writeJson(JsonTextWriter& writer) const
{
    // Qt's object holds its members in the order of their names, and a
    // second parameter of one id takes the first one's place: the entries
    // are written in that order, or through Qt's object where two share an
    // id or one cannot write its own text.
    std::vector<const BaseNodeParameter*> sorted;
    sorted.reserve(std::size_t(m_items.size()));
    for (const Parameter& parameter : m_items) {
        if (!parameter->writesJsonText()) {
            writer.object(toJson());
            return;
        }
        sorted.push_back(parameter.data());
    }
    const auto byId = [](const BaseNodeParameter* a, const BaseNodeParameter* b) {
        return a->jsonKey() < b->jsonKey();
    };
    std::sort(sorted.begin(), sorted.end(), byId);
    if (std::adjacent_find(sorted.cbegin(), sorted.cend(), [](const BaseNodeParameter* a, const BaseNodeParameter* b) {
            return a->jsonKey() == b->jsonKey();
        }) != sorted.cend()) {
        writer.object(toJson());
        return;
    }
    writer.beginObject();
    for (const BaseNodeParameter* parameter : sorted) {
        writer.key(QStringView(parameter->jsonKey()));
        parameter->writeJson(writer);
    }
    writer.endObject();
}

void LiveParameters::readJson(const QJsonObject& parameters) const
{
    for (const Parameter& parameter : m_items) {
        parameter->loadFromJson(parameters);
    }
}

bool LiveParameters::allReadParsedJson() const
{
    return std::all_of(m_items.cbegin(), m_items.cend(),
                       [](const Parameter& parameter) { return parameter->readsParsedJson(); });
}

void LiveParameters::readParsedJson(const rapidjson::Value& parameters) const
{
    // A few parameters look their members up each; many (a node with
    // thousands of operands) have theirs found in one walk over the object,
    // the last member of a name as each lookup finds it.
    constexpr int kLookedUpEach = 16;
    if (size() <= kLookedUpEach || !parameters.IsObject()) {
        for (const Parameter& parameter : m_items) {
            parameter->loadFromParsedJson(parameters);
        }
        return;
    }
    std::vector<QByteArray> names;
    names.reserve(m_items.size());
    std::unordered_map<std::string_view, int> positions;
    positions.reserve(m_items.size());
    for (int i = 0; i < size(); ++i) {
        names.push_back(m_items.at(i)->jsonKey().toUtf8());
        // Two parameters of one name both read its member: looked up each.
        if (!positions.emplace(std::string_view(names.back().constData(), std::size_t(names.back().size())), i)
                 .second) {
            for (const Parameter& parameter : m_items) {
                parameter->loadFromParsedJson(parameters);
            }
            return;
        }
    }
    std::vector<const rapidjson::Value*> members(m_items.size(), nullptr);
    for (const auto& entry : parameters.GetObject()) {
        const auto at = positions.find(std::string_view(entry.name.GetString(), entry.name.GetStringLength()));
        if (at != positions.end())
            members[std::size_t(at->second)] = &entry.value;
    }
    for (int i = 0; i < size(); ++i) {
        m_items.at(i)->loadFromParsedMember(members[std::size_t(i)]);
    }
}

void LiveParameters::writeStates(QDataStream& out) const
{
    for (const Parameter& parameter : m_items) {
        parameter->saveToStream(out);
    }
}

void LiveParameters::readStates(QDataStream& in) const
{
    for (const Parameter& parameter : m_items) {
        parameter->loadFromStream(in);
    }
}
