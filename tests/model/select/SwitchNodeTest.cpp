/*
 * Tests drive the switch nodes through their public calls: set the Index parameter, run once, then
 * compare the node and input port where the run goes on. A condition at position p owns output
 * port 2 + p, after Default at 0 and the Index pass-through at 1, and most port numbers below
 * follow from that. Matching goes through a lookup built from the condition values, so a test that
 * writes a value straight into a condition after the lookup may exist has to clear it. Further
 * tests take the same state through undo records, JSON, the binary form and the stream form,
 * checking that conditions, outputs and widget rows stay in step.
 */
#include "tests/model/select/SwitchTestSupport.h"

#include "tests/model/parameters/SignalRecorder.h"
#include "tests/model/parameters/UpstreamNode.h"
#include "tests/model/select/BytesHelpers.h"
#include "tests/model/select/HexFixture.h"

#include "canvas/NodeWidgetsList.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/parameters/items/ButtonNodeWidgetItem.h"
#include "model/parameters/items/OutLabelNodeWidgetItem.h"
#include "model/types/BaseOutPortSettings.h"
#include "model/types/NodeDataClasses.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace switchNodeTest {

namespace {

using PortsChanged = SignalRecorder<BaseNodeDataModel*, QByteArray, QByteArray, PortChangeType,
                                    QList<QtNodes::PortIndex>, QList<QtNodes::PortIndex>>;

// Runs the switch once and answers where the run goes on.
std::pair<BaseNodeDataModel*, int> route(BaseSwitchNode& node)
{
    // The two questions below concern the run just made, so execute has to come first. The locked
    // pointer is released before the return and the caller gets a bare address: it keeps no target
    // alive, so each test must own its targets for as long as it compares them.
    node.execute(-1, false);
    return {node.nextNodeToRun().lock().get(), node.nextNodeInPort()};
}

// A switch whose conditions hold the given values, each output linked to its
// own target node at input port 10 + position.
struct LinkedSwitch
{
    std::shared_ptr<IntegerSwitchNode> node = newIntegerSwitch();
    std::shared_ptr<BaseNodeDataModel> defaultTarget = newIntegerSwitch();
    // Entry p is the target of the condition at position p, which lets a test index this list with
    // the position it expects to match.
    std::vector<std::shared_ptr<BaseNodeDataModel>> targets;

