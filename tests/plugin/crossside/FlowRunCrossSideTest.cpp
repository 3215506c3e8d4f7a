// The same loop graphs run in both programs' node models: the editor's For
// loops on its run context, the plug-in's on its execution queue. The
// indexes each body reads and the visited steps agree.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/flow/ForLoopNodeModel.h"
#include "model/flow/WhileLoopNodeModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/select/StringOutPortInfo.h"
#include "model/types/NodeDataClasses.h"
#include "model/variables/SetVariableNodeModel.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/NonSequenceNodeDataModel.h"
#include "plugin/model/SequenceNodeDataModel.h"
#include "plugin/model/TypesRegistry.h"
#include "plugin/model/flow/SelectNodeModels.h"
#include "plugin/model/flow/SetVariableNodeModel.h"
#include "plugin/model/flow/SwitchNodeModels.h"
#include "tests/model/flow/FlowTestNodes.h"
#include "tests/model/nodes/support/RunContextDouble.h"
#include "tests/model/select/SelectTestSupport.h"
#include "tests/model/select/SwitchTestSupport.h"
#include "tests/model/variables/TestSceneContext.h"
#include "tests/model/variables/VariablesTestSupport.h"
#include "tests/plugin/flow/FlowGraph.h"

namespace {

using IndexPairs = std::vector<std::pair<int, int>>;

// The editor: outer For [body: inner For [body: record (outer, inner)]],
// then "Done" recording the outer index; one loop when inner is false.
IndexPairs editorRun(std::int32_t first, std::int32_t last, bool nested, int& doneIndex)
{
    ensureFlowParameterTypes();
    RunContextDouble context;
    // Gives a fresh loop node from first to last index (parameters 0 and 1), already added to the
    // context.
    const auto forLoop = [&context](std::int32_t from, std::int32_t to) {
        auto loop = cloneOf(&Instantiate_ForLoopNode);
        loop->parameter(0)->setValue(from);
        loop->parameter(1)->setValue(to);
        context.addNode(loop);
        return loop;
    };
    IndexPairs seen;
    auto outer = forLoop(first, last);
    // The inner range is fixed at 1..2, as in pluginRun, so an outer 1..2 should record (1,1),
    // (1,2), (2,1), (2,2).
    std::shared_ptr<ForLoopNodeModel> inner = nested ? forLoop(1, 2) : nullptr;
    auto body = makeStep(
        QStringLiteral("Body"),
        [&](BaseNodeDataModel& n) {
            // Input 0 here is the node's port 1 and input 1 its port 2, as port 0 takes the
            // sequence. A single loop records 0 for the missing inner index.
            seen.emplace_back(readIntegerInput(n, 0), nested ? readIntegerInput(n, 1) : 0);
        },
        2);
    auto done = makeStep(
        QStringLiteral("Done"), [&](BaseNodeDataModel& n) { doneIndex = readIntegerInput(n, 0); }, 1);
    context.addNode(body);
    context.addNode(done);
    if (nested) {
        // A For loop's out ports are 0 for the body, 1 for the index and 2 for the way on after
        // the loop: the plug-in's "loop_body", "index" and "loop_end".
        RunContextDouble::connectNodes(outer, 0, inner, 0);
        RunContextDouble::connectNodes(inner, 0, body, 0);
        RunContextDouble::connectNodes(inner, 1, body, 2);
    } else {
        RunContextDouble::connectNodes(outer, 0, body, 0);
    }
    RunContextDouble::connectNodes(outer, 1, body, 1);
    RunContextDouble::connectNodes(outer, 2, done, 0);
    // Done reads the outer index after the loop has ended, so the value a finished loop leaves on
    // its port is compared as well.
    RunContextDouble::connectNodes(outer, 1, done, 1);
    context.start(outer);
    EXPECT_TRUE(context.runToEnd());
    return seen;
}

// The plug-in: the same graph behind its Start node.
IndexPairs pluginRun(std::int32_t first, std::int32_t last, bool nested, int& doneIndex)
{
    using plugin::test::FlowGraph;
    FlowGraph graph;
    IndexPairs seen;
    auto body = std::make_shared<plugin::SequenceNodeDataModel>(
        [&](plugin::BaseNodeDataModel& node, bool) {
            // Both start at 0 to match the 0 that editorRun records for a loop without an inner
            // one.
            std::int32_t outer = 0;
            std::int32_t inner = 0;
            plugin::NodeOutputCacheLifetime lifetime = plugin::KeepUntilReset;
            node.getTypedInput(0, outer, lifetime);
            node.getTypedInput(1, inner, lifetime);
            seen.emplace_back(outer, inner);
            node.nodeExecuted(noErr);
            return true;
        },
        u"Body", "Body", false, true);
    // The order matters: the body reads its typed inputs by position, 0 for the outer index and 1
    // for the inner, while the links below name them.
    for (const char* id : {"outer", "inner"})
        body->addInput(plugin::TypesRegistry::instance()->createPortSettings(1, id));
    // Comes after the inputs are added, as the port data is made for the ports the node has by
    // then.
    body->createPortData();
    // The ids used here: 0 is the graph's Start node, 1 the outer loop, 2 the inner loop, 10 the
    // body and 20 the step after the loop.
    graph.add(1, "ForLoop");
    graph.setInput(1, "first_index", first);
    graph.setInput(1, "last_index", last);
    graph.add(10, body);
    graph.add(20, "TestCommand");
    EXPECT_TRUE(graph.link(0, "start", 1, "sequence"));
    if (nested) {
        graph.add(2, "ForLoop");
        graph.setInput(2, "first_index", 1);
        graph.setInput(2, "last_index", 2);
        EXPECT_TRUE(graph.link(1, "loop_body", 2, "sequence"));
        EXPECT_TRUE(graph.link(2, "loop_body", 10, "sequence"));
        EXPECT_TRUE(graph.link(2, "index", 10, "inner"));
    } else {
        EXPECT_TRUE(graph.link(1, "loop_body", 10, "sequence"));
    }
    EXPECT_TRUE(graph.link(1, "index", 10, "outer"));
    EXPECT_TRUE(graph.link(1, "loop_end", 20, "sequence"));
    EXPECT_TRUE(graph.link(1, "index", 20, "count"));
    graph.run();
    const std::vector<std::string>& log = plugin::test::commandLog();
    // The step after the loop runs once however many passes there were. As this function is called
    // once per case, the log also has to start empty for each graph.
    EXPECT_EQ(log.size(), 1u);
    // The index is the number after the entry's first colon: an entry ending in ":3" gives 3. An
    // empty log gives -1, as back() must not be called on it.
    doneIndex = log.empty() ? -1 : std::stoi(log.back().substr(log.back().find(':') + 1));
    return seen;
}

// A loop to run on both sides. Both bounds are visited, and last may lie below first, in which
// case the loop counts down.
struct RunCase
{
    const char* name;
    std::int32_t first;
    std::int32_t last;
    bool nested;
};

} // namespace

