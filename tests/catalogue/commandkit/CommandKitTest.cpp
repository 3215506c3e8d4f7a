// The command-family kit: the standard target inputs and their forms, the
// read of a node's target, the getters' output rule, and the two test tools
// every family uses (the command-node case runner and the saved-description
// fixture) failing where they must.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "base/catalogue/NodeRows.h"
#include "base/catalogue/PullDepth.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/commandkit/Targets.h"
#include "catalogue/layerdocument/LayerDocumentNodeTypes.h"
#include "photoshop/core/LayerInfoReaders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace {

constexpr std::int32_t kMax = 2147483647;

// A getter of the given form whose compute is never called.
NodeDescription describeProbe(const TargetForm& form)
{
    NodeDescription d = describePureNode([](CatalogueNode&, int) {}, form.caption, form.identifier);
    d.addParameter(targetInput(form.target, 0, "ID"));
    return d;
}

} // namespace

TEST(CommandKitTargets, EachSetDeclaresItsCaptionKeyDefaultRangeSpecialTextAndTooltip)
{
    struct Case
    {
        Target target;
        NeutralParameterType type;
        const char* caption;
        const char* key;
        std::int32_t minimum;
        const char* special;
        const char* tooltip;
    };
    const Case cases[] = {
        {Target::LayerByIndex, NeutralParameterType::Integer, "Layer Index:", "index", -1, "Current Layer",
         "Layer's index which ID to return. Normal layer's index starts from 1. If it is present, the background "
         "layer's index is 0. -1 corresponds to the currently selected layer's index."},
        {Target::LayerById, NeutralParameterType::Integer, "Layer ID:", "id", -1, "Current Layer",
         "Layer's ID which ID to return. -1 corresponds to the currently selected layer's ID."},
        {Target::LayerByName, NeutralParameterType::String, "Layer Name:", "name", 0, "",
         "Layer's Name which ID to return."},
        {Target::DocumentByIndex, NeutralParameterType::Integer, "Document Index:", "index", 0, "Current Document",
         "Document's index which ID to return. Document's index starts from 1. 0 corresponds to the current "
         "document's index."},
        {Target::DocumentById, NeutralParameterType::Integer, "Document ID:", "id", 0, "Current Document",
         "Document's ID which ID to return. 0 corresponds to the current document's ID."},
        {Target::DocumentByTitle, NeutralParameterType::String, "Title:", "title", 0, "",
         "Document's Title which ID to return."},
        {Target::StateByIndex, NeutralParameterType::Integer, "State Index:", "index", -1, "Current State",
         "History State's index which ID to return. Index starts from 1. -1 corresponds to the current history "
         "state's index."},
        {Target::StateById, NeutralParameterType::Integer, "State ID:", "id", -1, "Current State",
         "History State's ID which ID to return. -1 corresponds to the current history state's ID."},
        {Target::StateByName, NeutralParameterType::String, "State Name:", "name", 0, "",
         "History State's Name which ID to return."},
        {Target::GuideByIndex, NeutralParameterType::Integer, "Guide Index:", "index", 1, "",
         "Guide's index which info to return. Guide's index starts from 1."},
        {Target::GuideById, NeutralParameterType::Integer, "Guide ID:", "id", 0, "",
         "Guide's ID which info to return."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const ParameterDeclaration p = targetInput(c.target, 0, "ID");
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.caption, c.caption);
        EXPECT_EQ(p.key, c.key);
        EXPECT_EQ(p.tooltip, c.tooltip);
        EXPECT_FALSE(p.checkable);
        EXPECT_EQ(p.units, "");
        if (c.type == NeutralParameterType::Integer) {
            EXPECT_EQ(p.intDefault, c.minimum);
            EXPECT_EQ(p.intMinimum, c.minimum);
            EXPECT_EQ(p.intMaximum, kMax);
            EXPECT_EQ(p.intStep, 1);
            EXPECT_EQ(p.specialValueText, c.special);
        } else {
            EXPECT_EQ(p.textDefault, "");
            EXPECT_EQ(p.textType, 0);
        }
    }
    // The test nodes' whole texts, and the Get Document Info captions.
    EXPECT_EQ(targetInput(Target::LayerById, 0, "").tooltip,
              "Layer's ID which to check. -1 corresponds to the currently selected layer's ID.");
    EXPECT_EQ(targetInput(Target::LayerByName, 0, "").tooltip, "Layer's Name which to check.");
    EXPECT_EQ(documentInfoTargetInput(Target::DocumentByIndex, 0, "info").caption, "Index:");
    EXPECT_EQ(documentInfoTargetInput(Target::DocumentById, 0, "info").caption, "ID:");
    EXPECT_EQ(documentInfoTargetInput(Target::DocumentByTitle, 0, "info").caption, "Title:");
    EXPECT_EQ(targetInputName(Target::LayerByIndex), "Layer Index");
}

