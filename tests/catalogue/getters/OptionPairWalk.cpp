#include "tests/catalogue/getters/OptionPairWalk.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/registry/CatalogueRegistration.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/ValueNodeCases.h"
#include "tests/e2e/E2eActions.h"

const char kPairWalkDocument[] = R"({"documents": [{"name": "Walk", "width": 400, "height": 300, "resolution": 72,
  "layers": [
    {"name": "Background", "background": true},
    {"name": "Plain", "kind": 1, "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70},
     "effects": {"DrSh": {"class": "DrSh", "enab": true}}},
    {"name": "Solid", "fill": {"solidColor": [255, 0, 0]}},
    {"name": "Gradient", "fill": {"gradient": {"type": "Lnr ", "angle": 45, "scale": 80, "reverse": false,
      "dither": false, "align": true, "offset": [0, 0], "name": "Custom", "smoothness": 100,
      "colors": [{"location": 0, "midpoint": 50, "color": [0, 0, 0]},
                 {"location": 100, "midpoint": 50, "color": [255, 255, 255]}],
      "opacities": [{"location": 0, "midpoint": 50, "opacity": 100},
                    {"location": 100, "midpoint": 50, "opacity": 100}]}}},
    {"name": "Pattern", "fill": {"pattern": {"name": "Bubbles", "angle": 30, "scale": 50, "align": true,
      "phase": [3, 4]}}},
    {"name": "Rectangle", "shape": {"type": "rectangle", "bounds": {"left": 10, "top": 20, "right": 110,
      "bottom": 70}, "radii": [1, 2, 3, 4]}, "fill": {"solidColor": [0, 0, 255]},
     "stroke": {"content": {"solidColor": [0, 0, 0]}, "enabled": true}},
    {"name": "Polygon", "shape": {"type": "polygon", "bounds": {"left": 10, "top": 20, "right": 110,
      "bottom": 70}, "sides": 6, "cornerRadius": 3, "starRatio": 50, "smoothIndents": false},
     "fill": {"solidColor": [0, 255, 0]}},
    {"name": "Triangle", "shape": {"type": "triangle", "bounds": {"left": 10, "top": 20, "right": 110,
      "bottom": 70}, "cornerRadius": 2}, "fill": {"solidColor": [0, 255, 0]}},
    {"name": "Line", "shape": {"type": "line", "line": {"start": [0, 0], "end": [30, 40], "weight": 2,
      "arrowStart": true, "arrowEnd": false, "arrowWidth": 5, "arrowLength": 10, "arrowConcavity": 20}},
     "stroke": {"content": {"solidColor": [0, 0, 0]}, "enabled": true}},
    {"name": "Type", "text": {"contents": "Sale",
      "styles": [{"from": 0, "to": 4, "font": "Tahoma", "fontStyle": "Regular", "size": 12, "leading": 14,
                  "autoLeading": false, "horizontalScale": 100, "verticalScale": 100, "baseline": 0,
                  "color": [255, 0, 0]}],
      "paragraphs": [{"from": 0, "to": 5, "align": "Left", "startIndent": 0, "endIndent": 0,
                      "firstLineIndent": 0, "spaceBefore": 0, "spaceAfter": 0, "hyphenate": true}]}},
    {"name": "Smart", "smartObject": {"width": 64, "height": 32, "resolution": 72},
     "smartFilters": {"enabled": true, "filterMask": true, "filterMaskEnabled": true}},
    {"group": "Board", "artboard": {"rect": {"left": 0, "top": 0, "right": 200, "bottom": 100},
      "backgroundType": 1, "color": {"red": 255, "green": 255, "blue": 255}},
     "layers": [{"name": "Inside", "kind": 1}]}],
  "selected": ["Plain"], "channels": [{"name": "Alpha 1"}],
  "timeline": {"frameRate": 30, "duration": {"seconds": 5}},
  "animation": {"frames": [{"delay": 0.5, "replace": 1}, {}], "current": 1}}],
  "presets": {"contours": ["Linear", "Cone", "Ring"], "patterns": ["Bubbles", "Clouds"]},
  "fonts": [{"family": "Tahoma", "style": "Regular", "postScript": "Tahoma"},
            {"family": "Arial", "style": "Bold", "postScript": "Arial-BoldMT"}]})";

