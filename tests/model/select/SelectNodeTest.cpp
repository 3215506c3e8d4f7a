/*
 * Tests how the select nodes behave while they are edited and evaluated. A keyed node has the
 * index at port 0, the default at port 1 and its options from port 2 on; the Boolean node has a
 * selector and two fixed options. Edits come in through rows, buttons or direct calls and leave as
 * propertyChanged or nodePortsChanged, whose undo and redo bytes the tests compare and replay.
 * After each structural change the names, port numbers, keys, rows and result have to agree again.
 */
#include "tests/model/select/SelectTestSupport.h"

#include "tests/model/parameters/SignalRecorder.h"
#include "tests/model/parameters/UpstreamNode.h"
#include "tests/model/select/BytesHelpers.h"

#include "canvas/NodeWidgetsList.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/parameters/items/ButtonNodeWidgetItem.h"
#include "model/select/rows/TypesListNodeWidgetItem.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace selectNodeTest {

namespace {

using PortsChanged = SignalRecorder<BaseNodeDataModel*, QByteArray, QByteArray, PortChangeType,
                                    QList<QtNodes::PortIndex>, QList<QtNodes::PortIndex>>;
using PropertyChanged = SignalRecorder<BaseNodeDataModel*, qint32>;

// Collects the names in port order, so comparing the list checks the order and the numbering as
// well as the names.
QStringList inputNames(const BaseNodeDataModel& node)
{
    QStringList names;
    for (unsigned i = 0; i < node.nPorts(QtNodes::PortType::In); ++i)
        names << node.inPortName(static_cast<int>(i));
    return names;
}

TEST(SelectNode, PrototypesHaveNoPortsAndClonesAreComplete)
{
    const auto prototype = createSelectByIntegerNode();
    EXPECT_EQ(prototype->name(), QStringLiteral("SelectByInteger"));
    EXPECT_EQ(prototype->caption(), QStringLiteral("Select By Integer"));
    EXPECT_EQ(prototype->nPorts(QtNodes::PortType::Out), 0u);
    EXPECT_EQ(prototype->helpText(), QString());
    EXPECT_EQ(createSelectByStringNode()->name(), QStringLiteral("SelectByString"));
    EXPECT_EQ(createSelectByStringNode()->caption(), QStringLiteral("Select By String"));
    EXPECT_EQ(createSelectByBooleanNode()->name(), QStringLiteral("SelectByBoolean"));
    EXPECT_EQ(createSelectByBooleanNode()->nPorts(QtNodes::PortType::In), 0u);
    // A prototype has no ports yet, but must still tell whether a node made from it could offer
    // one. Its output can take on other value types, so type 5 is accepted, while sequence flow,
    // -1, is not.
    EXPECT_TRUE(prototype->hasPortOfValueType(QtNodes::PortType::Out, 5));
    EXPECT_FALSE(prototype->hasPortOfValueType(QtNodes::PortType::In, -1));

    auto node = newSelectByInteger();
    EXPECT_EQ(inputNames(*node), (QStringList{"index", "def_option", "option0"}));
    EXPECT_EQ(node->nPorts(QtNodes::PortType::In), 3u);
    ASSERT_EQ(node->outputCount(), 1);
    EXPECT_EQ(node->outPortName(0), QStringLiteral("result"));
    EXPECT_EQ(node->outPortCaption(0), QStringLiteral("Result"));
    EXPECT_EQ(node->portValueType(QtNodes::PortType::Out, 0), 0);
    EXPECT_EQ(node->portValueType(QtNodes::PortType::In, 0), 1);
    EXPECT_EQ(node->portValueType(QtNodes::PortType::In, 2), 0);
    // Port 3 is one past the last input. Asking for it gives the marker value and is not an error.
    EXPECT_EQ(node->portValueType(QtNodes::PortType::In, 3), kNoPortValueType);
    EXPECT_EQ(node->currentOptionType(), 0);
    EXPECT_EQ(integerOption(*node, 0).indexValue(), 0);
    // A node made without widgets has an empty body list, although its ports are complete.
    EXPECT_EQ(node->widgetsList()->itemCount(), 0);
    EXPECT_EQ(node->parameter(1)->settings()->caption, QStringLiteral("Default:"));
    EXPECT_TRUE(node->parameter(2)->settings()->removable);
    EXPECT_EQ(node->parameter(2)->settings()->index, 2);

    auto boolean = newSelectByBoolean();
    EXPECT_EQ(inputNames(*boolean), (QStringList{"selector", "option_true", "option_false"}));
    EXPECT_EQ(boolean->portValueType(QtNodes::PortType::In, 0), 0);
    EXPECT_EQ(boolean->parameter(1)->settings()->caption, QStringLiteral("True:"));
    EXPECT_EQ(boolean->parameterCount(), 0) << "the Boolean node keeps no settings list";
}

TEST(SelectNode, ResultIsTheFirstOptionWithTheIndexAsKey)
{
    // Options hold 100 plus their position and the default holds -1, so the expected number tells
    // which input was chosen.
    struct Case
    {
        std::initializer_list<int> keys;
        int index;
        int expected;
    };
    // With the keys 5, 7, 5 the index 5 gives 100, because the earlier option wins over the
    // duplicate at position 2. The index 6 matches no key and gives the default, -1.
    const Case cases[] = {
        {{5, 7, 5}, 5, 100}, {{5, 7, 5}, 7, 101}, {{5, 7, 5}, 6, -1},     {{0}, 0, 100},
        {{3, 3}, 3, 100},    {{-2, 8}, -2, 100},  {{1, 2, 3, 2}, 2, 101}, {{9}, 0, -1},
    };
    for (const Case& c : cases) {
        auto node = integerOptionsNode(c.keys);
        node->parameter(0)->setValue<std::int32_t>(c.index);
        EXPECT_EQ(integerOf(node->outData(0)), c.expected) << c.index;
    }
}

TEST(SelectNode, LinkedIndexAndLinkedOptionPassUpstreamValues)
{
    auto node = integerOptionsNode({4, 6});
    auto index = std::make_shared<UpstreamNode>(std::make_shared<IntegerNodeData>(6));
    auto chosen = std::make_shared<IntegerNodeData>(555);
    auto option = std::make_shared<UpstreamNode>(chosen);
    node->inputConnected(0, nullptr, 0);
    node->parameter(0)->setInputSource(index, 0);
    // Input 3 is the second option, the one with key 6, since the options start at port 2.
    node->parameter(3)->setInputSource(option, 2);
    EXPECT_EQ(node->outData(0), chosen) << "the linked option's data passes unchanged";
    // Changing what the upstream node returns, without a new link, must change the choice: key 4
    // belongs to the first option with its constant 100.
    index->output = std::make_shared<IntegerNodeData>(4);
    EXPECT_EQ(integerOf(node->outData(0)), 100);
    // Boolean data on an Integer input yields no index.
    index->output = std::make_shared<BooleanNodeData>(true);
    EXPECT_EQ(integerOf(node->outData(0)), -1) << "no index value reads as 0, which no key holds";
    node->inputDisconnected(3, nullptr);
    EXPECT_FALSE(node->parameter(3)->isLinked());
}

TEST(SelectNode, EditingAKeyRebuildsTheLookup)
{
    auto node = integerOptionsNode({0, 1}, true);
    // No key is 9 yet. Evaluating once here makes the node build its lookup, so the edit below has
    // an outdated one to replace.
    node->parameter(0)->setValue<std::int32_t>(9);
    EXPECT_EQ(integerOf(node->outData(0)), -1);
    EXPECT_TRUE(node->hasLookup());
    PropertyChanged property(node.get(), &BaseNodeDataModel::propertyChanged);
    integerOption(*node, 1).selectorRow()->userSetValue(9);
    ASSERT_EQ(property.count(), 1);
    // Negative property indexes stand for things that are not inputs; -3 is the key of option 1
    // here.
    EXPECT_EQ(property.arg<1>(0), -3);
    EXPECT_EQ(integerOf(node->outData(0)), 101);

    // The undo state holds the key before the edit, 1, and the redo state the current one, 9.
    EXPECT_EQ(streamBytes([&](QDataStream& s) { node->saveParameterUndoState(s, -3); }),
              QByteArray::fromHex("00000001"));
    EXPECT_EQ(streamBytes([&](QDataStream& s) { node->saveParameter(s, -3); }),
              QByteArray::fromHex("00000009"));
    const QByteArray undo = QByteArray::fromHex("00000001");
    QDataStream in(undo);
    node->restoreParameter(in, -3);
    EXPECT_EQ(integerOption(*node, 1).indexValue(), 1);
    // The restore has to reach the row and the lookup too: the row shows 1 again, and the index 9
    // once more finds only the default.
    EXPECT_EQ(integerOption(*node, 1).selectorRow()->value(), 1);
    EXPECT_EQ(integerOf(node->outData(0)), -1);
}

TEST(SelectNode, AddingTakesThePositionAsKeyAndUndoInsertsInFront)
{
    auto node = integerOptionsNode({10, 11, 12});
    PortsChanged changed(node.get(), &BaseNodeDataModel::nodePortsChanged);
    node->onAddOption();
    ASSERT_EQ(changed.count(), 1);
    // The new key is the position, 3, and does not continue the series 10, 11, 12.
    EXPECT_EQ(integerOption(*node, 3).indexValue(), 3);
    // A port record starts with an operation and a position. Undoing the add is operation 1,
    // delete, at position 3; redoing it is operation 0, add, at position 3, with a final 00 for no
    // state.
    EXPECT_EQ(hexText(changed.arg<1>(0)), QStringLiteral("00 00 00 01 00 00 00 03"));
    EXPECT_EQ(hexText(changed.arg<2>(0)), QStringLiteral("00 00 00 00 00 00 00 03 00"));
    EXPECT_EQ(changed.arg<3>(0), PortChangeType::PortsAdded);

    // An add record with state at position 0, as undoing a deletion of
    // option 0 replays it.
    const QByteArray record = streamBytes([&](QDataStream& s) {
        // Operation 0, position 0 and the flag for state, followed by the value of option 2, which
        // is 102, and the key 42.
        s << qint32(0) << qint32(0) << true;
        node->option(2)->parameter()->saveToStream(s);
        s << qint32(42);
    });
    node->applyPortUndo(record);
    ASSERT_EQ(node->optionCount(), 5);
    EXPECT_EQ(integerOption(*node, 0).indexValue(), 42);
    EXPECT_EQ(integerConstant(*node->option(0)->parameter()), 102);
    EXPECT_EQ(inputNames(*node),
              (QStringList{"index", "def_option", "option0", "option1", "option2", "option3", "option4"}));
    EXPECT_EQ(node->option(1)->parameter()->settings()->id, QStringLiteral("option1"));
    // All later options move up by one. The former first option is now option1, with port 3 made
    // up of two fixed inputs and its position 1, and it keeps its key 10.
    EXPECT_EQ(node->option(1)->parameter()->settings()->index, 3);
    EXPECT_EQ(integerOption(*node, 1).indexValue(), 10);
    EXPECT_EQ(node->inPortIndex(QStringLiteral("option4")), 6);

    // Replays the undo of the earlier add. It deletes by position, so it removes whichever option
    // now stands at position 3.
    node->applyPortUndo(changed.arg<1>(0));
    EXPECT_EQ(node->optionCount(), 4);
}

TEST(SelectNode, DeletingAnOptionRenumbersAndUndoRestoresIt)
{
    auto node = integerOptionsNode({20, 21, 22, 23}, true);
    // A weak pointer watches the option without prolonging its life.
    QWeakPointer<BaseOptionInfo> removed = node->option(1);
    PortsChanged changed(node.get(), &BaseNodeDataModel::nodePortsChanged);
    // Nothing but the option holds its row while the row's signal runs.
    BaseNodeWidgetItem* row = node->option(1)->parameter()->bodyItem().data();
    emit row->removeButtonPressed(row);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(removed.isNull()) << "kept until the event loop, the request came from its own row";
    // Delivers the posted events by hand, since no event loop runs in the test. Until then the
    // option must live, because the signal of its own row is still on the call stack while the
    // node removes it.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(removed.isNull()) << "a removed option must not keep itself alive";
    EXPECT_EQ(changed.arg<3>(0), PortChangeType::PortsRemoved);
    // Option 1 sits at input port 3, so that port is reported, while the redo record names the
    // option position 1.
    EXPECT_EQ(changed.arg<4>(0), QList<QtNodes::PortIndex>{3});
    EXPECT_EQ(hexText(changed.arg<2>(0)), QStringLiteral("00 00 00 01 00 00 00 01"));
    EXPECT_TRUE(changed.arg<1>(0).startsWith(QByteArray::fromHex("00000000"
                                                                 "00000001"
                                                                 "01")));
    // 0x15 is 21, the key of the deleted option, stored last in the undo record.
    EXPECT_TRUE(changed.arg<1>(0).endsWith(QByteArray::fromHex("00000015")));

    // Ids follow the positions and are closed up after a deletion: option2 now names the option
    // that was option3, with its key 23.
    EXPECT_EQ(inputNames(*node), (QStringList{"index", "def_option", "option0", "option1", "option2"}));
    EXPECT_EQ(node->inPortIndex(QStringLiteral("option2")), 4);
    EXPECT_EQ(node->inPortIndex(QStringLiteral("option3")), -1);
    EXPECT_EQ(node->inPortName(4), QStringLiteral("option2"));
    EXPECT_EQ(integerOption(*node, 2).indexValue(), 23);
    // Index, default and three options. The settings list must shrink together with the ports.
    EXPECT_EQ(node->parameterCount(), 5);
    // Index, default, three options, add button, type label, types item.
    EXPECT_EQ(node->widgetsList()->itemCount(), 8);

    node->applyPortUndo(changed.arg<1>(0));
    ASSERT_EQ(node->optionCount(), 4);
    EXPECT_EQ(integerOption(*node, 1).indexValue(), 21);
    EXPECT_EQ(integerConstant(*node->option(1)->parameter()), 101);
    // The row returns to its old place as well: position 3, behind the index, the default and
    // option 0.
    EXPECT_EQ(node->widgetsList()->items().at(3), node->option(1)->widgetItem());
    node->parameter(0)->setValue<std::int32_t>(21);
    EXPECT_EQ(integerOf(node->outData(0)), 101);
}

TEST(SelectNode, TheLastOptionCannotBeDeleted)
{
    auto node = newSelectByInteger(true);
    PortsChanged changed(node.get(), &BaseNodeDataModel::nodePortsChanged);
    // The only option stays, and no signal may be sent for the refused request.
    node->onDeleteOption(node->option(0));
    node->onAddOption();
    // This object shares the parameter of option 0 but is not one of the node's options. Options
    // are matched by identity, so nothing is deleted and the add remains the single change.
    node->onDeleteOption(QSharedPointer<IntegerOptionInfo>::create(node->option(0)->parameter()));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(node->optionCount(), 2);
}

TEST(SelectNode, TypeChangeWithinAValueTypeKeepsLinksAndKeys)
{
    auto node = newSelectByInteger(true);
    // Moves the fresh Boolean node to a String type first. The recorders are attached later, so
    // they do not see this change of value type.
    node->typesListItem()->chooseType(toInt(NodeParameterType::FileName));
    node->onAddOption();
    node->option(0)->parameter()->setValue(QStringLiteral("a.txt"));
    node->defaultOptionParameter()->setValue(QStringLiteral("default.txt"));
    integerOption(*node, 1).setIndexValue(8);
    auto upstream = std::make_shared<UpstreamNode>(std::make_shared<StringNodeData>(QStringLiteral("up")));
    node->parameter(3)->setInputSource(upstream, 1);

    PropertyChanged property(node.get(), &BaseNodeDataModel::propertyChanged);
    PortsChanged ports(node.get(), &BaseNodeDataModel::nodePortsChanged);
    QByteArray undo;
    QByteArray redo;
    // Has to go before the byte arrays when the test ends, so that the lambda is disconnected
    // while they are still there; declaring it after them ensures this.
    QObject context;
    QObject::connect(node.get(), &BaseNodeDataModel::propertyChanged, &context,
                     [&](BaseNodeDataModel*, qint32 i) {
                         undo = streamBytes([&](QDataStream& s) { node->saveParameterUndoState(s, i); });
                         redo = streamBytes([&](QDataStream& s) { node->saveParameter(s, i); });
                     });
    node->typesListItem()->chooseType(toInt(NodeParameterType::Path));
    ASSERT_EQ(property.count(), 1);
    // -1 is the property index of the option type.
    EXPECT_EQ(property.arg<1>(0), -1);
    // FileName and Path both carry String data, so the ports keep their value type and existing
    // links stay valid.
    EXPECT_EQ(ports.count(), 0);
    EXPECT_EQ(node->currentOptionType(), toInt(NodeParameterType::Path));
    EXPECT_EQ(node->option(0)->parameter()->settings()->type(), toInt(NodeParameterType::Path));
    EXPECT_TRUE(node->option(1)->parameter()->isLinked());
    EXPECT_EQ(integerOption(*node, 1).indexValue(), 8);
    QString text;
    ASSERT_TRUE(node->option(0)->parameter()->getValue(text));
    EXPECT_EQ(text, QString()) << "constants start from the new type's defaults";
    // Type 8 and no state for the redo. The undo starts with type 7, the state flag and the number
    // of options, 2, which lets a replay notice a node with another count.
    EXPECT_EQ(hexText(redo), QStringLiteral("00 00 00 08 00"));
    EXPECT_TRUE(undo.startsWith(QByteArray::fromHex("00000007"
                                                    "01"
                                                    "00000002")));

    QDataStream in(undo);
    node->restoreParameter(in, -1);
    EXPECT_EQ(node->currentOptionType(), toInt(NodeParameterType::FileName));
    EXPECT_EQ(node->typesListItem()->currentType(), toInt(NodeParameterType::FileName));
    ASSERT_TRUE(node->option(0)->parameter()->getValue(text));
    EXPECT_EQ(text, QStringLiteral("a.txt"));
    ASSERT_TRUE(node->defaultOptionParameter()->getValue(text));
    EXPECT_EQ(text, QStringLiteral("default.txt"));
    EXPECT_TRUE(node->option(1)->parameter()->isLinked());
    // The index 8 selects the linked option, so the result shows that key and link both outlived
    // the change and its undo.
    node->parameter(0)->setValue<std::int32_t>(8);
    const auto data = std::dynamic_pointer_cast<StringNodeData>(node->outData(0));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->value(), QStringLiteral("up"));
}

