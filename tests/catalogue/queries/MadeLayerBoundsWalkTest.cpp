// Every command node type of the catalogue, played in the plug-in with its
// declared defaults on a document whose layer has bounds, with a selection
// and a clipboard holding that layer's pixels: every layer the command made
// answers a get of its bounds with a rectangle, or is refused in words that
// name it and say why the host cannot know them. The types are those the
// editor's registry describes as commands, never listed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/registry/CatalogueRegistration.h"
#include "platform/memhost/HostFixture.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/queries/CatalogueCommands.h"

namespace madeLayerBoundsWalkTest {

// 200 x 100 pixels: the background, and "A" (10,20 - 110,70) current, within
// a selection 5,5 - 60,60.
constexpr char kDocument[] = R"({"fonts": [{"family": "Tahoma", "style": "Regular", "postScript": "Tahoma"}],
  "documents": [{"name": "Walk", "width": 200, "height": 100,
  "layers": [{"name": "Background", "background": true},
             {"name": "A", "kind": 1, "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}}],
  "selected": ["A"], "selection": {"left": 5, "top": 5, "right": 60, "bottom": 60}}]})";

// A get of the layer's property ('Prpr' key of 'Lyr ' by identifier).
OSErr getLayerProperty(MemHost& host, std::int32_t layerId, DescriptorKeyID key, HostDescriptor& answer,
                       std::string& words)
{
    HostReference reference;
    ReferenceElement property;
    property.desiredClass = kClassProperty;
    property.form = kFormProperty;
    property.property = key;
    ReferenceElement layer;
    layer.desiredClass = kClassLayer;
    layer.form = kFormIdentifier;
    layer.identifier = static_cast<std::uint32_t>(layerId);
    reference.elements = {property, layer};
    const OSErr e = host.get(reference, answer);
    words = host.takeRefusalText();
    return e;
}

// What a rectangle holds: four edges and the width and height they span.
bool isWholeRectangle(const HostValue* value)
{
    if (!value || value->type != kTypeObject || !value->object || value->id != kClassRectangle)
        return false;
    for (DescriptorKeyID edge : {kKeyLeft, kKeyTop, kKeyRight, kKeyBottom, kKeyWidth, kKeyHeight})
        if (!value->object->find(edge))
            return false;
    const auto at = [&](DescriptorKeyID k) { return value->object->find(k)->number; };
    return at(kKeyRight) - at(kKeyLeft) == at(kKeyWidth) && at(kKeyBottom) - at(kKeyTop) == at(kKeyHeight);
}

TEST(MadeLayerBounds, EveryLayerACommandMakesHasBoundsOrSaysWhyNot)
{
    const BrindlewickRegistry::DescribedTypes described = describeEditorCatalogue();
    const std::vector<const NodeDescription*> commands =
        catalogueCommands(described, [](const NodeDescription&) { return true; });
    ASSERT_FALSE(commands.empty());
    std::set<std::string> making;
    std::size_t refusedInWords = 0;
    for (const NodeDescription* command : commands) {
        AsynchronousHost session;
        MemHost& host = session.host();
        std::string error;
        ASSERT_TRUE(loadHostFixture(host, kDocument, error)) << error;
        HostDocument& fixture = *host.documents().active();
        HostClipboard& clipboard = host.application().clipboard;
        clipboard.holdsPixels = true;
        clipboard.documentId = fixture.id;
        clipboard.layerId = fixture.layers.back().id;
        clipboard.boundsKnown = true;
        clipboard.bounds = {10, 20, 60, 60};
        std::set<std::pair<std::int32_t, std::int32_t>> before;
        for (const HostDocument& doc : host.documents().documents())
            for (const HostLayer& layer : doc.layers)
                before.insert({doc.id, layer.id});
        runPluginCommand(*command);
        for (HostDocument& doc : host.documents().documents()) {
            host.documents().setActive(doc.id);
            for (std::size_t i = 0; i < doc.layers.size(); ++i) {
                const HostLayer& layer = doc.layers[i];
                if (before.count({doc.id, layer.id}))
                    continue;
                making.insert(command->identifier);
                const std::string which = command->identifier + " made \"" + utf16ToUtf8(layer.name) + "\"";
                HostDescriptor answer;
                std::string words;
                const DescriptorKeyID bounds = host.stringId(kIdBounds);
                const OSErr e = getLayerProperty(host, layer.id, bounds, answer, words);
                if (e == noErr) {
                    EXPECT_TRUE(isWholeRectangle(answer.find(bounds))) << which << " without bounds";
                    continue;
                }
                ++refusedInWords;
                EXPECT_NE(words.find("\"" + utf16ToUtf8(layer.name) + "\""), std::string::npos)
                    << which << ": the refusal does not name it: " << words;
                EXPECT_NE(words.find(": "), std::string::npos) << which << ": the refusal says no why: " << words;
            }
        }
    }
    // The walk reaches the commands that make layers of every kind: new,
    // via copy, pasted, duplicated, grouped, filled, text, placed.
    std::string all;
    for (const std::string& m : making)
        all += m + " ";
    for (const char* expected : {"NewLayer", "NewLayerViaCopy", "NewLayerViaCut", "Paste", "NewGroup",
                                 "NewSolidColorFillLayer", "NewTextLayer", "ImageDuplicate"})
        EXPECT_TRUE(making.count(expected)) << expected << " made no layer in the walk; these did: " << all;
    EXPECT_GT(making.size(), 20u) << all;
    RecordProperty("making", all);
    RecordProperty("refusedInWords", static_cast<int>(refusedInWords));
}

} // namespace madeLayerBoundsWalkTest