    explicit LinkedSwitch(std::initializer_list<int> values)
    {
        // Default enters its target at port 7, a number below the 10 and up used for conditions,
        // so the port alone tells a Default route from a match.
        node->outputConnected(0, defaultTarget, 7);
        for (int value : values) {
            node->onAddCondition();
            // The count already includes the new condition here. For the first value it is 1, so
            // the value goes to position 0, the link leaves from output 2 and enters at port 10;
            // the second uses position 1, output 3 and port 11.
            integerCondition(*node, node->conditionCount() - 1).value = value;
            targets.push_back(newIntegerSwitch());
            node->outputConnected(node->conditionCount() + 1, targets.back(), 9 + node->conditionCount());
        }
        // The values were written into the conditions directly, without the row edit that drops
        // the lookup, so it is dropped by hand before the first run.
        node->clearConditionLookup();
    }
};

TEST(SwitchNode, PrototypeAndCloneHaveTheirPorts)
{
    auto node = newIntegerSwitch();
    EXPECT_EQ(node->name(), QStringLiteral("IntegerSwitch"));
    EXPECT_EQ(node->caption(), QStringLiteral("Switch by Integer"));
    EXPECT_FALSE(node->isCheckable());
    ASSERT_EQ(node->nPorts(QtNodes::PortType::In), 2u);
    ASSERT_EQ(node->nPorts(QtNodes::PortType::Out), 2u);
    EXPECT_EQ(node->inPortName(0), QStringLiteral("seq_in"));
    EXPECT_EQ(node->inPortName(1), QStringLiteral("index"));
    // Port 2 is one past the last input; asking for its name gives an empty string.
    EXPECT_EQ(node->inPortName(2), QString());
    EXPECT_EQ(node->outPortName(0), QStringLiteral("seq_out"));
    EXPECT_EQ(node->outPortCaption(0), QStringLiteral("Default"));
    EXPECT_EQ(node->outPortName(1), QStringLiteral("index"));
    EXPECT_EQ(node->portValueType(QtNodes::PortType::Out, 1), 1);
    EXPECT_EQ(node->inPortConnectionPolicy(0), QtNodes::ConnectionPolicy::Many);
    EXPECT_EQ(node->inPortConnectionPolicy(1), QtNodes::ConnectionPolicy::One);
    EXPECT_EQ(node->outPortConnectionPolicy(0), QtNodes::ConnectionPolicy::One);
    EXPECT_EQ(node->outPortConnectionPolicy(1), QtNodes::ConnectionPolicy::Many);
    EXPECT_TRUE(node->supportsPortUndo());
    EXPECT_TRUE(node->helpText().contains(QStringLiteral("matches the integer <b>Index</b>")));
    EXPECT_EQ(node->conditionCount(), 0);
}

TEST(SwitchNode, NewSwitchRunsDefaultForAnyIndex)
{
    // With no conditions there is nothing to match, so 0 and 1, which would be the values of the
    // first two added conditions, go to Default like the negative and the large index.
    LinkedSwitch linked({});
    for (int index : {0, 1, -1, 1000}) {
        linked.node->parameter(1)->setValue<std::int32_t>(index);
        EXPECT_EQ(route(*linked.node), std::make_pair(linked.defaultTarget.get(), 7)) << index;
    }
}

TEST(SwitchNode, AddedConditionsAreNumberedFromOne)
{
    auto node = newIntegerSwitch();
    for (int i = 0; i < 3; ++i)
        node->onAddCondition();
    // Two fixed outputs plus three conditions make five.
    ASSERT_EQ(node->nPorts(QtNodes::PortType::Out), 5u);
    for (int p = 0; p < 3; ++p) {
        // A new condition takes its own position as its value, counted from 0, while its port
        // name, output caption and row caption count from 1. Position 2 therefore holds the value
        // 2 but is shown as seq3, "Sequence 3" and "Cond. 3", on output 4.
        EXPECT_EQ(integerCondition(*node, p).value, p);
        EXPECT_EQ(node->outPortName(2 + p), QStringLiteral("seq%1").arg(p + 1));
        EXPECT_EQ(node->outPortCaption(2 + p), QStringLiteral("Sequence %1").arg(p + 1));
        EXPECT_EQ(node->outPortIndex(QStringLiteral("seq%1").arg(p + 1)), 2 + p);
        // Condition outputs carry the sequence value type, -1, unlike the Index output, whose
        // value type is 1.
        EXPECT_EQ(node->portValueType(QtNodes::PortType::Out, 2 + p), -1);
        EXPECT_EQ(node->condition(p)->caption(), QStringLiteral("Cond. %1").arg(p + 1));
    }
}

TEST(SwitchNode, LookupPicksTheLowestPositionAmongEqualValues)
{
    struct Case
    {
        std::initializer_list<int> values;
        int index;
        int expectedPosition; // -1: Default
    };
    // Duplicates are the point of several rows: in {1, 2, 3, 2} the value 2 stands at positions 1
    // and 3, position 1 wins, and the run enters its target at port 10 + 1 = 11. Swapping the
    // winner would silently reroute runs of switches with repeated values.
    const Case cases[] = {
        {{0, 1, 2}, 1, 1}, {{4, 9, 4}, 4, 0}, {{4, 9, 4}, 9, 1}, {{4, 9, 4}, 5, -1},
        {{7, 7, 7}, 7, 0}, {{-3, 0}, -3, 0},  {{5}, 6, -1},      {{1, 2, 3, 2}, 2, 1},
    };
    for (const Case& c : cases) {
        LinkedSwitch linked(c.values);
        linked.node->parameter(1)->setValue<std::int32_t>(c.index);
        const auto [next, port] = route(*linked.node);
        if (c.expectedPosition < 0) {
            EXPECT_EQ(next, linked.defaultTarget.get()) << c.index;
            EXPECT_EQ(port, 7);
        } else {
            EXPECT_EQ(next, linked.targets.at(c.expectedPosition).get()) << c.index;
            EXPECT_EQ(port, 10 + c.expectedPosition);
        }
        // The selector is the raw Index value, not the matched position, and it is kept even when
        // nothing matches: {5} with index 6 runs Default and still reports 6.
        EXPECT_EQ(linked.node->currentSelector(), c.index);
    }
}

TEST(SwitchNode, MatchWithAnUnlinkedOutputEndsTheChain)
{
    LinkedSwitch linked({3, 8});
    // Output 3 belongs to position 1, the condition holding 8.
    linked.node->outputDisconnected(3, linked.targets.at(1));
    linked.node->parameter(1)->setValue<std::int32_t>(8);
    // A match on an unlinked output does not fall back to Default, although Default is linked
    // here. The answer is no node and port -1, which ends the chain.
    EXPECT_EQ(route(*linked.node), std::make_pair(static_cast<BaseNodeDataModel*>(nullptr), -1));
    // Unlinking one output leaves the others alone: 3 still matches position 0.
    linked.node->parameter(1)->setValue<std::int32_t>(3);
    EXPECT_EQ(route(*linked.node).first, linked.targets.at(0).get());
}

TEST(SwitchNode, ExecuteReportsSuccessAndFollowsALinkedIndex)
{
    LinkedSwitch linked({10, 20});
    // The parameter's own value is left unset here; the index 20 comes from the upstream node's
    // data, asked for at its port 3, and matches position 1.
    auto upstream = std::make_shared<UpstreamNode>(std::make_shared<IntegerNodeData>(20));
    linked.node->inputConnected(1, nullptr, 0);
    linked.node->parameter(1)->setInputSource(upstream, 3);
    SignalRecorder<BaseNodeDataModel*, OSErr> executed(linked.node.get(), &BaseNodeDataModel::nodeExecuted);
    EXPECT_EQ(route(*linked.node).first, linked.targets.at(1).get());
    // One run reports itself exactly once, with 0 as the result code.
    ASSERT_EQ(executed.count(), 1);
    EXPECT_EQ(executed.arg<1>(0), 0);
    EXPECT_EQ(upstream->askedPort, 3);

    // The Index output passes the Index value on unchanged.
    auto data = std::dynamic_pointer_cast<IntegerNodeData>(linked.node->outData(1));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->value(), 20);
    EXPECT_TRUE(std::dynamic_pointer_cast<SequenceNodeData>(linked.node->outData(0)));