TEST(SelectNode, TypeChangeAcrossValueTypesIsAPortChangeThatUndoes)
{
    auto node = newSelectByInteger(true);
    node->onAddOption();
    // True is the opposite of the Boolean default, so a replay that loses the constants is
    // noticed.
    node->option(1)->parameter()->setValue(true);
    node->defaultOptionParameter()->setValue(true);
    integerOption(*node, 1).setIndexValue(6);
    PortsChanged ports(node.get(), &BaseNodeDataModel::nodePortsChanged);
    node->typesListItem()->chooseType(toInt(NodeParameterType::Integer));
    ASSERT_EQ(ports.count(), 1);
    EXPECT_EQ(ports.arg<3>(0), PortChangeType::PortTypeChanged);
    // The default and both options change their type, as does output 0. The Integer index at input
    // 0 is left out because its type never depends on the options.
    EXPECT_EQ(ports.arg<4>(0), (QList<QtNodes::PortIndex>{1, 2, 3}));
    EXPECT_EQ(ports.arg<5>(0), QList<QtNodes::PortIndex>{0});
    // Operation 2 is a type change, followed by the new type 2 and no state.
    EXPECT_EQ(hexText(ports.arg<2>(0)), QStringLiteral("00 00 00 02 00 00 00 02 00"));
    EXPECT_EQ(node->portValueType(QtNodes::PortType::Out, 0), 1);
    EXPECT_EQ(node->outPortDataType(0).id, IntegerNodeData::nodeDataType().id);
    EXPECT_EQ(integerOption(*node, 1).indexValue(), 6);

    // The bytes kept from the signal are enough to bring back type, constants and row.
    node->applyPortUndo(ports.arg<1>(0));
    EXPECT_EQ(node->currentOptionType(), 0);
    EXPECT_EQ(node->typesListItem()->currentType(), 0);
    bool value = false;
    ASSERT_TRUE(node->option(1)->parameter()->getValue(value));
    EXPECT_TRUE(value);
    ASSERT_TRUE(node->defaultOptionParameter()->getValue(value));
    EXPECT_TRUE(value);
    EXPECT_EQ(integerOption(*node, 1).indexValue(), 6);
    node->applyPortUndo(ports.arg<2>(0));
    EXPECT_EQ(node->currentOptionType(), 2);
}