TEST(FlowRunCrossSide, LoopGraphsVisitTheSameIndexesInBothModels)
{
    const RunCase cases[] = {
        {"for 1..3", 1, 3, false},
        {"for 3..0", 3, 0, false},
        {"for 2..2", 2, 2, false},
        {"nested", 1, 2, true},
    };
    for (const RunCase& c : cases) {
        // If the editor's Done step never runs, this stays -99. pluginRun always assigns its own
        // result, -1 when nothing was logged, so two runs that both miss the step do not pass as
        // equal.
        int editorDone = -99;
        int pluginDone = -99;
        const IndexPairs editor = editorRun(c.first, c.last, c.nested, editorDone);
        const IndexPairs pluginSeen = pluginRun(c.first, c.last, c.nested, pluginDone);
        // Without this, two models that never ran the body would agree.
        EXPECT_FALSE(editor.empty()) << c.name;
        EXPECT_EQ(pluginSeen, editor) << c.name;
        EXPECT_EQ(pluginDone, editorDone) << c.name;
    }
}

namespace {

using Captions = std::vector<std::string>;

// Turns the editor's Qt strings into UTF-8 std::string, so that its list can be compared directly
// with the plug-in's visited nodes.
Captions captionsOf(const QStringList& captions)
{
    Captions out;
    for (const QString& caption : captions)
        out.push_back(caption.toStdString());
    return out;
}

// A plug-in command node with a caption of its own that runs onExecute.
std::shared_ptr<plugin::SequenceNodeDataModel> pluginStep(const std::u16string& caption,
                                                          std::function<void()> onExecute = {})
{
    // The lambda keeps its own copy of onExecute, because the node calls it long after this
    // function has returned.
    auto node = std::make_shared<plugin::SequenceNodeDataModel>(
        [onExecute](plugin::BaseNodeDataModel& self, bool) {
            // Steps such as "Done" pass no function, and calling an empty std::function would
            // throw.
            if (onExecute)
                onExecute();
            self.nodeExecuted(noErr);
            return true;
        },
        caption, "Step", false, true);
    node->createPortData();
    return node;
}

// While [break <- passes >= limit] { Body: ++passes } then Done.
Captions editorWhile(int limit, int& passes)
{
    ensureFlowParameterTypes();
    RunContextDouble context;
    auto loop = cloneOf(&Instantiate_WhileLoopNode);
    context.addNode(loop);
    passes = 0;
    // The condition reads passes when asked, not when made. With limit 3 it is false at 0, 1 and 2
    // passes and true at 3, so the body runs three times; with limit 0 it is true at once and the
    // body never runs.
    auto breakSource = makeValueSource([&] { return std::make_shared<BooleanNodeData>(passes >= limit); });
    auto body = makeStep(QStringLiteral("Body"), [&](BaseNodeDataModel&) { ++passes; });
    auto done = makeStep(QStringLiteral("Done"));
    context.addNode(body);
    context.addNode(done);
    // The source only feeds the loop's break input (port 1) and is no step of the sequence, so it
    // is connected without being added to the context.
    RunContextDouble::connectNodes(breakSource, 0, loop, 1);
    RunContextDouble::connectNodes(loop, 0, body, 0);
    RunContextDouble::connectNodes(loop, 1, done, 0);
    context.start(loop);
    EXPECT_TRUE(context.runToEnd());
    return captionsOf(context.executedCaptions());
}

// The plug-in's side of editorWhile. The captions of the steps must be the same as there, since
// the visited lists are compared by caption.
Captions pluginWhile(int limit, int& passes)
{
    plugin::test::FlowGraph graph;
    passes = 0;
    auto breakSource = std::make_shared<plugin::NonSequenceNodeDataModel>(
        [&](plugin::BaseNodeDataModel&, plugin::PortIndex, plugin::ValueHolder& value,
            plugin::NodeOutputCacheLifetime& lifetime) {
            value = passes >= limit;
            // The value changes as the body counts passes. Were the first false kept, the loop
            // would never see the break.
            lifetime = plugin::RecomputeAlways;
            return true;
        },
        u"Break", "Break");
    breakSource->addOutput(static_cast<std::int32_t>(plugin::NodePortType::Boolean), "value");
    breakSource->createPortData();
    graph.add(1, "WhileLoop");
    // Added under an id, unlike in editorWhile, because this graph's links name their nodes by id.
    graph.add(2, breakSource);
    graph.add(10, pluginStep(u"Body", [&] { ++passes; }));
    graph.add(20, pluginStep(u"Done"));
    EXPECT_TRUE(graph.link(0, "start", 1, "sequence"));
    EXPECT_TRUE(graph.link(2, "value", 1, "break"));
    EXPECT_TRUE(graph.link(1, "loop_body", 10, "sequence"));
    EXPECT_TRUE(graph.link(1, "loop_end", 20, "sequence"));
    graph.run();
    return graph.visited();
}

// A switch with the conditions given: condition 1 leads to "Second", the
// default way to "Fallback", condition 0 nowhere.
template<typename Value> Captions editorSwitch(const std::vector<Value>& conditions, const Value& index)
{
    ensureFlowParameterTypes();
    std::shared_ptr<BaseNodeDataModel> node;
    // The integer and string switches are separate classes with different ways to reach a
    // condition. if constexpr compiles just the branch that fits Value, so neither has to accept
    // the other's type.
    if constexpr (std::is_same_v<Value, std::int32_t>) {
        auto integer = newIntegerSwitch();
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            integer->onAddCondition();
            integerCondition(*integer, static_cast<int>(i)).value = conditions[i];
        }
        // The values were written straight into the conditions, so a lookup made from earlier
        // values must not be used for the run.
        integer->clearConditionLookup();
        node = integer;
    } else {
        auto text = newStringSwitch();
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            text->onAddCondition();
            text->condition(static_cast<int>(i)).template staticCast<StringOutPortInfo>()->value =
                QString::fromStdString(conditions[i]);
        }
        text->clearConditionLookup();
        node = text;
    }
    if constexpr (std::is_same_v<Value, std::int32_t>)
        node->parameter(1)->setValue<std::int32_t>(index);
    else
        node->parameter(1)->setValue<QString>(QString::fromStdString(index));
    RunContextDouble run;
    auto second = makeStep(QStringLiteral("Second"));
    auto fallback = makeStep(QStringLiteral("Fallback"));
    run.addNode(node);
    run.addNode(second);
    run.addNode(fallback);
    // Out port 3 belongs to condition 1 and port 0 is the default way: "seq2" and "seq_out" in
    // pluginSwitch. Nothing is connected for condition 0, so a run that takes it ends at the
    // switch.
    RunContextDouble::connectNodes(node, 3, second, 0);
    RunContextDouble::connectNodes(node, 0, fallback, 0);
    run.start(node);
    EXPECT_TRUE(run.runToEnd());
    return captionsOf(run.executedCaptions());
}