    // Data of another class leaves the last selector in place.
    upstream->output = std::make_shared<BooleanNodeData>(true);
    // A boolean cannot be taken as an integer index, so the selector stays at 20 from the earlier
    // run and the same target is chosen again.
    EXPECT_EQ(route(*linked.node).first, linked.targets.at(1).get());
}

TEST(SwitchNode, EditingAConditionValueRebuildsTheLookup)
{
    // Widgets are needed because the edit below goes through the condition's row.
    auto node = newIntegerSwitch(true);
    node->onAddCondition();
    node->onAddCondition();
    auto target = newIntegerSwitch();
    // Output 3 is the condition at position 1, whose initial value is also 1, so index 1 reaches
    // the target before the edit.
    node->outputConnected(3, target, 1);
    node->parameter(1)->setValue<std::int32_t>(1);
    EXPECT_EQ(route(*node).first, target.get());

    SignalRecorder<BaseNodeDataModel*, qint32> property(node.get(), &BaseNodeDataModel::propertyChanged);
    // This takes the path of a user's edit: the row stores the value in the condition, reports the
    // property and drops the lookup. No manual clearing follows, since the edit itself must be
    // enough.
    integerCondition(*node, 1).rowItem()->userSetValue(42);
    ASSERT_EQ(property.count(), 1);
    // A condition is reported as -(position + 1), so position 1 gives -2; the negative sign keeps
    // it apart from the parameters' own indexes.
    EXPECT_EQ(property.arg<1>(0), -2);
    EXPECT_FALSE(node->hasConditionLookup());
    EXPECT_EQ(route(*node).first, nullptr) << "Index 1 now matches nothing and Default is unlinked";
    node->parameter(1)->setValue<std::int32_t>(42);
    EXPECT_EQ(route(*node).first, target.get());

    // Undo of the edit through the property records.
    const QByteArray undo = streamBytes([&](QDataStream& s) { node->saveParameterUndoState(s, -2); });
    const QByteArray redo = streamBytes([&](QDataStream& s) { node->saveParameter(s, -2); });
    EXPECT_EQ(undo, QByteArray::fromHex("00000001"));
    EXPECT_EQ(redo, QByteArray::fromHex("0000002a"));
    QDataStream in(undo);
    // This is the second way to name a condition, parameter count plus position, here with
    // position 1. Restoring has to update the stored value, the row's display and the lookup
    // together, which the next three checks cover.
    node->restoreParameter(in, 1 + node->parameterObjectCount());
    EXPECT_EQ(integerCondition(*node, 1).value, 1);
    EXPECT_EQ(integerCondition(*node, 1).rowItem()->value(), 1);
    node->parameter(1)->setValue<std::int32_t>(1);
    EXPECT_EQ(route(*node).first, target.get());
}

