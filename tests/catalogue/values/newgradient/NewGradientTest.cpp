/*
 * Checks the gradient node of the editor and its plug-in counterpart, above all that a gradient
 * survives the ways it is stored. The editor tests cover JSON, the undo and redo states of a body
 * edit, and the independence of outputs and clones. The plug-in test feeds it what the editor
 * wrote as JSON and as binary, then carries the binary form back. Comparisons go through a helper
 * that ignores the order of stops, and a fixed edited gradient serves as the value that differs
 * from the default.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "files/stream/BinaryStreamReader.h"
#include "model/catalogue/gradient/NewGradientModel.h"
#include "model/parameters/items/GradientNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "plugin/model/catalogue/gradient/PluginNewGradientModel.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {
// Differs from the default in the number of colour stops and in smoothness, so a node that
// silently fell back to the default cannot pass for one that kept the edit.
GradientData edited()
{
    GradientData gradient = GradientData::makeDefault();
    gradient.addColorPoint(UserColor, Color(255, 0, 0), 40.0, 30);
    gradient.setSmoothness(80.0);
    return gradient;
}

// The same stops in location order (the readers sort; colours compare by
// their channels, as the saved forms keep them).
::testing::AssertionResult sameStops(GradientData a, GradientData b)
{
    // Sorts its own copies; the parameters are passed by value so that the caller's gradients keep
    // their order.
    a.sortColorPoints();
    b.sortColorPoints();
    a.sortOpacityPoints();
    b.sortOpacityPoints();
    // The sizes are compared first because the loops below index b by the size of a.
    bool same = a.smoothness() == b.smoothness() && a.colorPoints().size() == b.colorPoints().size() &&
                a.opacityPoints().size() == b.opacityPoints().size();
    // The test of same in the condition ends the loop at the first mismatch, and skips it
    // altogether if the sizes differ.
    for (std::size_t i = 0; same && i < a.colorPoints().size(); ++i) {
        const ColorPoint& x = *a.colorPoints()[i];
        const ColorPoint& y = *b.colorPoints()[i];
        same = x.color.sameRgba(y.color) && x.location == y.location && x.midpoint == y.midpoint && x.type == y.type;
    }
    for (std::size_t i = 0; same && i < a.opacityPoints().size(); ++i) {
        const OpacityPoint& x = *a.opacityPoints()[i];
        const OpacityPoint& y = *b.opacityPoints()[i];
        same = x.opacity == y.opacity && x.location == y.location && x.midpoint == y.midpoint;
    }
    if (same) {
        return ::testing::AssertionSuccess();
    }
    // The message names just colour counts and smoothness. If those agree in a failure, the
    // difference lies in a single stop or in the opacity stops.
    return ::testing::AssertionFailure() << a.colorPoints().size() << " colour stops, smoothness " << a.smoothness()
                                         << " against " << b.colorPoints().size() << ", " << b.smoothness();
}

// The cast is unchecked, so output 0 must carry GradientNodeData. The gradient is returned by
// value and the caller may change it freely.
GradientData outputOf(NewGradientModel& node)
{
    return std::static_pointer_cast<GradientNodeData>(node.outData(0))->value();
}

class NewGradient : public ::testing::Test
{
protected:
    // Runs before the body of each fixture test, and so before any node there is built.
    void SetUp() override { ensureParameterTypes(); }
};
} // namespace

TEST_F(NewGradient, AFreshNodeSavesTheDefaultGradient)
{
    // The factory function returns a raw pointer, which the unique_ptr takes over.
    std::unique_ptr<NewGradientModel> prototype(Instantiate_NewGradientNode());
    const auto node = std::static_pointer_cast<NewGradientModel>(prototype->clone(false));
    EXPECT_EQ(node->nPorts(QtNodes::PortType::In), 0u);
    EXPECT_TRUE(sameStops(outputOf(*node), GradientData::makeDefault()));
    const QJsonObject saved = node->save();
    EXPECT_EQ(saved.value("name").toString(), "NewGradient");
    const QJsonObject parameters = saved.value("parameters").toObject();
    // The gradient must be the sole saved parameter.
    EXPECT_EQ(parameters.keys(), QStringList{"gradient"});
    const QJsonObject gradient = parameters.value("gradient").toObject();
    EXPECT_EQ(gradient.value("smoothness").toDouble(), 100.0);
    const QJsonArray colors = gradient.value("color_points").toArray();
    // Stops here if the count is wrong, since the lines below index both entries.
    ASSERT_EQ(colors.size(), 2);
    EXPECT_EQ(colors[0].toObject().value("location").toDouble(), 0.0);
    EXPECT_EQ(colors[1].toObject().value("location").toDouble(), 100.0);
    EXPECT_EQ(colors[1].toObject().value("midpoint").toInt(), 50);
    EXPECT_EQ(gradient.value("opacity_points").toArray().size(), 2);
    EXPECT_FALSE(prototype->helpText().isEmpty());
}

// A failed load leaves a gradient without stops, which is not the default: that one has two colour
// and two opacity stops.
TEST_F(NewGradient, LoadsWhatItSavedAndFallsBackToAnEmptyGradient)
{
    NewGradientModel source(false);
    source.onValueChanged(edited());
    NewGradientModel loaded(false);
    EXPECT_TRUE(loaded.load(source.save()));
    EXPECT_TRUE(sameStops(loaded.gradient(), edited()));
    // The four cases are a missing gradient, one of the wrong JSON type, missing parameters, and
    // parameters given as an array.
    for (const char* text : {R"({"name": "NewGradient", "parameters": {}})",
                             R"({"name": "NewGradient", "parameters": {"gradient": "black"}})",
                             R"({"name": "NewGradient"})", R"({"parameters": []})"}) {
        // A new node starts with the default stops, so finding none afterwards shows that the
        // failed load replaced them and did not merely leave the node alone.
        NewGradientModel node(false);
        EXPECT_FALSE(node.load(QJsonDocument::fromJson(text).object())) << text;
        EXPECT_TRUE(node.gradient().colorPoints().empty()) << text;
        EXPECT_TRUE(node.gradient().opacityPoints().empty()) << text;
        EXPECT_EQ(node.gradient().smoothness(), 100.0) << text;
    }
}

TEST_F(NewGradient, ABodyEditIsOnePropertyChangeWithItsUndoAndRedoStates)
{
    NewGradientModel node(true);
    // Must come before bodyItem() is used, as the row belongs to the embedded widget.
    node.createEmbeddedWidget();
    ASSERT_TRUE(node.bodyItem());
    // Collects the index of every reported change, so both the number of signals and their
    // property can be checked.
    std::vector<qint32> changes;
    QObject::connect(&node, &BaseNodeDataModel::propertyChanged,
                     [&changes](BaseNodeDataModel*, qint32 property) { changes.push_back(property); });
    // What the row does when the user picks or pastes a gradient.
    node.bodyItem()->setGradient(edited());
    emit node.bodyItem()->userValueChanged(node.bodyItem());
    // Exactly one entry: a second signal for the same edit would fail here.
    EXPECT_EQ(changes, std::vector<qint32>{0});
    EXPECT_TRUE(sameStops(outputOf(node), edited()));

    // Both states are taken after the edit. The undo form must hold the value from before it, the
    // other form the current one.
    QByteArray undo;
    QByteArray redo;
    {
        // The inner scope closes the stream before the bytes are read again.
        QDataStream out(&undo, QIODevice::WriteOnly);
        node.saveParameterUndoState(out, 0);
    }
    {
        QDataStream out(&redo, QIODevice::WriteOnly);
        node.saveParameter(out, 0);
    }
    {
        // Other indexes write nothing.
        QByteArray none;
        QDataStream out(&none, QIODevice::WriteOnly);
        node.saveParameter(out, 1);
        node.saveParameterUndoState(out, 1);
        EXPECT_TRUE(none.isEmpty());
    }
    QDataStream undoIn(undo);
    // Restoring has to reach both the output and the row in the body, which are checked
    // separately.
    node.restoreParameter(undoIn, 0);
    EXPECT_TRUE(sameStops(outputOf(node), GradientData::makeDefault()));
    EXPECT_TRUE(sameStops(node.bodyItem()->gradient(), GradientData::makeDefault()));
    // A preview kept from the edited gradient would no longer match the restored one.
    EXPECT_FALSE(node.bodyItem()->hasCachedPreview());
    QDataStream redoIn(redo);
    node.restoreParameter(redoIn, 0);
    EXPECT_TRUE(sameStops(outputOf(node), edited()));
    // Still one: neither restore may report a property change, or undoing would look like a new
    // edit.
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(NewGradient, TheOutputIsACopyAndAClonesStartsWithTheDefault)
{
    NewGradientModel node(false);
    node.onValueChanged(edited());
    GradientData taken = outputOf(node);
    // Clearing the taken gradient must not reach the node, which would happen if the output shared
    // its stops.
    taken.clearColorPoints();
    EXPECT_TRUE(sameStops(node.gradient(), edited()));
    // The clone is made from an edited node, so getting the default back shows that clone() does
    // not carry the value over.
    EXPECT_TRUE(sameStops(std::static_pointer_cast<NewGradientModel>(node.clone(false))->gradient(), GradientData::makeDefault()));
}

TEST(PluginNewGradient, ReadsTheEditorsFormsAndFallsBackLikeIt)
{
    NewGradientModel editor(false);
    editor.onValueChanged(edited());
    // The real output of the editor is used instead of a handwritten text, so a change to its
    // saved form is noticed here.
    const QByteArray json = QJsonDocument(editor.save()).toJson();
    rapidjson::Document document;
    document.Parse(json.constData(), static_cast<std::size_t>(json.size()));
    plugin::NewGradientModel node;
    EXPECT_TRUE(node.loadFromJson(document, 0));
    EXPECT_TRUE(sameStops(node.gradient(), edited()));
    plugin::ValueHolder value;
    plugin::NodeOutputCacheLifetime lifetime = plugin::KeepUntilReset;
    // Asserted, because the any_cast below throws if value was not filled with a GradientData.
    ASSERT_TRUE(node.computeOutput(0, value, lifetime));
    EXPECT_TRUE(sameStops(std::any_cast<GradientData>(value), edited()));

    rapidjson::Document broken;
    broken.Parse(R"({"name": "NewGradient", "parameters": {}})");
    // The node still holds the edited gradient from the first load, so the failed one has to
    // replace it with an empty gradient, as in the editor.
    EXPECT_FALSE(node.loadFromJson(broken, 0));
    EXPECT_TRUE(node.gradient().colorPoints().empty());
    EXPECT_EQ(node.gradient().smoothness(), 100.0);

    // The binary form is the gradient's alone: the editor's bytes read in the plug-in,
    QByteArray editorBytes;
    editor.writeBinary(editorBytes);
    plugin::NewGradientModel fromEditor;
    // QByteArray stores char and the reader takes unsigned bytes, hence the cast; the size is
    // passed along because the data is binary and may contain zeros.
    plugin::ByteArrayReader reader(reinterpret_cast<const std::uint8_t*>(editorBytes.constData()),
                           static_cast<std::size_t>(editorBytes.size()));
    EXPECT_TRUE(fromEditor.loadFromBinData(reader, 0));
    EXPECT_TRUE(sameStops(fromEditor.gradient(), edited()));
    // Written by the node that was itself loaded from the editor's bytes, so the check at the end
    // spans the whole round trip.
    plugin::ByteVector pluginBytes;
    EXPECT_TRUE(fromEditor.saveToBinData(pluginBytes));
    // and back into the editor's node.
    const QByteArray back(reinterpret_cast<const char*>(pluginBytes.data()), static_cast<int>(pluginBytes.size()));
    BinaryStreamReader in(back);
    NewGradientModel editorAgain(false);
    EXPECT_TRUE(editorAgain.readBinary(in, 0));
    EXPECT_TRUE(sameStops(editorAgain.gradient(), edited()));
    // Compared with the type's own equality instead of sameStops, so no sorting takes place first.
    // Like the editor's, this clone starts with the default although its origin was edited.
    EXPECT_EQ(std::static_pointer_cast<plugin::NewGradientModel>(fromEditor.clone())->gradient(),
              GradientData::makeDefault());
    EXPECT_EQ(fromEditor.inputPortCount(), 0u);
}
