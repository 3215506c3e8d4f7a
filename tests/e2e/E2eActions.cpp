/*
 * Builds small node graphs in memory and writes them as action files whose path a test can hand to
 * a run. Each writer puts the start node at id 1, gives its own nodes ids from 2 upwards, links
 * them as an output PortRef leading to a set of input PortRefs (node id, zero-based port index),
 * and ends in save. The loop, branch and arrange writers have fixed wiring, while the command
 * chain writer builds its sequence from a list and adds value links afterwards. Failed checks are
 * recorded as non-fatal test failures.
 */
#include "tests/e2e/E2eActions.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>

#include "files/actions/JsonNodesFile.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/registry/BrindlewickRegistry.h"

namespace {

// The input with the id; a failure of the test when there is none.
QSharedPointer<BaseNodeParameter> inputWithId(BaseNodeDataModel& node, const QString& id)
{
    for (int i = 0; i <= node.parameterCount(); ++i)
        if (QSharedPointer<BaseNodeParameter> parameter = node.parameter(i);
            parameter && parameter->settings()->id == id)
            return parameter;
    // ADD_FAILURE marks the test as failed without leaving the function, which the fatal macros
    // cannot do where a value is returned. The callers test for null and then set nothing.
    ADD_FAILURE() << "no input " << id.toStdString();
    return nullptr;
}

void setInput(BaseNodeDataModel& node, const QString& id, std::int32_t value)
{
    if (const auto parameter = inputWithId(node, id))
        parameter->setValue(value);
}

// Goes through QVariant so that one ChainNode or ChainFeed can list inputs of different types;
// setInput above is the direct way for 32-bit integers.
void setInputValue(BaseNodeDataModel& node, const QString& id, const QVariant& value)
{
    if (const auto parameter = inputWithId(node, id))
        parameter->setValueFromVariant(value);
}

void tickInput(BaseNodeDataModel& node, const QString& id)
{
    if (const auto parameter = inputWithId(node, id)) {
        // Ticking an input without a check box is a mistake in the test's own chain description,
        // so it is reported by the input's id.
        EXPECT_TRUE(parameter->settings()->checkable) << id.toStdString() << " has no check box";
        parameter->useValue = true;
    }
}

// Serializes into memory first and then writes the bytes in one go, truncating a file already at
// the path. The path comes back unchanged so that writers can return this call directly.
QString save(const QString& path, const QString& caption, const NodesMap& nodes,
             const ConnectionsMap& connections)
{
    JsonNodesFile file;
    file.name = caption;
    QByteArray bytes;
    EXPECT_TRUE(file.save(bytes, {}, {}, {}, nodes, {}, {}, connections));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    out.write(bytes);
    return path;
}

} // namespace

QString writeLoopAction(const QString& path, const QString& caption, std::int32_t first, std::int32_t last)
{
    auto registry = BrindlewickRegistry::instance();
    NodesMap nodes;
    nodes.insert(1, registry->createNode(false, "StartNode", false));
    ConnectionsMap connections;
    // An empty range, such as first 1 and last 0, adds neither loop nor connection, so the file
    // holds the start node only. With first 1 and last 1 the loop is there and is linked from the
    // start node.
    if (last >= first) {
        auto loop = registry->createNode(false, "ForLoop", false);
        EXPECT_TRUE(loop);
        setInput(*loop, "first_index", first);
        setInput(*loop, "last_index", last);
        nodes.insert(2, loop);
        connections.insert(PortRef(1, 0), {PortRef(2, 0)});
    }
    return save(path, caption, nodes, connections);
}

