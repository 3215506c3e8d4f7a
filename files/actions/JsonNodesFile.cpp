/*
 * Reads and writes whole action documents as JSON. A load parses the text once with RapidJSON,
 * gathers parameters, variables and custom-node definitions, reports them, and then either passes
 * the graph on to readAlgorithm or holds it back, as a Qt object in algorithm or as a pointer into
 * the kept parse. The members m_graphFound, m_parsed and m_parsedAlgorithm carry the outcome from
 * one call to the next, which is how loadWithoutNodes can be a thin layer over load. A save goes
 * the other way: the small sections are built as Qt values first, and the graph is streamed into
 * the text ahead of them. Reading or writing the name alone goes through Qt's parser and leaves
 * the graph state as it was.
 */
#include "files/actions/JsonNodesFile.h"

#include "files/actions/JsonView.h"
#include "files/stream/JsonFileText.h"
#include "files/stream/JsonTextWriter.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/BaseNodeParameterSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <type_traits>

#include "base/values/GraphVersion.h"
#include "base/values/JsonTextProblem.h"
#include "base/values/RapidJsonBridge.h"

namespace {

constexpr QLatin1StringView kInfo("info");
constexpr QLatin1StringView kParameters("parameters");
constexpr QLatin1StringView kVariables("variables");
constexpr QLatin1StringView kCustomNodes("custom_nodes");
constexpr QLatin1StringView kAlgorithm("algorithm");
const QString kVersion = QStringLiteral("version");
const QString kName = QStringLiteral("name");
// In the words the plug-in gives for a file Play cannot load.
const QString kNoGraph = QStringLiteral("it holds no action graph");
const QString kNotAnObject = QStringLiteral("the JSON document is not an object");

// The info texts in file order: key and member.
struct InfoText
{
    const char* key;
    QString BaseActionFile::*member;
};
// Both load and save walk this table, so a row added here is read and written alike. The version
// is a number, not a text, and save inserts it on its own.
const InfoText kInfoTexts[] = {
    {"name", &BaseActionFile::name},
    {"description", &BaseActionFile::description},
    {"category", &BaseActionFile::category},
    {"author", &BaseActionFile::author},
    {"author_contacts", &BaseActionFile::authorContacts},
    {"tags", &BaseActionFile::tags},
};

QByteArray indented(const QJsonObject& object)
{
    return jsonFileText(QJsonDocument(object), QJsonDocument::Indented);
}

} // namespace

JsonNodesFile::JsonNodesFile(QObject* parent)
    : BaseActionFile(parent)
{}

// Defined here because the header has rapidjson::Document only forward declared, and destroying
// m_parsed needs the complete type.
JsonNodesFile::~JsonNodesFile() = default;

bool JsonNodesFile::parseObject(const QByteArray& bytes, QJsonObject& object)
{
    const QJsonDocument document = readJsonFileText(bytes);
    if (!document.isObject())
        return failNotAnObject(bytes);
    object = document.object();
    return true;
}

bool JsonNodesFile::failNotAnObject(const QByteArray& bytes)
{
    // Told in the plug-in's words, counted as it counts: both programs read
    // a text with one parse, so a file fails the same way in both.
    const std::string problem = jsonTextProblem(bytes.constData(), std::size_t(bytes.size()));
    // An empty problem means the text itself gave no reason, so the shape of its root is the
    // reason: "[1]" is sound JSON but an array, and is answered with kNotAnObject.
    return fail(!problem.empty() ? QString::fromStdString(problem) : kNotAnObject);
}

void JsonNodesFile::releaseParsedGraph()
{
    // The pointer is cleared before the document it points into is freed, so parsedAlgorithm never
    // answers a dangling address.
    m_parsedAlgorithm = nullptr;
    m_parsed.reset();
}

bool JsonNodesFile::load(const QByteArray& bytes, bool readGraph, bool withWidgets, bool withPositions,
                         bool withSizes, const QSet<QString>& specialNames)
{
    clearError();
    // The state of the last load goes before the new text is parsed, so that a load that fails
    // early leaves neither an old graph nor an old m_graphFound behind.
    releaseParsedGraph();
    m_graphFound = false;
    auto parsed = std::make_unique<rapidjson::Document>();
    if (parseJsonText(*parsed, bytes.constData(), std::size_t(bytes.size())).IsError() || !parsed->IsObject())
        return failNotAnObject(bytes);
    const bool loaded =
        loadDocument(jsonview::RapidView(parsed.get()), readGraph, withWidgets, withPositions, withSizes, specialNames);
    // loadDocument has set the pointer only if the graph is to be kept. Moving the unique_ptr
    // passes on ownership without moving the document, so the pointer stays valid; otherwise the
    // whole parse is freed on return.
    if (m_parsedAlgorithm)
        m_parsed = std::move(parsed);
    return loaded;
}

