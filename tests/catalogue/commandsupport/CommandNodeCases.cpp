/*
 * Runs described node types in the editor's node model and in the plug-in's, and compares what
 * each one plays, reports or hands to a reader. A node is cloned from its description and given
 * inputs and ticks by key; its saved JSON then carries that state into the plug-in's node. Command
 * runs collect their results through a callback during execute, while query runs pull outputs and
 * tell a value from a refusal. Nodes reach the host through the global suite pointer, so a session
 * must exist before a node runs on it. Wrong keys and refused loads are recorded as non-fatal
 * failures, so later cases still run.
 */
#include "tests/catalogue/commandsupport/CommandNodeCases.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include <rapidjson/document.h>

#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/ValueForms.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "plugin/model/DescribedNodeModel.h"
#include "plugin/model/NodeValueConversion.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/support/ValueNodeCases.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/platform/memhost/PlainDocumentFixture.h"

namespace commandNodeCases {
namespace {

// The declared input with the key, or -1.
int inputWithKey(const NodeDescription& description, const std::string& key)
{
    // The result is the declaration's own index, not its place in the list, and callers hand it to
    // node.parameter. If a key is repeated, the first declaration wins.
    for (const ParameterDeclaration& p : description.parameters) {
        if (p.key == key)
            return p.index;
    }
    return -1;
}

// Visitor that writes a NodeValue into the editor parameter it refers to, for use within one
// std::visit call. An empty value (std::monostate) writes nothing, so the parameter keeps what it
// had; text and colours become Qt types first.
struct ValueSetter
{
    BaseNodeParameter& parameter;
    void operator()(std::monostate) const {}
    void operator()(bool v) const { parameter.setValue(v); }
    void operator()(std::int32_t v) const { parameter.setValue(v); }
    void operator()(double v) const { parameter.setValue(v); }
    void operator()(const std::string& v) const { parameter.setValue(QString::fromStdString(v)); }
    void operator()(const Color& v) const { parameter.setValue(toQColor(v)); }
    void operator()(const GradientData& v) const { parameter.setValue(v); }
    void operator()(const ActionSelector& v) const { parameter.setValue(v); }
};

// Sets the editor node's input constants by key; false (and a failure) when
// the node type declares no input with one of the keys.
bool setInputs(const NodeDescription& description, BaseNodeDataModel& node,
               const std::vector<std::pair<std::string, NodeValue>>& inputs)
{
    // An unknown key does not end the loop: the known inputs are still set and each wrong key gets
    // its own failure, while the false result tells the caller not to run the node.
    bool keysKnown = true;
    for (const auto& [key, value] : inputs) {
        const int input = inputWithKey(description, key);
        if (input < 0) {
            ADD_FAILURE() << description.identifier << " has no input \"" << key << "\"";
            keysKnown = false;
            continue;
        }
        std::visit(ValueSetter{*node.parameter(input)}, value);
    }
    return keysKnown;
}

// Ticks the use-value box of each input by key; false (and a failure) for a
// key the node type lacks.
bool tickInputs(const NodeDescription& description, BaseNodeDataModel& node, const std::vector<std::string>& keys,
                bool ticked)
{
    bool keysKnown = true;
    for (const std::string& key : keys) {
        const int input = inputWithKey(description, key);
        if (input < 0) {
            ADD_FAILURE() << description.identifier << " has no input \"" << key << "\" to tick";
            keysKnown = false;
            continue;
        }
        node.parameter(input)->useValue = ticked;
    }
    return keysKnown;
}

// The plug-in's JSON form of a port writes "checked" but does not read it
// back (its binary form does both): the ticks are given again after the load
// so that the plug-in runs the node as the editor saved it.
void retickPluginInputs(plugin::BaseNodeDataModel& node, const std::vector<std::string>& keys, bool ticked)
{
    for (const std::string& key : keys) {
        const std::int32_t port = node.portIndex(plugin::PortType::In, key);
        // The port is tested before the cast, so a negative number is never used as an index, and
        // a port without data counts as a missing input too. The remaining keys are still handled.
        if (port < 0 || !node.inputPortData(static_cast<plugin::PortIndex>(port))) {
            ADD_FAILURE() << "the plug-in node has no input \"" << key << "\" to tick";
            continue;
        }
        node.inputPortData(static_cast<plugin::PortIndex>(port))->setChecked(ticked);
    }
}

// Builds a plug-in node from the editor's saved state by writing the JSON object as compact text
// and parsing that with rapidjson. The load is tried only when the text parsed. Either failure is
// recorded and gives a null pointer, so callers must test the result before using it.
plugin::NodeModelPtr pluginNodeFromSaved(const NodeDescription& description, const QJsonObject& saved)
{
    const QByteArray bytes = QJsonDocument(saved).toJson(QJsonDocument::Compact);
    rapidjson::Document document;
    document.Parse(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    plugin::NodeModelPtr node = plugin::modelFromDescription(description)->clone();
    if (document.HasParseError() || !node->loadFromJson(document, 0)) {
        ADD_FAILURE() << "the plug-in refused what the editor saved: " << bytes.toStdString();
        return nullptr;
    }
    return node;
}

// Unlike inputWithKey, this gives the position in description.outputs, counted from 0, or -1. It
// is not yet a port number: the pulling functions add firstDeclaredOutput() to it.
int outputWithKey(const NodeDescription& description, const std::string& key)
{
    for (std::size_t i = 0; i < description.outputs.size(); ++i) {
        if (description.outputs[i].key == key)
            return static_cast<int>(i);
    }
    return -1;
}

// Pulls one declared output; with a firstDeclaredOutput() of 1, output 0 is port 1. std::monostate
// comes back both when nothing was computed and when the holder does not convert to the port's
// type, so a caller that must know of a refusal asks outputRefusal() afterwards.
NodeValue pulledInPlugin(plugin::BaseNodeDataModel& node, int output)
{
    plugin::ValueHolder value;
    plugin::NodeOutputCacheLifetime lifetime = plugin::KeepUntilReset;
    const auto port = static_cast<plugin::PortIndex>(node.firstDeclaredOutput() + output);
    if (!node.computeOutput(port, value, lifetime))
        return std::monostate();
    NodeValue result;
    const auto type = static_cast<NeutralValueType>(node.portValueType(plugin::PortType::Out, port));
    if (!plugin::neutralFromHolder(value, type, result))
        return std::monostate();
    return result;
}

// One run of a plug-in node loaded from the saved JSON. Clearing comes after ticking, so a key in
// both lists ends cleared, as it does on the editor's node. A node that could not be loaded gives
// an empty list, which never equals the single noErr that expectOnePlay wants.
std::vector<OSErr> runPluginNode(const NodeDescription& description, const QJsonObject& saved,
                                 const std::vector<std::string>& ticked,
                                 const std::vector<std::string>& unticked)
{
    const plugin::NodeModelPtr node = pluginNodeFromSaved(description, saved);
    if (!node)
        return {};
    retickPluginInputs(*node, ticked, true);
    retickPluginInputs(*node, unticked, false);
    std::vector<OSErr> reports;
    node->setExecutedHandler([&reports](plugin::BaseNodeDataModel&, OSErr e) { reports.push_back(e); });
    node->execute(0, false);
    return reports;
}

// Checks one run's reports and its recorded play. A PlayedEvent made from text, such as
// "placedLayerEditContents", has code 0, so its id is asked of this session's own host; one made
// from a nonzero code is used directly.
void expectOnePlay(AsynchronousHost& session, const std::vector<OSErr>& reports, const CommandNodeCase& c)
{
    EXPECT_EQ(reports, std::vector<OSErr>{noErr});
    const DescriptorEventID event = c.event.code ? c.event.code : session.host().stringId(c.event.stringId);
    EXPECT_EQ(session.takePlayed(event, c.options), c.descriptor);
}

// A fixture that does not load is a non-fatal failure carrying the loader's message; the run that
// follows still takes place.
void loadFixture(MemHost& host, const std::string& fixture)
{
    std::string error;
    EXPECT_TRUE(loadHostFixture(host, fixture, error)) << error;
}


} // namespace
} // namespace commandNodeCases

using namespace commandNodeCases;

std::vector<OSErr> runEditorCommand(BaseNodeDataModel& node, bool flag)
{
    std::vector<OSErr> reports;
    // Without a context object Qt calls the lambda directly from the signal, so results emitted
    // during execute are in the vector when it returns.
    const QMetaObject::Connection connection =
        QObject::connect(&node, &BaseNodeDataModel::nodeExecuted,
                         [&reports](BaseNodeDataModel*, OSErr result) { reports.push_back(result); });
    // A sequence node is entered at its own sequence input, whichever port that is; any other node
    // is executed from port 0.
    const auto* sequence = dynamic_cast<BaseSequenceNodeDataModel*>(&node);
    node.execute(sequence ? sequence->sequenceInPort() : 0, flag);
    // The lambda refers to a local vector while the node belongs to the caller and lives on. A
    // connection left in place would write to a dead vector at the node's next run.
    QObject::disconnect(connection);
    return reports;
}

std::vector<OSErr> runEditorNode(BaseNodeDataModel& node)
{
    return runEditorCommand(node, false);
}

std::vector<OSErr> runPluginCommand(const NodeDescription& description, bool flag)
{
    // The clone lives only in this call, so its handler, which refers to the local vector, needs
    // no removal, unlike the connection in runEditorCommand.
    const plugin::NodeModelPtr node = plugin::modelFromDescription(description)->clone();
    std::vector<OSErr> reports;
    node->setExecutedHandler([&reports](plugin::BaseNodeDataModel&, OSErr e) { reports.push_back(e); });
    node->execute(0, flag);
    return reports;
}

std::vector<TellingReport> runPluginCommandTellingWhy(const NodeDescription& description)
{
    ensureApplication();
    ensureParameterTypes();
    const plugin::NodeModelPtr node = plugin::modelFromDescription(description)->clone();
    std::vector<TellingReport> reports;
    // The reason is taken inside the handler, from the node that is reporting, so it is paired
    // with the result it belongs to. A success gets empty text without asking the node.
    node->setExecutedHandler([&reports](plugin::BaseNodeDataModel& executed, OSErr e) {
        reports.push_back({e, e == noErr ? std::string() : executed.takeFailureReason()});
    });
    node->execute(0, false);
    return reports;
}

std::vector<OSErr> runSavedInPlugin(const NodeDescription& description, const QJsonObject& saved)
{
    return runPluginNode(description, saved, {}, {});
}

// The pulled value itself is dropped; callers read declaredOutputValue afterwards. False also
// covers a foreign exception, once its failure is recorded. source and error are written only on a
// ValueRefused, so callers must give them a starting value.
bool editorPullRefused(BaseNodeDataModel& node, int output, std::string* source, OSErr* error)
{
    try {
        node.outData(static_cast<QtNodes::PortIndex>(node.firstDeclaredOutput() + output));
    } catch (const ValueRefused& refused) {
        if (source)
            *source = refused.source();
        if (error)
            *error = refused.error();
        return true;
    } catch (...) {
        ADD_FAILURE() << node.identifier() << " output " << output << ": an exception escaped";
    }
    return false;
}

void expectNodesWithoutAHost(const std::vector<NodeDescription>& types, bool outputsAreEmpty,
                             const std::vector<std::string>& succeedWithoutAHost)
{
    // The suites are released while basicSuite is still as the caller left it, the same order as
    // in AsynchronousHost's destructor. Nothing here sets the pointer again, so code that needs a
    // host afterwards must install one.
    ReleaseCachedSuites();
    basicSuite = nullptr;
    ensureApplication();
    ensureParameterTypes();
    for (const NodeDescription& d : types) {
        SCOPED_TRACE(d.identifier);
        const auto node = prototypeFromDescription(d)->clone(false);
        if (d.isCommand()) {
            std::vector<OSErr> reports;
            EXPECT_NO_THROW(reports = runEditorCommand(*node));
            // This guards reports[0] below. Being an ASSERT, it leaves the whole function, so one
            // command with no report or two ends the check of the types after it.
            ASSERT_EQ(reports.size(), 1u);
            const bool succeeds = std::find(succeedWithoutAHost.begin(), succeedWithoutAHost.end(),
                                            d.identifier) != succeedWithoutAHost.end();
            // The comparison works both ways: a listed command that fails is a failure, and so is
            // an unlisted one that succeeds.
            EXPECT_EQ(reports[0] == noErr, succeeds);
            continue;
        }
        for (std::size_t output = 0; output < d.outputs.size(); ++output) {
            // A query that could not get its value refuses it to its reader;
            // nothing else escapes.
            editorPullRefused(*node, static_cast<int>(output));
            if (outputsAreEmpty) {
                EXPECT_EQ(describeValue(node->declaredOutputValue(static_cast<int>(output))),
                          describeValue(emptyValueOf(d.outputs[output].type)))
                    << "output " << output;
            }
        }
    }
}

std::vector<OSErr> runCommandWithInputs(const NodeDescription& description,
                                        const std::vector<std::pair<std::string, NodeValue>>& inputs,
                                        const std::vector<std::string>& ticked, bool plugin,
                                        const std::vector<std::string>& unticked)
{
    ensureApplication();
    ensureParameterTypes();
    const auto node = prototypeFromDescription(description)->clone(false);
    if (!setInputs(description, *node, inputs) || !tickInputs(description, *node, ticked, true) ||
        !tickInputs(description, *node, unticked, false))
        return {};
    // For the plug-in the ticks are applied twice: on the editor's node before the save, and by
    // runPluginNode after the load.
    if (plugin)
        return runPluginNode(description, node->save(), ticked, unticked);
    return runEditorNode(*node);
}

void expectCommandNodeCases(const std::vector<NodeDescription>& types, const std::vector<CommandNodeCase>& cases,
                            const std::string& hostFixture)
{
    // An empty fixture passes an empty function, which the other overload tests for before it
    // falls back to the plain document. Capturing hostFixture by reference is enough, since the
    // call ends before this function returns.
    if (hostFixture.empty())
        expectCommandNodeCases(types, cases, std::function<void(MemHost&)>());
    else
        expectCommandNodeCases(types, cases, [&hostFixture](MemHost& host) { loadFixture(host, hostFixture); });
}

void expectCommandNodeCases(const std::vector<NodeDescription>& types, const std::vector<CommandNodeCase>& cases,
                            const std::function<void(MemHost& host)>& prepare)
{
    ensureApplication();
    ensureParameterTypes();
    for (const CommandNodeCase& c : cases) {
        SCOPED_TRACE(c.identifier + " playing " + c.descriptor);
        const NodeDescription& description = describedType(types, c.identifier);
        const auto prototype = prototypeFromDescription(description);
        const auto node = prototype->clone(false);
        if (!setInputs(description, *node, c.inputs) || !tickInputs(description, *node, c.ticked, true) ||
            !tickInputs(description, *node, c.unticked, false))
            continue;
        if (description.hasCheckStatus)
            node->setCheckValue(c.dialog);

        // Each program plays against a host of its own, prepared with the
        // case's own fixture, else the table's, else a plain document: a
        // command may change what the next play needs.
        std::optional<AsynchronousHost> session;
        const auto freshSession = [&]() -> AsynchronousHost& {
            // emplace destroys the previous session before it builds the next. The order matters
            // because the destructor clears the global suite pointer and plug-in reference: a new
            // host built first would lose them when the old one went.
            session.emplace();
            if (!c.fixture.empty())
                loadFixture(session->host(), c.fixture);
            else if (prepare)
                prepare(session->host());
            else
                loadFixture(session->host(), kPlainDocumentFixture);
            return *session;
        };
        {
            SCOPED_TRACE("editor");
            AsynchronousHost& host = freshSession();
            expectOnePlay(host, runEditorNode(*node), c);
        }
        // Saved once and used for both remaining runs. Neither is given the inputs or the dialog
        // value again, so those must survive in the JSON; only the plug-in's run has its ticks
        // repeated.
        const QJsonObject saved = node->save();
        {
            SCOPED_TRACE("editor, reloaded from what it saved");
            const auto reloaded = prototype->clone(false);
            EXPECT_TRUE(reloaded->load(saved));
            AsynchronousHost& host = freshSession();
            expectOnePlay(host, runEditorNode(*reloaded), c);
        }
        {
            SCOPED_TRACE("plug-in, loaded from what the editor saved");
            // The host is made before the node runs on it.
            AsynchronousHost& host = freshSession();
            expectOnePlay(host, runPluginNode(description, saved, c.ticked, c.unticked), c);
        }
    }
}

std::vector<std::pair<std::string, NodeValue>>
refusedOutputs(const std::vector<std::pair<std::string, NodeValue>>& outputs)
{
    std::vector<std::pair<std::string, NodeValue>> refused;
    for (const auto& output : outputs)
        refused.push_back({output.first, std::monostate()});
    return refused;
}

// For an output listed as {"count", 3}, pluginOutputs becomes {"count", no value}. When the editor
// refuses as well, expectQueryNodeCases compares its node with the type's empty value, and the 3
// is not used.
QueryNodeCase refusedQueryCase(const std::string& identifier,
                               const std::vector<std::pair<std::string, NodeValue>>& inputs,
                               const std::vector<std::pair<std::string, NodeValue>>& outputs)
{
    return {identifier, inputs, outputs, refusedOutputs(outputs)};
}

void expectQueryNodeCases(const std::vector<NodeDescription>& types, const std::vector<QueryNodeCase>& cases)
{
    ensureApplication();
    ensureParameterTypes();
    for (const QueryNodeCase& c : cases) {
        SCOPED_TRACE(c.identifier);
        const NodeDescription& description = describedType(types, c.identifier);
        const auto node = prototypeFromDescription(description)->clone(false);
        if (!setInputs(description, *node, c.inputs))
            continue;
        // Null when the load was refused, a failure already recorded by then. The editor's half of
        // each output is still checked below.
        const plugin::NodeModelPtr plugin = pluginNodeFromSaved(description, node->save());
        for (const auto& [key, expected] : c.outputs) {
            SCOPED_TRACE("output " + key);
            const int output = outputWithKey(description, key);
            if (output < 0) {
                ADD_FAILURE() << c.identifier << " has no output \"" << key << "\"";
                continue;
            }
            OSErr refusal = noErr;
            const bool editorRefused = editorPullRefused(*node, output, nullptr, &refusal);
            // refusal starts as noErr and is written only on a refusal, so this fails for a node
            // that refuses its value yet names noErr as the error.
            EXPECT_EQ(editorRefused, refusal != noErr);
            // A refused output holds its type's empty value, the one value the
            // output rule leaves there.
            const NodeValue held =
                editorRefused ? emptyValueOf(description.outputs[static_cast<std::size_t>(output)].type) : expected;
            EXPECT_EQ(describeValue(node->declaredOutputValue(output)), describeValue(held)) << "editor";
            // The plug-in is expected to match the editor's listed value unless pluginOutputs has
            // the same key; if it has the key more than once, the last entry counts.
            NodeValue pluginExpected = expected;
            for (const auto& [pluginKey, value] : c.pluginOutputs) {
                if (pluginKey == key)
                    pluginExpected = value;
            }
            if (plugin) {
                EXPECT_EQ(describeValue(pulledInPlugin(*plugin, output)), describeValue(pluginExpected))
                    << "plug-in";
                // Both programs refuse a failed query's value, or neither.
                EXPECT_EQ(editorRefused, plugin->outputRefusal() != noErr) << "refused in the editor";
            }
        }
    }
}

// Collects what both programs give without judging it; the only failures recorded are an unknown
// key, a refused load or a foreign exception. After a refused load the plug-in fields keep their
// defaults, noErr among them, which alone does not show that a value was given.
std::vector<QueryOutputPull> pullQueryOutputs(const NodeDescription& description,
                                              const std::vector<std::pair<std::string, NodeValue>>& inputs)
{
    ensureApplication();
    ensureParameterTypes();
    const auto node = prototypeFromDescription(description)->clone(false);
    if (!setInputs(description, *node, inputs))
        return {};
    const plugin::NodeModelPtr plugin = pluginNodeFromSaved(description, node->save());
    std::vector<QueryOutputPull> pulls;
    for (std::size_t i = 0; i < description.outputs.size(); ++i) {
        const int output = static_cast<int>(i);
        QueryOutputPull pull;
        pull.key = description.outputs[i].key;
        if (!editorPullRefused(*node, output, nullptr, &pull.editorRefusal))
            pull.editorValue = node->declaredOutputValue(output);
        if (plugin) {
            // The pull comes first, since the refusal and its reason are read from the node as
            // that pull left it.
            pull.pluginValue = pulledInPlugin(*plugin, output);
            pull.pluginRefusal = plugin->outputRefusal();
            pull.pluginReason = plugin->takeFailureReason();
        }
        pulls.push_back(pull);
    }
    return pulls;
}