QString writeSelfBreakingLoopAction(const QString& path, const QString& caption, std::int32_t last)
{
    auto registry = BrindlewickRegistry::instance();
    NodesMap nodes;
    nodes.insert(1, registry->createNode(false, "StartNode", false));
    auto loop = registry->createNode(false, "ForLoop", false);
    auto compare = registry->createNode(false, "CompareIntegers", false);
    EXPECT_TRUE(loop && compare);
    setInput(*loop, "first_index", 1);
    setInput(*loop, "last_index", last);
    // With B fixed at 2 and the loop counting from 1, the comparison would first hold on the
    // second pass, if the cycle were kept.
    setInput(*compare, "b", 2);
    nodes.insert(2, loop);
    nodes.insert(3, compare);
    ConnectionsMap connections;
    connections.insert(PortRef(1, 0), {PortRef(2, 0)});
    // The loop's Index (its second output) into the comparison's A (its
    // first input), and the comparison's result into the loop's Break (the
    // input past its sequence, First Index and Last Index).
    connections.insert(PortRef(2, 1), {PortRef(3, 0)});
    connections.insert(PortRef(3, 0), {PortRef(2, 3)});
    return save(path, caption, nodes, connections);
}

QString writeBranchChainAction(const QString& path, const QString& caption, int count)
{
    auto registry = BrindlewickRegistry::instance();
    NodesMap nodes;
    nodes.insert(1, registry->createNode(false, "StartNode", false));
    ConnectionsMap connections;
    for (int i = 0; i < count; ++i) {
        // Ids follow on from the start node's 1, so id - 1 is the node before: with count 3 the
        // branches are 2, 3 and 4, linked 1 to 2, 2 to 3 and 3 to 4. A count of 0 leaves the start
        // node alone.
        const QtNodes::NodeId id = QtNodes::NodeId(i + 2);
        nodes.insert(id, registry->createNode(false, "Branch", false));
        // Start's only output, then each Branch's True output, feeds the next.
        connections.insert(PortRef(id - 1, 0), {PortRef(id, 0)});
    }
    return save(path, caption, nodes, connections);
}

QString writeArrangeAction(const QString& path, const QString& caption)
{
    auto registry = BrindlewickRegistry::instance();
    NodesMap nodes;
    nodes.insert(1, registry->createNode(false, "StartNode", false));
    auto loop = registry->createNode(false, "ForLoop", false);
    auto arrange = registry->createNode(false, "ArrangeSelectedLayers", false);
    EXPECT_TRUE(loop && arrange);
    setInput(*loop, "first_index", 1);
    setInput(*loop, "last_index", 2);
    nodes.insert(2, loop);
    nodes.insert(3, arrange);
    ConnectionsMap connections;
    connections.insert(PortRef(1, 0), {PortRef(2, 0)});
    // The loop's first output is its body; the command's first input its
    // sequence.
    connections.insert(PortRef(2, 0), {PortRef(3, 0)});
    return save(path, caption, nodes, connections);
}

QString writeArrangePerLayerAction(const QString& path, const QString& caption)
{
    auto registry = BrindlewickRegistry::instance();
    NodesMap nodes;
    nodes.insert(1, registry->createNode(false, "StartNode", false));
    auto loop = registry->createNode(false, "ForLoop", false);
    auto arrange = registry->createNode(false, "ArrangeSelectedLayers", false);
    auto count = registry->createNode(false, "GetLayersCount", false);
    EXPECT_TRUE(loop && arrange && count);
    setInput(*loop, "first_index", 1);
    // The input has a value of its own as well as the connection made below from the layer count.
    setInput(*loop, "last_index", 1);
    nodes.insert(2, loop);
    nodes.insert(3, arrange);
    nodes.insert(4, count);
    ConnectionsMap connections;
    connections.insert(PortRef(1, 0), {PortRef(2, 0)});
    connections.insert(PortRef(2, 0), {PortRef(3, 0)});
    // The count node has no sequence link: it is reached only through this value connection. The
    // loop's port is looked up by the input's id, so this line does not depend on its position.
    connections.insert(PortRef(4, 0), {PortRef(2, loop->inPortIndex(QStringLiteral("last_index")))});
    return save(path, caption, nodes, connections);
}

QString writeCommandChainAction(const QString& path, const QString& caption, const QVector<ChainNode>& chain)
{
    return writeCommandChainAction(path, caption, chain, {});
}

