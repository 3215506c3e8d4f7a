#pragma once
// Tables of command-node cases, each run through both programs' node models
// against the in-memory host: the node type by identifier, its inputs by key,
// the dialog value, and the one event it must play (event, dialog option and
// descriptor as text, platform/memhost/HostDescriptorText.h).
//
// Every case runs three times: in the editor's node model with the inputs as
// constants, in the editor's node model reloaded from what the first one
// saved, and in the plug-in's node model loaded from that same saved JSON.
// Each run must report 0 exactly once and play exactly the expected event. A
// key the node type does not declare fails the case. The typed value makers
// I, D, B and S (ValueNodeCases.h) write the inputs.
#include <QJsonObject>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/catalogue/NodeDescription.h"
#include "platform/photoshop/ActionSuites.h"
#include "tests/catalogue/support/ValueNodeCases.h"

class MemHost;

// An event as a four-character code or as a text id ("placedLayerEditContents").
struct PlayedEvent
{
    PlayedEvent(DescriptorEventID event)
        : code(event)
    {}
    PlayedEvent(const char* stringId)
        : stringId(stringId)
    {}
    DescriptorEventID code = 0;
    const char* stringId = nullptr;
};

struct CommandNodeCase
{
    std::string identifier;
    // Input constants by key; inputs left out keep their declared defaults.
    std::vector<std::pair<std::string, NodeValue>> inputs;
    // The caption check box (0 or 1), for node types with a dialog.
    int dialog = 0;
    PlayedEvent event;
    PIDialogPlayOptions options = kDialogSilent;
    std::string descriptor;
    // Keys of checkable inputs whose use-value box the case ticks.
    std::vector<std::string> ticked = {};
    // The document fixture (platform/memhost/HostFixture.h) each of the three
    // runs starts from on a host of its own; empty, the table's, and without
    // that one plain document with a selected layer above its background.
    std::string fixture = {};
    // Keys of checkable inputs (ticked at first) whose box the case clears.
    std::vector<std::string> unticked = {};
};

// hostFixture, when given, is the document fixture JSON (HostFixture.h) each
// of the three runs starts from on a host of its own, for commands that act
// on the documents it holds (a case's own fixture goes before it).
void expectCommandNodeCases(const std::vector<NodeDescription>& types, const std::vector<CommandNodeCase>& cases,
                            const std::string& hostFixture = {});
// The same against hosts that prepare gives their state first, one for each
// of the three runs.
void expectCommandNodeCases(const std::vector<NodeDescription>& types, const std::vector<CommandNodeCase>& cases,
                            const std::function<void(MemHost& host)>& prepare);

class BaseNodeDataModel;
// Executes the editor's command node once (from its sequence input) and
// gives every report it made meanwhile, in order.
std::vector<OSErr> runEditorNode(BaseNodeDataModel& node);
// One execution of a command node with the run's skip request (flag), in the
// editor's node model or in a new plug-in node of the description, and the
// results it reported.
std::vector<OSErr> runEditorCommand(BaseNodeDataModel& node, bool flag = false);
std::vector<OSErr> runPluginCommand(const NodeDescription& description, bool flag = false);
// One execution of a new plug-in node of the description with its declared
// defaults: each result it reported, with the words it told of a failure.
struct TellingReport
{
    OSErr result = noErr;
    std::string reason;
};
std::vector<TellingReport> runPluginCommandTellingWhy(const NodeDescription& description);
// One execution of a new plug-in node of the description loaded from what the
// editor saved of it (its JSON object), and the results it reported; a save
// the plug-in refuses to load is a test failure and reports nothing.
std::vector<OSErr> runSavedInPlugin(const NodeDescription& description, const QJsonObject& saved);

// Pulls declared output of the editor's node as a reader does: whether the
// node refused the value (ValueRefused), and then the query node it named
// and its error into source and error when given. Any other exception is a
// test failure.
bool editorPullRefused(BaseNodeDataModel& node, int output, std::string* source = nullptr,
                       OSErr* error = nullptr);

// The editor's nodes of types without a host (no suites): every command runs
// once and reports exactly once, an error unless its identifier is in
// succeedWithoutAHost (a command that asks nothing and plays nothing); every
// output of every getter is pulled without an exception escaping and, with
// outputsAreEmpty, holds its type's empty value.
void expectNodesWithoutAHost(const std::vector<NodeDescription>& types, bool outputsAreEmpty,
                             const std::vector<std::string>& succeedWithoutAHost = {});
// One execution of a command node against whatever the caller's host holds,
// its inputs set by key, the checkable inputs named by ticked ticked and those
// named by unticked cleared: in the editor's node model, or in the plug-in's
// loaded from what the editor saved. The results it reported; none when a key
// is unknown (a failure).
std::vector<OSErr> runCommandWithInputs(const NodeDescription& description,
                                        const std::vector<std::pair<std::string, NodeValue>>& inputs,
                                        const std::vector<std::string>& ticked, bool plugin,
                                        const std::vector<std::string>& unticked = {});

// A getter or test read through both programs' node models against whatever
// the caller's host holds: its inputs by key, and the value every output
// (by key) must give. Where a failed query hands no value on, both programs
// refuse it to a reader (the editor's node holds the output type's empty
// value, the plug-in's pull gives no value): pluginOutputs names those
// (std::monostate) or any other value the plug-in gives differently.
struct QueryNodeCase
{
    std::string identifier;
    std::vector<std::pair<std::string, NodeValue>> inputs;
    std::vector<std::pair<std::string, NodeValue>> outputs;
    std::vector<std::pair<std::string, NodeValue>> pluginOutputs = {};
};

// The outputs by key, each refused (no value) in the plug-in: the
// pluginOutputs of a case whose query the host could not answer.
std::vector<std::pair<std::string, NodeValue>>
refusedOutputs(const std::vector<std::pair<std::string, NodeValue>>& outputs);

// A query whose host could not answer: both programs refuse every one of
// outputs (by key) to a reader, the editor's node holding the output type's
// empty value, whatever value the case lists beside the key.
QueryNodeCase refusedQueryCase(const std::string& identifier,
                               const std::vector<std::pair<std::string, NodeValue>>& inputs,
                               const std::vector<std::pair<std::string, NodeValue>>& outputs);

// Each case in the editor's node model, and in the plug-in's loaded from what
// the editor saved; every output is pulled once per program. The caller
// installs the host (AsynchronousHost) and its state first.
void expectQueryNodeCases(const std::vector<NodeDescription>& types, const std::vector<QueryNodeCase>& cases);

// What a reader of one declared output of a query gets in each program: a
// refusal with the query's error, or the value.
struct QueryOutputPull
{
    std::string key;
    OSErr editorRefusal = noErr;
    NodeValue editorValue;
    OSErr pluginRefusal = noErr;
    NodeValue pluginValue;
    // What the plug-in's refusal said was missing; empty when it said nothing.
    std::string pluginReason;
};

// Pulls every declared output of a node of the description as a reader does:
// in the editor's node model with the inputs by key, and in the plug-in's
// loaded from what the editor saved. The caller installs the host and its
// state first. Empty (with a failure) when a key is unknown.
std::vector<QueryOutputPull> pullQueryOutputs(const NodeDescription& description,
                                              const std::vector<std::pair<std::string, NodeValue>>& inputs);