TEST(SwitchNode, AddingRecordsItsUndoStates)
{
    auto node = newIntegerSwitch(true);
    PortsChanged changed(node.get(), &BaseNodeDataModel::nodePortsChanged);
    node->onAddCondition();
    node->onAddCondition();
    ASSERT_EQ(changed.count(), 2);
    // Each state starts with an operation and a position. The undo state of an add is operation 1,
    // remove, at position 1. The redo state is operation 0, insert, at position 1, followed by a
    // 00 byte meaning that no value follows, so the condition gets its position as value again.
    EXPECT_EQ(hexText(changed.arg<1>(1)), QStringLiteral("00 00 00 01 00 00 00 01"));
    EXPECT_EQ(hexText(changed.arg<2>(1)), QStringLiteral("00 00 00 00 00 00 00 01 00"));
    EXPECT_EQ(changed.arg<3>(1), PortChangeType::PortsAdded);
    EXPECT_TRUE(changed.arg<4>(1).isEmpty());
    EXPECT_TRUE(changed.arg<5>(1).isEmpty());

    const auto list = node->widgetsList();
    // Two parameter rows, two condition rows, the add button.
    EXPECT_EQ(list->itemCount(), 5);
    // The two fixed outputs have rows too, hence 2 + 2; the add button has none on the output
    // side.
    EXPECT_EQ(list->outputItemCount(), 4);

    // The list fetched before the undo is checked again afterwards, so undo must change the
    // existing list in place.
    node->applyPortUndo(changed.arg<1>(1));
    EXPECT_EQ(node->conditionCount(), 1);
    EXPECT_EQ(node->outputCount(), 3);
    EXPECT_EQ(list->itemCount(), 4);
    EXPECT_EQ(list->outputItemCount(), 3);
    node->applyPortUndo(changed.arg<2>(1));
    EXPECT_EQ(node->conditionCount(), 2);
    EXPECT_EQ(integerCondition(*node, 1).value, 1);
}