TEST(SelectNode, DraggedConnectionsPickTheirPort)
{
    // Names the side and value type a connection is dragged for, the port expected for it and the
    // option type the node must have afterwards.
    struct Case
    {
        QtNodes::PortType side;
        int valueType;
        int port;
        int optionType;
    };
    const Case cases[] = {
        {QtNodes::PortType::In, 1, 0, 0}, // Integer into the index
        {QtNodes::PortType::In, 0, 1, 0}, // the option type's value type
        {QtNodes::PortType::Out, 0, 0, 0},  {QtNodes::PortType::In, -1, -1, 0}, // sequence flow never
        {QtNodes::PortType::Out, 1, 0, 2},  // the index's type on the output side retypes
        {QtNodes::PortType::In, 3, 1, 1},   // String: the first String type, Text Box
        {QtNodes::PortType::Out, 2, 0, 3},  // Decimal
        {QtNodes::PortType::In, 42, -1, 0}, // no parameter type of that value type
    };
    for (const Case& c : cases) {
        // The query is not a pure lookup: it may retype the options to make a port fit. Each case
        // therefore needs its own node.
        auto node = newSelectByInteger(true);
        EXPECT_EQ(node->firstPortOfValueType(c.side, c.valueType), c.port) << c.valueType;
        EXPECT_EQ(node->currentOptionType(), c.optionType) << c.valueType;
        EXPECT_EQ(node->typesListItem()->currentType(), c.optionType);
    }
    // The selector takes Boolean at once. Integer fits no input yet, so the options become type 2
    // and the True option at port 1 is returned.
    auto boolean = newSelectByBoolean();
    EXPECT_EQ(boolean->firstPortOfValueType(QtNodes::PortType::In, 0), 0);
    EXPECT_EQ(boolean->firstPortOfValueType(QtNodes::PortType::In, 1), 1);
    EXPECT_EQ(boolean->currentOptionType(), 2);
    EXPECT_EQ(boolean->firstPortOfValueType(QtNodes::PortType::Out, -1), -1);
}

