#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QHBoxLayout>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include <rapidjson/fwd.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "base/catalogue/CatalogueNode.h"
#include "base/catalogue/InputDeclaration.h"
#include "base/catalogue/PullDepth.h"
#include "canvas/NodeDelegateModel.h"
// The parameters, settings and output settings the operations hand out.
#include "base/values/OSErr.h"
#include "model/nodes/PortNameTable.h"
#include "model/nodes/ValueTypeSet.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/BaseOutPortSettings.h"

class BaseSceneContext;
class BinaryStreamReader;
class JsonTextWriter;
class WidgetWithResizeSignal;

// The kind of a port change announced by nodePortsChanged.
enum class PortChangeType : int
{
    PortsAdded = 0,
    PortsRemoved = 1,
    PortTypeChanged = 2,
};

class BaseNodeDataModel;

// The callbacks the node kinds are configured with. An output callback
// computes the requested output only (a failure gives the empty value of the
// output's type); an execute callback does the node's work and reports
// through reportExecuted exactly once, now or later.
using NodeOutputCallback =
    std::function<std::shared_ptr<QtNodes::NodeData>(BaseNodeDataModel* node, int port)>;
using NodeExecuteCallback = std::function<void(BaseNodeDataModel* node, bool flag)>;

// Answer of a port value-type lookup for a port that does not exist.
constexpr int kNoPortValueType = -10000;

// The base of every node model of the editor. Adds to the canvas's node model
// the parameter and output definitions, named ports, the optional
// "checkStatus" input, the help text, the embedded widget, the execute
// protocol of the run contexts, and the hooks for undo, file forms, cloning and
// connection changes. It is also the neutral node of the catalogue callbacks.
//
// Port numbering: a checkable node's input port 0 is "checkStatus" (Integer);
// nPorts(In) leaves it out (the graph model adds it); every other operation
// here counts it.
class BaseNodeDataModel : public QtNodes::NodeDelegateModel, public CatalogueNode
{
    Q_OBJECT

public:
    using HelpFunction = std::function<QString()>;

    BaseNodeDataModel(bool applyStyle, bool hasCheckStatus);
    ~BaseNodeDataModel() override;

    bool isCheckable() const override { return m_hasCheckStatus; }
    QWidget* embeddedWidget() override;