TEST(CommandKitTargets, OneRowMakesItsFormsWithTheirIdsAndCaptions)
{
    const std::vector<NodeDescription> forms =
        describeTargetForms("GetLayerParentID", "Get Layer Parent ID", kLayerTargets, describeProbe);
    ASSERT_EQ(forms.size(), 3u);
    EXPECT_EQ(forms[0].identifier, "GetLayerParentIDByIndex");
    EXPECT_EQ(forms[0].caption, "Get Layer Parent ID By Index");
    EXPECT_EQ(forms[1].identifier, "GetLayerParentIDByID");
    EXPECT_EQ(forms[1].caption, "Get Layer Parent ID By ID");
    EXPECT_EQ(forms[2].identifier, "GetLayerParentIDByName");
    EXPECT_EQ(forms[2].caption, "Get Layer Parent ID By Name");
    EXPECT_EQ(forms[2].parameters[0].key, "name");
    const std::vector<NodeDescription> documents = describeTargetForms(
        "SelectDocument", "Select Document", {Target::DocumentByTitle, Target::DocumentById}, describeProbe);
    EXPECT_EQ(documents[0].identifier, "SelectDocumentByTitle");
    EXPECT_EQ(documents[1].caption, "Select Document By ID");

    // A table of rows, each making one or several descriptions, in order.
    struct Row
    {
        const char* identifier;
        const char* caption;
    };
    const Row rows[] = {{"GetLayerID", "Get Layer ID"}, {"GetLayerName", "Get Layer Name"}};
    const auto describe = [](const Row& row) {
        return describeTargetForms(row.identifier, row.caption, {Target::LayerByIndex, Target::LayerByName},
                                   describeProbe);
    };
    std::vector<std::string> ids;
    for (const NodeDescription& d : describeRows(rows, describe))
        ids.push_back(d.identifier);
    EXPECT_EQ(ids, (std::vector<std::string>{"GetLayerIDByIndex", "GetLayerIDByName", "GetLayerNameByIndex",
                                             "GetLayerNameByName"}));
    EXPECT_EQ(describedRow(rows, describe, "GetLayerNameByIndex").caption, "Get Layer Name By Index");
    EXPECT_THROW(describedRow(rows, describe, "GetLayerNameByID"), std::logic_error);
}