TEST(SwitchNode, DeletingTheMiddleConditionAndUndoingIt)
{
    auto node = newIntegerSwitch(true);
    for (int i = 0; i < 3; ++i)
        node->onAddCondition();
    // The values 77 and 99 differ from the positions 1 and 2, so the checks can tell a condition
    // that moved from one that was made anew.
    integerCondition(*node, 1).value = 77;
    integerCondition(*node, 2).value = 99;
    PortsChanged changed(node.get(), &BaseNodeDataModel::nodePortsChanged);
    // A weak pointer watches the condition without extending its life.
    QWeakPointer<BaseOutPortInfo> removed = node->condition(1);

    // The row's remove button asks for the deletion; nothing but the node
    // holds the row while its signal runs.
    IntegerNodeWidgetItem* row = integerCondition(*node, 1).rowItem().data();
    // The raw row pointer adds no owner, so if the handler freed the condition at once, the row
    // would be destroyed while its own signal is still running.
    emit row->removeButtonPressed(row);
    ASSERT_EQ(changed.count(), 1);
    // The undo state of a deletion is an insert at position 1 with the flag byte 01, so a value
    // follows: 0x4d = 77. Without the value, undo would bring back a condition holding its
    // position, 1.
    EXPECT_EQ(hexText(changed.arg<1>(0)), QStringLiteral("00 00 00 00 00 00 00 01 01 00 00 00 4d"));
    EXPECT_EQ(hexText(changed.arg<2>(0)), QStringLiteral("00 00 00 01 00 00 00 01"));
    EXPECT_EQ(changed.arg<3>(0), PortChangeType::PortsRemoved);
    // The report names output ports, not positions: position 1 is port 3.
    EXPECT_EQ(changed.arg<5>(0), QList<QtNodes::PortIndex>{3});
    EXPECT_FALSE(removed.isNull()) << "kept until the event loop, the request came from its own row";
    // Delivers the posted events, after which the last reference to the removed condition must be
    // gone.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(removed.isNull()) << "a removed condition must not keep itself alive";

    ASSERT_EQ(node->conditionCount(), 2);
    EXPECT_EQ(node->outputCount(), 4);
    // Names follow positions, so after the middle one goes the remaining outputs are seq1 and seq2
    // and the last name disappears, whichever condition was deleted.
    EXPECT_EQ(node->outPortIndex(QStringLiteral("seq3")), -1);
    // The condition holding 99 moved from position 2 to 1. Its value travels with it, while its
    // caption is renumbered, both in the condition and in the settings its row shows.
    EXPECT_EQ(integerCondition(*node, 1).value, 99);
    EXPECT_EQ(node->condition(1)->caption(), QStringLiteral("Cond. 2"));
    EXPECT_EQ(integerCondition(*node, 1).rowSettings()->caption, QStringLiteral("Cond. 2"));
    auto target = newIntegerSwitch();
    // Port 3 now stands for the condition with 99, so a run with 99 must leave from here.
    node->outputConnected(3, target, 0);
    node->parameter(1)->setValue<std::int32_t>(99);
    EXPECT_EQ(route(*node).first, target.get());
    EXPECT_EQ(node->widgetsList()->itemCount(), 5);
    EXPECT_EQ(node->widgetsList()->outputItemCount(), 4);

    node->applyPortUndo(changed.arg<1>(0));
    ASSERT_EQ(node->conditionCount(), 3);
    EXPECT_EQ(integerCondition(*node, 0).value, 0);
    EXPECT_EQ(integerCondition(*node, 1).value, 77);
    EXPECT_EQ(integerCondition(*node, 2).value, 99);
    EXPECT_EQ(node->condition(2)->caption(), QStringLiteral("Cond. 3"));
    // Row 3 is the two parameter rows plus position 1: the restored row goes back between its
    // neighbours, not to the end before the button.
    EXPECT_EQ(node->widgetsList()->items().at(3), node->condition(1)->widgetItem());
    EXPECT_EQ(node->widgetsList()->itemCount(), 6);
    node->parameter(1)->setValue<std::int32_t>(77);
    // Port 3 belongs to the restored condition with 77 again, so the target is linked to it for
    // this check.
    node->outputConnected(3, target, 0);
    EXPECT_EQ(route(*node).first, target.get()) << "undo rebuilt the lookup";

    node->applyPortUndo(changed.arg<2>(0));
    EXPECT_EQ(node->conditionCount(), 2);
}

TEST(SwitchNode, OnlyConditionsOfTheSwitchAreDeleted)
{
    auto node = newIntegerSwitch();
    node->onAddCondition();
    PortsChanged changed(node.get(), &BaseNodeDataModel::nodePortsChanged);
    // A condition object the node does not hold is ignored; a deletion is tied to the object, not
    // to a similar one.
    node->onDeleteCondition(QSharedPointer<IntegerOutPortInfo>::create(0));
    node->removeCondition(5);
    node->removeCondition(-1);
    // 7 is neither insert (0) nor remove (1), so the state is dropped without touching the
    // conditions.
    node->applyPortUndo(streamBytes([](QDataStream& s) { s << qint32(7); }));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(node->conditionCount(), 1);
    node->onDeleteCondition(node->condition(0));
    // The list is empty by now, so this second request must pass without a report or a change.
    node->onDeleteCondition(node->condition(0));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(node->conditionCount(), 0);
}