template<class View>
bool JsonNodesFile::loadDocument(const View& document, bool readGraph, bool withWidgets, bool withPositions,
                                 bool withSizes, const QSet<QString>& specialNames)
{
    // A graph of a version the programs do not read is refused before
    // anything is reported, in the plug-in's words (GraphVersion.h).
    if (const std::string version = graphversion::documentProblem(document.tree()); !version.empty())
        return fail(QString::fromStdString(version));
    // The info texts go straight into the members, before the checks further down that can still
    // fail the load. The lists below are held in locals until reportLoaded.
    const View info = document.member(kInfo);
    if (info.isObject()) {
        for (const InfoText& text : kInfoTexts) {
            const QLatin1StringView key(text.key);
            // A text missing from "info" leaves its member with the value it had before the load.
            if (info.contains(key))
                this->*text.member = info.member(key).toString();
        }
    }

    QList<QSharedPointer<ParameterData>> parameters;
    document.member(kParameters).forEach([&](const View& element) {
        if (!element.isObject())
            return;
        const QJsonObject object = element.toObject();
        const int type = BaseNodeParameterSettings::readJsonTypeId(object);
        // A type without settings cannot become a parameter.
        if (!ParameterData::isKnownType(type))
            return;
        // The cast to the enumeration relies on the isKnownType test above it. A parameter whose
        // editor refuses the settings is left out, and the load goes on with the next.
        auto parameter = QSharedPointer<ParameterData>::create(static_cast<NodeParameterType>(type));
        int typeRead = 0;
        if (parameter->editor()->loadFromJson(object, SettingsPart::All, typeRead, false))
            parameters.append(parameter);
    });

    QList<QSharedPointer<VariableData>> variables;
    document.member(kVariables).forEach([&](const View& element) {
        if (!element.isObject())
            return;
        auto variable = QSharedPointer<VariableData>::create(NodePortType::Boolean);
        if (variable->fromJson(element.toObject()))
            variables.append(variable);
    });

    QList<QSharedPointer<CustomNodeInfo>> definitions;
    CustomNodesMap customNodes;
    QMap<QString, QJsonObject> graphs;
    document.member(kCustomNodes).forEach([&](const View& element) {
        if (!element.isObject())
            return;
        auto definition = QSharedPointer<CustomNodeInfo>::create();
        QJsonObject graph;
        if (!definition->fromJson(element.toObject(), graph))
            return;
        definitions.append(definition);
        // On a repeated name the two maps keep the later definition, while the list keeps both.
        customNodes.insert(definition->name, definition);
        graphs.insert(definition->name, graph);
    });
    // The definitions' graphs in their binary form; a graph that cannot be
    // converted fails the load instead of leaving its definition empty.
    for (auto it = customNodes.cbegin(); it != customNodes.cend(); ++it) {
        // This is a second pass because a definition's graph may hold nodes of another definition.
        // If A is listed first and uses B, converting A while the list was still being read would
        // look up B in customNodes and find nothing.
        QByteArray block;
        if (!customNodeGraphToBinary(**it, graphs.value(it.key()), customNodes, block, registry()))
            return fail(QStringLiteral("The graph of custom node %1 cannot be read").arg(it.key()));
        (*it)->algorithm = block;
    }

    const View graph = document.member(kAlgorithm);
    // Tested before reportLoaded, so a load that needs the graph fails without having reported
    // anything. A load without readGraph goes on, and the flag tells loadWithoutNodes what was
    // found.
    m_graphFound = graph.isObject();
    if (readGraph && !m_graphFound)
        return fail(kNoGraph);

    reportLoaded(parameters, variables, definitions);
    if (!readGraph) {
        // The branch is compiled for the RapidJSON view alone: m_parsedAlgorithm can point only to
        // a rapidjson::Value. The view is a local, but its tree lies in the document that load
        // then keeps. Emptying algorithm prevents an earlier load's graph from being taken for
        // this one's.
        if constexpr (std::is_same_v<View, jsonview::RapidView>) {
            if (m_keepsParsedGraph && graph.isObject()) {
                algorithm = QJsonObject();
                m_parsedAlgorithm = &graph.tree();
                return true;
            }
        }
        if (graph.isObject())
            algorithm = graph.toObject();
        return true;
    }
    return readAlgorithm(graph.tree(), customNodes, withWidgets, withPositions, withSizes, specialNames);
}

bool JsonNodesFile::loadWithoutNodes(const QByteArray& bytes)
{
    // The graph is only looked for: kept as parsed, never converted.
    const bool keeps = m_keepsParsedGraph;
    // The caller's own setting is put back right after the load, whether it succeeded or not. The
    // parse kept this way stays available through parsedAlgorithm until the next load or
    // releaseParsedGraph.
    m_keepsParsedGraph = true;
    const bool loaded = load(bytes, false, false, false, false, {});
    m_keepsParsedGraph = keeps;
    if (!loaded)
        return false;
    return m_graphFound || fail(kNoGraph);
}

