// Every query node type the registries hold, in both programs' node models:
// a query whose host could not answer (no document open; a target that does
// not exist: an index past the end, an ID or a name not found) refuses its
// value to the node that reads it, and every yes/no output gives an answered
// yes and an answered no as values somewhere in a fixture where the host
// answers. The types are those whose descriptions declare them queries,
// never listed by hand, so a new getter falls under the walk; a value node
// that asks the host without being declared one fails it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "catalogue/registration/DescribedCatalogue.h"
#include "model/registry/CatalogueRegistration.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/layerstyle/BlendingOptions.h"
#include "platform/memhost/HostCall.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"

namespace queryRefusalWalkTest {

using Inputs = std::vector<std::pair<std::string, NodeValue>>;

struct QueryType
{
    std::string path;
    const NodeDescription* description;
};

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// What the host holds without a document: the application's action sets,
// preset lists and fonts, and the number of open documents (0 is an answer).
bool readsTheApplication(const QueryType& type)
{
    return type.description->query->scope == QueryScope::Application;
}

// An input that names the object the query reads: an index or an ID
// (Integer "index", "id", "..._index", "..._id"), a name or a title (String
// "name", "title", "..._name").
enum class TargetKind
{
    None,
    Number,
    Name,
};

TargetKind targetKindOf(const ParameterDeclaration& p)
{
    if (p.type == NeutralParameterType::Integer &&
        (p.key == "index" || p.key == "id" || endsWith(p.key, "_index") || endsWith(p.key, "_id")))
        return TargetKind::Number;
    if (p.type == NeutralParameterType::String && (p.key == "name" || p.key == "title" || endsWith(p.key, "_name")))
        return TargetKind::Name;
    return TargetKind::None;
}

// The query types of the editor's registry, from the descriptions it files
// (the plug-in's registry is filled from the same catalogue; the first test
// holds the two to the same queries). The descriptions live as long as the
// walk.
struct Walk
{
    BrindlewickRegistry::DescribedTypes described = describeEditorCatalogue();
    std::vector<QueryType> queries;

    Walk()
    {
        for (const auto& [id, description] : described.descriptions) {
            if (description->isQuery())
                queries.push_back({described.nodeCategories.value(id).toStdString(), description.get()});
        }
        std::sort(queries.begin(), queries.end(), [](const QueryType& a, const QueryType& b) {
            return a.description->identifier < b.description->identifier;
        });
    }
};

const Walk& walk()
{
    static const Walk instance;
    return instance;
}

void loadWorld(MemHost& host, const std::string& json)
{
    std::string error;
    ASSERT_TRUE(loadHostFixture(host, json, error)) << error;
}

// Every output refused in both programs, with the same error, and the
// plug-in's refusal saying what was missing: in words after the code's
// meaning, or (no document open) in the meaning itself.
void expectRefused(const QueryType& type, const Inputs& inputs, const std::string& what)
{
    for (const QueryOutputPull& pull : pullQueryOutputs(*type.description, inputs)) {
        EXPECT_TRUE(!pull.pluginReason.empty() || pull.pluginRefusal == kHostErrNoDocument)
            << type.description->identifier << " output " << pull.key << " " << what << ": refused with error "
            << pull.pluginRefusal << " without words";
        EXPECT_NE(pull.editorRefusal, noErr) << type.description->identifier << " output " << pull.key << " " << what
                                             << ": the editor's reader got " << describeValue(pull.editorValue);
        EXPECT_NE(pull.pluginRefusal, noErr) << type.description->identifier << " output " << pull.key << " " << what
                                             << ": the plug-in's reader got " << describeValue(pull.pluginValue);
        EXPECT_EQ(pull.editorRefusal, pull.pluginRefusal)
            << type.description->identifier << " output " << pull.key << " " << what;
    }
}

// A document with layers, channels, history, guides, slices and a timeline,
// the application with action sets, fonts and presets: the object a query
// names by an index past the end, an ID or a name not found is not there.
const char kPopulatedWorld[] = R"({
  "documents": [{"name": "Poster", "width": 200, "height": 100,
    "layers": [{"name": "Background", "background": true},
               {"name": "A", "kind": 1},
               {"name": "Words", "kind": 3, "text": "Sale"}],
    "selected": ["A"],
    "channels": [{"name": "Alpha 1"}],
    "history": {"snapshots": ["Snapshot 1"], "states": ["Open", "New Layer"]},
    "guides": [{"position": 40, "vertical": true}]}],
  "actionSets": [{"name": "Default Actions", "actions": ["Vignette"]}],
  "fonts": [{"family": "Arial", "style": "Bold", "postScript": "Arial-BoldMT"}]
})";

