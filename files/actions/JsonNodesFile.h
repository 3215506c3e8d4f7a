#pragma once

#include <QJsonObject>

#include <memory>

#include <rapidjson/fwd.h>

#include "files/actions/BaseActionFile.h"

class JsonTextWriter;

// The JSON form of an action (".bwf") and of a graph object. The document
// holds "info", "parameters", "variables", "custom_nodes" and "algorithm";
// the graph object "version" (2.52), "nodes", "connections" and, when there
// are any, "comments". Custom-node definitions keep their graphs as the
// binary graph block in memory: load converts each one from JSON, save back.
//
// A load reports nothing until all of it has been read; a document that is
// not an object fails with the parser's message. A definition whose graph
// cannot be converted fails the load or the save rather than losing the
// graph.
class JsonNodesFile : public BaseActionFile
{
    Q_OBJECT

public:
    static constexpr double kFormatVersion = 2.52;

    explicit JsonNodesFile(QObject* parent = nullptr);
    ~JsonNodesFile() override;

    bool load(const QByteArray& bytes, bool readGraph, bool withWidgets, bool withPositions, bool withSizes,
              const QSet<QString>& specialNames) override;
    bool loadAlgorithm(const QByteArray& bytes, const CustomNodesMap& customNodes, bool withWidgets,
                       bool withPositions, bool withSizes, const QSet<QString>& specialNames) override;
    bool save(QByteArray& out, const QList<QSharedPointer<ParameterData>>& parameters,
              const QList<QSharedPointer<VariableData>>& variables, const CustomNodesMap& customNodes,
              const NodesMap& nodes, const PositionsMap& positions, const SizesMap& sizes,
              const ConnectionsMap& outConnections) override;
    bool saveAlgorithm(QByteArray& out, bool withPositions, bool withSizes, const NodesMap& nodes,
                       const PositionsMap& positions, const SizesMap& sizes,
                       const ConnectionsMap& outConnections) override;
    bool readName(const QByteArray& bytes) override;
    bool writeName(QByteArray& bytes) override;
    // Also refuses a document without a graph object, as the full load does.
    bool loadWithoutNodes(const QByteArray& bytes) override;

    // Reads a graph object and reports it through the graph signals.
    bool readAlgorithm(const QJsonObject& graph, const CustomNodesMap& customNodes, bool withWidgets,
                       bool withPositions, bool withSizes, const QSet<QString>& specialNames);
    bool readAlgorithm(const rapidjson::Value& graph, const CustomNodesMap& customNodes, bool withWidgets,
                       bool withPositions, bool withSizes, const QSet<QString>& specialNames);
    // Fills a graph object; waypoints and comments come from the object.
    bool writeAlgorithm(QJsonObject& graph, bool withPositions, bool withSizes, const NodesMap& nodes,
                        const PositionsMap& positions, const SizesMap& sizes,
                        const ConnectionsMap& outConnections);
    // Writes the same graph object as text, where the writer stands.
    void writeAlgorithm(JsonTextWriter& writer, bool withPositions, bool withSizes, const NodesMap& nodes,
                        const PositionsMap& positions, const SizesMap& sizes,
                        const ConnectionsMap& outConnections);

    // The graph object a load without readGraph held.
    QJsonObject algorithm;

    // Asks the next loads without readGraph to keep the strict parse of the
    // graph object (parsedAlgorithm) instead of converting it into
    // algorithm.
    void setKeepsParsedGraph(bool keep) { m_keepsParsedGraph = keep; }
    // The graph object the last load kept, for readAlgorithm; null when it
    // kept none.
    const rapidjson::Value* parsedAlgorithm() const { return m_parsedAlgorithm; }
    // Lets the kept parse go (parsedAlgorithm is null after it).
    void releaseParsedGraph();

private:
    // Parses a document that must be an object; false with the reason.
    bool parseObject(const QByteArray& bytes, QJsonObject& object);
    // Fails with the reason the text is no JSON object.
    bool failNotAnObject(const QByteArray& bytes);
    // Reads a parsed document (a view of jsonview.h).
    template<class View>
    bool loadDocument(const View& document, bool readGraph, bool withWidgets, bool withPositions,
                      bool withSizes, const QSet<QString>& specialNames);

    bool m_keepsParsedGraph = false;
    // The last load's document held a graph object.
    bool m_graphFound = false;
    // The parse parsedAlgorithm points into.
    std::unique_ptr<rapidjson::Document> m_parsed;
    const rapidjson::Value* m_parsedAlgorithm = nullptr;
};

// Converts a custom node's graph between its JSON object and the binary
// graph block, completing the graph with an Inputs node and an Outputs node
// carrying the definition's ports where it has none. False when the source
// graph cannot be read. Nodes are made through the given registry (the
// process-wide one when null).
bool customNodeGraphToBinary(const CustomNodeInfo& definition, const QJsonObject& graph,
                             const CustomNodesMap& customNodes, QByteArray& block,
                             std::shared_ptr<BrindlewickRegistry> registry = nullptr);
bool customNodeGraphToJson(const CustomNodeInfo& definition, const QByteArray& block,
                           const CustomNodesMap& customNodes, QJsonObject& graph,
                           std::shared_ptr<BrindlewickRegistry> registry = nullptr);
