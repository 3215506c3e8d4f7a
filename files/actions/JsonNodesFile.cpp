#include "files/actions/JsonNodesFile.h"

#include "files/stream/JsonFileText.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/BaseNodeParameterSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

const QString kInfo = QStringLiteral("info");
const QString kParameters = QStringLiteral("parameters");
const QString kVariables = QStringLiteral("variables");
const QString kCustomNodes = QStringLiteral("custom_nodes");
const QString kAlgorithm = QStringLiteral("algorithm");
const QString kVersion = QStringLiteral("version");
const QString kName = QStringLiteral("name");

// The info texts in file order: key and member.
struct InfoText
{
    const char* key;
    QString BaseActionFile::*member;
};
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

JsonNodesFile::~JsonNodesFile() = default;

bool JsonNodesFile::parseObject(const QByteArray& bytes, QJsonObject& object)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return fail(QStringLiteral("Not a JSON document: %1 at offset %2")
                        .arg(error.errorString())
                        .arg(error.offset));
    if (!document.isObject())
        return fail(QStringLiteral("The JSON document is not an object"));
    object = document.object();
    return true;
}

bool JsonNodesFile::load(const QByteArray& bytes, bool readGraph, bool withWidgets, bool withPositions,
                         bool withSizes, const QSet<QString>& specialNames)
{
    clearError();
    QJsonObject document;
    if (!parseObject(bytes, document))
        return false;

    const QJsonValue info = document.value(kInfo);
    if (info.isObject()) {
        const QJsonObject texts = info.toObject();
        for (const InfoText& text : kInfoTexts) {
            const QString key = QString::fromLatin1(text.key);
            if (texts.contains(key))
                this->*text.member = texts.value(key).toString();
        }
    }

    QList<QSharedPointer<ParameterData>> parameters;
    for (const QJsonValue element : document.value(kParameters).toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        const int type = BaseNodeParameterSettings::readJsonTypeId(object);
        // A type without settings cannot become a parameter.
        if (!ParameterData::isKnownType(type))
            continue;
        auto parameter = QSharedPointer<ParameterData>::create(static_cast<NodeParameterType>(type));
        int typeRead = 0;
        if (parameter->editor()->loadFromJson(object, SettingsPart::All, typeRead, false))
            parameters.append(parameter);
    }

    QList<QSharedPointer<VariableData>> variables;
    for (const QJsonValue element : document.value(kVariables).toArray()) {
        if (!element.isObject())
            continue;
        auto variable = QSharedPointer<VariableData>::create(NodePortType::Boolean);
        if (variable->fromJson(element.toObject()))
            variables.append(variable);
    }

    QList<QSharedPointer<CustomNodeInfo>> definitions;
    CustomNodesMap customNodes;
    QMap<QString, QJsonObject> graphs;
    for (const QJsonValue element : document.value(kCustomNodes).toArray()) {
        if (!element.isObject())
            continue;
        auto definition = QSharedPointer<CustomNodeInfo>::create();
        QJsonObject graph;
        if (!definition->fromJson(element.toObject(), graph))
            continue;
        definitions.append(definition);
        customNodes.insert(definition->name, definition);
        graphs.insert(definition->name, graph);
    }
    // The definitions' graphs in their binary form; a graph that cannot be
    // converted fails the load instead of leaving its definition empty.
    for (auto it = customNodes.cbegin(); it != customNodes.cend(); ++it) {
        QByteArray block;
        if (!customNodeGraphToBinary(**it, graphs.value(it.key()), customNodes, block, registry()))
            return fail(QStringLiteral("The graph of custom node %1 cannot be read").arg(it.key()));
        (*it)->algorithm = block;
    }

    const QJsonValue graph = document.value(kAlgorithm);
    if (readGraph && !graph.isObject())
        return fail(QStringLiteral("The action has no graph"));

    reportLoaded(parameters, variables, definitions);
    if (!readGraph) {
        if (graph.isObject())
            algorithm = graph.toObject();
        return true;
    }
    return readAlgorithm(graph.toObject(), customNodes, withWidgets, withPositions, withSizes, specialNames);
}

bool JsonNodesFile::loadAlgorithm(const QByteArray& bytes, const CustomNodesMap& customNodes,
                                  bool withWidgets, bool withPositions, bool withSizes,
                                  const QSet<QString>& specialNames)
{
    clearError();
    QJsonObject graph;
    if (!parseObject(bytes, graph))
        return false;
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
        if (!definition || definition->name.isEmpty())
            continue;
        QJsonObject graph;
        if (!customNodeGraphToJson(*definition, definition->algorithm, customNodes, graph, registry()))
            return fail(QStringLiteral("The graph of custom node %1 cannot be read").arg(definition->name));
        QJsonObject object;
        definition->toJson(object, graph);
        definitionArray.append(object);
    }
    QJsonObject graph;
    writeAlgorithm(graph, true, true, nodes, positions, sizes, outConnections);

    QJsonObject document;
    document.insert(kInfo, info);
    document.insert(kParameters, parameterArray);
    document.insert(kVariables, variableArray);
    document.insert(kCustomNodes, definitionArray);
    document.insert(kAlgorithm, graph);
    out = indented(document);
    return true;
}

bool JsonNodesFile::saveAlgorithm(QByteArray& out, bool withPositions, bool withSizes, const NodesMap& nodes,
                                  const PositionsMap& positions, const SizesMap& sizes,
                                  const ConnectionsMap& outConnections)
{
    clearError();
    QJsonObject graph;
    writeAlgorithm(graph, withPositions, withSizes, nodes, positions, sizes, outConnections);
    out = indented(graph);
    return true;
}

bool JsonNodesFile::readName(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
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
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !parsed.isObject())
        return false;
    QJsonObject document = parsed.object();
    const QJsonValue infoValue = document.value(kInfo);
    QJsonObject info = infoValue.isObject() ? infoValue.toObject() : QJsonObject();
    if (infoValue.isObject() && info.value(kName).toString() == name)
        return true;
    info.insert(kName, name);
    document.insert(kInfo, info);
    bytes = indented(document);
    return true;
}