namespace {

using Inputs = std::vector<std::pair<std::string, NodeValue>>;

const char kSelectLayer[] = "SelectLayerByName";

bool startsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// How a node type names its object: "ByIndex", "ByID", "ByName", or none
// (the current layer, the document, the application).
std::string formOf(const NodeDescription& d)
{
    for (const char* form : {"ByIndex", "ByID", "ByName"})
        if (endsWith(d.identifier, form))
            return form;
    return {};
}

// A target form's object input is its first.
bool isTargetInput(const NodeDescription& d, int input)
{
    return input == 0 && !formOf(d).empty();
}

void addTarget(const NodeDescription& d, const WalkObject& object, Inputs& inputs)
{
    const std::string form = formOf(d);
    if (form.empty() || d.parameters.empty())
        return;
    const std::string& key = d.parameters[0].key;
    if (form == "ByName")
        inputs.emplace_back(key, object.name);
    else if (form == "ByIndex")
        inputs.emplace_back(key, object.index);
    else
        inputs.emplace_back(key, object.id);
}

bool formsMeet(const NodeDescription& getter, const NodeDescription& setter)
{
    const std::string g = formOf(getter);
    const std::string s = formOf(setter);
    return g == s || g.empty() || s.empty();
}

// The value types a walk plays: every one a user links from a getter into a
// setter but the gradient, whose values the action file's writer of the
// walk does not hold.
bool walkable(NeutralValueType type)
{
    switch (type) {
    case NeutralValueType::Integer:
    case NeutralValueType::Decimal:
    case NeutralValueType::Boolean:
    case NeutralValueType::Color:
    case NeutralValueType::String:
        return true;
    default:
        return false;
    }
}

std::string withoutColon(std::string caption)
{
    if (!caption.empty() && caption.back() == ':')
        caption.pop_back();
    return caption;
}

// One key the start of the other: a word of it ("font", "font_name") or
// its last word cut short ("left_ind", "left_indent").
bool keyStarts(const std::string& shorter, const std::string& longer)
{
    if (shorter.size() >= longer.size() || !startsWith(longer, shorter))
        return false;
    return longer[shorter.size()] == '_' || shorter.find('_') != std::string::npos;
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The first letters of a key's words ("top_left": "tl").
std::string initials(const std::string& key)
{
    std::string letters;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (i == 0 || key[i - 1] == '_')
            letters += key[i];
    return letters;
}

// A key whose first word is the other's initials ("tl_rad", "top_left").
bool keyAbbreviates(const std::string& shorter, const std::string& longer)
{
    const std::string head = shorter.substr(0, shorter.find('_'));
    return head.size() > 1 && longer.find('_') != std::string::npos && head == initials(longer);
}

bool namedAlike(const OutputDeclaration& output, const ParameterDeclaration& input)
{
    return output.key == input.key || keyStarts(output.key, input.key) || keyStarts(input.key, output.key) ||
           keyAbbreviates(output.key, input.key) || keyAbbreviates(input.key, output.key) ||
           (!output.caption.empty() && lowered(output.caption) == lowered(withoutColon(input.caption)));
}

// A getter of one value named as its setter is ("GetTimelineFrameRate",
// "SetTimelineFrameRate"), whatever its output's name.
bool namesTheSetter(const NodeDescription& getter, const NodeDescription& setter)
{
    return getter.outputs.size() == 1 && getter.identifier.substr(3) == setter.identifier.substr(3);
}

// Two numbers inside the range, apart from each other.
template<class T> std::vector<T> twoInside(T minimum, T maximum)
{
    const double lo = static_cast<double>(minimum);
    const double hi = static_cast<double>(maximum);
    if (!(hi - lo <= 1e6))
        return {T(3), T(7)};
    // A fifth and three fifths of a range of 0 to 100 are whole steps of a
    // byte too (20 % is 51 of 255), which is what an opacity holds.
    T a = static_cast<T>(std::round(lo + (hi - lo) * 0.2));
    T b = static_cast<T>(std::round(lo + (hi - lo) * 0.6));
    if (a == b)
        return {minimum, maximum};
    return {a, b};
}

// The values a setter's input plays in the walk: a list's first two and last
// two items (an item position off by one or shifted by a separator reads
// another item there), both answers, two numbers, two colours, a name.
std::vector<NodeValue> walkValues(const ParameterDeclaration& input, const WalkObject& object)
{
    std::vector<NodeValue> values;
    switch (input.type) {
    case NeutralParameterType::List: {
        std::vector<std::int32_t> items = input.listItemValues();
        if (items.empty())
            items = {0, 1};
        const int n = static_cast<int>(items.size());
        std::set<int> positions;
        for (int p : {0, 1, n - 2, n - 1})
            if (p >= 0 && p < n)
                positions.insert(p);
        for (int p : positions)
            values.emplace_back(items[static_cast<std::size_t>(p)]);
        return values;
    }
    case NeutralParameterType::Boolean:
        return {NodeValue(!input.boolDefault), NodeValue(input.boolDefault)};
    case NeutralParameterType::Integer:
        for (std::int32_t v : twoInside(input.intMinimum, input.intMaximum))
            values.emplace_back(v);
        return values;
    case NeutralParameterType::Decimal:
        for (double v : twoInside(input.decimalMinimum, input.decimalMaximum))
            values.emplace_back(v);
        return values;
    case NeutralParameterType::Color:
        return {NodeValue(Color(12, 34, 56)), NodeValue(Color(200, 100, 50))};
    case NeutralParameterType::FontList:
        return {NodeValue(std::string("Arial-BoldMT")), NodeValue(std::string("Tahoma"))};
    default:
        return {NodeValue(object.name + " walked"), NodeValue(object.name)};
    }
}

QVariant variantOf(const NodeValue& value)
{
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return *i;
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    if (const auto* b = std::get_if<bool>(&value))
        return *b;
    if (const auto* c = std::get_if<Color>(&value))
        return QColor(c->red(), c->green(), c->blue());
    if (const auto* s = std::get_if<std::string>(&value))
        return QString::fromStdString(*s);
    ADD_FAILURE() << "a value the walk does not write: " << describeValue(value);
    return {};
}

QVector<std::pair<QString, QVariant>> variants(const Inputs& inputs)
{
    QVector<std::pair<QString, QVariant>> out;
    for (const auto& [key, value] : inputs)
        out.append({QString::fromStdString(key), variantOf(value)});
    return out;
}

const NodeDescription& typeOf(const BrindlewickRegistry::DescribedTypes& described, const std::string& id)
{
    return *described.descriptions.at(QString::fromStdString(id));
}

// The objects of the walk's document, each layer's index and ID as the
// catalogue's own getters read them.
std::vector<WalkObject> walkObjects(const BrindlewickRegistry::DescribedTypes& described)
{
    AsynchronousHost session;
    std::string error;
    EXPECT_TRUE(loadHostFixture(session.host(), kPairWalkDocument, error)) << error;
    std::vector<WalkObject> objects;
    for (const char* name : {"Plain", "Solid", "Gradient", "Pattern", "Rectangle", "Polygon", "Triangle", "Line",
                             "Type", "Smart", "Board"}) {
        WalkObject object{name};
        const auto index = pullQueryOutputs(typeOf(described, "GetLayerIndexByName"), {{"name", object.name}});
        const auto id = pullQueryOutputs(typeOf(described, "GetLayerIDByName"), {{"name", object.name}});
        EXPECT_TRUE(!index.empty() && !id.empty() && index[0].editorRefusal == noErr && id[0].editorRefusal == noErr)
            << "the walk's document has no layer " << name;
        if (index.empty() || id.empty())
            continue;
        object.index = std::get<std::int32_t>(index[0].editorValue);
        object.id = std::get<std::int32_t>(id[0].editorValue);
        objects.push_back(object);
    }
    // The alpha channel after the composite and the three colour channels.
    WalkObject alpha{"Alpha 1", 4, 0, false};
    objects.push_back(alpha);
    return objects;
}

struct Candidate
{
    const NodeDescription* getter;
    int output;
};

// A session on the walk's document with the object selected (a layer); false
// when it could not be selected.
bool openWalk(AsynchronousHost& session, const BrindlewickRegistry::DescribedTypes& described,
              const WalkObject& object)
{
    std::string error;
    if (!loadHostFixture(session.host(), kPairWalkDocument, error))
        return false;
    if (object.isLayer) {
        const NodeDescription& select = typeOf(described, kSelectLayer);
        if (runCommandWithInputs(select, {{select.parameters[0].key, object.name}}, {}, false) !=
            std::vector<OSErr>{noErr})
            return false;
    }
    session.host().clearPlays();
    return true;
}

// The editor's value of one output of the getter on the object, none when
// the getter could not answer: a node of its own (made from a prototype kept
// for the walk) pulled at that one output, so that finding the pairs stays
// quick; the walk then plays each pair in both programs.
NodeValue editorRead(const NodeDescription& getter, int output, const WalkObject& object)
{
    static std::map<const NodeDescription*, std::shared_ptr<BaseNodeDataModel>> prototypes;
    std::shared_ptr<BaseNodeDataModel>& prototype = prototypes[&getter];
    if (!prototype)
        prototype = prototypeFromDescription(getter);
    const std::shared_ptr<BaseNodeDataModel> node = prototype->clone(false);
    Inputs inputs;
    addTarget(getter, object, inputs);
    for (const auto& [key, value] : inputs)
        for (int i = 0; i <= node->parameterCount(); ++i)
            if (const auto parameter = node->parameter(i);
                parameter && parameter->settings()->id == QString::fromStdString(key))
                parameter->setValueFromVariant(variantOf(value));
    if (editorPullRefused(*node, output))
        return {};
    return node->declaredOutputValue(output);
}

// What each candidate reads on the object: its value, or none when the
// getter could not answer.
std::vector<NodeValue> readCandidates(const std::vector<Candidate>& candidates, const WalkObject& object)
{
    std::vector<NodeValue> values;
    for (const Candidate& c : candidates)
        values.push_back(editorRead(*c.getter, c.output, object));
    return values;
}

// Plays the setter's input at value on the object; how many events it
// played, -1 when it failed or played nothing (no pair is found through a
// setter that plays nothing there).
int playSetter(AsynchronousHost& session, const NodeDescription& setter, int input, const WalkObject& object,
               const NodeValue& value)
{
    const ParameterDeclaration& p = setter.parameters[static_cast<std::size_t>(input)];
    Inputs inputs;
    addTarget(setter, object, inputs);
    inputs.emplace_back(p.key, value);
    const std::size_t before = session.host().plays().size();
    std::vector<std::string> ticked;
    if (p.checkable)
        ticked.push_back(p.key);
    if (runCommandWithInputs(setter, inputs, ticked, false) != std::vector<OSErr>{noErr})
        return -1;
    const int played = static_cast<int>(session.host().plays().size() - before);
    return played > 0 ? played : -1;
}

PairWalk makeWalk()
{
    PairWalk walk;
    walk.described = describeEditorCatalogue();
    const auto& described = walk.described;
    const std::vector<WalkObject> objects = walkObjects(described);
    std::vector<const NodeDescription*> getters;
    std::vector<const NodeDescription*> setters;
    for (const auto& [id, d] : described.descriptions) {
        if (d->isQuery() && startsWith(d->identifier, "Get"))
            getters.push_back(d.get());
        else if (d->isCommand() && startsWith(d->identifier, "Set"))
            setters.push_back(d.get());
    }
    const auto byId = [](const NodeDescription* a, const NodeDescription* b) { return a->identifier < b->identifier; };
    std::sort(getters.begin(), getters.end(), byId);
    std::sort(setters.begin(), setters.end(), byId);

    std::set<std::pair<const NodeDescription*, int>> apart;
    for (const NodeDescription* setter : setters) {
        for (int input = 0; input < static_cast<int>(setter->parameters.size()); ++input) {
            const ParameterDeclaration& p = setter->parameters[static_cast<std::size_t>(input)];
            if (isTargetInput(*setter, input) || !walkable(p.valueType()))
                continue;
            std::vector<Candidate> candidates;
            for (const NodeDescription* getter : getters) {
                if (!formsMeet(*getter, *setter))
                    continue;
                for (int output = 0; output < static_cast<int>(getter->outputs.size()); ++output) {
                    const OutputDeclaration& o = getter->outputs[static_cast<std::size_t>(output)];
                    if (!namedAlike(o, p) && !namesTheSetter(*getter, *setter))
                        continue;
                    if (o.type == p.valueType())
                        candidates.push_back({getter, output});
                    else if (o.key == p.key)
                        apart.insert({getter, output});
                }
            }
            if (candidates.empty())
                continue;
            for (const WalkObject& object : objects) {
                const std::vector<NodeValue> values = walkValues(p, object);
                AsynchronousHost session;
                if (!openWalk(session, described, object))
                    continue;
                if (playSetter(session, *setter, input, object, values.front()) < 0)
                    continue;
                const std::vector<NodeValue> first = readCandidates(candidates, object);
                if (playSetter(session, *setter, input, object, values.back()) < 0)
                    continue;
                const std::vector<NodeValue> second = readCandidates(candidates, object);
                bool found = false;
                for (std::size_t c = 0; c < candidates.size(); ++c) {
                    const bool answered = !std::holds_alternative<std::monostate>(first[c]) &&
                                          !std::holds_alternative<std::monostate>(second[c]);
                    if (!answered || first[c] == second[c])
                        continue;
                    WalkPair pair;
                    pair.getter = candidates[c].getter;
                    pair.output = candidates[c].output;
                    pair.setter = setter;
                    pair.input = input;
                    pair.object = object;
                    // A name is played as the object's own: a renamed layer
                    // would not be found by the next round trip.
                    if (p.valueType() == NeutralValueType::String)
                        pair.values = {values.back()};
                    else
                        pair.values = values;
                    const bool apartOnPurpose = startsWith(setter->identifier, "SetLayerInfoBy") &&
                                                p.key == "mode";
                    (apartOnPurpose ? walk.kept : walk.pairs).push_back(pair);
                    found = true;
                }
                if (found)
                    break;
            }
        }
    }
    for (const auto& [getter, output] : apart) {
        bool paired = false;
        for (const WalkPair& pair : walk.pairs)
            paired = paired || (pair.getter == getter && pair.output == output);
        if (!paired)
            walk.apart.push_back(getter->identifier + "." + getter->outputs[static_cast<std::size_t>(output)].key);
    }
    return walk;
}

} // namespace

std::string WalkPair::name() const
{
    return getter->identifier + "." + getter->outputs[static_cast<std::size_t>(output)].key + " -> " +
           setter->identifier + "." + setter->parameters[static_cast<std::size_t>(input)].key + " on " + object.name;
}

const PairWalk& pairWalk()
{
    static const PairWalk walk = makeWalk();
    return walk;
}

QString writePairWalkAction(const QString& path, const std::vector<WalkPair>& pairs)
{
    const NodeDescription& select = typeOf(pairWalk().described, kSelectLayer);
    QVector<ChainNode> chain;
    QVector<ChainFeed> feeds;
    for (const WalkPair& pair : pairs) {
        const ParameterDeclaration& p = pair.setter->parameters[static_cast<std::size_t>(pair.input)];
        const QString setter = QString::fromStdString(pair.setter->identifier);
        const QString key = QString::fromStdString(p.key);
        const QVector<QString> ticked = p.checkable ? QVector<QString>{key} : QVector<QString>{};
        Inputs target;
        addTarget(*pair.setter, pair.object, target);
        Inputs getterTarget;
        addTarget(*pair.getter, pair.object, getterTarget);
        for (const NodeValue& value : pair.values) {
            chain.append({QString::fromStdString(kSelectLayer),
                          {{QString::fromStdString(select.parameters[0].key),
                            pair.object.isLayer ? QString::fromStdString(pair.object.name) : QStringLiteral("Plain")}}});
            Inputs played = target;
            played.emplace_back(p.key, value);
            chain.append({setter, variants(played), ticked});
            chain.append({setter, variants(played), ticked});
            chain.append({setter, variants(target), ticked});
            feeds.append({QString::fromStdString(pair.getter->identifier), variants(getterTarget),
                          QString::fromStdString(pair.getter->outputs[static_cast<std::size_t>(pair.output)].key),
                          static_cast<int>(chain.size() - 1), key});
        }
    }
    return writeCommandChainAction(path, QStringLiteral("Getters into setters"), chain, feeds);
}

namespace {

// A select of the walk's layer: the event 'slct' (its code, bare or quoted,
// heads the event's text) of a layer by name (a menu item's select is
// another).
bool headedBy(const WalkEvent& event, const std::string& code)
{
    return event.compare(0, code.size(), code) == 0 || event.compare(0, code.size() + 2, "'" + code + "'") == 0;
}

bool isSelect(const WalkEvent& event)
{
    return headedBy(event, "slct") && event.find("'Lyr ' name") != std::string::npos;
}

} // namespace

std::vector<std::string> pairWalkFaults(const std::vector<WalkPair>& pairs, const std::vector<WalkEvent>& events)
{
    // The plays after each select: the setter's three plays, each of the
    // same number of events; a getter that reads by playing 'getd' (the
    // timeline's settings) is not one of them.
    std::vector<std::vector<WalkEvent>> rounds;
    for (const WalkEvent& event : events) {
        if (headedBy(event, "getd"))
            continue;
        if (isSelect(event))
            rounds.emplace_back();
        else if (!rounds.empty())
            rounds.back().push_back(event);
    }
    std::size_t expected = 0;
    for (const WalkPair& pair : pairs)
        expected += pair.values.size();
    std::vector<std::string> faults;
    if (rounds.size() != expected) {
        faults.push_back(std::to_string(rounds.size()) + " round trips played, " + std::to_string(expected) +
                         " expected");
        return faults;
    }
    std::size_t round = 0;
    for (const WalkPair& pair : pairs) {
        for (const NodeValue& value : pair.values) {
            const std::vector<WalkEvent>& played = rounds[round++];
            const std::string what = pair.name() + " of " + describeValue(value);
            if (played.empty() || played.size() % 3 != 0) {
            {
                std::string all;
                for (const WalkEvent& e : played)
                    all += e + "\n";
                faults.push_back(what + ": " + std::to_string(played.size()) + " events, not three plays:\n" + all);
            }
                continue;
            }
            const std::size_t k = played.size() / 3;
            std::string set;
            std::string linked;
            for (std::size_t i = 0; i < k; ++i) {
                set += played[k + i] + "\n";
                linked += played[2 * k + i] + "\n";
            }
            if (set != linked)
                faults.push_back(what + ": set\n" + set + "linked\n" + linked);
        }
    }
    return faults;
}
