/*
 * Checks node models from the ports up to a small run of linked nodes. Values are pulled: reading
 * an input asks the linked node to compute its output, and the lifetime that comes back decides
 * how long the reader keeps the value. Further tests cover the binary and JSON forms, clones that
 * share their type's data, and sequence nodes, whose first input carries control and not a value.
 * The last ones execute nodes, first with a callback that throws and then through the queue, which
 * follows the sequence links.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "plugin/files/bytes/ByteWriter.h"
#include "plugin/model/BaseSequenceNodeDataModel.h"
#include "plugin/model/ExecutionQueueDispatcher.h"
#include "plugin/model/NodePortDataClasses.h"
#include "plugin/model/NonSequenceNodeDataModel.h"
#include "plugin/model/SequenceMultiOutputNodeDataModel.h"
#include "plugin/model/StartModel.h"
#include "tests/plugin/model/NodeTestSupport.h"

namespace nodeModelTest {

using namespace plugin;
using namespace plugin::test;

namespace {

// A pure node with one Integer input "a" and one Integer output.
NodeModelPtr consumer(std::uint32_t id = 2)
{
    // The callback hands its own lifetime on to the input it reads, so the output is kept no
    // longer than that input allows. When the pull fails it returns false and sets no value.
    auto node = std::make_shared<NonSequenceNodeDataModel>(
        [](BaseNodeDataModel& self, PortIndex, ValueHolder& value, NodeOutputCacheLifetime& lifetime) {
            std::int32_t a = 0;
            if (!self.getTypedInput(0, a, lifetime))
                return false;
            setResultValue(value, a);
            return true;
        },
        u"Consumer", "Consumer");
    node->addInput(settingsOf(NodePortType::Integer, "a"));
    node->addOutput(static_cast<std::int32_t>(NodePortType::Integer), "result");
    // Comes after the ports are added, since the tests then set values through the port data.
    node->createPortData();
    node->setId(id);
    return node;
}

std::int32_t readA(const NodeModelPtr& node, NodeOutputCacheLifetime* lifetime = nullptr)
{
    ValueHolder value;
    // Starts from the longest lifetime, so what comes back is the input's own.
    NodeOutputCacheLifetime read = KeepUntilReset;
    EXPECT_TRUE(node->getInputValue(0, value, read));
    if (lifetime)
        *lifetime = read;
    // any_cast throws if the value is empty or no int32, so a wrong type ends the test instead of
    // passing as a number.
    return std::any_cast<std::int32_t>(value);
}

// Returns the message of a runtime_error, or a marker text when nothing is thrown, so that a
// failed comparison shows which it was. Exceptions of other types pass through to googletest.
template<class Call> std::string thrownText(Call call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

} // namespace

TEST(NodeModelCacheTest, UnlinkedInputIsReadOnceForTheLifeOfTheModel)
{
    const NodeModelPtr node = consumer();
    node->inputPortData(0)->setValue(std::int32_t(5));
    NodeOutputCacheLifetime lifetime = RecomputeAlways;
    EXPECT_EQ(readA(node, &lifetime), 5);
    EXPECT_EQ(lifetime, KeepUntilReset);
    // The input has been read once, so neither the new value nor the invalidation below changes
    // what it gives: 5 stays, not 9.
    node->inputPortData(0)->setValue(std::int32_t(9));
    node->invalidateInputCaches();
    EXPECT_EQ(readA(node), 5);
}

TEST(NodeModelCacheTest, LinkedValuesLiveAsLongAsTheirLifetimeSays)
{
    // The counts are running totals, not the computations of one phase. With KeepForStep the first
    // step computes once, the second step makes it 2 and the invalidation makes it 3.
    struct Case
    {
        NodeOutputCacheLifetime lifetime;
        // Computations after: two reads in step 1, a read in step 2, a read
        // after invalidateInputCaches.
        int sameStep, nextStep, afterInvalidate;
    };
    const Case cases[] = {
        {KeepUntilReset, 1, 1, 2},
        {KeepForStep, 1, 2, 3},
        {RecomputeAlways, 2, 3, 4},
    };
    for (const Case& c : cases) {
        CountingSource source(c.lifetime);
        const NodeModelPtr node = consumer();
        ASSERT_TRUE(link(source.node, 0, node, 0));
        node->setStep(1);
        NodeOutputCacheLifetime lifetime = KeepUntilReset;
        // First read in step 1: it computes for all three lifetimes and reports the source's own
        // lifetime.
        EXPECT_EQ(readA(node, &lifetime), 101);
        EXPECT_EQ(lifetime, c.lifetime);
        // Second read in the same step, which computes again only under RecomputeAlways.
        readA(node);
        EXPECT_EQ(*source.computations, c.sameStep) << c.lifetime;
        // The test sets the step on the reading node alone; the source is expected to have taken
        // it over during the pull.
        EXPECT_EQ(source.node->step(), 1u);
        node->setStep(2);
        readA(node);
        EXPECT_EQ(*source.computations, c.nextStep) << c.lifetime;
        // Drops the values of linked inputs whatever their lifetime, so even KeepUntilReset
        // computes a second time.
        node->invalidateInputCaches();
        readA(node);
        EXPECT_EQ(*source.computations, c.afterInvalidate) << c.lifetime;
    }
}

TEST(NodeModelCacheTest, FailedPullLeavesTheCacheAndTheCallersValues)
{
    auto failing = std::make_shared<NonSequenceNodeDataModel>(
        [](BaseNodeDataModel&, PortIndex, ValueHolder&, NodeOutputCacheLifetime&) { return false; }, u"F", "F");
    failing->addOutput(1, "value");
    failing->createPortData();
    const NodeModelPtr node = consumer();
    ASSERT_TRUE(link(failing, 0, node, 0));
    // 77 and KeepForStep are marks: a failed pull must leave both variables as the caller set
    // them.
    std::int32_t out = 77;
    NodeOutputCacheLifetime lifetime = KeepForStep;
    EXPECT_FALSE(node->getTypedInput(0, out, lifetime));
    EXPECT_EQ(out, 77);
    EXPECT_EQ(lifetime, KeepForStep);
    // The consumer has a single input, so index 1 is out of range and gives false like a failed
    // pull.
    EXPECT_FALSE(node->getTypedInput(1, out, lifetime));
}

TEST(NodeModelCacheTest, TypedGettersFoldLifetimesAndNeverConvert)
{
    CountingSource perStep(KeepForStep);
    auto node = std::make_shared<NonSequenceNodeDataModel>(nullptr, u"Two", "Two");
    node->addInput(settingsOf(NodePortType::Integer, "a"));
    node->addInput(settingsOf(NodePortType::Integer, "b"));
    node->addInput(settingsOf(NodePortType::Decimal, "c"));
    node->createPortData();
    ASSERT_TRUE(link(perStep.node, 0, node, 0));
    // A running lifetime starts at the longest and can only get shorter as inputs are read into
    // it.
    NodeOutputCacheLifetime running = KeepUntilReset;
    std::int32_t value = 0;
    ASSERT_TRUE(node->getTypedInput(0, value, running));
    EXPECT_EQ(running, KeepForStep);
    // "b" is unlinked and could be kept until a reset, but it must not lengthen the KeepForStep
    // that "a" has already set.
    ASSERT_TRUE(node->getTypedInput(1, value, running));
    EXPECT_EQ(running, KeepForStep);
    // "c" holds a Decimal, and the getter throws where it could have converted. bad_any_cast is no
    // runtime_error, so handlers for that type do not catch it.
    EXPECT_THROW(node->getTypedInput(2, value, running), std::bad_any_cast);
}

TEST(NodeModelPortsTest, QueriesOutsideThePortsNeverThrow)
{
    // This node has one input and one output, so index 0 is the last valid one on both sides.
    const NodeModelPtr node = consumer();
    ValueHolder value;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    EXPECT_FALSE(node->getInputValue(1, value, lifetime));
    EXPECT_EQ(node->portValueType(PortType::Out, 1), kNoPortTypeId);
    EXPECT_EQ(node->portIndex(PortType::In, "nothing"), -1);
    // 5 stands for a port type outside the named ones; it counts as having no ports.
    EXPECT_EQ(node->portCount(static_cast<PortType>(5)), 0u);
    EXPECT_EQ(node->portSettings(PortType::In, 3), nullptr);
    EXPECT_EQ(node->portName(PortType::In, 3), "");
    // Each of the two calls has one index in range and the other just past it, and either is
    // enough to refuse the connection.
    EXPECT_FALSE(node->connectInput(node, 1, 0));
    EXPECT_FALSE(node->connectInput(node, 0, 1));
}

TEST(NodeModelFormsTest, BinaryBlocksAreSkippedBySize)
{
    // The sequence input takes port 0, so the port data of "a" is at 1 and that of "b" at 2.
    auto node = std::make_shared<SequenceNodeDataModel>(nullptr, u"C", "C", false, true);
    node->addInput(settingsOf(NodePortType::Integer, "a"));
    node->addInput(settingsOf(NodePortType::Integer, "b"));
    node->createPortData();

    ByteVector bytes;
    writeBinaryBool(bytes, true); // a checked value on a node without one
    // The value follows because the flag before it is true; the cut data further down writes false
    // and goes straight on to the count.
    writeBinaryInt32(bytes, 1);
    // Number of input blocks. Each has an id, a byte size and that many bytes, which lets a reader
    // step over what it does not know.
    writeBinaryUInt16(bytes, 3);
    // An id no input has: skipped.
    writeBinaryString(bytes, "unknown");
    writeBinaryUInt32(bytes, 9);
    bytes.insert(bytes.end(), 9, 0xAB);
    // "a" with a tail its port data does not read.
    writeBinaryString(bytes, "a");
    // 12 bytes: 5 for the checked flag and the type, 4 for the value and 3 that stay unread. The
    // next block is found by this size, not by where reading stopped.
    writeBinaryUInt32(bytes, 5 + 4 + 3);
    writeBinaryBool(bytes, true);
    writeBinaryInt32(bytes, 1);
    writeBinaryInt32(bytes, 42);
    bytes.insert(bytes.end(), 3, 0xCD);
    // "b" of another type: not read, skipped.
    writeBinaryString(bytes, "b");
    // One byte of flag, four of type and four of value make 9.
    writeBinaryUInt32(bytes, 9);
    writeBinaryBool(bytes, false);
    writeBinaryInt32(bytes, 2);
    writeBinaryInt32(bytes, 7);
    bytes.push_back(0x99); // after the node
    ByteArrayReader reader(bytes.data(), bytes.size());
    ASSERT_TRUE(node->loadFromBinData(reader, 252));
    // Just the 0x99 is left, so the node took its own bytes and nothing of what follows.
    EXPECT_EQ(reader.remaining(), 1u);
    // The 1 in the data was read past but not kept, as this node has no checked value.
    EXPECT_EQ(node->storedCheckedValue(), 0);
    EXPECT_EQ(std::any_cast<std::int32_t>(node->inputPortData(1)->value()), 42);
    EXPECT_TRUE(node->inputPortData(1)->isChecked());
    // The 7 was skipped with its block, and "b" keeps its initial 0.
    EXPECT_EQ(std::any_cast<std::int32_t>(node->inputPortData(2)->value()), 0);

    // A block size past the data.
    ByteVector cut;
    writeBinaryBool(cut, false);
    writeBinaryUInt16(cut, 1);
    writeBinaryString(cut, "a");
    // Claims 100 bytes where none follow, so the jump to the block's end must fail and not leave
    // the reader past its data.
    writeBinaryUInt32(cut, 100);
    ByteArrayReader cutReader(cut.data(), cut.size());
    EXPECT_EQ(thrownText([&] { node->loadFromBinData(cutReader, 252); }), "Seek beyond boundaries!");
    const ByteVector empty;
    ByteArrayReader emptyReader(empty.data(), 0);
    // The flag of the checked value is the first thing read, so empty data fails on a bool.
    EXPECT_EQ(thrownText([&] { node->loadFromBinData(emptyReader, 252); }), "Not enough data to read bool type");
}

// Clones share their type's id, caption and callbacks: each clone runs them
// on itself, with its own ports and values.
TEST(NodeModelCloneTest, ClonesRunTheirTypesCallbacksOnThemselves)
{
    // Collects the node each callback was run on. The callbacks hold it by reference, so it is
    // declared before the nodes that keep them.
    std::vector<const BaseNodeDataModel*> ran;
    const auto compute = [&ran](BaseNodeDataModel& self, PortIndex port, ValueHolder& value,
                                NodeOutputCacheLifetime&) {
        ran.push_back(&self);
        // Adding 40 to the port makes the result tell which output was asked for: port 0 gives 40,
        // port 1 gives 41.
        setResultValue(value, static_cast<std::int32_t>(port) + 40);
        return true;
    };
    const auto execute = [&ran](BaseNodeDataModel& self, bool) {
        ran.push_back(&self);
        self.nodeExecuted(noErr);
        return true;
    };
    const auto pure =
        std::make_shared<NonSequenceNodeDataModel>(compute, u"Pure node", "PureNodeOfALongName");
    pure->addOutput(static_cast<std::int32_t>(NodePortType::Integer), "out");
    const auto command = std::make_shared<SequenceNodeDataModel>(execute, u"Command", "Command", true, false);
    const auto results =
        std::make_shared<SequenceMultiOutputNodeDataModel>(execute, compute, u"Results", "Results", false);
    results->addOutput(static_cast<std::int32_t>(NodePortType::Integer), "count");

    // The three pointers have different types, so the list names NodeModelPtr to bring them to the
    // common one.
    for (const NodeModelPtr& prototype : std::vector<NodeModelPtr>{pure, command, results}) {
        SCOPED_TRACE(prototype->name());
        const NodeModelPtr first = prototype->clone();
        const NodeModelPtr second = prototype->clone();
        EXPECT_EQ(first->name(), prototype->name());
        EXPECT_EQ(second->caption(), prototype->caption());
        EXPECT_EQ(second->flag(), prototype->flag());
        EXPECT_EQ(second->hasCheckedValue(), prototype->hasCheckedValue());
        EXPECT_EQ(second->outputCount(), prototype->outputCount());
        // The list is shared by all three rounds; without this the entry of an earlier prototype
        // would still be in it.
        ran.clear();
        ValueHolder value;
        NodeOutputCacheLifetime lifetime = KeepUntilReset;
        const PortIndex last = prototype->outputCount() - 1;
        // A command is run through execute, the other two through an output; the index of the last
        // output is used just for those.
        if (prototype == command) {
            EXPECT_TRUE(second->execute(0, false));
        } else {
            ASSERT_TRUE(second->computeOutput(last, value, lifetime));
            EXPECT_EQ(std::any_cast<std::int32_t>(value), static_cast<std::int32_t>(last) + 40);
        }
        // Exactly one entry, and it is the second clone: neither the prototype nor the first clone
        // may have been run in its place.
        EXPECT_EQ(ran, std::vector<const BaseNodeDataModel*>{second.get()});
    }
}

// Clones start with their type's ports; ports one of them drops or adds
// stay its own.
TEST(NodeModelCloneTest, PortsAClonePutsOnOrTakesOffStayItsOwn)
{
    const NodeModelPtr prototype = consumer();
    const NodeModelPtr trimmed = prototype->clone();
    const NodeModelPtr grown = prototype->clone();
    // Cloned before the others change and never changed itself, so with the prototype it shows
    // whether an edit reached shared ports.
    const NodeModelPtr kept = prototype->clone();
    trimmed->removePorts(PortType::In, 0, 1);
    trimmed->removePorts(PortType::Out, 0, 1);
    grown->addInput(settingsOf(NodePortType::String, "b"));
    grown->addOutput(static_cast<std::int32_t>(NodePortType::String), "text");

    EXPECT_EQ(trimmed->portCount(PortType::In), 0u);
    EXPECT_EQ(trimmed->portCount(PortType::Out), 0u);
    EXPECT_EQ(grown->portCount(PortType::In), 2u);
    EXPECT_EQ(grown->portName(PortType::In, 1), "b");
    EXPECT_EQ(grown->portValueType(PortType::Out, 1), static_cast<std::int32_t>(NodePortType::String));
    for (const NodeModelPtr& node : {prototype, kept}) {
        EXPECT_EQ(node->portCount(PortType::In), 1u);
        EXPECT_EQ(node->portCount(PortType::Out), 1u);
        EXPECT_EQ(node->portName(PortType::In, 0), "a");
        EXPECT_EQ(node->portName(PortType::Out, 0), "result");
        EXPECT_EQ(node->portIndex(PortType::In, "b"), -1);
        EXPECT_EQ(node->portSettings(PortType::Out, 1), nullptr);
    }
    // Equal pointers: a node that adds ports still shares the settings of the old ones with its
    // prototype, so changing such an object in place would reach both.
    EXPECT_EQ(grown->portSettings(PortType::In, 0), prototype->portSettings(PortType::In, 0));
    // The untouched clone still computes: its input is unlinked and gives the Integer default.
    EXPECT_EQ(readA(kept), 0);
}

TEST(NodeModelFormsTest, FormsRoundTripWithTheCheckedValue)
{
    auto node = std::make_shared<SequenceNodeDataModel>(nullptr, u"C", "C", true, true);
    node->addInput(settingsOf(NodePortType::String, "text"));
    node->createPortData();
    node->setCheckedValue(1);
    // The text has a character beyond ASCII, so both forms must carry it through their encoding.
    node->inputPortData(1)->setValue(std::u16string(u"x\u00E9"));

    ByteVector bytes;
    ASSERT_TRUE(node->saveToBinData(bytes));
    const NodeModelPtr fromBinary = node->clone();
    ByteArrayReader reader(bytes.data(), bytes.size());
    ASSERT_TRUE(fromBinary->loadFromBinData(reader, 252));
    // Loading has to use up exactly what saving wrote, or a node stored after this one would be
    // read from the wrong place.
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(fromBinary->checkedValue(), 1);
    EXPECT_TRUE(fromBinary->inputPortData(1)->equals(*node->inputPortData(1)));

    // The document lends its allocator to both JSON values below and so has to outlive them.
    rapidjson::Document document;
    const rapidjson::Value json = node->saveToJson(document.GetAllocator());
    const NodeModelPtr fromJson = node->clone();
    ASSERT_TRUE(fromJson->loadFromJson(json, 252));
    EXPECT_EQ(fromJson->checkedValue(), 1);
    EXPECT_TRUE(fromJson->inputPortData(1)->equals(*node->inputPortData(1)));

    StartModel start;
    const rapidjson::Value startJson = start.saveToJson(document.GetAllocator());
    // A node without parameters still writes the member, as an empty object. The check is fatal
    // because RapidJSON asserts when a missing member is indexed.
    ASSERT_TRUE(startJson.HasMember("parameters"));
    EXPECT_TRUE(startJson["parameters"].IsObject());
    EXPECT_EQ(startJson["parameters"].MemberCount(), 0u);
}

TEST(NodeModelSequenceTest, SequenceNodesCountParametersAfterTheSequenceInput)
{
    auto node = std::make_shared<SequenceNodeDataModel>(nullptr, u"C", "C", false, true);
    for (const char* id : {"a", "b", "c"})
        node->addInput(settingsOf(NodePortType::Integer, id));
    node->createPortData();
    // Ports include the sequence input and parameters do not: three added inputs give four ports
    // but an input count of 3.
    EXPECT_EQ(node->portCount(PortType::In), 4u);
    EXPECT_EQ(node->inputCount(), 3);
    // inputPortData takes the port index, the typed getters below take the parameter index.
    // Parameter 2 is port 3, one more because of the sequence input.
    node->inputPortData(3)->setValue(std::int32_t(33));
    node->inputPortData(3)->setChecked(true);
    std::int32_t value = 0;
    bool checked = false;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    ASSERT_TRUE(node->getTypedInputChecked(2, value, checked, lifetime));
    EXPECT_EQ(value, 33);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(node->isInputChecked(2));
}

TEST(NodeModelSequenceTest, SequenceOutputZeroNamesTheNextNode)
{
    auto log = std::make_shared<std::vector<std::string>>();
    const NodeModelPtr a = recordingCommand("a", log, 1);
    const NodeModelPtr b = recordingCommand("b", log, 2);
    const NodeModelPtr c = recordingCommand("c", log, 3);
    ASSERT_TRUE(link(a, 0, b, 0));
    // Linking output 0 to an input 0 sets both directions: the next node with its input port, and
    // the previous node on the other side.
    EXPECT_EQ(a->nextNode(), b);
    EXPECT_EQ(a->nextNodeInPort(), 0);
    EXPECT_EQ(b->previousNode(0), a);
    // A sequence output leads to one node, so the new link takes the place of the one to "b".
    ASSERT_TRUE(link(a, 0, c, 0));
    EXPECT_EQ(a->nextNode(), c);
    ASSERT_TRUE(a->disconnectOutput(c, 0, 0));
    EXPECT_EQ(a->nextNode(), nullptr);
    // Without a next node the port is -1, which cannot be mistaken for port 0.
    EXPECT_EQ(a->nextNodeInPort(), -1);

    StartModel start;
    EXPECT_EQ(start.nextNode(), nullptr);
    EXPECT_EQ(start.nextNodeInPort(), -1);
    EXPECT_EQ(start.portIndex(PortType::Out, "start"), 0);
    // The same id is looked up per direction, so the output "start" is not found among the inputs.
    EXPECT_EQ(start.portIndex(PortType::In, "start"), -1);
    EXPECT_EQ(start.portValueType(PortType::Out, 0), -1);
}

TEST(NodeModelExecutionTest, ExceptionsBecomeTheModelsFailureCode)
{
    // The read throws bad_any_cast, so the return is not reached; the explicit return type matches
    // the bool that execute expects.
    auto throwing = [](BaseNodeDataModel& node, bool) -> bool {
        std::int32_t wrong = 0;
        NodeOutputCacheLifetime lifetime = KeepUntilReset;
        node.getTypedInput(0, wrong, lifetime); // a Decimal input read as Integer
        return true;
    };
    std::vector<OSErr> reports;
    auto command = std::make_shared<SequenceNodeDataModel>(throwing, u"C", "C", false, true);
    auto multi = std::make_shared<SequenceMultiOutputNodeDataModel>(throwing, nullptr, u"M", "M", false);
    for (const NodeModelPtr& node : {NodeModelPtr(command), NodeModelPtr(multi)}) {
        node->addInput(settingsOf(NodePortType::Decimal, "d"));
        node->createPortData();
        // The handler keeps a reference to the list, which is declared before the nodes and so
        // outlives them.
        node->setExecutedHandler([&reports](BaseNodeDataModel&, OSErr result) { reports.push_back(result); });
        // The exception must not leave execute: it ends in false and one report to the handler.
        EXPECT_FALSE(node->execute(0, false));
    }
    // The same exception is reported with a different code by each model class, in the order of
    // the loop above.
    EXPECT_EQ(reports, (std::vector<OSErr>{kErrParm, paramErr}));

    ValueHolder value;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    // This node has neither a compute callback nor added outputs, so asking for a value gives
    // false and no exception.
    EXPECT_FALSE(multi->computeOutput(0, value, lifetime));
}

TEST(NodeModelExecutionTest, StartThenTwoCommandsRunsToTheEnd)
{
    auto log = std::make_shared<std::vector<std::string>>();
    BaseSceneContext context;
    auto start = std::make_shared<StartModel>();
    start->setId(0);
    // Reports kErrBWer as its result, while its sequence link still leads on to the second node.
    const NodeModelPtr first = recordingCommand("first", log, 1, kErrBWer);
    const NodeModelPtr second = recordingCommand("second", log, 2);
    // The nodes are put into the context before the run, each with an id of its own: 0, 1 and 2.
    for (const NodeModelPtr& node : {NodeModelPtr(start), first, second})
        context.addNode(node);
    ASSERT_TRUE(link(start, 0, first, 0));
    ASSERT_TRUE(link(first, 0, second, 0));
    context.resetRun();
    ExecutionQueueDispatcher queue(context);
    // The run begins at the node after start, entered through the input port that the link names.
    queue.start(start->nextNode(), start->nextNodeInPort());
    // A failing node is followed by its next node.
    EXPECT_EQ(*log, (std::vector<std::string>{"first", "second"}));
    // Two commands make two steps: the start node is not counted, and the second command carries
    // step 2.
    EXPECT_EQ(context.stepCounter(), 2u);
    EXPECT_EQ(second->step(), 2u);
}

} // namespace nodeModelTest