TEST(QueryRefusalWalk, TheRegistriesHoldTheQueriesOfTheCatalogue)
{
    const auto plugin = plugin::BrindlewickRegistry::instance();
    ASSERT_FALSE(walk().queries.empty());
    std::set<std::string> editorIds;
    for (const QueryType& type : walk().queries) {
        editorIds.insert(type.description->identifier);
        // The plug-in has every query of the catalogue: none is editor-only.
        EXPECT_TRUE(plugin->hasNodeType(type.description->identifier)) << type.description->identifier;
    }
    // And none that the editor lacks: a query the editor does not describe
    // would escape the walk.
    const DescribedCatalogue pluginCatalogue(CatalogueProgram::Plugin);
    for (const std::string& id : pluginCatalogue.ids()) {
        if (pluginCatalogue.find(id)->isQuery()) {
            EXPECT_TRUE(editorIds.count(id)) << id << " is a query only the plug-in has";
        }
    }
}

// A value node that asks the image editor is a query: one that is not
// declared one asks nothing of the host (no get, no play) when its outputs
// are read, with a document open.
TEST(QueryRefusalWalk, AValueNodeThatAsksTheHostIsDeclaredAQuery)
{
    AsynchronousHost session;
    loadWorld(session.host(), kPopulatedWorld);
    const HostCall asks[] = {HostCall::ControlGet, HostCall::ControlPlay, HostCall::ControlAsyncPlay};
    std::size_t walked = 0;
    for (const auto& [id, description] : walk().described.descriptions) {
        if (description->isQuery() || description->isCommand())
            continue;
        ++walked;
        std::vector<int> before;
        for (HostCall call : asks)
            before.push_back(session.host().callCount(call));
        pullQueryOutputs(*description, {});
        for (std::size_t c = 0; c < std::size(asks); ++c) {
            EXPECT_EQ(session.host().callCount(asks[c]), before[c])
                << description->identifier << " asks the host (" << hostCallName(asks[c])
                << ") but is not declared a query";
        }
    }
    EXPECT_GT(walked, 0u);
    // The count sees what a query of the document asks.
    const auto asking = std::find_if(walk().queries.begin(), walk().queries.end(),
                                     [](const QueryType& type) { return !readsTheApplication(type); });
    ASSERT_NE(asking, walk().queries.end());
    const int gets = session.host().callCount(HostCall::ControlGet);
    pullQueryOutputs(*asking->description, {});
    EXPECT_GT(session.host().callCount(HostCall::ControlGet), gets) << asking->description->identifier;
}

// With no document open, every query of a document's content refuses.
TEST(QueryRefusalWalk, WithoutADocumentEveryQueryRefusesItsValue)
{
    AsynchronousHost session;
    for (const QueryType& type : walk().queries) {
        if (readsTheApplication(type))
            continue;
        SCOPED_TRACE(type.description->identifier);
        expectRefused(type, {}, "with no document");
    }
}

TEST(QueryRefusalWalk, ATargetThatDoesNotExistIsRefused)
{
    AsynchronousHost session;
    loadWorld(session.host(), kPopulatedWorld);
    for (const QueryType& type : walk().queries) {
        Inputs missing;
        for (const ParameterDeclaration& p : type.description->parameters) {
            switch (targetKindOf(p)) {
            case TargetKind::Number:
                missing.push_back({p.key, std::min<std::int32_t>(p.intMaximum, 9999)});
                break;
            case TargetKind::Name:
                missing.push_back({p.key, std::string("Missing")});
                break;
            case TargetKind::None:
                break;
            }
        }
        if (missing.empty())
            continue;
        SCOPED_TRACE(type.description->identifier);
        expectRefused(type, missing, "of a target that does not exist");
    }
}