bool JsonNodesFile::loadAlgorithm(const QByteArray& bytes, const CustomNodesMap& customNodes,
                                  bool withWidgets, bool withPositions, bool withSizes,
                                  const QSet<QString>& specialNames)
{
    clearError();
    QJsonObject graph;
    if (!parseObject(bytes, graph))
        return false;
    // Whether "version" was written as a decimal is the strict parse's to
    // tell (Qt's keeps a number alone).
    rapidjson::Document parsed;
    parseJsonText(parsed, bytes.constData(), std::size_t(bytes.size()));
    // Receives the version problem reads; here only the words it answers decide, and an empty
    // answer lets the graph through.
    std::uint32_t version = graphversion::kOldest;
    if (const std::string words = graphversion::problem(parsed, version); !words.empty())
        return fail(QString::fromStdString(words));
    return readAlgorithm(graph, customNodes, withWidgets, withPositions, withSizes, specialNames);
}

bool JsonNodesFile::save(QByteArray& out, const QList<QSharedPointer<ParameterData>>& parameters,
                         const QList<QSharedPointer<VariableData>>& variables,
                         const CustomNodesMap& customNodes, const NodesMap& nodes,
                         const PositionsMap& positions, const SizesMap& sizes,
                         const ConnectionsMap& outConnections)
{
    clearError();
    QJsonObject info;
    info.insert(kVersion, kFormatVersion);
    for (const InfoText& text : kInfoTexts)
        info.insert(QString::fromLatin1(text.key), this->*text.member);

    QJsonArray parameterArray;
    for (const auto& parameter : parameters) {
        QJsonObject object;
        parameter->editor()->saveToJson(object, SettingsPart::All);
        parameterArray.append(object);
    }
    QJsonArray variableArray;
    for (const auto& variable : variables) {
        QJsonObject object;
        variable->toJson(object);
        variableArray.append(object);
    }
    QJsonArray definitionArray;
    for (const auto& definition : customNodes) {
        // Nodes find their definition by its name, so one without a name could not be looked up
        // again and is not written.
        if (!definition || definition->name.isEmpty())
            continue;
        QJsonObject graph;
        // A failure here returns before out is assigned, so the caller's bytes stay as they were.
        if (!customNodeGraphToJson(*definition, definition->algorithm, customNodes, graph, registry()))
            return fail(QStringLiteral("The graph of custom node %1 cannot be read").arg(definition->name));
        QJsonObject object;
        definition->toJson(object, graph);
        definitionArray.append(object);
    }
    // The document's members in the order of their names, as Qt's object
    // holds them; the graph, which is most of the file, is written as it is
    // walked.
    JsonTextWriter writer(QJsonDocument::Indented);
    // About what a node with two operands and its connections take.
    writer.reserve(std::size_t(nodes.size()) * 1024 + 4096);
    writer.beginObject();
    writer.key(kAlgorithm);
    // A whole document keeps positions and sizes in any case; saveAlgorithm leaves that choice to
    // its caller.
    writeAlgorithm(writer, true, true, nodes, positions, sizes, outConnections);
    writer.key(kCustomNodes);
    writer.array(definitionArray);
    writer.key(kInfo);
    writer.object(info);
    writer.key(kParameters);
    writer.array(parameterArray);
    writer.key(kVariables);
    writer.array(variableArray);
    writer.endObject();
    out = writer.take();
    return true;
}

bool JsonNodesFile::saveAlgorithm(QByteArray& out, bool withPositions, bool withSizes, const NodesMap& nodes,
                                  const PositionsMap& positions, const SizesMap& sizes,
                                  const ConnectionsMap& outConnections)
{
    clearError();
    // The graph object is the root of this text, without the sections around it, which is the form
    // loadAlgorithm reads.
    JsonTextWriter writer(QJsonDocument::Indented);
    writeAlgorithm(writer, withPositions, withSizes, nodes, positions, sizes, outConnections);
    out = writer.take();
    return true;
}

bool JsonNodesFile::readName(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = readJsonFileText(bytes, &error);
    // A false answer here sets no error text, unlike a failed load, and leaves name unchanged.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonValue info = document.object().value(kInfo);
    if (!info.isObject() || !info.toObject().contains(kName))
        return false;
    name = info.toObject().value(kName).toString();
    return true;
}

bool JsonNodesFile::writeName(QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument parsed = readJsonFileText(bytes, &error);
    if (error.error != QJsonParseError::NoError || !parsed.isObject())
        return false;
    QJsonObject document = parsed.object();
    const QJsonValue infoValue = document.value(kInfo);
    QJsonObject info = infoValue.isObject() ? infoValue.toObject() : QJsonObject();
    // With the name already in place the bytes are left exactly as they are, formatting included.
    // The isObject test matters for an empty name: without it, a missing "info" would compare
    // equal and not be created.
    if (infoValue.isObject() && info.value(kName).toString() == name)
        return true;
    info.insert(kName, name);
    document.insert(kInfo, info);
    // The whole document is written anew from Qt's object, so its members come out sorted by name
    // and indented, whatever the layout was before.
    bytes = indented(document);
    return true;
}
