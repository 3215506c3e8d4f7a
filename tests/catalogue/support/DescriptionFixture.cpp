/*
 * Turns node descriptions into JSON with RapidJSON, then writes them to a family's fixture or
 * checks them against it. One node's object comes from descriptionJson, which calls inputJson for
 * each parameter and collects members through Object. Members that are empty or at their usual
 * value are mostly left out, so an absent member carries meaning in a fixture. Strings and arrays
 * are built with the allocator of a caller's document and must not outlive it. The comparison
 * pairs nodes by position and members by name.
 */
#include "tests/catalogue/support/DescriptionFixture.h"

#include "base/catalogue/HelpText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace descriptionFixture {
namespace {

using Json = rapidjson::Value;
using Allocator = rapidjson::Document::AllocatorType;

const char* kindName(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Pure:
        return "pure";
    case NodeKind::Command:
        return "command";
    case NodeKind::CommandWithResults:
        return "command_with_results";
    case NodeKind::VariableOperands:
        return "variable_operands";
    }
    // Reached only by a value outside the cases above, so an unexpected kind shows up in the JSON
    // as a question mark.
    return "?";
}

const char* parameterTypeName(NeutralParameterType type)
{
    switch (type) {
    case NeutralParameterType::Boolean:
        return "Boolean";
    case NeutralParameterType::String:
        return "String";
    case NeutralParameterType::Integer:
        return "Integer";
    case NeutralParameterType::Decimal:
        return "Decimal";
    case NeutralParameterType::List:
        return "List";
    case NeutralParameterType::Color:
        return "Color";
    case NeutralParameterType::Gradient:
        return "Gradient";
    case NeutralParameterType::FileName:
        return "FileName";
    case NeutralParameterType::Path:
        return "Path";
    case NeutralParameterType::FontList:
        return "FontList";
    case NeutralParameterType::Action:
        return "Action";
    case NeutralParameterType::Search:
        return "Search";
    // Leaves the switch for the final return, which therefore also names any value that has no
    // case here as "Sequence".
    case NeutralParameterType::Sequence:
        break;
    }
    return "Sequence";
}

const char* valueTypeName(NeutralValueType type)
{
    switch (type) {
    case NeutralValueType::Boolean:
        return "Boolean";
    case NeutralValueType::Integer:
        return "Integer";
    case NeutralValueType::Decimal:
        return "Decimal";
    case NeutralValueType::String:
        return "String";
    case NeutralValueType::Color:
        return "Color";
    case NeutralValueType::Gradient:
        return "Gradient";
    case NeutralValueType::Action:
        return "Action";
    case NeutralValueType::Search:
        return "Search";
    case NeutralValueType::Sequence:
        break;
    }
    return "Sequence";
}

// Collects the members of one JSON object. It holds only a reference to the allocator, so the
// document that owns the allocator must outlive both the builder and the value taken from it.
class Object
{
public:
    explicit Object(Allocator& allocator)
        : m_value(rapidjson::kObjectType)
        , m_allocator(allocator)
    {}
    // Key and value are both copied into the allocator, so callers may pass temporaries. AddMember
    // does not look for an existing key, so each key may be added only once per object.
    void text(const char* key, const std::string& value)
    {
        m_value.AddMember(Json(key, m_allocator), Json(value.c_str(), m_allocator), m_allocator);
    }
    void textIfSet(const char* key, const std::string& value)
    {
        if (!value.empty())
            text(key, value);
    }
    void flag(const char* key, bool value) { m_value.AddMember(Json(key, m_allocator), Json(value), m_allocator); }
    // Leaves out a false flag, so a missing member reads as false. Flags whose false must be
    // visible go through flag instead.
    void flagIfSet(const char* key, bool value)
    {
        if (value)
            flag(key, true);
    }
    template<class T> void number(const char* key, T value)
    {
        m_value.AddMember(Json(key, m_allocator), Json(value), m_allocator);
    }
    // AddMember moves the value in without copying its contents, so the value must have been built
    // with the same allocator as this object.
    void member(const char* key, Json value) { m_value.AddMember(Json(key, m_allocator), value, m_allocator); }
    // Moving the value out leaves a null in the builder, to which no member can be added, so this
    // must be the last call.
    Json take() { return std::move(m_value); }

private:
    Json m_value;
    Allocator& m_allocator;
};