TEST(CommandKitTargets, AReadTargetHasTheKindOfItsSetAndTheCurrentObjectWhereNothingCanBeRead)
{
    struct Case
    {
        Target target;
        NodeValue constant;
        LayerTarget expected;
    };
    const Case cases[] = {
        {Target::LayerByIndex, I(3), LayerTarget::byIndex(3)},
        {Target::LayerByIndex, I(-5), LayerTarget::byIndex(-5)},
        {Target::LayerById, I(42), LayerTarget::byIdentifier(42)},
        {Target::LayerByName, S(" Layer 1 "), LayerTarget::byName(" Layer 1 ")},
        // A document index or ID of 0 or less is the current document.
        {Target::DocumentByIndex, I(0), LayerTarget::byIndex(-1)},
        {Target::DocumentById, I(-3), LayerTarget::byIdentifier(-1)},
        {Target::DocumentByIndex, I(2), LayerTarget::byIndex(2)},
        {Target::DocumentByTitle, S("Untitled-1"), LayerTarget::byName("Untitled-1")},
        {Target::StateByIndex, I(0), LayerTarget::byIndex(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describeValue(c.constant));
        NeutralNodeDouble node(describeProbe({c.target, "Probe", "Probe"}));
        ASSERT_TRUE(node.setConstant(0, c.constant));
        const LayerTarget read = readTarget(node, c.target, 0);
        EXPECT_EQ(read.kind, c.expected.kind);
        EXPECT_EQ(read.index, c.expected.index);
        EXPECT_EQ(read.identifier, c.expected.identifier);
        EXPECT_EQ(read.name, c.expected.name);
    }
    // An input linked to a value of another type reads as the current layer.
    NeutralNodeDouble text(describeTestSourceNode(std::string("seven")));
    NeutralNodeDouble byIndex(describeProbe({Target::LayerByIndex, "Probe", "Probe"}));
    byIndex.linkInput(0, text, 0);
    const LayerTarget read = readTarget(byIndex, Target::LayerByIndex, 0);
    EXPECT_EQ(read.kind, 0);
    EXPECT_EQ(read.index, -1);
}

TEST(CommandKitGetters, AQueriedOutputHoldsTheAnswerOrRefusesAndIsNeverKept)
{
    struct Case
    {
        const char* name;
        NodeSide side;
        int outcome; // 0 succeeds, 1 fails with an error, 2 throws
        std::int32_t answer;
        bool refused;
    };
    const Case cases[] = {
        {"success", NodeSide::Plugin, 0, 7, false},
        // An answered 0 is an answer, not a failure.
        {"answered 0", NodeSide::Plugin, 0, 0, false},
        {"error", NodeSide::Plugin, 1, 7, true},
        {"error in the editor", NodeSide::Editor, 1, 7, true},
        {"no suites (throws)", NodeSide::Editor, 2, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int outcome = c.outcome;
        const std::int32_t answer = c.answer;
        NodeDescription d = describeQueryNode("Probe", "Probe");
        addQueriedOutput(d, {NeutralValueType::Integer, "id", "ID"},
                         typedQuery<std::int32_t>([outcome, answer](CatalogueNode&, std::int32_t& value) -> OSErr {
                             value = answer;
                             if (outcome == 2)
                                 throw kErrParm;
                             return outcome == 0 ? noErr : kErrBWer;
                         }));
        NeutralNodeDouble node(d);
        node.setSide(c.side);
        const NodeValue out = node.output(0);
        EXPECT_TRUE(node.recomputedOnEveryRead());
        if (c.refused) {
            // What a failed query wrote into its value never leaves it.
            EXPECT_TRUE(std::holds_alternative<std::monostate>(out));
        } else {
            EXPECT_EQ(out, NodeValue(c.answer));
        }
        EXPECT_EQ(node.refusal(), c.refused ? kErrBWer : noErr);
    }
}

// A refused read of the query's own input (a target from a query that
// failed) is no failure of this query: it goes on to the node that reads it
// with the first query's name and error.
TEST(CommandKitGetters, ARefusedInputOfAQueryGoesOnToItsReader)
{
    NodeDescription d = describeQueryNode("Probe", "Probe");
    addQueriedOutput(d, {NeutralValueType::Integer, "id", "ID"}, [](CatalogueNode&, NodeValue&) -> OSErr {
        throw ValueRefused("\"Get Layer ID By Name\" (node 3)", -30001);
    });
    NeutralNodeDouble node(d);
    try {
        node.output(0);
        ADD_FAILURE() << "the refusal did not go on";
    } catch (const ValueRefused& refused) {
        EXPECT_EQ(refused.source(), "\"Get Layer ID By Name\" (node 3)");
        EXPECT_EQ(refused.error(), -30001);
    }
}

namespace {

// Three option fields, the second starting elsewhere than its input's
// default and read by its getter under a name of its own, the third under a
// key of its own.
enum ProbeField
{
    Count,
    Gap,
    Step,
};
const OptionTable& probeFields()
{
    static const OptionTable fields = {
        {integerInput(Count, "Count:", "count").byDefault(3)},
        OptionField(decimalInput(Gap, "Gap:", "gap"), DescriptorTypeID(0), 1.5)
            .output("gap_width", "Gap Width"),
        OptionField(booleanInput(Step, "Step:", "step")).output("stepped"),
    };
    return fields;
}

class ProbeOptions : public OptionValues
{
public:
    static const OptionTable& table() { return probeFields(); }
    ProbeOptions()
        : OptionValues(table())
    {}
};

} // namespace

// Only a ticked option input is read, in both programs: an unticked one keeps
// its field's value and its flag clear, and its link is never pulled.
TEST(CommandKitOptions, AnUntickedInputIsReadInNeitherProgramAlsoWhenLinked)
{
    const OptionLayout layout = {1, {}, Unticked::KeepsValue};
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        SCOPED_TRACE(side == NodeSide::Editor ? "editor" : "plug-in");
        NodeDescription d = describePureNode([](CatalogueNode&, int) {}, "Probe", "Probe");
        d.addParameter(integerInput(0, "Layer:", "layer"));
        addOptionInputs(d, probeFields(), layout);
        ASSERT_EQ(d.parameters.size(), 4u);
        EXPECT_TRUE(d.parameters[2].checkable);
        EXPECT_FALSE(d.parameters[2].checked);
        int reads = 0;
        NeutralNodeDouble source(describeTestSourceNode(NodeValue(9.0), &reads));
        NeutralNodeDouble node(d);
        node.setSide(side);
        node.setConstant(1, std::int32_t(8));
        node.linkInput(2, source, 0);
        for (bool gapTicked : {false, true}) {
            SCOPED_TRACE(gapTicked ? "gap ticked" : "gap unticked");
            node.setChecked(1, true);
            node.setChecked(2, gapTicked);
            OptionValues values(probeFields());
            readOptionInputs(node, values, layout);
            EXPECT_TRUE(values.isSet(Count));
            EXPECT_EQ(values.integer(Count), 8);
            EXPECT_EQ(values.isSet(Gap), gapTicked);
            EXPECT_DOUBLE_EQ(values.decimal(Gap), gapTicked ? 9.0 : 1.5);
            EXPECT_EQ(reads, gapTicked ? 1 : 0);
        }
    }
}

// The read of every input, ticked or not: the flags still come from the
// check boxes alone, while an unticked input's link is pulled in both
// programs and gives its field the linked value.
TEST(CommandKitOptions, AReadOfEveryInputFlagsOnlyTheTickedOnes)
{
    const OptionLayout layout = {1, {}, Unticked::ReadUnset};
    NodeDescription d = describePureNode([](CatalogueNode&, int) {}, "Probe", "Probe");
    d.addParameter(integerInput(0, "Layer:", "layer"));
    addOptionInputs(d, probeFields(), layout);
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        SCOPED_TRACE(side == NodeSide::Editor ? "editor" : "plug-in");
        int pulls = 0;
        NeutralNodeDouble source(describeTestSourceNode(NodeValue(9.0), &pulls));
        NeutralNodeDouble node(d);
        node.setSide(side);
        node.setConstant(1, std::int32_t(8));
        node.setChecked(1, true);
        node.linkInput(2, source, 0);
        node.setConstant(3, true);
        OptionValues values(probeFields());
        readOptionInputs(node, values, layout);
        EXPECT_TRUE(values.isSet(Count));
        EXPECT_EQ(values.integer(Count), 8);
        EXPECT_FALSE(values.isSet(Gap));
        EXPECT_EQ(pulls, 1);
        EXPECT_DOUBLE_EQ(values.decimal(Gap), 9.0);
        EXPECT_FALSE(values.isSet(Step));
        EXPECT_TRUE(values.boolean(Step));
    }
}

