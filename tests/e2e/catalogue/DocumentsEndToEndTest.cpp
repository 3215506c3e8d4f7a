// Preset, document and selection nodes played by a real pshost: chains of
// commands, some of whose inputs come from getters, played from the editor's
// link; the events pshost logged show what each node read and played.
#include <gtest/gtest.h>

#include <QFile>

#include "files/actions/JsonNodesFile.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/registry/BrindlewickRegistry.h"
#include "tests/e2e/EndToEndFixture.h"

namespace documentsEndToEndTest {

// A getter whose output feeds one input of a command of the chain.
struct Feed
{
    QString getterTypeId;
    QVector<std::pair<QString, QVariant>> getterInputs;
    QString outputKey;
    int command; // position in the chain
    QString inputId;
};

struct Command
{
    QString typeId;
    QVector<std::pair<QString, QVariant>> inputs;
};

void setInputValue(BaseNodeDataModel& node, const QString& id, const QVariant& value)
{
    for (int i = 0; i <= node.parameterCount(); ++i)
        if (const QSharedPointer<BaseNodeParameter> parameter = node.parameter(i);
            parameter && parameter->settings()->id == id) {
            parameter->setValueFromVariant(value);
            return;
        }
    ADD_FAILURE() << "no input " << id.toStdString();
}

// Start -> commands in order on their sequence ports, each feed's getter
// linked into its command's input.
QString writeChain(const QString& path, const QVector<Command>& commands, const QVector<Feed>& feeds)
{
    auto registry = BrindlewickRegistry::instance();
    NodesMap nodes;
    nodes.insert(1, registry->createNode(false, "StartNode", false));
    ConnectionsMap connections;
    QtNodes::NodeId previous = 1;
    QtNodes::PortIndex previousOut = 0;
    QVector<QtNodes::NodeId> commandIds;
    for (const Command& command : commands) {
        auto node = registry->createNode(false, command.typeId, false);
        EXPECT_TRUE(node) << command.typeId.toStdString();
        if (!node)
            return {};
        for (const auto& [id, value] : command.inputs)
            setInputValue(*node, id, value);
        const QtNodes::NodeId id = previous + 1;
        nodes.insert(id, node);
        connections.insert(PortRef(previous, previousOut),
                           {PortRef(id, QtNodes::PortIndex(node->inPortIndex(QStringLiteral("sequence"))))});
        commandIds.push_back(id);
        previous = id;
        previousOut = QtNodes::PortIndex(std::max(0, node->outPortIndex(QStringLiteral("sequence"))));
    }
    QtNodes::NodeId next = previous + 1;
    for (const Feed& feed : feeds) {
        auto getter = registry->createNode(false, feed.getterTypeId, false);
        EXPECT_TRUE(getter) << feed.getterTypeId.toStdString();
        if (!getter)
            return {};
        for (const auto& [id, value] : feed.getterInputs)
            setInputValue(*getter, id, value);
        const auto target = nodes.value(commandIds.value(feed.command));
        const int in = target->inPortIndex(feed.inputId);
        const int out = getter->outPortIndex(feed.outputKey);
        EXPECT_GE(in, 0) << feed.inputId.toStdString();
        EXPECT_GE(out, 0) << feed.outputKey.toStdString();
        nodes.insert(next, getter);
        connections.insert(PortRef(next, QtNodes::PortIndex(out)),
                           {PortRef(commandIds.value(feed.command), QtNodes::PortIndex(in))});
        ++next;
    }
    JsonNodesFile file;
    file.name = QStringLiteral("Documents");
    QByteArray bytes;
    EXPECT_TRUE(file.save(bytes, {}, {}, {}, nodes, {}, {}, connections));
    QFile written(path);
    EXPECT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    written.write(bytes);
    return path;
}

} // namespace documentsEndToEndTest

using namespace documentsEndToEndTest;

// The contour count read from the host's presets (3) chooses the alignment:
// the plug-in reads the linked list input as the plain number, 'AdLf'.
TEST_F(EndToEndTest, DocumentAndPresetNodesPlayTheirEventsInOrder)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "width": 400,
        "height": 300, "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}],
        "selected": ["A", "B"]}],
        "presets": {"contours": ["Linear", "Cone", "Ring"]}})")});
    const QString events = playToEnd(writeChain(user.path("documents.bwf"), {{"AlignSelectedLayers", {}}},
                                                {{"GetContoursCount", {}, "count", 0, "align"}}));
    EXPECT_EQ(events.count("'Algn'"), 1) << events.toStdString();
    EXPECT_TRUE(events.contains("'AdLf'")) << events.toStdString();
}

// Open a file of the host's disk, select a layer of it, draw a rectangle and
// resize the image to the selection's right edge, which Get Selection Bounds
// reads from the host after the marquee played; then duplicate it merged, as
// Is Layer Background says of its background.
TEST_F(EndToEndTest, OpenSelectMarqueeAndImageSizeReadTheHostsState)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster"}],
        "files": [{"name": "Photo.jpg", "file": "/photos/Photo.jpg", "width": 400, "height": 300,
                   "layers": [{"name": "Background", "background": true}, {"name": "A"}]}]})")});
    const QString events = playToEnd(writeChain(
        user.path("documents-open.bwf"),
        {{"OpenDocument", {{"file_name", QStringLiteral("/photos/Photo.jpg")}}},
         {"SelectLayerByName", {{"name", QStringLiteral("A")}}},
         {"RectangularMarquee", {{"x", 10.0}, {"y", 20.0}, {"w", 30.0}, {"h", 40.0}}},
         {"ImageSize", {}},
         {"ImageDuplicate", {}}},
        {{"GetSelectionBoundsByDocIndex", {}, "right", 3, "width"},
         {"IsLayerBackgroundByName", {{"name", QStringLiteral("Background")}}, "result", 4, "merge"}}));
    const int open = events.indexOf("'Opn '");
    const int select = events.indexOf("'slct'");
    const int marquee = events.indexOf("'Rctn'");
    const int size = events.indexOf("'ImgS'");
    EXPECT_GE(open, 0) << events.toStdString();
    EXPECT_GT(select, open) << events.toStdString();
    EXPECT_GT(marquee, select) << events.toStdString();
    EXPECT_GT(size, marquee) << events.toStdString();
    EXPECT_TRUE(events.contains("/photos/Photo.jpg")) << events.toStdString();
    EXPECT_TRUE(events.contains("'Wdth' UntF '#Pxl' 40")) << events.toStdString();
    // The opened file's background is a background layer, so the duplicate is merged.
    const int duplicate = events.indexOf("'Dplc'");
    EXPECT_GT(duplicate, size) << events.toStdString();
    EXPECT_GT(events.indexOf("'Mrgd' bool true", duplicate), duplicate) << events.toStdString();
}
