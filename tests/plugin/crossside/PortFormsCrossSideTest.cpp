/*
 * Checks that the editor and the plug-in, each with its own model classes, read the input settings
 * and port values that the other writes. Two tables of cases drive the tests: each case is written
 * by one side, carried over as JSON text or binary bytes, loaded into a fresh object of the other
 * side and compared there. Port values cross in both forms and both directions, settings in both
 * forms towards the plug-in and in JSON alone towards the editor. Unqualified class names belong
 * to the editor or to shared code, those under plugin:: to the plug-in.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <any>
#include <string>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "base/catalogue/InputDeclaration.h"
#include "base/values/RapidJsonBridge.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/ParameterTypeFactories.h"
#include "model/types/NodePortDataClasses.h"
#include "model/types/TypesRegistry.h"
#include "model/types/ValueForms.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/BaseNodePortSettings.h"
#include "plugin/model/NodePortDataClasses.h"
#include "plugin/model/TypesRegistry.h"

namespace {

// The editor's registry knows its parameter types once they are plugged in.
class EditorTypesEnvironment : public ::testing::Environment
{
public:
    // GoogleTest runs this once before the first test, so the tests can create editor settings by
    // type number. The leading :: picks the editor's registry, not the plug-in's class of the same
    // name.
    void SetUp() override { registerParameterTypeFactories(*::TypesRegistry::instance()); }
};

::testing::Environment* const kEditorTypes = ::testing::AddGlobalTestEnvironment(new EditorTypesEnvironment);

// The two JSON libraries share no tree, so the object crosses as text. A failed parse is reported
// with EXPECT, because ASSERT cannot be used in a function that returns a value; the document is
// still returned.
rapidjson::Document pluginParsedJson(const QJsonObject& object)
{
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    rapidjson::Document document;
    EXPECT_TRUE(parseJsonText(document, text.constData(), static_cast<std::size_t>(text.size())))
        << text.toStdString();
    return document;
}

// The way back, from RapidJSON to Qt. Text that does not parse, or whose root is not an object,
// gives an empty object and no failure here; the caller's checks have to notice it.
QJsonObject editorParsedJson(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    // The text is taken up to its terminating zero. A zero character inside a string cannot cut it
    // short, since the writer escapes control characters.
    return QJsonDocument::fromJson(QByteArray(buffer.GetString())).object();
}

// Callers keep the bytes in a local variable declared before the reader, so the memory outlasts
// it.
plugin::ByteArrayReader readerOver(const QByteArray& bytes)
{
    return plugin::ByteArrayReader(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::uint64_t>(bytes.size()));
}

// Copies the bytes with an explicit size, so zero bytes inside the record survive and the result
// does not depend on the vector.
QByteArray toQBytes(const plugin::ByteVector& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Compares two holders of the same value class.
void expectSameValue(const std::any& actual, const std::any& expected, const std::string& trace)
{
    // The class has to match first: any_cast to another type throws, and nothing is converted, so
    // an int32 never equals a double here. Wrapping one name in std::string makes this a
    // comparison of text, not of pointers. On failure only this helper returns; the calling test
    // goes on.
    ASSERT_EQ(actual.type().name(), std::string(expected.type().name())) << trace;
    if (expected.type() == typeid(bool)) {
        EXPECT_EQ(std::any_cast<bool>(actual), std::any_cast<bool>(expected)) << trace;
    } else if (expected.type() == typeid(std::int32_t)) {
        EXPECT_EQ(std::any_cast<std::int32_t>(actual), std::any_cast<std::int32_t>(expected)) << trace;
    } else if (expected.type() == typeid(double)) {
        // Exact equality holds because the decimals in the tables, such as 12.25 and -0.125, have
        // exact binary forms.
        EXPECT_EQ(std::any_cast<double>(actual), std::any_cast<double>(expected)) << trace;
    } else if (expected.type() == typeid(std::string)) {
        EXPECT_EQ(std::any_cast<std::string>(actual), std::any_cast<std::string>(expected)) << trace;
    } else if (expected.type() == typeid(std::u16string)) {
        EXPECT_TRUE(std::any_cast<std::u16string>(actual) == std::any_cast<std::u16string>(expected))
            << trace;
    } else if (expected.type() == typeid(Color)) {
        EXPECT_TRUE(std::any_cast<Color>(actual).sameRgba(std::any_cast<Color>(expected))) << trace;
    } else if (expected.type() == typeid(GradientData)) {
        EXPECT_EQ(std::any_cast<GradientData>(actual), std::any_cast<GradientData>(expected)) << trace;
    } else if (expected.type() == typeid(ActionSelector)) {
        EXPECT_EQ(std::any_cast<ActionSelector>(actual), std::any_cast<ActionSelector>(expected)) << trace;
    } else {
        // A value class added to the tables without a branch above fails here instead of passing
        // uncompared. Two empty holders also end here, as their types match but no branch takes
        // them.
        ADD_FAILURE() << "no comparison for " << expected.type().name() << " " << trace;
    }
}

// The colour and opacity lists differ in length, three points against two, and 35.5 would show a
// position or value cut to a whole number.
GradientData sampleGradient()
{
    GradientData gradient;
    gradient.setSmoothness(80.0);
    gradient.addColorPoint(UserColor, Color(10, 20, 30), 0.0, 50);
    gradient.addColorPoint(ForegroundColor, Color(0, 0, 0), 40.0, 25);
    gradient.addColorPoint(UserColor, Color(200, 100, 50), 100.0, 75);
    gradient.addOpacityPoint(100.0, 0.0, 50);
    gradient.addOpacityPoint(35.5, 100.0, 60);
    return gradient;
}

// One declared input and what the plug-in should read from each form. The two expectations are
// separate because the forms can differ: DecimalWhole gives 0.0 from JSON and 5.0 from binary.
struct SettingsCase
{
    std::string name;
    ParameterDeclaration declaration;
    // The default the plug-in reads from the editor's JSON record and from
    // its binary record; an empty holder: the plug-in reads none.
    std::any jsonDefault;
    // Also the default given to the plug-in's settings when they are the side that writes.
    std::any binaryDefault;
};

// List expects the chosen item's value, not its index: default 2 picks the third of 10, 20, 30, so
// 30. FontList declares Arial, yet an empty string is expected from both forms.
std::vector<SettingsCase> settingsCases()
{
    const GradientData gradient = sampleGradient();
    const ActionSelector action("Default Actions", "Vignette (selection)", 1, 4);
    std::vector<SettingsCase> cases = {
        {"Boolean", booleanInput(0, "On:", "on").byDefault(true).checkable(), true, true},
        {"Integer", integerInput(1, "Count:", "count").byDefault(-42).range(-100, 100).units("px"),
         std::int32_t(-42), std::int32_t(-42)},
        {"Decimal",
         decimalInput(2, "Amount:", "amount").byDefault(12.25).range(0, 50).step(0.5).units("%").checkable(),
         12.25, 12.25},
        // A whole decimal is written as an integer, which the plug-in's JSON
        // reader does not take as a default; the binary record carries it.
        {"DecimalWhole", decimalInput(2, "Amount:", "amount").byDefault(5.0).range(0, 50), 0.0, 5.0},
        {"String", stringInput(3, "Text:", "text").byDefault("h\xC3\xA9llo"), std::string("h\xC3\xA9llo"),
         std::string("h\xC3\xA9llo")},
        {"List",
         listInput(4, "Mode:", "mode")
             .options({"A", "B", "C"})
             .byDefault(2)
             .separatorsAt({1})
             .values({10, 20, 30}),
         std::int32_t(30), std::int32_t(30)},
        // The editor's binary colour default is three uint16 (no alpha),
        // and the plug-in reads it so.
        {"Color", colorInput(5, "Color:", "color").byDefault(Color(12, 34, 56)).checkable(true),
         Color(12, 34, 56), Color(12, 34, 56)},
        {"Gradient", gradientInput(6, "Gradient:", "gradient").byDefault(gradient), gradient, gradient},
        {"FileName",
         fileNameInput(7, "File:", "file")
             .byDefault("c:/in.png")
             .dialogTitle("Open")
             .filters("PNG (*.png);;"),
         std::string("c:/in.png"), std::string("c:/in.png")},
        {"Path", pathInput(8, "Folder:", "folder").byDefault("c:/out").dialogTitle("Choose"),
         std::string("c:/out"), std::string("c:/out")},
        {"FontList", fontListInput(9, "Font:", "font").byDefault("Arial"), std::string(), std::string()},
        {"Action", actionInput(10, "Action:", "action").byDefault(action), action, action},
        {"Search", searchInput(11, "Search:", "search"), {}, {}},
    };
    // Filled in by hand, with type and key alone; both expected defaults are empty holders.
    ParameterDeclaration sequence;
    sequence.type = NeutralParameterType::Sequence;
    sequence.key = "sequence";
    cases.push_back({"Sequence", sequence, {}, {}});
    return cases;
}

// Checks one record read by the plug-in against its declaration. An ASSERT here leaves only this
// helper, so the other form and the later cases still run.
void expectSettings(const plugin::PortSettingsPtr& read, const SettingsCase& c, const std::any& expected,
                    const std::string& form)
{
    const std::string trace = c.name + " " + form;
    ASSERT_NE(read, nullptr) << trace;
    EXPECT_EQ(read->typeId(), static_cast<std::int32_t>(c.declaration.valueType())) << trace;
    EXPECT_EQ(read->id(), c.declaration.key) << trace;
    EXPECT_EQ(read->isCheckable(), c.declaration.checkable) << trace;
    // The checked state counts only for a checkable input: a declaration with checked set but
    // checkable unset must read as unchecked.
    EXPECT_EQ(read->isChecked(), c.declaration.checkable && c.declaration.checked) << trace;
    // Settings that keep no default end the check here, before defaultValue() is asked for.
    if (!read->hasDefaultValue())
        return;
    std::any wanted = expected;
    if (!wanted.has_value()) {
        // No default read: the registry's zero default stays.
        wanted = plugin::TypesRegistry::instance()->createPortSettings(read->typeId(), "")->defaultValue();
    }
    expectSameValue(read->defaultValue(), wanted, trace);
}

} // namespace

TEST(PortFormsCrossSide, EverySettingsRecordTheEditorWritesLoadsInThePlugin)
{
    for (const SettingsCase& c : settingsCases()) {
        const QSharedPointer<BaseNodeParameterSettings> editor = settingsFromDeclaration(c.declaration);
        ASSERT_TRUE(editor) << c.name;
        // Key and flags are set from the declaration because expectSettings compares the plug-in's
        // reading with those same fields.
        editor->id = QString::fromStdString(c.declaration.key);
        editor->checkable = c.declaration.checkable;
        editor->checked = c.declaration.checked;

        QJsonObject json;
        editor->saveToJson(json, SettingsPart::All);
        // The parsed document is a temporary that lives to the end of this statement, through all
        // the checks in expectSettings.
        expectSettings(plugin::readPortSettingsFromJson(pluginParsedJson(json)), c, c.jsonDefault, "JSON");

        QByteArray bytes;
        editor->saveToBinData(bytes, SettingsPart::All);
        plugin::ByteArrayReader reader = readerOver(bytes);
        expectSettings(plugin::readPortSettingsFromBinData(reader, 252), c, c.binaryDefault, "binary");
    }
}

// The plug-in writes settings records only into the graph blocks it reads
// back itself; of its two forms the editor reads the JSON one (the binary one
// carries no ranges, list items or dialog texts behind the default).
TEST(PortFormsCrossSide, SettingsThePluginWritesInJsonLoadInTheEditor)
{
    for (const SettingsCase& c : settingsCases()) {
        const auto registry = plugin::TypesRegistry::instance();
        // The declaration's value type serves as the plug-in's port type number. The type number
        // written to a file is a separate one, looked up below.
        const std::int32_t portType = static_cast<std::int32_t>(c.declaration.valueType());
        const plugin::PortSettingsPtr source = registry->createPortSettings(portType, c.declaration.key);
        // Both flags are set for every case, whatever its declaration says, so that the editor can
        // be expected to read both as true.
        source->setCheckable(true);
        source->setChecked(true);
        // The binary expectation is the full default: DecimalWhole gets 5.0 here, not the 0.0 of
        // its JSON reading. With an empty holder, as for Search and Sequence, the settings keep
        // the default they were created with.
        if (c.binaryDefault.has_value())
            source->setDefaultValue(c.binaryDefault);
        // A port type can stand for several file types; the first in the list is the one expected
        // in the record. The list must not be empty, as front() would then be undefined.
        const int writtenType = registry->fileTypesOfPortType(portType).front();

        rapidjson::Document json;
        ASSERT_TRUE(source->saveToJson(json, json.GetAllocator()));
        // A new object of the written type, so the id and flags checked below come from the record
        // and not from the declaration.
        QSharedPointer<BaseNodeParameterSettings> fromJson(
            ::TypesRegistry::instance()->createParameterSettings(writtenType));
        ASSERT_TRUE(fromJson) << c.name;
        int typeRead = 0;
        EXPECT_TRUE(fromJson->loadFromJson(editorParsedJson(json), SettingsPart::All, typeRead)) << c.name;
        EXPECT_EQ(typeRead, writtenType) << c.name;
        EXPECT_EQ(fromJson->id.toStdString(), c.declaration.key) << c.name;
        EXPECT_TRUE(fromJson->checkable && fromJson->checked) << c.name;
    }
}

namespace {

// One value in both shapes: the plug-in's holder and a maker of the editor's port. The editor's
// port is the writer in one test and the expected result in the other.
struct ValueCase
{
    std::string name;
    // Used as the port type number in both registries, so the two sides must number their types
    // alike.
    std::int32_t type;
    std::any pluginValue;
    // Each call makes a new port that the caller owns; the tests put it in a unique_ptr at once.
    std::function<BaseNodePortData*()> makeEditorPort;
};

// The value is captured by copy, so the maker still works after the locals of valueCases() are
// gone. Port is named by the caller, while Value is deduced from the argument.
template<class Port, class Value> std::function<BaseNodePortData*()> editorPort(Value value)
{
    return [value] {
        auto* port = new Port();
        port->setValue(value);
        return port;
    };
}

// Picks values at the edges. The integer is the lowest int32, written as a subtraction because
// 2147483648 does not fit an int. The string mixes characters of one, two and four UTF-8 bytes: 7
// bytes become 4 UTF-16 units, the last two a surrogate pair. The colour has an alpha of 128. Text
// is held as u16string here but as std::string in the settings cases, and expectSameValue does not
// take one for the other.
std::vector<ValueCase> valueCases()
{
    const GradientData gradient = sampleGradient();
    const ActionSelector action("Set \xC3\xA9", "Act", 3, 7);
    return {
        {"Boolean", 0, true, editorPort<BooleanNodePortData>(true)},
        {"Integer", 1, std::int32_t(-2147483647 - 1),
         editorPort<IntegerNodePortData>(std::int32_t(-2147483647 - 1))},
        {"Decimal", 2, -0.125, editorPort<DecimalNodePortData>(-0.125)},
        {"String", 3, std::u16string(u"a\u00E9\U0001F600"),
         editorPort<StringNodePortData>(QString::fromUtf8("a\xC3\xA9\xF0\x9F\x98\x80"))},
        {"Color", 4, Color(RgbaChannels{1, 2, 3, 128}), editorPort<ColorNodePortData>(QColor(1, 2, 3, 128))},
        {"Gradient", 5, gradient, editorPort<GradientNodePortData>(gradient)},
        {"Action", 6, action, editorPort<ActionNodePortData>(action)},
    };
}

// The plug-in makes port data from settings, so settings are created first; the editor's registry
// needs the type number alone.
plugin::PortDataPtr pluginPort(std::int32_t type)
{
    const auto registry = plugin::TypesRegistry::instance();
    return registry->createPortData(registry->createPortSettings(type, "p"));
}

} // namespace

TEST(PortFormsCrossSide, EveryPortValueTheEditorWritesReadsTheSameInThePlugin)
{
    for (const ValueCase& c : valueCases()) {
        std::unique_ptr<BaseNodePortData> editor(c.makeEditorPort());

        QJsonObject json;
        editor->toJson(json);
        const plugin::PortDataPtr fromJson = pluginPort(c.type);
        ASSERT_TRUE(fromJson->loadFromJson(pluginParsedJson(json), false)) << c.name;
        expectSameValue(fromJson->value(), c.pluginValue, c.name + " JSON");

        QByteArray bytes;
        editor->writeBinary(bytes);
        plugin::ByteArrayReader reader = readerOver(bytes);
        const plugin::PortDataPtr fromBinary = pluginPort(c.type);
        ASSERT_TRUE(fromBinary->loadFromBinData(reader, 252, false)) << c.name;
        // The reader must take exactly what the editor wrote: a byte left over would shift
        // whatever follows the value in a larger record.
        EXPECT_EQ(reader.remaining(), 0u) << c.name;
        expectSameValue(fromBinary->value(), c.pluginValue, c.name + " binary");
    }
}

TEST(PortFormsCrossSide, EveryPortValueThePluginWritesReadsTheSameInTheEditor)
{
    for (const ValueCase& c : valueCases()) {
        const plugin::PortDataPtr source = pluginPort(c.type);
        source->setValue(c.pluginValue);
        // The expected port is built by the editor's own setter, so equals() compares two editor
        // objects and no conversion of the test's own is involved.
        std::unique_ptr<BaseNodePortData> expected(c.makeEditorPort());

        rapidjson::Document json;
        // A new document is null, and RapidJSON adds members only to an object.
        json.SetObject();
        ASSERT_TRUE(source->saveToJson(json, json.GetAllocator()));
        std::unique_ptr<BaseNodePortData> fromJson(::TypesRegistry::instance()->createPortData(c.type));
        ASSERT_TRUE(fromJson->fromJson(editorParsedJson(json))) << c.name;
        EXPECT_TRUE(fromJson->equals(*expected)) << c.name << " JSON";

        plugin::ByteVector bytes;
        ASSERT_TRUE(source->saveToBinData(bytes, false));
        const QByteArray data = toQBytes(bytes);
        BinaryStreamReader in(data);
        std::unique_ptr<BaseNodePortData> fromBinary(::TypesRegistry::instance()->createPortData(c.type));
        ASSERT_TRUE(fromBinary->readBinary(in)) << c.name;
        // The same rule in this direction: the editor must use up every byte the plug-in wrote.
        EXPECT_EQ(in.bytesLeft(), 0) << c.name;
        EXPECT_TRUE(fromBinary->equals(*expected)) << c.name << " binary";
    }
}