// Writes the alpha only when it is not 255: red 255, green 0, blue 0 give "#ff0000", and with
// alpha 128 "#ff0000 alpha 128".
std::string colorText(const Color& color)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red(), color.green(), color.blue());
    std::string result = text;
    if (color.alpha() != 255)
        result += " alpha " + std::to_string(color.alpha());
    return result;
}

// A list entry as "Caption" (value = option index), "Caption = 7" (another
// value), "---" (separator); the default entry gets a leading "* ".
Json listItems(const ParameterDeclaration& p, Allocator& allocator)
{
    Json items(rapidjson::kArrayType);
    // Counts the selectable entries only, so a separator does not shift the index that later
    // values are compared with. Keep with value 0, a separator, then the default Replace with
    // value 1 give "Keep", "---", "* Replace"; if Replace had value 20 it would read "* Replace =
    // 20".
    int option = 0;
    for (const ListEntry& e : p.listEntries()) {
        std::string text;
        if (e.isSeparator) {
            text = "---";
        } else {
            text = (e.isDefault ? "* " : "") + e.caption;
            if (e.intValue != option)
                text += " = " + std::to_string(e.intValue);
            ++option;
        }
        items.PushBack(Json(text.c_str(), allocator), allocator);
    }
    return items;
}

// Writes the default in every case but a bound or step only when it differs from its neutral
// value. A default of 7 with range -1000 to 1000 and step 1 gives default, minimum and maximum but
// no step when defaultStep is 1.
template<class T> void numberFields(Object& o, T value, T minimum, T maximum, T step, T defaultStep)
{
    o.number("default", value);
    // Uses lowest() because min() of a floating-point type is its smallest positive normal number,
    // not its most negative one.
    if (minimum != std::numeric_limits<T>::lowest())
        o.number("minimum", minimum);
    if (maximum != std::numeric_limits<T>::max())
        o.number("maximum", maximum);
    if (step != defaultStep)
        o.number("step", step);
}

// Builds one input's object: the members shared by all types first, then those of its type, then
// units and special text. Key, caption and type are written even when empty.
Json inputJson(const ParameterDeclaration& p, Allocator& allocator)
{
    Object o(allocator);
    o.text("key", p.key);
    o.text("caption", p.caption);
    o.text("type", parameterTypeName(p.type));
    o.textIfSet("tooltip", p.tooltip);
    o.flagIfSet("checkable", p.checkable);
    o.flagIfSet("checked", p.checked);
    switch (p.type) {
    case NeutralParameterType::Boolean:
        o.flag("default", p.boolDefault);
        break;
    case NeutralParameterType::Integer:
        numberFields<std::int32_t>(o, p.intDefault, p.intMinimum, p.intMaximum, p.intStep, 1);
        break;
    case NeutralParameterType::Decimal:
        // The step is compared exactly, so it is left out only when it is the same double as the
        // literal 0.1.
        numberFields<double>(o, p.decimalDefault, p.decimalMinimum, p.decimalMaximum, p.decimalStep, 0.1);
        break;
    case NeutralParameterType::List:
        // A list has no "default" member, since listItems marks the default entry itself.
        o.member("items", listItems(p, allocator));
        break;
    // These four types share one set of members. Whatever is unset is left out, so a plain String
    // input shows none of the file dialog members.
    case NeutralParameterType::String:
    case NeutralParameterType::FileName:
    case NeutralParameterType::Path:
    case NeutralParameterType::FontList:
        o.textIfSet("default", p.textDefault);
        if (p.textType != 0)
            o.number("text_type", p.textType);
        o.textIfSet("dialog_title", p.dialogTitle);
        if (!p.fileFilters.empty()) {
            Json filters(rapidjson::kArrayType);
            for (const std::string& f : p.fileFilters)
                filters.PushBack(Json(f.c_str(), allocator), allocator);
            o.member("filters", std::move(filters));
        }
        o.flagIfSet("save_dialog", p.isSaveDialog);
        break;
    case NeutralParameterType::Color:
        o.text("default", colorText(p.colorDefault));
        break;
    case NeutralParameterType::Gradient:
        // Records only the number of colour points, so two default gradients with equally many
        // stops give the same JSON.
        o.number("default_color_stops", static_cast<int>(p.gradientDefault.colorPoints().size()));
        break;
    case NeutralParameterType::Action:
        o.textIfSet("default_set", p.actionDefault.actionSetName);
        o.textIfSet("default_action", p.actionDefault.actionName);
        break;
    case NeutralParameterType::Search:
    // Neither type writes a default; such an input shows only the shared members.
    case NeutralParameterType::Sequence:
        break;
    }
    o.textIfSet("units", p.units);
    o.textIfSet("special", p.specialValueText);
    return o.take();
}