TEST(SwitchNode, JsonFormRoundTripsAndResizesTheConditions)
{
    auto node = newIntegerSwitch(true);
    node->parameter(1)->setValue<std::int32_t>(5);
    for (int i = 0; i < 3; ++i)
        node->onAddCondition();
    integerCondition(*node, 2).value = -4;
    const QJsonObject json = node->save();
    EXPECT_EQ(json.value("name").toString(), QStringLiteral("IntegerSwitch"));
    // The condition values are saved as a plain array in position order; their captions and port
    // names follow from the position and need no entry.
    EXPECT_EQ(json.value("indexes").toArray(), (QJsonArray{0, 1, -4}));
    const QJsonObject parameters = json.value("parameters").toObject();
    // The sequence input carries no value, so "index" is the sole key.
    EXPECT_EQ(parameters.keys(), QStringList{QStringLiteral("index")});
    EXPECT_EQ(parameters.value("index").toObject().value("value").toInt(), 5);

    auto fresh = newIntegerSwitch(true);
    ASSERT_TRUE(fresh->load(json));
    ASSERT_EQ(fresh->conditionCount(), 3);
    EXPECT_EQ(integerCondition(*fresh, 2).value, -4);
    EXPECT_EQ(fresh->outputCount(), 5);
    EXPECT_EQ(fresh->widgetsList()->itemCount(), 6);

    QJsonObject shorter = json;
    shorter.insert("indexes", QJsonArray{8});
    // Loading into a node that already has three conditions replaces them: one is left, with 2 + 1
    // outputs and 2 + 1 + 1 rows.
    ASSERT_TRUE(fresh->load(shorter));
    ASSERT_EQ(fresh->conditionCount(), 1);
    EXPECT_EQ(integerCondition(*fresh, 0).value, 8);
    EXPECT_EQ(fresh->outputCount(), 3);
    EXPECT_EQ(fresh->widgetsList()->itemCount(), 4);
    EXPECT_EQ(fresh->widgetsList()->outputItemCount(), 3);
}

TEST(SwitchNode, JsonWithoutParametersDoesNotLoad)
{
    // The parameters are absent, a number and an array in turn. None is an object, so loading is
    // refused before the conditions are touched: each node keeps its single one although the JSON
    // lists two.
    const QJsonObject cases[] = {
        QJsonObject{{"name", "IntegerSwitch"}, {"indexes", QJsonArray{1, 2}}},
        QJsonObject{{"parameters", 3}, {"indexes", QJsonArray{1, 2}}},
        QJsonObject{{"parameters", QJsonArray{}}, {"indexes", QJsonArray{1, 2}}},
    };
    for (const QJsonObject& json : cases) {
        auto node = newIntegerSwitch();
        node->onAddCondition();
        EXPECT_FALSE(node->load(json));
        EXPECT_EQ(node->conditionCount(), 1);
    }
    auto node = newIntegerSwitch();
    node->onAddCondition();
    // An empty parameters object is enough to load, while "indexes" given as text is passed over.
    EXPECT_TRUE(node->load(QJsonObject{{"parameters", QJsonObject{}}, {"indexes", "1,2"}}));
    EXPECT_EQ(node->conditionCount(), 1) << "a malformed indexes keeps the conditions";
}

TEST(SwitchNode, JsonConditionCountIsBoundedByTheBinaryForm)
{
    QJsonArray many;
    // The array holds 65540 values, 0 to 65539, five more than the largest two-byte count.
    for (int i = 0; i < 65540; ++i)
        many.append(i);
    auto node = newIntegerSwitch();
    ASSERT_TRUE(node->load(QJsonObject{{"parameters", QJsonObject{}}, {"indexes", many}}));
    // The excess is cut from the end, so the values 65535 to 65539 are dropped and position 65534
    // is the last. The limit lets every loaded switch be written in binary and read back with the
    // same count.
    EXPECT_EQ(node->conditionCount(), 65535);
    EXPECT_EQ(integerCondition(*node, 65534).value, 65534);
    QByteArray bytes;
    node->writeBinary(bytes);
    auto back = newIntegerSwitch();
    BinaryStreamReader reader(bytes);
    ASSERT_TRUE(back->readBinary(reader, 252));
    EXPECT_EQ(back->conditionCount(), 65535);
}