// A document that holds nothing a query reads but a background and one
// plain layer, current: no selection, text, smart object, fill, style, mask,
// alpha channel, guide, slice, timeline, animation or saved file. What a
// query reads there and cannot answer it refuses saying what was missing,
// in words after the code's meaning, as where a target is not there.
TEST(QueryRefusalWalk, OnADocumentThatLacksWhatAQueryReadsTheRefusalSaysWhat)
{
    AsynchronousHost session;
    loadWorld(session.host(), R"({"documents": [{"name": "Bare",
      "layers": [{"name": "Background", "background": true}, {"name": "Layer 1", "kind": 1}],
      "selected": ["Layer 1"]}]})");
    for (const QueryType& type : walk().queries) {
        SCOPED_TRACE(type.description->identifier);
        for (const QueryOutputPull& pull : pullQueryOutputs(*type.description, {})) {
            EXPECT_EQ(pull.editorRefusal, pull.pluginRefusal) << type.description->identifier << " output " << pull.key;
            if (pull.pluginRefusal == noErr)
                continue;
            EXPECT_FALSE(pull.pluginReason.empty())
                << type.description->identifier << " output " << pull.key << ": refused with error "
                << pull.pluginRefusal << " without words";
        }
    }
}

// The effects of a layer style and the yes/no keys of each: shown,
// present, then the options the effect getters read.
struct StyledEffect
{
    const char* key;
    std::vector<const char*> flags;
};

const StyledEffect kStyledEffects[] = {
    {"DrSh", {"enab", "present", "uglg", "AntA", "layerConceals"}},
    {"IrSh", {"enab", "present", "uglg", "AntA"}},
    {"OrGl", {"enab", "present", "AntA"}},
    {"IrGl", {"enab", "present", "AntA"}},
    {"ebbl", {"enab", "present", "uglg", "antialiasGloss", "useShape", "AntA", "useTexture", "InvT", "Algn"}},
    {"ChFX", {"enab", "present", "AntA", "Invr"}},
    {"SoFi", {"enab", "present"}},
    {"GrFl", {"enab", "present", "Dthr", "Rvrs", "Algn"}},
    {"patternFill", {"enab", "present", "Algn"}},
    {"FrFX", {"enab", "present", "overprint", "Rvrs", "Algn", "Dthr", "Lnkd"}},
};