// Builds the whole object of one node. Inputs and outputs are arrays in declaration order, and
// since RapidJSON compares arrays element by element, swapping two inputs makes the "inputs"
// member differ.
Json descriptionJson(const NodeDescription& d, Allocator& allocator)
{
    Object o(allocator);
    o.text("id", d.identifier);
    o.text("caption", d.caption);
    o.text("kind", kindName(d.kind));
    // Only commands get these members. The status flag is written either way, while the other two
    // appear only when false, so their absence on a command means true.
    if (d.isCommand()) {
        o.flag("check_status", d.hasCheckStatus);
        if (!d.withSequenceOutput)
            o.flag("sequence_output", false);
        if (!d.flag)
            o.flag("flag", false);
    }
    Json inputs(rapidjson::kArrayType);
    for (const ParameterDeclaration& p : d.parameters)
        inputs.PushBack(inputJson(p, allocator), allocator);
    o.member("inputs", std::move(inputs));
    Json outputs(rapidjson::kArrayType);
    for (const OutputDeclaration& out : d.outputs) {
        Object output(allocator);
        output.text("type", valueTypeName(out.type));
        output.text("key", out.key);
        output.text("caption", out.caption);
        outputs.PushBack(output.take(), allocator);
    }
    o.member("outputs", std::move(outputs));
    // The help as its body when it is the common template titled by the
    // caption (as every node type's is), else whole.
    const std::string marked = makeHelpText(d.caption, "\x01");
    // Byte 1 stands in for the body, so the text around it is what the template adds for this
    // caption. This relies on the byte occurring nowhere else in the result.
    const std::string before = marked.substr(0, marked.find('\x01'));
    const std::string after = marked.substr(marked.find('\x01') + 1);
    const std::string& help = d.helpText;
    // The size test must come first: it stops prefix and suffix from overlapping in a short help
    // and keeps the unsigned subtraction from wrapping. With a prefix of 10 and a suffix of 5
    // characters, a help of 40 yields the 25 from position 10, while one of 12 is written whole as
    // "help_text".
    if (help.size() >= before.size() + after.size() && help.compare(0, before.size(), before) == 0 &&
        help.compare(help.size() - after.size(), after.size(), after) == 0)
        o.text("help", help.substr(before.size(), help.size() - before.size() - after.size()));
    else
        o.textIfSet("help_text", help);
    return o.take();
}

// Used for the fixture as well as for failure messages, so both have the same layout. The text is
// copied out of the buffer before the buffer goes away, and it has no final line break.
std::string pretty(const Json& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    value.Accept(writer);
    return buffer.GetString();
}

std::string fixturePath(const std::string& folder)
{
    return std::string(BW_TEST_DATA_DIR) + "/catalogue/" + folder + "/descriptions.json";
}