// Builds the switch of editorSwitch in the plug-in. The conditions are counted and filled before
// createPortData(), and the node is complete before "seq2" is linked.
template<typename Value> Captions pluginSwitch(const std::vector<Value>& conditions, const Value& index)
{
    plugin::test::FlowGraph graph;
    if constexpr (std::is_same_v<Value, std::int32_t>) {
        auto node = std::make_shared<plugin::IntegerSwitchNode>();
        node->resizeConditions(conditions.size());
        for (std::size_t i = 0; i < conditions.size(); ++i)
            node->setConditionValue(i, conditions[i]);
        node->createPortData();
        graph.add(1, node);
        graph.setInput(1, "index", index);
    } else {
        auto node = std::make_shared<plugin::StringSwitchNode>();
        node->resizeConditions(conditions.size());
        for (std::size_t i = 0; i < conditions.size(); ++i)
            node->setConditionValue(i, conditions[i]);
        node->createPortData();
        graph.add(1, node);
        // The plug-in holds its text as UTF-16, so the index is converted before it is set.
        graph.setInput(1, "index", plugin::toUtf16(index));
    }
    graph.add(10, pluginStep(u"Second"));
    graph.add(20, pluginStep(u"Fallback"));
    EXPECT_TRUE(graph.link(0, "start", 1, "seq_in"));
    EXPECT_TRUE(graph.link(1, "seq2", 10, "sequence"));
    EXPECT_TRUE(graph.link(1, "seq_out", 20, "sequence"));
    graph.run();
    return graph.visited();
}

} // namespace