// Works in two passes. The first lays out the commands and records their ids by position; the
// second resolves each feed's positions against those ids, which is why the commands must all
// exist before a feed is linked.
QString writeCommandChainAction(const QString& path, const QString& caption, const QVector<ChainNode>& chain,
                                const QVector<ChainFeed>& feeds)
{
    auto registry = BrindlewickRegistry::instance();
    NodesMap nodes;
    nodes.insert(1, registry->createNode(false, "StartNode", false));
    ConnectionsMap connections;
    QtNodes::NodeId previous = 1;
    QtNodes::PortIndex previousOut = 0; // Start's only output
    QVector<QtNodes::NodeId> commandIds;
    for (const ChainNode& link : chain) {
        auto node = registry->createNode(false, link.typeId, false);
        EXPECT_TRUE(node) << "no node type " << link.typeId.toStdString();
        if (!node)
            continue;
        for (const auto& [id, value] : link.inputs)
            setInputValue(*node, id, value);
        for (const QString& id : link.ticked)
            tickInput(*node, id);
        // The id is taken only once the node exists, so a type that could not be made leaves no
        // gap in the ids and the next command links to the last one that was made.
        const QtNodes::NodeId id = previous + 1;
        nodes.insert(id, node);
        commandIds.push_back(id);
        // A command with a check status input has it before its sequence
        // input, so the ports are found by name (a switch names its own).
        int in = node->inPortIndex(QStringLiteral("sequence"));
        if (in < 0)
            in = node->inPortIndex(QStringLiteral("seq_in"));
        EXPECT_GE(in, 0) << link.typeId.toStdString() << " is not a command";
        connections.insert(PortRef(previous, previousOut), {PortRef(id, QtNodes::PortIndex(in))});
        previous = id;
        // A node without an output named "sequence" gives a negative index, which max turns into
        // 0, its first output. That is how a flow node such as Branch leads on.
        previousOut = QtNodes::PortIndex(std::max(0, node->outPortIndex(QStringLiteral("sequence"))));
    }
    // Value nodes are numbered after the last command: with two commands at 2 and 3, the first
    // value node gets 4. A feed from a command uses no new id.
    QtNodes::NodeId next = previous + 1;
    QVector<QtNodes::NodeId> feedIds;
    for (const ChainFeed& feed : feeds) {
        const bool made = feed.fromCommand < 0;
        // A position outside the chain makes value() return id 0, which no node has, so the lookup
        // below gives null and the check reports it.
        const QtNodes::NodeId sourceId = made ? next++ : commandIds.value(feed.fromCommand);
        auto getter = made ? registry->createNode(false, feed.getterTypeId, false) : nodes.value(sourceId);
        EXPECT_TRUE(getter) << "no node type " << feed.getterTypeId.toStdString() << " or command at "
                            << feed.fromCommand;
        const QtNodes::NodeId targetId =
            feed.intoFeed ? feedIds.value(feed.command) : commandIds.value(feed.command);
        const auto target = nodes.value(targetId);
        EXPECT_TRUE(target) << "no " << (feed.intoFeed ? "feed" : "command") << " at " << feed.command;
        // Recorded before the feed can be skipped, so positions in feedIds stay equal to positions
        // in feeds. It comes after the target lookup, so a feed can only lead into an earlier one.
        feedIds.push_back(sourceId);
        if (!getter || !target)
            continue;
        for (const auto& [id, value] : feed.getterInputs)
            setInputValue(*getter, id, value);
        const int in = target->inPortIndex(feed.inputId);
        const int out = getter->outPortIndex(feed.outputKey);
        EXPECT_GE(in, 0) << feed.inputId.toStdString();
        EXPECT_GE(out, 0) << feed.outputKey.toStdString();
        // For a feed from a command this puts the same node back under its own id and changes
        // nothing.
        nodes.insert(sourceId, getter);
        // Adds to the output's set instead of replacing it, so one output can feed several inputs
        // and keeps a link it already has.
        connections[PortRef(sourceId, QtNodes::PortIndex(out))].insert(
            PortRef(targetId, QtNodes::PortIndex(in)));
    }
    return save(path, caption, nodes, connections);
}