// A getter's outputs come from the table: one a field in table order, of the
// input's value type, named as the input (caption without its colon) or as
// the record says; each pull reads its own field into fresh options, and a
// failed read refuses the value.
TEST(CommandKitOptions, EachFieldIsAQueriedOutputOfItsInputsType)
{
    std::vector<int> asked;
    NodeDescription d = describeQueryNode("Probe", "Probe");
    addOptionOutputs<ProbeOptions>(d, [&asked](CatalogueNode&, int field, ProbeOptions& values) -> OSErr {
        asked.push_back(field);
        if (field == Gap)
            return kErrBWer;
        values.integer(Count) += 4;
        return noErr;
    });
    ASSERT_EQ(d.outputs.size(), 3u);
    EXPECT_EQ(d.outputs[0].type, NeutralValueType::Integer);
    EXPECT_EQ(d.outputs[0].key, "count");
    EXPECT_EQ(d.outputs[0].caption, "Count");
    EXPECT_EQ(d.outputs[1].type, NeutralValueType::Decimal);
    EXPECT_EQ(d.outputs[1].key, "gap_width");
    EXPECT_EQ(d.outputs[1].caption, "Gap Width");
    EXPECT_EQ(d.outputs[2].type, NeutralValueType::Boolean);
    EXPECT_EQ(d.outputs[2].key, "stepped");
    EXPECT_EQ(d.outputs[2].caption, "Step");
    NeutralNodeDouble node(d);
    EXPECT_EQ(node.output(0), NodeValue(std::int32_t(7)));
    EXPECT_EQ(node.output(0), NodeValue(std::int32_t(7)));
    EXPECT_EQ(node.refusal(), noErr);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(node.output(1)));
    EXPECT_EQ(node.refusal(), kErrBWer);
    EXPECT_EQ(asked, (std::vector<int>{Count, Count, Gap}));
}