// Replaces the whole file. The folder must already exist, because ofstream creates files but no
// directories.
void writeFixture(const std::vector<NodeDescription>& descriptions, const std::string& path)
{
    // All nodes are built with this document's allocator, which lets them be moved into it without
    // copying.
    rapidjson::Document document(rapidjson::kObjectType);
    Json nodes(rapidjson::kArrayType);
    for (const NodeDescription& d : descriptions)
        nodes.PushBack(descriptionJson(d, document.GetAllocator()), document.GetAllocator());
    document.AddMember("nodes", nodes, document.GetAllocator());
    std::ofstream(path) << pretty(document) << '\n';
}

} // namespace
} // namespace descriptionFixture

using namespace descriptionFixture;

std::string describedAsFixture(const NodeDescription& description)
{
    // Serves only to lend its allocator; the returned text is a copy and does not depend on it.
    rapidjson::Document document;
    return pretty(descriptionJson(description, document.GetAllocator()));
}

// The ASSERT macros return from this function on failure, which is why it returns void. The
// caller's test goes on unless it checks for a fatal failure itself.
void expectDescriptionsMatchFixture(const std::vector<NodeDescription>& descriptions, const std::string& folder)
{
    const std::string path = fixturePath(folder);
    const char* write = std::getenv("BRINDLEWICK_WRITE_DESCRIPTIONS");
    // Only the exact value "1" turns on writing; any other value, or none, leads to the
    // comparison.
    if (write && std::string(write) == "1") {
        writeFixture(descriptions, path);
        ADD_FAILURE() << "wrote " << path << " from the descriptions: read it against the Parts";
        return;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no fixture " << path;
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document fixture;
    fixture.Parse(text.str().c_str());
    ASSERT_FALSE(fixture.HasParseError()) << path << " is not JSON";
    // The order matters, as RapidJSON may look up a member only in an object and "nodes" must
    // exist before its type is asked for.
    ASSERT_TRUE(fixture.IsObject() && fixture.HasMember("nodes") && fixture["nodes"].IsArray()) << path;
    const Json& nodes = fixture["nodes"];
    // Provides the memory for every described node. It has to outlive them, and its pool is
    // released as a whole at the end.
    rapidjson::Document scratch;
    // Running to the longer of both lists reports surplus nodes on either side. With A, B, C in
    // the fixture and A, C described, index 1 compares B with C and index 2 reports C as not
    // described.
    const rapidjson::SizeType count = std::max(nodes.Size(), static_cast<rapidjson::SizeType>(descriptions.size()));
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        // Must precede any use of descriptions[i], which does not exist for a surplus fixture
        // node.
        if (i >= descriptions.size()) {
            ADD_FAILURE() << "the fixture's node " << i << " is not described:\n" << pretty(nodes[i]);
            continue;
        }
        const Json described = descriptionJson(descriptions[i], scratch.GetAllocator());
        if (i >= nodes.Size()) {
            ADD_FAILURE() << "no fixture for " << descriptions[i].identifier << ":\n" << pretty(described);
            continue;
        }
        const Json& expected = nodes[i];
        // Adds the node's identifier to each failure reported in the rest of this pass.
        SCOPED_TRACE(descriptions[i].identifier);
        // Goes through the fixture's members and reports those that are missing or differ.
        // Failures are not fatal, so one run lists every difference.
        for (auto m = expected.MemberBegin(); m != expected.MemberEnd(); ++m) {
            const auto actual = described.FindMember(m->name);
            if (actual == described.MemberEnd())
                ADD_FAILURE() << "\"" << m->name.GetString() << "\" is not described; the fixture has "
                              << pretty(m->value);
            else if (actual->value != m->value)
                ADD_FAILURE() << "\"" << m->name.GetString() << "\" differs.\nfixture:   " << pretty(m->value)
                              << "\ndescribed: " << pretty(actual->value);
        }
        // The opposite direction only looks for members the fixture lacks, since differing values
        // were reported above.
        for (auto m = described.MemberBegin(); m != described.MemberEnd(); ++m) {
            if (!expected.HasMember(m->name))
                ADD_FAILURE() << "\"" << m->name.GetString() << "\" is described but not in the fixture: "
                              << pretty(m->value);
        }
    }
}