TEST(SwitchNode, BinaryFormMatchesTheGoldenLayout)
{
    auto node = newIntegerSwitch();
    node->parameter(1)->setValue<std::int32_t>(5);
    node->onAddCondition();
    node->onAddCondition();
    integerCondition(*node, 0).value = 4;
    integerCondition(*node, 1).value = -1;
    QByteArray bytes;
    node->writeBinary(bytes);
    const QByteArray golden = selectFixtureBytes(QStringLiteral("integer_switch_index5_two_conditions.hex"));
    // Comparing the hex texts makes a mismatch readable in the test output.
    EXPECT_EQ(hexText(bytes), hexText(golden));

    auto back = newIntegerSwitch(true);
    BinaryStreamReader reader(golden);
    ASSERT_TRUE(back->readBinary(reader, 252));
    // The reader must stop exactly at the end: a leftover byte would shift whatever is read next
    // from the same data.
    EXPECT_EQ(reader.bytesLeft(), 0);
    ASSERT_EQ(back->conditionCount(), 2);
    EXPECT_EQ(integerCondition(*back, 0).value, 4);
    EXPECT_EQ(integerCondition(*back, 1).value, -1);
    // This node has widgets, so reading must bring the row up to date as well as the condition.
    EXPECT_EQ(integerCondition(*back, 1).rowItem()->value(), -1);
    std::int32_t index = 0;
    ASSERT_TRUE(back->parameter(1)->getValue(index));
    EXPECT_EQ(index, 5);
}

TEST(SwitchNode, CorruptBinaryFormsFailCleanly)
{
    const QByteArray golden = selectFixtureBytes(QStringLiteral("integer_switch_index5_two_conditions.hex"));
    struct Case
    {
        QByteArray bytes;
        const char* message;
    };
    // Writing through the index operator detaches this copy, so the golden bytes stay intact for
    // the other cases.
    QByteArray oversizedBlock = golden;
    oversizedBlock[25] = char(0x40); // the index block claims 64 bytes
    QByteArray longKey = golden;
    longKey[2] = char(0x60); // the first key claims 96 bytes
    // The cuts stop the read at different points, within a number or within a key's text, and the
    // two patched copies have the full length but claim sizes beyond their data.
    const Case cases[] = {
        {golden.left(1), "Not enough data to read arithmetic type"},
        {golden.left(5), "Not enough data to read arithmetic type"},
        {golden.left(8), "Error reading string"},
        {golden.left(golden.size() - 9), "Not enough data to read arithmetic type"},
        {golden.left(golden.size() - 2), "Not enough data to read arithmetic type"},
        {oversizedBlock, "Seek beyond boundaries!"},
        {longKey, "Error reading string"},
    };
    for (const Case& c : cases) {
        auto node = newIntegerSwitch(true);
        BinaryStreamReader reader(c.bytes);
        try {
            node->readBinary(reader, 252);
            // Reached when a damaged form is read without an exception, which counts as a failure.
            ADD_FAILURE() << hexText(c.bytes).toStdString() << " read";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message) << hexText(c.bytes).toStdString();
        }
        // The node stays consistent: one output and one row per condition.
        EXPECT_EQ(node->outputCount(), node->conditionCount() + 2);
        EXPECT_EQ(node->widgetsList()->itemCount(), node->conditionCount() + 3);
    }
}

TEST(SwitchNode, StreamFormRoundTripsAndSkipsUnknownKeys)
{
    auto node = newIntegerSwitch();
    node->parameter(1)->setValue<std::int32_t>(-6);
    for (int i = 0; i < 2; ++i)
        node->onAddCondition();
    integerCondition(*node, 1).value = 12;
    const QByteArray bytes = streamBytes([&](QDataStream& s) { node->write(s); });
    // Numbers are big-endian: two parameters, then a key length of 6 and the six bytes of
    // "seq_in". The form ends with a two-byte condition count and four bytes per value, 0 and 12.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("0002"
                                                     "0006") +
                                 "seq_in"));
    EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("0002"
                                                   "00000000"
                                                   "0000000c")));

    // The receiving node starts with four conditions, so the read has to shrink it to two, not
    // append.
    auto back = newIntegerSwitch();
    for (int i = 0; i < 4; ++i)
        back->onAddCondition();
    QDataStream in(bytes);
    ASSERT_TRUE(back->read(in, 252));
    ASSERT_EQ(back->conditionCount(), 2);
    EXPECT_EQ(integerCondition(*back, 1).value, 12);
    std::int32_t index = 0;
    ASSERT_TRUE(back->parameter(1)->getValue(index));
    EXPECT_EQ(index, -6);

    // Three bytes less leave one byte of the last four-byte value. The stream form answers this
    // with false, where the binary form throws.
    QDataStream truncated(bytes.left(bytes.size() - 3));
    EXPECT_FALSE(newIntegerSwitch()->read(truncated, 252));
}