// A field that starts from a value of another type than its input's holds
// that type, and so does its output: a preset's name behind the list of the
// presets gives a String.
TEST(CommandKitOptions, AFieldStartingFromAnotherTypeIsAnOutputOfThatType)
{
    const OptionTable table = {
        {listInput(0, "Contour:", "contour").options({"Linear", "Cone"}), DescriptorTypeID(0), std::string()},
        {listInput(1, "Style:", "style").options({"Linear", "Radial"}), DescriptorTypeID(0), std::int32_t(0)},
        {listInput(2, "Technique:", "technique")},
    };
    const std::vector<OutputDeclaration> outputs = optionOutputs(table);
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[0].type, NeutralValueType::String);
    EXPECT_EQ(outputs[1].type, NeutralValueType::Integer);
    EXPECT_EQ(outputs[2].type, NeutralValueType::Integer);
    EXPECT_EQ(outputs[0].key, "contour");
    EXPECT_EQ(outputs[0].caption, "Contour");
}

// The failures a statement records, each message with its traces.
template<class Statement> std::vector<std::string> failuresOf(Statement statement)
{
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        statement();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

bool anyContains(const std::vector<std::string>& messages, const std::string& text)
{
    return std::any_of(messages.begin(), messages.end(),
                       [&text](const std::string& m) { return m.find(text) != std::string::npos; });
}

// The runner fails a case that names an input the node type lacks, and one
// whose play differs, on every side it runs.
TEST(CommandKitRunner, ACaseWithAnUnknownKeyOrAnotherPlayFails)
{
    const auto unknownKey = failuresOf([] {
        expectCommandNodeCases(layerDocumentNodeTypes(),
                               {{"CanvasSize", {{"relative", B(true)}}, 0, kEventCanvasSize, kDialogSilent, "x"}});
    });
    ASSERT_EQ(unknownKey.size(), 1u);
    EXPECT_NE(unknownKey[0].find("CanvasSize has no input \"relative\""), std::string::npos) << unknownKey[0];

    // Reverse plays with the dialog option 1, not 2.
    const auto otherOption = failuresOf([] {
        expectCommandNodeCases(layerDocumentNodeTypes(),
                               {{"ArrangeSelectedLayers", {{"arrange", I(4)}}, 0, kEventReverse, kDialogSilent,
                                 "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"}});
    });
    EXPECT_EQ(otherOption.size(), 3u);
    EXPECT_TRUE(anyContains(otherOption, "editor, reloaded from what it saved"));
    EXPECT_TRUE(anyContains(otherOption, "plug-in, loaded from what the editor saved"));
}

TEST(CommandKitFixture, AChangedDefaultOrAMissingNodeTypeFailsTheFixture)
{
    std::vector<NodeDescription> changed = layerDocumentNodeTypes();
    changed[2].parameters[3].listDefaultOption = 5;
    EXPECT_NONFATAL_FAILURE(expectDescriptionsMatchFixture(changed, "layerdocument"), "\"inputs\" differs");
    std::vector<NodeDescription> fewer = layerDocumentNodeTypes();
    fewer.pop_back();
    EXPECT_NONFATAL_FAILURE(expectDescriptionsMatchFixture(fewer, "layerdocument"), "is not described");
}

// A probe getter of the layer's visibility in two forms, read through both
// node models against a fixture: the value of the addressed layer, the
// fallback (editor) or no value (plug-in) for a layer that does not exist.
TEST(CommandKitRunner, QueryCasesReadTheAddressedObjectInBothPrograms)
{
    const std::vector<NodeDescription> probes =
        describeTargetForms("IsProbeVisible", "Is Probe Visible", {Target::LayerByIndex, Target::LayerByName},
                            [](const TargetForm& form) {
                                NodeDescription d = describeQueryNode(form.caption, form.identifier);
                                d.addParameter(targetInput(form.target, 0, "visibility"));
                                addQueriedOutput(d, {NeutralValueType::Boolean, "visible", "Visible"},
                                                 typedQuery<bool>([target = form.target](CatalogueNode& node,
                                                                                         bool& visible) {
                                                     return PsGetLayerVisibility(readTarget(node, target, 0),
                                                                                 visible);
                                                 }));
                                return d;
                            });
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(),
                                R"({"documents": [{"name": "D", "layers": [
                                      {"name": "Background", "background": true},
                                      {"name": "Shown", "visible": true},
                                      {"name": "Hidden", "visible": false}],
                                    "selected": ["Hidden"]}]})",
                                error))
        << error;
    expectQueryNodeCases(probes, {
                                     {"IsProbeVisibleByIndex", {{"index", I(1)}}, {{"visible", B(true)}}},
                                     {"IsProbeVisibleByIndex", {{"index", I(-1)}}, {{"visible", B(false)}}},
                                     {"IsProbeVisibleByName", {{"name", S("Shown")}}, {{"visible", B(true)}}},
                                     {"IsProbeVisibleByName",
                                      {{"name", S("Nobody")}},
                                      {{"visible", B(false)}},
                                      {{"visible", NodeValue(std::monostate())}}},
                                 });
    const auto wrong = failuresOf([&probes] {
        expectQueryNodeCases(probes, {{"IsProbeVisibleByIndex", {{"index", I(2)}}, {{"visible", B(true)}}}});
    });
    EXPECT_EQ(wrong.size(), 2u) << "the editor and the plug-in both read Hidden";
}