TEST(SelectNode, BooleanSelectorChoosesAndTypeChangeUndoes)
{
    auto node = newSelectByBoolean(true);
    node->typesListItem()->chooseType(toInt(NodeParameterType::Boolean));
    node->parameter(1)->setValue(true);
    node->parameter(2)->setValue(false);
    auto selector = std::make_shared<UpstreamNode>(std::make_shared<BooleanNodeData>(true));
    node->parameter(0)->setInputSource(selector, 0);
    auto result = std::dynamic_pointer_cast<BooleanNodeData>(node->outData(0));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->value());
    // Swapping the upstream value is enough to switch from the True to the False option; nothing
    // else tells the node.
    selector->output = std::make_shared<BooleanNodeData>(false);
    result = std::dynamic_pointer_cast<BooleanNodeData>(node->outData(0));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->value());

    PortsChanged ports(node.get(), &BaseNodeDataModel::nodePortsChanged);
    node->typesListItem()->chooseType(toInt(NodeParameterType::Integer));
    ASSERT_EQ(ports.count(), 1);
    // Only the two options are retyped; the selector at input 0 stays Boolean and keeps its link.
    EXPECT_EQ(ports.arg<4>(0), (QList<QtNodes::PortIndex>{1, 2}));
    EXPECT_EQ(ports.arg<5>(0), QList<QtNodes::PortIndex>{0});
    // The port record of this node has no operation number, since its options cannot be added or
    // removed: it is the type 2 and the state flag.
    EXPECT_EQ(hexText(ports.arg<2>(0)), QStringLiteral("00 00 00 02 00"));
    EXPECT_TRUE(ports.arg<1>(0).startsWith(QByteArray::fromHex("00000000"
                                                               "01")));
    node->parameter(2)->setValue<std::int32_t>(12);
    selector->output = std::make_shared<BooleanNodeData>(false);
    // The link made before the type change still steers the choice, and its false selects input 2
    // with the new constant 12.
    EXPECT_EQ(integerOf(node->outData(0)), 12);

    node->applyPortUndo(ports.arg<1>(0));
    EXPECT_EQ(node->currentOptionType(), 0);
    bool value = false;
    ASSERT_TRUE(node->parameter(1)->getValue(value));
    EXPECT_TRUE(value);
    // The option rows are replaced on each type change, so the list must not grow.
    EXPECT_EQ(node->widgetsList()->itemCount(), 5);
}

TEST(SelectNode, BodyRowsOfAKeyedNode)
{
    auto node = newSelectByInteger(true);
    const auto list = node->widgetsList();
    // Index, default, option0, add button, type label, types item.
    ASSERT_EQ(list->itemCount(), 6);
    EXPECT_EQ(list->items().at(2), node->option(0)->widgetItem());
    EXPECT_EQ(list->items().at(3), node->addOptionButton());
    EXPECT_EQ(node->addOptionButton()->text(), QStringLiteral("Add option"));
    EXPECT_EQ(node->addOptionButton()->toolTip(), QStringLiteral("Add a new option."));
    EXPECT_EQ(list->items().at(5), node->typesListItem());
    EXPECT_EQ(node->typesListItem()->toolTip(), QStringLiteral("Set type for options and output"));
    EXPECT_EQ(list->outputItemCount(), 1);
    node->addOptionButton()->click();
    // The new option's row goes in front of the button, which moves from place 3 to place 4.
    EXPECT_EQ(list->itemCount(), 7);
    EXPECT_EQ(list->items().at(3), node->option(1)->widgetItem());
}

} // namespace

} // namespace selectNodeTest
