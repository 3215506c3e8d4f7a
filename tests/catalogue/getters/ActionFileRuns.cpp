/*
 * Plays an action file against an in-memory host by one of two routes, which share loadWorld
 * before the run and takePlays after it. The editor route collects nodes and connections from the
 * reader's signals, wires them into a run context and turns its steps into lines. The plug-in
 * route gives the path to a script context, which loads and runs the file and hands over its lines
 * through a callback. Each call makes its own host session and must copy the plays out before that
 * session ends.
 */
#include "tests/catalogue/getters/ActionFileRuns.h"

#include <gtest/gtest.h>

#include <QFile>

#include "files/actions/JsonNodesFile.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/StartModel.h"
#include "platform/memhost/HostFixture.h"
#include "plugin/engine/RunScriptSceneContext.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/model/nodes/support/RunContextDouble.h"

namespace {

// Adds one entry to each list per play, an empty text where there is no descriptor, so that the
// same position in events and descriptors means the same play.
void takePlays(const MemHost& host, ActionFileRun& run)
{
    for (const PlayRecord& play : host.plays()) {
        std::string code;
        // The event holds four characters with the first in the highest byte: 0x6D6F7665 gives
        // "move".
        for (int shift = 24; shift >= 0; shift -= 8)
            code += static_cast<char>((play.event >> shift) & 0xFF);
        run.events.push_back(code);
        run.descriptors.push_back(play.hasDescriptor ? descriptorText(play.descriptor, &host) : std::string());
    }
}

void loadWorld(MemHost& host, const std::string& fixture)
{
    std::string error;
    EXPECT_TRUE(loadHostFixture(host, fixture, error)) << error;
}

} // namespace

ActionFileRun runActionInEditor(const QString& path, const std::string& fixture)
{
    AsynchronousHost session;
    loadWorld(session.host(), fixture);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    JsonNodesFile reader;
    NodesMap nodes;
    ConnectionsMap connections;
    std::shared_ptr<BaseNodeDataModel> start;
    // Both signals must be connected before load, which emits them while it runs; the maps and
    // start are used right after it returns.
    QObject::connect(&reader, &BaseNodesFile::nodesLoaded,
                     [&](NodesMap& loaded, PositionsMap&, SizesMap&, SpecialNodesMap special, QtNodes::NodeId) {
                         nodes = loaded;
                         start = special.value(StartModel::kIdentifier).second;
                     });
    QObject::connect(&reader, &BaseNodesFile::connectionsLoaded,
                     [&](ConnectionsMap out, ConnectionsMap) { connections = out; });
    EXPECT_TRUE(reader.load(file.readAll(), true, false, false, false, {StartModel::kIdentifier}));
    ActionFileRun run;
    // A file without a Start node leaves the pointer null, and the result is then empty.
    if (!start)
        return run;
    RunContextDouble context;
    for (const auto& node : nodes)
        context.addNode(node);
    // One output port can feed several inputs, so each key of node and port has a list of targets.
    // The nodes must already be in the context.
    for (auto it = connections.cbegin(); it != connections.cend(); ++it)
        for (const PortRef& target : *it)
            RunContextDouble::connectNodes(nodes.value(it.key().first), static_cast<int>(it.key().second),
                                           nodes.value(target.first), static_cast<int>(target.second));
    context.start(start);
    // Far above what a quiet machine needs (the run spins the event loop
    // between its nodes), so that a loaded one finishes too.
    EXPECT_TRUE(context.runToEnd(60000));
    for (const RunContextDouble::Step& step : context.steps()) {
        std::string line = step.caption.toStdString() + " " + std::to_string(step.result);
        for (const auto& node : nodes)
            if (node->caption() == step.caption && !node->refusedBy().empty())
                line += " refused by " + node->refusedBy();
        run.lines.push_back(line);
    }
    takePlays(session.host(), run);
    return run;
}

ActionFileRun runActionInPlugin(const QString& path, const std::string& fixture)
{
    AsynchronousHost session;
    loadWorld(session.host(), fixture);
    ActionFileRun run;
    plugin::RunScriptSceneContext context;
    // Set before the script is loaded, so that lines reported from then on are kept. The callback
    // holds a reference to run, which is declared before the context and so outlives it.
    context.reportLine = [&run](const std::string& line, plugin::RunEditorLink::Report) { run.lines.push_back(line); };
    EXPECT_TRUE(context.loadScript(plugin::toUtf16(path.toStdString())));
    EXPECT_TRUE(context.runWithParameters(std::string()));
    // Recorded and not expected, so that a caller can also test a file whose run ends with an
    // error.
    run.failed = context.lastRunFailed();
    takePlays(session.host(), run);
    return run;
}