TEST(SwitchNode, RowsOfANodeWithBody)
{
    auto node = newIntegerSwitch(true);
    const auto list = node->widgetsList();
    // Two parameter rows and the add button at row 2, with no conditions yet.
    ASSERT_EQ(list->itemCount(), 3);
    auto button = list->items().at(2).dynamicCast<ButtonNodeWidgetItem>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QStringLiteral("Add condition"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Add a new condition."));
    EXPECT_EQ(list->outputItemCount(), 2);

    PortsChanged changed(node.get(), &BaseNodeDataModel::nodePortsChanged);
    button->click();
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(list->itemCount(), 4);
    // The new row takes place 2 and pushes the button to 3, so the button stays last.
    EXPECT_EQ(list->items().at(2), node->condition(0)->widgetItem());
    // Output rows follow port numbers, so the first condition's label is at 2.
    auto label = list->outputItems().at(2).dynamicCast<OutLabelNodeWidgetItem>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->outputSettings()->caption(), QStringLiteral("Sequence 1"));
}

TEST(SwitchNode, PropertyIndexesNameParametersAndConditions)
{
    auto node = newIntegerSwitch();
    node->onAddCondition();
    node->onAddCondition();
    integerCondition(*node, 1).value = 31;
    // -2 and P + 1 both name the condition at position 1.
    for (int i : {-2, 3}) {
        EXPECT_EQ(streamBytes([&](QDataStream& s) { node->saveParameter(s, i); }),
                  QByteArray::fromHex("0000001f"))
            << i;
    }
    // -3 means position 2, and 4 = 2 + 2 means it too; both lie one past the last of two
    // conditions. Such an index writes nothing at all, instead of a default value.
    for (int i : {-3, 4, 100}) {
        EXPECT_TRUE(streamBytes([&](QDataStream& s) { node->saveParameter(s, i); }).isEmpty()) << i;
        EXPECT_TRUE(streamBytes([&](QDataStream& s) { node->saveParameterUndoState(s, i); }).isEmpty()) << i;
    }
    node->parameter(1)->setValue<std::int32_t>(3);
    // Indexes below the parameter count name the parameters themselves, and 1 is Index. The value
    // is changed to 0 in between, so the final 3 can come from the restored state alone.
    const QByteArray state = streamBytes([&](QDataStream& s) { node->saveParameter(s, 1); });
    node->parameter(1)->setValue<std::int32_t>(0);
    QDataStream in(state);
    node->restoreParameter(in, 1);
    std::int32_t index = 0;
    ASSERT_TRUE(node->parameter(1)->getValue(index));
    EXPECT_EQ(index, 3);
}

TEST(SwitchNode, StringSwitchComparesWholeTextsWithCase)
{
    auto node = newStringSwitch();
    auto target = newIntegerSwitch();
    auto fallback = newIntegerSwitch();
    node->outputConnected(0, fallback, 0);
    node->onAddCondition();
    // The text is set directly on the condition, so the lookup is cleared by hand afterwards.
    node->condition(0).staticCast<StringOutPortInfo>()->value = QStringLiteral("abc");
    node->clearConditionLookup();
    node->outputConnected(2, target, 1);
    struct Case
    {
        const char* index;
        bool matches;
    };
    // Letter case and outer spaces count: "Abc" and "abc " both miss the condition "abc" and run
    // Default.
    for (const Case& c : {Case{"abc", true}, Case{"Abc", false}, Case{"abc ", false}, Case{" abc", false}}) {
        node->parameter(1)->setValue(QString::fromUtf8(c.index));
        EXPECT_EQ(route(*node).first, c.matches ? target.get() : fallback.get()) << c.index;
    }
}

} // namespace

} // namespace switchNodeTest