// A getter hands a List field as the position of the item that holds its
// value, which a linked Integer selects in the setter's input of the same
// record: separators take no position, an item's value may be another
// number; a value no item holds, a list the running program fills and a
// field of another type go as they are.
TEST(CommandKitOptions, AGetterHandsAListFieldAsItsItemPosition)
{
    const OptionTable table = {
        {listInput(0, "Mode:", "mode").options({"A", "B", "C", "D"}).values({0, 1, 4, 8}).separatorsAt({1, 3})},
        {listInput(1, "Preset:", "preset")},
        {decimalInput(2, "Size:", "size")},
    };
    const struct
    {
        int field;
        NodeValue held;
        NodeValue handed;
    } cases[] = {
        {0, I(0), I(0)}, {0, I(4), I(2)}, {0, I(8), I(3)}, {0, I(5), I(5)},
        {1, I(7), I(7)}, {2, D(4.0), D(4.0)},
    };
    for (const auto& c : cases) {
        OptionValues values(table);
        values.value(c.field) = c.held;
        EXPECT_EQ(optionOutputValue(values, c.field), c.handed) << c.field << " " << describeValue(c.held);
        // The position selects the held item again in the setter's input.
        if (c.field == 0 && c.held != I(5)) {
            EXPECT_EQ(NodeValue(listItemValueAt(table[0].input.listItemValues(),
                                                std::get<std::int32_t>(optionOutputValue(values, 0)))),
                      c.held);
        }
    }
}