// Where the host answers yes and no: a document of every kind of layer, with
// a selection, unsaved changes, channels shown and hidden, a history whose
// snapshot, brush source and current state lie apart, an enabled timeline
// with motion, an enabled animation and slices of each origin; and one
// without a background, selection or changes, its timeline and animation
// disabled; fill and shape layers of every kind of content, each yes/no of
// their options set one way on one layer and the other way on another,
// smart filters on and off, with a filter mask on, off and none, and layer
// styles of every effect with their options on and off (the blending
// options by setBlending). Each world makes another document the current
// one.
std::string answeringWorld(const std::string& active)
{
    std::string layers = R"(
      {"name": "Background", "background": true, "kind": 1},
      {"name": "Locked", "kind": 1, "visible": false,
       "locks": {"transparency": true, "composite": true, "position": true, "artboardAutonest": true, "all": true}},
      {"name": "Clipped", "kind": 1, "clipped": true},
      {"name": "Words", "kind": 3, "text": {"contents": "S\rNow",
        "paragraphs": [{"from": 0, "to": 2, "hyphenate": true}, {"from": 2, "to": 5, "hyphenate": false}]}},
      {"name": "Vector", "kind": 4},
      {"name": "Embedded", "kind": 5, "smartObject": {"linked": false}},
      {"name": "Filtered", "kind": 5, "smartFilters": {"enabled": true, "filterMask": true, "filterMaskEnabled": true}},
      {"name": "Filters Off", "kind": 5,
       "smartFilters": {"enabled": false, "filterMask": true, "filterMaskEnabled": false}},
      {"name": "Unmasked", "kind": 5, "smartFilters": {"enabled": true, "filterMask": false}},
      {"name": "Linked", "kind": 5, "smartObject": {"linked": true, "link": "/work/s.psb", "linkMissing": true,
                                                     "linkChanged": true}},
      {"name": "Movie", "kind": 6}, {"name": "Model", "kind": 8},
      {"name": "Gradient", "kind": 9, "fill": {"gradient": {"reverse": true, "dither": true, "align": true}}},
      {"name": "Gradient 2", "kind": 9, "fill": {"gradient": {"reverse": false, "dither": false, "align": false}}},
      {"name": "Pattern", "kind": 10, "fill": {"pattern": {"name": "Bubbles", "align": true}}},
      {"name": "Pattern 2", "kind": 10, "fill": {"pattern": {"name": "Bubbles", "align": false}}},
      {"name": "Solid", "kind": 11, "fill": {"solidColor": [255, 0, 0]}},
      {"name": "Rect", "shape": {"type": "rectangle"}, "fill": {"solidColor": [0, 0, 255]},
       "stroke": {"content": {"solidColor": [0, 0, 0]}}},
      {"name": "Oval", "shape": {"type": "ellipse"},
       "fill": {"gradient": {"reverse": true, "dither": true, "align": true}},
       "stroke": {"content": {"gradient": {"reverse": true, "dither": true, "align": true}}}},
      {"name": "Tri", "shape": {"type": "triangle"},
       "fill": {"gradient": {"reverse": false, "dither": false, "align": false}},
       "stroke": {"content": {"gradient": {"reverse": false, "dither": false, "align": false}}}},
      {"name": "Poly", "shape": {"type": "polygon", "smoothIndents": true},
       "fill": {"pattern": {"name": "Bubbles", "align": true}},
       "stroke": {"content": {"pattern": {"name": "Bubbles", "align": true}}}},
      {"name": "Star", "shape": {"type": "polygon", "smoothIndents": false},
       "fill": {"pattern": {"name": "Bubbles", "align": false}},
       "stroke": {"content": {"pattern": {"name": "Bubbles", "align": false}}}},
      {"name": "Arrow", "shape": {"type": "line", "line": {"arrowStart": true, "arrowEnd": false}}},
      {"name": "Back Arrow", "shape": {"type": "line", "line": {"arrowStart": false, "arrowEnd": true}}},
      {"name": "Custom", "shape": {"type": "custom"}},
      {"name": "Board", "kind": 12, "artboard": true},
      {"group": "Group", "layers": [{"name": "Inside", "kind": 1}]})";
    // Every effect, each of its yes/no options on (the effects shown and
    // present) on one layer and off (hidden, not present) on another.
    for (const bool on : {true, false}) {
        std::string effects;
        for (const StyledEffect& effect : kStyledEffects) {
            effects += std::string(effects.empty() ? "" : ", ") + "\"" + effect.key + "\": {\"class\": \"" +
                       effect.key + "\"";
            for (const char* flag : effect.flags)
                effects += std::string(", \"") + flag + "\": " + (on ? "true" : "false");
            effects += "}";
        }
        layers += std::string(R"(, {"name": ")") + (on ? "Styled" : "Styled Off") + R"(", "kind": 1, "effects": {)" +
                  effects + "}}";
    }
    // A style without most effects: each of them is answered not present.
    layers += R"(, {"name": "Shadowed", "kind": 1, "effects": {"DrSh": {"class": "DrSh", "enab": true}}})";
    for (const char* adjustment : {"BanW", "BrgC", "ChnM", "ClrB", "colorLookup", "Crvs", "Exps", "GdMp", "HStr",
                                   "Invr", "Lvls", "photoFilter", "Pstr", "SlcC", "Thrs", "vibrance"})
        layers += std::string(R"(, {"name": "Adjusted )") + adjustment + R"(", "kind": 2, "adjustments": [")" +
                  adjustment + "\"]}";
    return R"({"documents": [
   {"name": "Plain", "layers": [{"name": "Layer 1", "kind": 1}], "selected": ["Layer 1"],
    "timeline": {"enabled": false, "hasMotion": false}, "animation": {"frames": [{}], "enabled": false}},
   {"name": "Kinds", "dirty": true, "selection": true, "mode": "RGB",
    "timeline": {"enabled": true, "hasMotion": true}, "animation": {"frames": [{}, {}], "enabled": true},
    "slices": [{"id": 1, "origin": "autoGenerated"}, {"id": 2, "origin": "userGenerated"},
               {"id": 3, "origin": "layerGenerated"}],
    "channels": [{"name": "Shown", "visible": true}, {"name": "Hidden", "visible": false}],
    "hiddenComponents": ["Blue"],
    "history": {"snapshots": ["Snapshot 1"], "states": ["Open", "New Layer", "Move"], "current": "New Layer",
                "brushSource": "Snapshot 1"},
    "layers": [)" +
           layers + R"(], "selected": ["Words"]}],
  "active": ")" +
           active + "\"}";
}

const char* const kAnsweringWorlds[] = {"Kinds", "Plain"};

// The names a fixture gives its documents, layers, groups, channels and
// history states.
void collectNames(const rapidjson::Value& value, const char* member, std::set<std::string>& names)
{
    if (value.IsString() && member &&
        (std::string(member) == "name" || std::string(member) == "group" || std::string(member) == "states" ||
         std::string(member) == "snapshots"))
        names.insert(value.GetString());
    if (value.IsArray())
        for (const rapidjson::Value& element : value.GetArray())
            collectNames(element, member, names);
    if (value.IsObject())
        for (const auto& m : value.GetObject())
            collectNames(m.value, m.name.GetString(), names);
}

struct Candidates
{
    std::vector<NodeValue> numbers;
    std::vector<NodeValue> names;
};

Candidates candidatesOfWorld(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    std::set<std::string> names;
    collectNames(document, nullptr, names);
    Candidates candidates;
    // The end marker of a group, a layer of its own.
    names.insert("</Layer group>");
    for (const std::string& name : names)
        candidates.names.push_back(name);
    // Every index and ID the objects can have, and the current one's -1 and 0.
    for (std::int32_t n = -1; n <= static_cast<std::int32_t>(names.size()) + 4; ++n)
        candidates.numbers.push_back(n);
    return candidates;
}

// The values each target input tries in an answering world.
std::vector<NodeValue> candidatesOf(const ParameterDeclaration& p, const Candidates& world)
{
    std::vector<NodeValue> values;
    if (p.type == NeutralParameterType::List) {
        for (const std::int32_t value : p.listItemValues())
            values.push_back(value);
        return values;
    }
    // Any number tries every position (a text layer's paragraph too).
    if (p.type == NeutralParameterType::Integer)
        return world.numbers;
    if (targetKindOf(p) == TargetKind::Name)
        return world.names;
    return values;
}

// Every combination of the candidates of the inputs that have some: all of
// the first such input's (the object), the first few of each later one's (a
// paragraph, an effect, a position within the object).
std::vector<Inputs> combinationsOf(const NodeDescription& d, const Candidates& world)
{
    constexpr std::size_t kLaterCandidates = 6;
    std::vector<Inputs> combinations = {{}};
    for (const ParameterDeclaration& p : d.parameters) {
        std::vector<NodeValue> values = candidatesOf(p, world);
        if (values.empty())
            continue;
        if (combinations.size() > 1 && values.size() > kLaterCandidates)
            values.resize(kLaterCandidates);
        std::vector<Inputs> longer;
        for (const Inputs& head : combinations)
            for (const NodeValue& value : values) {
                Inputs next = head;
                next.push_back({p.key, value});
                longer.push_back(next);
            }
        combinations = longer;
    }
    return combinations;
}

// The blend channels and advanced blending options of "Styled" all on and
// of "Styled Off" all off, as the setters play them on the current
// document ("Kinds").
void setBlending(MemHost& host)
{
    for (const bool on : {true, false}) {
        const LayerTarget layer = LayerTarget::byName(on ? "Styled" : "Styled Off");
        BlendChannelsOptions channels;
        channels.target = layer;
        for (int c = 0; c < kBlendChannelCount; ++c) {
            channels.boolean(c) = on;
            channels.markSet(c);
        }
        EXPECT_EQ(PsSetLayerBlendChannels(channels, nullptr), noErr);
        AdvancedBlendingOptions options;
        options.target = layer;
        for (int field = AdvancedBlendingOptions::BlendInterior; field < options.fieldCount(); ++field)
            options.boolean(field) = on;
        for (int field = 0; field < options.fieldCount(); ++field)
            options.markSet(field);
        EXPECT_EQ(PsSetAdvancedBlendingOptions(false, options, nullptr), noErr);
    }
    host.clearPlays();
}

// Whether every one of the outputs has answered both yes and no.
bool answeredBoth(std::map<std::string, std::set<std::string>>& answers, const std::vector<std::string>& outputs)
{
    return std::all_of(outputs.begin(), outputs.end(),
                       [&answers](const std::string& key) { return answers[key].size() == 2; });
}

TEST(QueryRefusalWalk, EveryYesNoOutputAnswersYesAndNo)
{
    std::vector<Candidates> candidates;
    std::vector<std::string> worlds;
    for (const char* active : kAnsweringWorlds) {
        worlds.push_back(answeringWorld(active));
        candidates.push_back(candidatesOfWorld(worlds.back()));
    }
    for (const QueryType& type : walk().queries) {
        const NodeDescription& d = *type.description;
        std::vector<std::string> yesNo;
        for (const OutputDeclaration& output : d.outputs)
            if (output.type == NeutralValueType::Boolean)
                yesNo.push_back(output.key);
        if (yesNo.empty())
            continue;
        SCOPED_TRACE(d.identifier);
        // Per output: the answers seen in the editor and in the plug-in.
        std::map<std::string, std::set<std::string>> editorAnswers;
        std::map<std::string, std::set<std::string>> pluginAnswers;
        for (std::size_t w = 0; w < std::size(kAnsweringWorlds); ++w) {
            // One host at a time answers: the one the world was loaded into.
            AsynchronousHost session;
            loadWorld(session.host(), worlds[w]);
            // The styled layers are the current document's in the first world.
            if (w == 0)
                setBlending(session.host());
            for (const Inputs& inputs : combinationsOf(d, candidates[w])) {
                if (answeredBoth(editorAnswers, yesNo) && answeredBoth(pluginAnswers, yesNo))
                    break;
                for (const QueryOutputPull& pull : pullQueryOutputs(d, inputs)) {
                    // Both programs answer alike, or both refuse.
                    EXPECT_EQ(pull.editorRefusal, pull.pluginRefusal) << d.identifier << " output " << pull.key;
                    if (pull.editorRefusal == noErr && pull.pluginRefusal == noErr) {
                        EXPECT_EQ(describeValue(pull.editorValue), describeValue(pull.pluginValue))
                            << d.identifier << " output " << pull.key;
                    }
                    if (std::find(yesNo.begin(), yesNo.end(), pull.key) == yesNo.end())
                        continue;
                    if (pull.editorRefusal == noErr)
                        editorAnswers[pull.key].insert(describeValue(pull.editorValue));
                    if (pull.pluginRefusal == noErr)
                        pluginAnswers[pull.key].insert(describeValue(pull.pluginValue));
                }
            }
        }
        const std::set<std::string> both = {describeValue(NodeValue(false)), describeValue(NodeValue(true))};
        for (const std::string& key : yesNo) {
            EXPECT_EQ(editorAnswers[key], both) << d.identifier << " output " << key << " in the editor";
            EXPECT_EQ(pluginAnswers[key], both) << d.identifier << " output " << key << " in the plug-in";
        }
    }
}

// Whether a refusal's words name a key alone: 'has no "Lefx"', 'no "DrSh"
// effect', or the words of a key that has none of its own.
bool namesAKeyAlone(const std::string& reason)
{
    static const std::regex keyAlone(R"((has no|lacks) "[^"]*"|no "[^"]*" effect|of the layer's "[^"]*")");
    return std::regex_search(reason, keyAlone) || reason.find(kUnwordedKeyMark) != std::string::npos;
}

TEST(QueryRefusalWalk, TheWordsOfAKeyAloneAreFound)
{
    for (const char* reason :
         {"the image editor's answer for the layer has no \"Lefx\"",
          "the layer's style has no \"ChFX\" effect", "no copy 2 of the layer's \"DrSh\" effect (it has 1)"})
        EXPECT_TRUE(namesAKeyAlone(reason)) << reason;
    for (const char* reason : {"the layer has no layer style", "no layer named \"Missing\"",
                               "the layer \"World\" is not a text layer"})
        EXPECT_FALSE(namesAKeyAlone(reason)) << reason;
}

// Layers that truly lack what queries read, each the current one of its
// document in turn: a plain pixel layer (no style, text, smart object,
// fill, shape, mask or bounds), a text layer without a style or styled
// ranges, a smart object without its details, a group, an adjustment layer
// without its adjustment, the background, a style of one effect (without
// the others) and a style of every effect, each without its options. Every query of the catalogue, with its
// target inputs given each layer's name and the numbers an index or an ID of
// them can have: what it cannot answer it refuses in words, none of them a
// key alone.
TEST(QueryRefusalWalk, OnLayersThatLackWhatAQueryReadsNoRefusalNamesAKeyAlone)
{
    const char* const layers[] = {"Plain",    "Words",      "Placed",   "Folder",
                                  "Adjusted", "Background", "Shadowed", "Bare Style"};
    std::string bareEffects;
    for (const StyledEffect& effect : kStyledEffects)
        bareEffects += std::string(bareEffects.empty() ? "" : ", ") + "\"" + effect.key +
                       "\": {\"class\": \"" + effect.key + "\"}";
    std::size_t refusals = 0;
    const auto walkQueries = [&](const char* current, const Candidates& candidates) {
        SCOPED_TRACE(current);
        AsynchronousHost session;
        loadWorld(session.host(), std::string(R"({"documents": [{"name": "Lacking",
          "layers": [{"name": "Background", "background": true},
                     {"name": "Plain", "kind": 1},
                     {"name": "Words", "kind": 3, "text": "Sale"},
                     {"name": "Placed", "kind": 5},
                     {"group": "Folder", "layers": [{"name": "Inside", "kind": 1}]},
                     {"name": "Adjusted", "kind": 2},
                     {"name": "Shadowed", "kind": 1, "effects": {"DrSh": {"class": "DrSh", "enab": true}}},
                     {"name": "Bare Style", "kind": 1, "effects": {)") +
                                      bareEffects + R"(}}],
          "selected": [")" + current + R"("]}]})");
        for (const QueryType& type : walk().queries) {
            for (const Inputs& inputs : combinationsOf(*type.description, candidates)) {
                for (const QueryOutputPull& pull : pullQueryOutputs(*type.description, inputs)) {
                    if (pull.pluginRefusal == noErr || pull.pluginReason.empty())
                        continue;
                    ++refusals;
                    EXPECT_FALSE(namesAKeyAlone(pull.pluginReason))
                        << type.description->identifier << " output " << pull.key << " on \"" << current
                        << "\": " << pull.pluginReason;
                }
            }
        }
    };
    // Each layer current, and named by the inputs that take a name.
    for (const char* current : layers) {
        Candidates named;
        named.names.push_back(std::string(current));
        walkQueries(current, named);
    }
    // Every index and ID of the layers (and of the group's end), once.
    Candidates numbered;
    for (std::int32_t n = -1; n <= 11; ++n)
        numbered.numbers.push_back(n);
    walkQueries(layers[0], numbered);
    EXPECT_GT(refusals, 0u);
}

} // namespace queryRefusalWalkTest