TEST(FlowRunCrossSide, WhileWithBreakVisitsTheSameNodesInBothModels)
{
    // 0 breaks before the first pass, 1 after a single pass and 3 after several.
    for (const int limit : {0, 1, 3}) {
        int editorPasses = -1;
        int pluginPasses = -1;
        const Captions editor = editorWhile(limit, editorPasses);
        const Captions pluginVisited = pluginWhile(limit, pluginPasses);
        EXPECT_EQ(editor.back(), "Done") << limit;
        EXPECT_EQ(pluginVisited, editor) << limit;
        EXPECT_EQ(pluginPasses, editorPasses) << limit;
        // Agreement alone would also hold if both loops ran one pass too many, so the count is
        // checked against the limit itself.
        EXPECT_EQ(editorPasses, limit);
    }
}

TEST(FlowRunCrossSide, SwitchesGoTheSameWayInBothModels)
{
    // With conditions {1, 2}, index 2 meets condition 1 and goes to "Second", 1 meets condition 0
    // and goes nowhere, and 5 meets none and goes to "Fallback".
    for (const std::int32_t index : {2, 1, 5}) {
        const Captions editor = editorSwitch<std::int32_t>({1, 2}, index);
        // Holds for index 1 too, where no step follows, so the switch itself counts among the
        // executed nodes and its caption has to agree on both sides.
        EXPECT_FALSE(editor.empty()) << index;
        EXPECT_EQ(pluginSwitch<std::int32_t>({1, 2}, index), editor) << "integer " << index;
    }
    // "B" differs from a condition in case only. The test does not say which way it should go,
    // just that both models treat it alike.
    for (const char* index : {"b", "a", "B", ""}) {
        const Captions editor = editorSwitch<std::string>({"a", "b"}, index);
        EXPECT_FALSE(editor.empty()) << index;
        EXPECT_EQ(pluginSwitch<std::string>({"a", "b"}, index), editor) << "string \"" << index << "\"";
    }
}