namespace {

// Fields whose inputs hold other than the value itself: two decimals read
// from an input that cannot be read (one to its input's default, one left
// at its start), two positions in the contour list and one in the pattern
// list.
enum InputKindField
{
    OrDefault,
    AsIs,
    Contour,
    GlossContour,
    Pattern,
};

OptionField presetField(std::int32_t index, const char* key, PresetList list)
{
    OptionField f(listInput(index, "Preset:", key), DescriptorTypeID(0), std::string());
    f.input.caption = key;
    f.inputKind = OptionInputKind::PresetName;
    f.presets = list;
    return f;
}

const OptionTable& inputKindFields()
{
    static const OptionTable fields = [] {
        OptionTable t = {
            OptionField(decimalInput(OrDefault, "Or Default:", "or_default").byDefault(4.0),
                        DescriptorTypeID(0), 0.0),
            OptionField(decimalInput(AsIs, "As Is:", "as_is").byDefault(4.0), DescriptorTypeID(0), 0.0),
            presetField(Contour, "contour", PresetList::Contours),
            presetField(GlossContour, "gloss", PresetList::Contours),
            presetField(Pattern, "pattern", PresetList::Patterns),
        };
        t[OrDefault].inputKind = OptionInputKind::ValueOrDefault;
        return t;
    }();
    return fields;
}

int g_contourFetches = 0;
int g_patternFetches = 0;

// Two contours in either program; no patterns.
std::vector<std::string> probePresets(PresetList list, NodeSide)
{
    if (list == PresetList::Contours) {
        ++g_contourFetches;
        return {"Linear", "Cone"};
    }
    ++g_patternFetches;
    return {};
}

} // namespace

// What a record says its input holds: an input that cannot be read gives a
// value-or-default field its input's default and leaves a plain one at its
// start; a preset's position gives the name at it, clamped into the list,
// and the empty name when the list is empty; each list is fetched once a
// read, however many fields count in it.
TEST(CommandKitOptions, EachRecordIsReadAsItsInputHoldsIt)
{
    NodeDescription d = describePureNode([](CatalogueNode&, int) {}, "Probe", "Probe");
    const OptionLayout layout = {0, {}, Unticked::ReadUnset, probePresets};
    addOptionInputs(d, inputKindFields(), layout);
    NeutralNodeDouble text(describeTestSourceNode(NodeValue(std::string("not a number"))));
    NeutralNodeDouble node(d);
    node.linkInput(OrDefault, text, 0);
    node.linkInput(AsIs, text, 0);
    node.setConstant(Contour, std::int32_t(7));
    node.setConstant(GlossContour, std::int32_t(0));
    node.setConstant(Pattern, std::int32_t(2));
    node.setChecked(Contour, true);
    g_contourFetches = 0;
    g_patternFetches = 0;
    OptionValues values(inputKindFields());
    readOptionInputs(node, values, layout);
    EXPECT_DOUBLE_EQ(values.decimal(OrDefault), 4.0);
    EXPECT_DOUBLE_EQ(values.decimal(AsIs), 0.0);
    EXPECT_EQ(values.text(Contour), "Cone");
    EXPECT_EQ(values.text(GlossContour), "Linear");
    EXPECT_EQ(values.text(Pattern), "");
    EXPECT_TRUE(values.isSet(Contour));
    EXPECT_FALSE(values.isSet(GlossContour));
    EXPECT_EQ(g_contourFetches, 1);
    EXPECT_EQ(g_patternFetches, 1);

    // A layout that names no lists cannot read a preset's name.
    OptionValues again(inputKindFields());
    EXPECT_THROW(readOptionInputs(node, again, OptionLayout(0, {}, Unticked::ReadUnset)), std::logic_error);
}