    virtual void addParameter(QSharedPointer<BaseNodeParameterSettings> settings);
    // The input a neutral declaration describes (integerInput(...) etc.).
    // Throws std::logic_error for a parameter type without settings class.
    void addParameter(const ParameterDeclaration& declaration);
    virtual int parameterCount() const;
    virtual QSharedPointer<BaseNodeParameterSettings> parameterSettings(int i) const;
    virtual void copyParameterSettingsFrom(BaseNodeDataModel& other);
    virtual int portValueType(QtNodes::PortType type, int index) const;
    virtual bool hasPortOfValueType(QtNodes::PortType type, int valueType) const;
    virtual int firstPortOfValueType(QtNodes::PortType type, int valueType) const;
    virtual void addOutput(int valueType, const QString& name, const QString& caption);
    void addOutput(NeutralValueType valueType, const QString& name, const QString& caption)
    {
        addOutput(static_cast<int>(valueType), name, caption);
    }
    virtual int outputCount() const;
    virtual QSharedPointer<BaseOutPortSettings> outputSettings(int i) const;
    virtual void copyOutputsFrom(BaseNodeDataModel& other, bool withWidgets);
    virtual void createEmbeddedWidgetIf(bool create);
    virtual void createParameters(bool withWidgets);
    virtual void copyFrom(BaseNodeDataModel& other, bool withWidgets);
    virtual QSharedPointer<BaseNodeParameter> parameter(int i) const = 0;
    virtual const QString& inPortName(int i) const;
    virtual int inPortIndex(const QString& name) const;
    virtual const QString& outPortName(int i) const;
    virtual int outPortIndex(const QString& name) const;
    virtual void setRunContext(std::shared_ptr<bool> stopFlag);
    virtual void finishRun();
    virtual bool isLibraryNode() const;
    virtual QString libraryNodeId() const;
    virtual bool flag() const;
    virtual void resetLoopState();
    virtual void releaseRunContext();
    virtual int outPortCount() const;
    virtual QtNodes::NodeDataType outPortDataType(int i) const;
    virtual QString outPortCaption(int i) const;
    virtual QString outPortSettingsName(int i) const;
    virtual void createEmbeddedWidget();
    virtual void writeBinary(QByteArray& out) = 0;
    virtual void write(QDataStream& out) = 0;
    virtual bool readBinary(BinaryStreamReader& in, int version) = 0;
    virtual bool read(QDataStream& in, int version) = 0;
    virtual void saveUndoState(QDataStream& out) = 0;
    virtual void restoreUndoState(QDataStream& in) = 0;
    // One parameter's state for the "change node" undo command: before its
    // last change, now, and reading either back; nothing for an index that
    // names no live parameter.
    virtual void saveParameterUndoState(QDataStream& out, int i);
    virtual void saveParameter(QDataStream& out, int i);
    virtual void restoreParameter(QDataStream& in, int i);
    // What load gives for Qt's conversion of a parsed file record, read from
    // the parse itself: the record also holds the graph's members (id,
    // position, size), which load never reads, and a record without
    // "parameters" loads as one with an empty object there. Nothing where
    // the node reads only Qt's object (the base): the reader converts the
    // record then.
    virtual std::optional<bool> loadParsedRecord(const rapidjson::Value& record);
    // save()'s record as text, with the graph's members named in added
    // put in as JsonTextWriter::objectWith puts them in: a large file's
    // writer is then spared Qt's object of every node. False, nothing
    // written, where the node writes only Qt's object (the base): the
    // writer writes save()'s record then.
    virtual bool writeRecord(JsonTextWriter& writer, std::initializer_list<QLatin1StringView> added,
                             const std::function<void(std::size_t)>& writeAdded) const;
    virtual bool isLoop() const;
    virtual bool isCompleted() const;
    virtual bool isSequenceNode() const;
    virtual int sequenceOutputCount() const;
    virtual std::weak_ptr<BaseNodeDataModel> previousNode() const;
    virtual std::weak_ptr<BaseNodeDataModel> nextNode(int outPort) const;
    virtual bool supportsPortUndo() const;
    virtual void applyPortUndo(const QByteArray& data);
    virtual QString helpText() const;
    virtual std::weak_ptr<BaseNodeDataModel> nextNodeToRun() const;
    virtual int nextNodeInPort() const;
    virtual void execute(int entryPort, bool flag);
    // What a run context calls: execute, where a value the node needs that a
    // query could not get (ValueRefused) ends the execution with the query's
    // error, noted on the node (refusedBy); a loop also starts afresh.
    void run(int entryPort, bool flag);
    void reportExecuted(OSErr result) override;
    virtual void inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source, int sourcePort);
    virtual void inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel> source);
    virtual void outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort);
    virtual void outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel> target);
    virtual void attachContext(BaseSceneContext* context);
    virtual void detachContext();
    virtual std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) = 0;

    // The dialog choice: the Integer linked to "checkStatus", else the
    // caption check value.
    int checkStatusValue() const;
    void addInPortName(const QString& name);
    void clearOutputs();
    int storedEntryPort() const { return m_entryPort; }
    QHBoxLayout* embeddedWidgetLayout() const { return m_embeddedLayout; }

    // Plain copy of the help function (factories and copyFrom).
    static void assignHelpTextFunction(HelpFunction& target, const HelpFunction& source);
    void setHelpFunction(const HelpFunction& function);
    const HelpFunction& helpTextFunction() const;
    // Called on a prototype before it makes nodes: it keeps the input names
    // of the first node made from it, and each node made afterwards whose
    // names are the same shares that list (a large action's load makes
    // thousands of nodes of a type and resolves their connections by name).
    void keepNewNodesInPortNames();

    // The neutral node (catalogue callbacks).
    NodeSide side() const override { return NodeSide::Editor; }
    std::string identifier() const override;
    std::string captionText() const override;
    int inputCount() const override;
    bool readInput(int index, NodeValue& value) override;
    bool isInputChecked(int index) const override;
    bool readInputItemText(int index, std::string& text) const override;
    int dialogValue() const override { return checkStatusValue(); }
    int declaredOutputCount() const override;
    bool setOutput(int index, const NodeValue& value) override;
    using CatalogueNode::setOutput;
    void setResultObject(std::shared_ptr<NodeResultObject> result) override
    {
        m_resultObject = std::move(result);
    }
    std::shared_ptr<NodeResultObject> resultObject() const override { return m_resultObject; }
    std::int32_t requestId() const override { return m_requestId; }
    void setRequestId(std::int32_t id) override { m_requestId = id; }
    void refuseOutput(OSErr error) override { m_refusedError = error; }

    // The node as a run's messages name it: "Caption" (node 3), or "Caption"
    // for a node outside a graph.
    std::string nodeLabel() const;
    // The error of the query whose compute since the last reset refused its
    // value (refuseOutput); noErr when none. The described value nodes reset
    // it before each compute and, after one that refused, throw ValueRefused
    // to the node that reads them.
    OSErr outputRefusal() const { return m_refusedError; }
    void resetOutputRefusal() { m_refusedError = noErr; }
    // A value the node needed that a query could not get (a ValueRefused
    // met while it executed): the query node as a run's messages name it,
    // until the node's next execution; empty when none. A command node
    // reports the query's error and plays nothing; a flow node also ends its
    // chain.
    void noteRefusal(const ValueRefused& refused);
    const std::string& refusedBy() const;
    void clearRefusal() { m_refusedBy.reset(); }

    // The output index of declared output 0 (1 after a "sequence" output).
    int firstDeclaredOutput() const;
    // The value a callback last set on declared output index (the empty
    // value of its type when none); resetDeclaredOutput forgets it.
    NodeValue declaredOutputValue(int index) const;
    void resetDeclaredOutput(int index);