namespace {

// The plug-in's Select By Integer with the same options as the editor's
// integerOptionsNode: option k holds 100 + k, the default -1.
std::int32_t pluginSelect(const std::vector<std::int32_t>& keys, std::int32_t index)
{
    const auto types = plugin::TypesRegistry::instance();
    const auto integer = static_cast<std::int32_t>(plugin::NodePortType::Integer);
    auto node = std::make_shared<plugin::IntegerSelectNodeModel>();
    node->setOptionCount(types->fileTypesOfPortType(integer).front(), keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k)
        node->setKey(k, keys[k]);
    // Sets an input by its port's name, so the code does not depend on where the option ports lie
    // among the others.
    const auto set = [&](const std::string& port, std::int32_t value) {
        const std::int32_t at = node->portIndex(plugin::PortType::In, port);
        EXPECT_GE(at, 0) << port;
        node->inputPortData(static_cast<plugin::PortIndex>(at))->setValue(value);
    };
    set("index", index);
    set("def_option", -1);
    // Each option's value tells its position, so the result shows which one was chosen even when
    // keys repeat: 102 can only be the third.
    for (std::size_t k = 0; k < keys.size(); ++k)
        set("option" + std::to_string(k), static_cast<std::int32_t>(100 + k));
    plugin::ValueHolder value;
    plugin::NodeOutputCacheLifetime lifetime = plugin::KeepUntilReset;
    // A failed computation gives a number that neither an option (100 and up) nor the default (-1)
    // can have.
    if (!node->computeOutput(0, value, lifetime))
        return -99999;
    // Throws unless the holder has exactly a std::int32_t; a value of another integer type is not
    // converted.
    return std::any_cast<std::int32_t>(value);
}

} // namespace

TEST(FlowRunCrossSide, SelectByKeyChoosesTheSameOptionInBothModels)
{
    ensureFlowParameterTypes();
    // Repeated keys show which of the equal options wins: for {5, 7, 5} with index 5 it could be
    // 100 or 102, and both models must choose the same. Index 6 has no key and takes the default
    // -1. {9} with index 0 tells a search by key (-1) from one by position (100).
    const struct
    {
        std::initializer_list<int> keys;
        int index;
    } cases[] = {
        {{5, 7, 5}, 5}, {{5, 7, 5}, 7}, {{5, 7, 5}, 6},    {{0}, 0},
        {{3, 3}, 3},    {{-2, 8}, -2},  {{1, 2, 3, 2}, 2}, {{9}, 0},
    };
    for (const auto& c : cases) {
        auto editor = integerOptionsNode(c.keys);
        editor->parameter(0)->setValue<std::int32_t>(c.index);
        const int expected = integerOf(editor->outData(0));
        EXPECT_NE(expected, -99999);
        EXPECT_EQ(pluginSelect(std::vector<std::int32_t>(c.keys), c.index), expected) << c.index;
    }
}

