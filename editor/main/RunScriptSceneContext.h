#pragma once
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <memory>

#include "editor/main/ActionCaptionCodec.h"
#include "files/actions/ActionFileTables.h"
#include "model/context/BaseSceneContext.h"
#include "model/customnodes/CustomNodeInfo.h"

class BaseNodeDataModel;
struct FileReading;
class ParameterData;
class QWidget;
class VariableData;

// An action loaded for a run: its caption, its inputs (asked for before each
// run) and its graph, linked and attached as the plug-in will run it. The
// main window keeps one per action file and reloads it when the file's
// modification time changes. A prepared run leaves the inputs' values as
// compact JSON text for the start request.
class RunScriptSceneContext : public BaseSceneContext
{
    Q_OBJECT

public:
    explicit RunScriptSceneContext(QObject* parent = nullptr);
    ~RunScriptSceneContext() override;

    // Resets the context and loads the file: the binary forms by their
    // suffixes ("bwb", and the old "bwc"), JSON otherwise. False, the context
    // left reset, when the file cannot be read or loaded or has no Start node;
    // loadError() says which, in words a user reads.
    bool loadFromFile(const QString& path);
    // The same load after path was read (readActionFileBytes) into bytes:
    // reads no file, so that the file can be read on another thread.
    bool loadFromReading(const QString& path, const FileReading& reading, const QByteArray& bytes);
    // A read that failed (readActionFileBytes) in the words of loadError().
    static QString readFailureText(const FileReading& reading);
    const QString& loadError() const { return m_loadError; }
    // The file was not read for a cause that passes (FileReading::passing).
    bool loadErrorPasses() const { return m_loadErrorPasses; }
    // What keeps the file from loading that shows before any node is made,
    // in the words of loadError(): it cannot be read (no regular file, too
    // large, not opened), or its form, texts, inputs, variables, custom-node
    // definitions or the graph's own framing do not read (a JSON text cut
    // short anywhere, a binary file cut short, no graph). Empty when they
    // read; the graph's nodes are not looked at. Makes no node and no widget,
    // so any thread may ask.
    static ActionReadProblem readProblemWithoutNodes(const QString& path);

    // Asks for the inputs' values (when ask is set and the action has inputs)
    // and leaves them in parametersText(): an empty text for an action
    // without inputs, the given text unchanged when ask is false. False when
    // the context is not loaded or the user cancelled the prompt.
    bool prepareRun(QWidget* parent, const QString& parametersText, bool ask);

    // Resets the variables, then gives every node of the run a new shared
    // cancel flag and lets it reset its run state.
    void resetValues() override;

    bool isLoaded() const { return m_loaded; }
    const QDateTime& lastModified() const { return m_lastModified; }
    const QString& caption() const { return m_caption; }
    const QString& filePath() const { return m_filePath; }
    const QString& parametersText() const { return m_parametersText; }
    const std::shared_ptr<BaseNodeDataModel>& startNode() const { return m_startNode; }
    const QList<QSharedPointer<ParameterData>>& inputs() const { return m_inputs; }
    const CustomNodesMap& customNodes() const { return m_customNodes; }
    const NodesMap& nodes() const { return m_nodes; }
    // The nodes connected to the Start node, directly or through others, by
    // connections followed in either direction (the Start node included).
    const QSet<QtNodes::NodeId>& nodeSet() const { return m_nodeSet; }
    // The node records of the file no node could be made of (their type
    // names): the plug-in cannot make them either, so such an action is not
    // played.
    const QStringList& unknownNodes() const { return m_unknownNodes; }

private:
    void reset();
    void computeNodeSet(QtNodes::NodeId startId);
    void linkAndAttach();

    QString m_parametersText;
    QDateTime m_lastModified;
    bool m_loaded = false;
    QString m_loadError;
    bool m_loadErrorPasses = false;
    QString m_caption;
    QString m_filePath;
    std::shared_ptr<BaseNodeDataModel> m_startNode;
    QtNodes::NodeId m_startNodeId = QtNodes::InvalidNodeId;
    QList<QSharedPointer<ParameterData>> m_inputs;
    QList<QSharedPointer<VariableData>> m_variables;
    CustomNodesMap m_customNodes;
    NodesMap m_nodes;
    ConnectionsMap m_outConnections;
    ConnectionsMap m_inConnections;
    QSet<QtNodes::NodeId> m_nodeSet;
    QStringList m_unknownNodes;
    std::shared_ptr<bool> m_cancelFlag;
};