public slots:
    void updateNodeGeometry();
    void onCallExecutedNodeEvent();
    void updateNodeWidget();

signals:
    void nodePortsChanged(BaseNodeDataModel* node, QByteArray nodePrevState, QByteArray nodeNewState,
                          PortChangeType portChangeType, QList<QtNodes::PortIndex> inPorts,
                          QList<QtNodes::PortIndex> outPorts);
    void nodeWidgetChanged(BaseNodeDataModel* node, qint32 nodeData);
    void propertyChanged(BaseNodeDataModel* node, qint32 propIndex);
    void nodeExecuted(BaseNodeDataModel* node, OSErr result);

private slots:
    void onWidgetResized();
    // Emits propertyChanged for this node: the live parameters' change
    // signals are connected to it.
    void relayParameterChange(int index);

protected:
    // Puts a live parameter's body row into the left column of the node body
    // (at the end, or at position), repainting the node when the row asks.
    void appendParameterRow(const QSharedPointer<BaseNodeParameter>& parameter);
    void insertParameterRow(int position, const QSharedPointer<BaseNodeParameter>& parameter);
    // The value type a parameter type carries (-1 when not registered).
    static int valueTypeOfParameterType(int parameterType);
    // The value-type sets made anew from the definitions the node holds.
    void rebuildInputValueTypes();
    void rebuildOutputValueTypes();
    // The height of a node-body row (the default node style's).
    static int bodyRowHeight();
    // Appends the label of an output to the right column of the node body.
    void appendOutputLabel(const QSharedPointer<BaseOutPortSettings>& settings);

    // A node and its clones share the help function of their type (null for
    // none): copying a function that holds its text would cost every clone
    // an allocation.
    void shareHelpFunctionOf(const BaseNodeDataModel& other) { m_helpFunction = other.m_helpFunction; }
    // A node made from other starts its input names from those of other's
    // type (keepNewNodesInPortNames) before it makes its inputs, and once
    // they are there shares that list when its own names are the same.
    void startInPortNamesOf(const BaseNodeDataModel& other);
    void shareInPortNamesOf(const BaseNodeDataModel& other);

    bool m_hasCheckStatus;
    std::shared_ptr<const HelpFunction> m_helpFunction;
    ValueTypeSet m_inputValueTypes;
    ValueTypeSet m_outputValueTypes;
    QList<QSharedPointer<BaseNodeParameterSettings>> m_parameterSettingsList;
    // The port names with their name-to-index lookup.
    PortNameTable m_inPortNames;
    PortNameTable m_outPortNames;
    // The input names of new nodes of the type (keepNewNodesInPortNames);
    // any thread may make nodes.
    struct KeptPortNames
    {
        std::mutex mutex;
        PortNameTable names;
    };
    std::shared_ptr<KeptPortNames> m_newNodesInPortNames;
    QList<QSharedPointer<BaseOutPortSettings>> m_outputs;
    std::weak_ptr<BaseNodeDataModel> m_checkStatusSource;
    int m_checkStatusSourcePort = -1;
    int m_entryPort = -1;
    // Without parent: the canvas shows it through a proxy, which may delete
    // it first.
    QPointer<WidgetWithResizeSignal> m_embeddedWidgetPtr;
    QHBoxLayout* m_embeddedLayout = nullptr;

private:
    std::int32_t m_requestId = 0;
    OSErr m_refusedError = noErr;
    // Made by the first refusal: few nodes ever meet one.
    std::unique_ptr<std::string> m_refusedBy;
    std::shared_ptr<NodeResultObject> m_resultObject;
    std::vector<NodeValue> m_declaredOutputs;
    QString m_emptyPortName;
};

Q_DECLARE_METATYPE(PortChangeType)