namespace {

// For(first..last) { Set Variable "total" <- index }: the steps and the
// variable's value after the run.
Captions editorVariableRun(std::int32_t first, std::int32_t last, int& total)
{
    ensureFlowParameterTypes();
    ensureValueNodeTypes();
    // Declared before the nodes and the run, so it is destroyed after them: the setter is given a
    // plain pointer to it.
    TestSceneContext scene;
    // No range in the test ends at -1, so a loop that never sets the variable is noticed.
    scene.addVariable(1, QStringLiteral("total"), -1);
    // The unique_ptr takes ownership of the prototype the function returns. The run uses a clone,
    // held by a shared pointer as the context needs.
    std::unique_ptr<SetVariableNodeModel> prototype(createSetVariableNode());
    auto setter = std::dynamic_pointer_cast<SetVariableNodeModel>(prototype->clone(false));
    setter->setValueType(2);
    setter->attachContext(&scene);
    // Picks the variable by name, after the setter has been given the scene that holds it.
    setter->onUserValueSelected(kVariableValue, QStringLiteral("total"));
    auto loop = cloneOf(&Instantiate_ForLoopNode);
    loop->parameter(0)->setValue(first);
    loop->parameter(1)->setValue(last);
    RunContextDouble run;
    run.addNode(loop);
    run.addNode(setter);
    RunContextDouble::connectNodes(loop, 0, setter, 0);
    RunContextDouble::connectNodes(loop, 1, setter, 1);
    run.start(loop);
    EXPECT_TRUE(run.runToEnd());
    QVariant value;
    EXPECT_TRUE(scene.variableValue(1, QStringLiteral("total"), value));
    total = value.toInt();
    return captionsOf(run.executedCaptions());
}

Captions pluginVariableRun(std::int32_t first, std::int32_t last, int& total)
{
    plugin::test::FlowGraph graph;
    // Defined as exactly std::int32_t, the type that the any_cast at the end asks for.
    graph.context().defineVariable(1, "total", std::int32_t(-1));
    const plugin::NodeModelPtr setter = graph.add(2, "SetVariable");
    rapidjson::Document form;
    // The same settings as the editor's setter: variable "total" and type 2. The value 0 in the
    // form is not what the loop should store, as the link to "var_value" brings in the index. The
    // form is loaded before that link is made.
    form.Parse(
        R"({"parameters": {"var_name": "total", "var_type": 2, "var_value": {"type": 1, "value": 0}}})");
    EXPECT_TRUE(setter->loadFromJson(form, 252));
    graph.add(1, "ForLoop");
    graph.setInput(1, "first_index", first);
    graph.setInput(1, "last_index", last);
    EXPECT_TRUE(graph.link(0, "start", 1, "sequence"));
    EXPECT_TRUE(graph.link(1, "loop_body", 2, "sequence"));
    EXPECT_TRUE(graph.link(1, "index", 2, "var_value"));
    graph.run();
    plugin::ValueHolder value;
    EXPECT_TRUE(graph.context().variableValue(1, "total", value));
    // any_cast throws on an empty holder, so a missing value becomes -99 and fails the comparison
    // in the test.
    total = value.has_value() ? std::any_cast<std::int32_t>(value) : -99;
    return graph.visited();
}

} // namespace

TEST(FlowRunCrossSide, SetVariableInALoopLeavesTheSameValueInBothModels)
{
    const std::pair<std::int32_t, std::int32_t> ranges[] = {{1, 3}, {3, 0}, {2, 2}};
    for (const auto& [first, last] : ranges) {
        // The two start values differ, so totals that were never assigned could not pass as equal.
        int editorTotal = -50;
        int pluginTotal = -60;
        const Captions editor = editorVariableRun(first, last, editorTotal);
        const Captions pluginVisited = pluginVariableRun(first, last, pluginTotal);
        // Each pass overwrites the variable, so the last index stays: 1..3 stores 1, 2, 3 and
        // leaves 3, while 3..0 counts down and leaves 0.
        EXPECT_EQ(editorTotal, last) << first << ".." << last;
        EXPECT_EQ(pluginTotal, editorTotal) << first << ".." << last;
        EXPECT_EQ(pluginVisited, editor) << first << ".." << last;
    }
}
