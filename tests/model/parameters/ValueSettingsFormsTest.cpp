/*
 * Checks that the color, decimal, string, list and gradient parameter settings survive being
 * written and read in three forms: JSON, raw binary data and QDataStream. A table of factories
 * supplies an edited and a default object per type. The parameterized suites push these through a
 * form, and equals decides whether the copy matches. Later tests pin what the round trips cannot
 * see: exact byte layouts, refused JSON, clamped channels, non-finite numbers and the version
 * limit of the string text type. The reader gets the type id apart from the settings, and a data
 * version that must fit the bytes it is given.
 */
#include "tests/model/parameters/TestFixtures.h"
#include "tests/support/TestApplication.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/ColorNodeParameterSettings.h"
#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/parameters/GradientNodeParameterSettings.h"
#include "model/parameters/ListNodeParameterSettings.h"
#include "model/parameters/StringNodeParameterSettings.h"

#include <QDataStream>

#include <gtest/gtest.h>

#include <string>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

namespace valueSettingsFormsTest {

namespace {

// This lies above 220, the last version without a string text type, so the readers expect that
// field. With 220 or less the string round trip would lose its text type 1 and leave bytes unread.
constexpr int kVersion = 252;

using Settings = std::unique_ptr<BaseNodeParameterSettings>;

// Holds factories rather than objects, since each test needs settings of its own to change and
// GoogleTest copies the parameters by value. A caller owns the raw pointer it gets and wraps it in
// Settings at once.
struct TypeCase
{
    // Ends up in the test names, so it must be unique and made of letters, digits or underscores.
    // Two tests also compare it with "decimal" to pick out that row.
    const char* name;
    std::function<BaseNodeParameterSettings*()> makeEdited; // non-default type data, index 4
    std::function<BaseNodeParameterSettings*()> makeEmpty;  // a default object of the class
};

// Builds an equal gradient on every call, so tests can compare against a second call instead of
// keeping a copy. The smoothness of 40 differs from the 100 that an unreadable smoothness falls
// back to, and the midpoints differ from point to point.
GradientData edgyGradient()
{
    GradientData g;
    g.setSmoothness(40);
    g.addColorPoint(BackgroundColor, Color(10, 20, 30), 12.5, 33);
    g.addColorPoint(UserColor, Color(200, 100, 0), 90, 60);
    g.addOpacityPoint(25, 0, 50);
    g.addOpacityPoint(80, 70, 20);
    return g;
}

// The order matters: tests below take index 0 as color and index 1 as decimal. The two FormCase
// lists name the indices 0 to 4 by hand, so a new row must be added there too, while the
// truncation suite picks it up from the table itself.
const TypeCase kTypes[] = {
    {"color",
     [] { return newColorNodeParameterSettings(4, "Fill:", "fill", QColor(12, 200, 7), "tip", true, true); },
     [] { return new ColorNodeParameterSettings(); }},
    {"decimal",
     [] {
         // None of the numbers is a default: those are 0 for the value, the lowest and highest
         // double for the limits and 0.1 for the step. A reader that skips one therefore leaves a
         // difference for equals to find.
         return newDecimalNodeParameterSettings(4, "Size:", "size", 2.5, "tip", -1.25, 1e6, 0.5, " px",
                                                "Automatic", true);
     },
     [] { return new DecimalNodeParameterSettings(); }},
    {"string",
     [] {
         // The text holds a line break and a letter outside ASCII, so a form that cuts at the
         // newline or mangles the encoding fails the comparison.
         auto* s =
             newStringNodeParameterSettings(4, "Code:", "code", "alert(1);\nline two \u00e9", "tip", false);
         // A text type that was not stored reads as 0, so 1 is needed to show that the field made
         // the trip.
         s->textType = 1;
         return s;
     },
     [] { return new StringNodeParameterSettings(); }},
    {"list",
     [] {
         // The negative entry among the values needs a signed number in each form; read as
         // unsigned, -20 would come back as a large positive one.
         return newListNodeParameterSettings(4, "Mode:", "mode", 2, {"A", "B", "C"}, {1}, "tip", true,
                                             {10, -20, 30});
     },
     [] { return new ListNodeParameterSettings(); }},
    {"gradient",
     [] { return newGradientNodeParameterSettings(4, "Ramp:", "ramp", edgyGradient(), "tip", false); },
     [] { return new GradientNodeParameterSettings(); }},
};

// The order is also the index into the name list of caseName, so a form added or moved here has to
// be added or moved there.
enum class Form
{
    Json,
    Binary,
    Stream
};

struct FormCase
{
    TypeCase type;
    Form form;
};

// Writes the settings with part All in the form and reads them into a new
// default object of the class; the index is set by the creator, not read.
Settings roundTrip(const BaseNodeParameterSettings& source, const TypeCase& type, Form form, bool& read)
{
    // The target starts at the defaults, so whatever equals the source afterwards was put there by
    // the reader. Taking over the index keeps that field from being the one difference left.
    Settings target(type.makeEmpty());
    target->index = source.index;
    // The type ids in these tests are small positive numbers, so -7 still standing after the read
    // means that the reader did not report the type, and the check after the switch fails.
    int typeRead = -7;
    switch (form) {
    case Form::Json: {
        QJsonObject json;
        source.saveToJson(json, SettingsPart::All);
        read = target->loadFromJson(json, SettingsPart::All, typeRead);
        break;
    }
    case Form::Binary: {
        QByteArray bytes;
        source.saveToBinData(bytes, SettingsPart::All);
        BinaryStreamReader reader(bytes);
        read = target->loadFromBinData(reader, SettingsPart::All, typeRead, kVersion);
        // Nothing may be left over: a reader that takes fewer bytes than the writer made would
        // leave any settings stored behind these starting at the wrong place.
        EXPECT_EQ(reader.bytesLeft(), 0);
        break;
    }
    case Form::Stream: {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        source.saveToStream(out, SettingsPart::All);
        // The reading stream takes the array as it is at this moment, so it has to be made after
        // the writing. The writer puts its bytes into the array directly and needs no closing
        // first.
        QDataStream in(bytes);
        read = target->loadFromStream(in, SettingsPart::All, typeRead, kVersion);
        EXPECT_TRUE(in.atEnd());
        break;
    }
    }
    EXPECT_EQ(typeRead, source.type());
    return target;
}

class SettingsForms : public ::testing::TestWithParam<FormCase>
{
};

// Joins the two halves of a case, so color with Form::Binary (index 1) becomes "colorBinary".
// GoogleTest requires the names within a suite to be unique.
std::string caseName(const FormCase& c)
{
    const char* forms[] = {"Json", "Binary", "Stream"};
    return std::string(c.type.name) + forms[int(c.form)];
}

} // namespace

TEST_P(SettingsForms, RoundTripGivesEqualSettings)
{
    const FormCase& c = GetParam();
    const Settings source(c.type.makeEdited());
    const Settings fresh(c.type.makeEmpty());
    // With the index levelled, the assertion below holds only if some other field differs. If the
    // edited case equalled the defaults, a reader that does nothing would pass the round trip.
    fresh->index = source->index;
    ASSERT_FALSE(source->equals(*fresh)) << "the edited case must differ from the defaults";
    bool read = false;
    const Settings copy = roundTrip(*source, c.type, c.form, read);
    EXPECT_TRUE(read);
    EXPECT_TRUE(copy->equals(*source));
    // Compared from both sides, because equals is a method of one object and could overlook
    // something that only the other one holds.
    EXPECT_TRUE(source->equals(*copy));
    // The clone gets no help with its index, unlike the copy from the round trip, so clone has to
    // carry that field over by itself.
    const Settings cloned(source->clone());
    EXPECT_TRUE(cloned->equals(*source));
}

TEST_P(SettingsForms, ReaderRefusesSettingsOfAnotherType)
{
    const FormCase& c = GetParam();
    // A type whose readers are written by another class: Decimal for all
    // but the Decimal case, which gets Color.
    const TypeCase& other = std::string(c.type.name) == "decimal" ? kTypes[0] : kTypes[1];
    // For the color case this is a decimal object with type id 3, and for the decimal case a color
    // object with id 5. All three forms of it are written below, though the switch reads just the
    // one under test.
    const Settings foreign(other.makeEdited());
    Settings target(c.type.makeEmpty());
    const Settings untouched(c.type.makeEmpty());
    int typeRead = 0;
    // Starts as true so that the false expected below must come from the reader.
    bool read = true;
    QJsonObject json;
    QByteArray bytes;
    foreign->saveToJson(json, SettingsPart::All);
    foreign->saveToBinData(bytes, SettingsPart::All);
    BinaryStreamReader reader(bytes);
    QByteArray streamBytes;
    QDataStream out(&streamBytes, QIODevice::WriteOnly);
    foreign->saveToStream(out, SettingsPart::All);
    QDataStream in(streamBytes);
    switch (c.form) {
    case Form::Json:
        read = target->loadFromJson(json, SettingsPart::All, typeRead);
        break;
    case Form::Binary:
        read = target->loadFromBinData(reader, SettingsPart::All, typeRead, kVersion);
        break;
    case Form::Stream:
        read = target->loadFromStream(in, SettingsPart::All, typeRead, kVersion);
        break;
    }
    EXPECT_FALSE(read);
    // A refused read still reports the type it met, so the caller can tell what the data holds.
    EXPECT_EQ(typeRead, foreign->type());
    // The refusal has to come before any field is stored; a target half filled with foreign common
    // data would differ from a new object.
    EXPECT_TRUE(target->equals(*untouched));
}

// JSON type data carries no type id of its own, so only the two byte forms.
class SettingsByteForms : public ::testing::TestWithParam<FormCase>
{
};

TEST_P(SettingsByteForms, TypeDataAloneRestoresOnlyTheTypeData)
{
    const FormCase& c = GetParam();
    const Settings source(c.type.makeEdited());
    Settings target(c.type.makeEmpty());
    // A marker that differs from both the default and the source's caption, so a reader that
    // touches the common fields here is noticed.
    target->caption = "kept";
    int typeRead = -7;
    if (c.form == Form::Binary) {
        QByteArray bytes;
        // The writer leaves the type id out of the TypeData part, but the reader expects it in
        // front, so the test puts it there. Without it the reader would take the first four bytes
        // of the type data for the id.
        binary::appendInt32(bytes, source->type());
        source->saveToBinData(bytes, SettingsPart::TypeData);
        BinaryStreamReader reader(bytes);
        ASSERT_TRUE(target->loadFromBinData(reader, SettingsPart::TypeData, typeRead, kVersion));
        EXPECT_EQ(reader.bytesLeft(), 0);
    } else {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(source->type());
        source->saveToStream(out, SettingsPart::TypeData);
        QDataStream in(bytes);
        ASSERT_TRUE(target->loadFromStream(in, SettingsPart::TypeData, typeRead, kVersion));
        EXPECT_TRUE(in.atEnd());
    }
    // Reading this part alone does not hand out the type, even though the bytes begin with it;
    // callers must not rely on typeRead here.
    EXPECT_EQ(typeRead, -7);
    EXPECT_EQ(target->caption, "kept");
    // Takes the source's type data and then the target's common fields, so the comparison at the
    // end can fail only over type data. A further common field that clone copies and equals
    // compares needs a line here as well.
    Settings expected(source->clone());
    expected->index = target->index;
    expected->caption = target->caption;
    expected->id = target->id;
    expected->tooltip = target->tooltip;
    expected->checkable = target->checkable;
    expected->checked = target->checked;
    EXPECT_TRUE(target->equals(*expected));
}

class SettingsBinaryForm : public ::testing::TestWithParam<TypeCase>
{
};

TEST_P(SettingsBinaryForm, TruncatedDataThrows)
{
    const TypeCase& type = GetParam();
    const Settings source(type.makeEdited());
    QByteArray bytes;
    source->saveToBinData(bytes, SettingsPart::All);
    // One byte short, whatever the type, so the last field is cut or gone. The reader must throw
    // here, while it answers settings of a foreign type by returning false.
    bytes.chop(1);
    Settings target(type.makeEmpty());
    BinaryStreamReader reader(bytes);
    int typeRead = 0;
    EXPECT_THROW(target->loadFromBinData(reader, SettingsPart::All, typeRead, kVersion), std::runtime_error);
}

// Five types in three forms make 15 cases, listed by table index.
INSTANTIATE_TEST_SUITE_P(AllTypes, SettingsForms,
                         ::testing::Values(FormCase{kTypes[0], Form::Json}, FormCase{kTypes[0], Form::Binary},
                                           FormCase{kTypes[0], Form::Stream}, FormCase{kTypes[1], Form::Json},
                                           FormCase{kTypes[1], Form::Binary},
                                           FormCase{kTypes[1], Form::Stream}, FormCase{kTypes[2], Form::Json},
                                           FormCase{kTypes[2], Form::Binary},
                                           FormCase{kTypes[2], Form::Stream}, FormCase{kTypes[3], Form::Json},
                                           FormCase{kTypes[3], Form::Binary},
                                           FormCase{kTypes[3], Form::Stream}, FormCase{kTypes[4], Form::Json},
                                           FormCase{kTypes[4], Form::Binary},
                                           FormCase{kTypes[4], Form::Stream}),
                         [](const auto& info) { return caseName(info.param); });

// Json must stay out of this list: the test tells Binary from everything else, so a Json case
// would run the stream branch a second time under a wrong name.
INSTANTIATE_TEST_SUITE_P(
    AllTypes, SettingsByteForms,
    ::testing::Values(FormCase{kTypes[0], Form::Binary}, FormCase{kTypes[0], Form::Stream},
                      FormCase{kTypes[1], Form::Binary}, FormCase{kTypes[1], Form::Stream},
                      FormCase{kTypes[2], Form::Binary}, FormCase{kTypes[2], Form::Stream},
                      FormCase{kTypes[3], Form::Binary}, FormCase{kTypes[3], Form::Stream},
                      FormCase{kTypes[4], Form::Binary}, FormCase{kTypes[4], Form::Stream}),
    [](const auto& info) { return caseName(info.param); });

INSTANTIATE_TEST_SUITE_P(AllTypes, SettingsBinaryForm, ::testing::ValuesIn(kTypes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Color

TEST(ColorSettings, JsonChannelsAreClampedAndMissingOnesAreZero)
{
    ColorNodeParameterSettings s;
    // Red 300 is cut to 255, green -5 is raised to 0 and the missing blue counts as 0. The object
    // itself is there, so the read succeeds, with alpha at 255.
    QJsonObject json{{"type", 5}, {"id", "c"}, {"color_def", QJsonObject{{"r", 300}, {"g", -5}}}};
    int typeRead = 0;
    ASSERT_TRUE(s.loadFromJson(json, SettingsPart::All, typeRead));
    EXPECT_EQ(s.defaultColor, QColor(255, 0, 0, 255));
}

TEST(ColorSettings, JsonWhoseDefaultIsNotAnObjectIsRefused)
{
    ColorNodeParameterSettings s;
    s.defaultColor = QColor(1, 2, 3);
    int typeRead = 0;
    // Undefined stands for a missing key and is therefore not inserted below. The string and the
    // number are present but are not objects.
    for (const QJsonValue& bad : {QJsonValue("red"), QJsonValue(7), QJsonValue(QJsonValue::Undefined)}) {
        QJsonObject json{{"type", 5}, {"id", "c"}};
        if (!bad.isUndefined())
            json.insert("color_def", bad);
        EXPECT_FALSE(s.loadFromJson(json, SettingsPart::All, typeRead));
        EXPECT_FALSE(s.loadFromJson(json, SettingsPart::TypeData, typeRead));
        // The common part does not look at the colour, so the same JSON that fails for the other
        // two parts is accepted here.
        EXPECT_TRUE(s.loadFromJson(json, SettingsPart::Common, typeRead));
    }
    EXPECT_EQ(s.defaultColor, QColor(1, 2, 3));
}

TEST(ColorSettings, AlphaSurvivesOnlyTheStreamForm)
{
    ColorNodeParameterSettings s;
    s.defaultColor = QColor(10, 20, 30, 100);
    QJsonObject json;
    s.saveToJson(json, SettingsPart::All);
    // The JSON object has no alpha key at all, so the 100 is lost on writing and the reader fills
    // in 255.
    EXPECT_EQ(json.value("color_def").toObject(), (QJsonObject{{"r", 10}, {"g", 20}, {"b", 30}}));
    ColorNodeParameterSettings fromJson;
    int typeRead = 0;
    ASSERT_TRUE(fromJson.loadFromJson(json, SettingsPart::All, typeRead));
    EXPECT_EQ(fromJson.defaultColor, QColor(10, 20, 30, 255));

    QByteArray bytes;
    s.saveToBinData(bytes, SettingsPart::TypeData);
    // Each channel takes two bytes with the low byte first, so 10, 20 and 30 make six bytes and no
    // room is left for alpha.
    EXPECT_EQ(bytes, QByteArray::fromHex("0a0014001e00"));
    QByteArray withType;
    binary::appendInt32(withType, 5);
    withType += bytes;
    BinaryStreamReader reader(withType);
    ColorNodeParameterSettings fromBinary;
    ASSERT_TRUE(fromBinary.loadFromBinData(reader, SettingsPart::TypeData, typeRead, kVersion));
    EXPECT_EQ(fromBinary.defaultColor, QColor(10, 20, 30, 255));

    QByteArray streamBytes;
    QDataStream out(&streamBytes, QIODevice::WriteOnly);
    s.saveToStream(out, SettingsPart::All);
    QDataStream in(streamBytes);
    ColorNodeParameterSettings fromStream;
    ASSERT_TRUE(fromStream.loadFromStream(in, SettingsPart::All, typeRead, kVersion));
    EXPECT_EQ(fromStream.defaultColor.alpha(), 100);
}

// The stream form keeps a whole QColor, an extended-range one too, whose
// channels are half floats: one that is NaN or infinite leaves the colour as
// it was, so the settings still equal their copy.
TEST(ColorSettings, AStreamColourWithANonFiniteChannelLeavesTheDefault)
{
    // The stream's colour: its colour model, then alpha, red, green and blue as half
    // floats for an extended one (0x3c00 is 1, 0x3800 is 0.5), then padding.
    const struct
    {
        const char* name;
        // A half float with all its exponent bits set is not finite: 0x7c00 has no fraction bits
        // and is infinite, while 0x7e00 and 0xffff have some and are NaN. Red and blue stay at 0.5
        // in each case, so the named channel alone spoils the colour.
        quint16 alpha, green;
    } cases[] = {
        {"NaN green", 0x3c00, 0x7e00}, {"infinite green", 0x3c00, 0x7c00}, {"NaN alpha", 0xffff, 0x3800}};
    for (const auto& c : cases) {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // Follows the order in which QDataStream stores a QColor, after the type id 5 that the
            // reader expects before type data.
            out << qint32(5) << qint8(QColor::ExtendedRgb) << c.alpha << quint16(0x3800) << c.green
                << quint16(0x3800) << quint16(0);
        }
        ColorNodeParameterSettings s;
        s.defaultColor = QColor(1, 2, 3);
        QDataStream in(bytes);
        int typeRead = 0;
        // A channel that is not finite does not fail the read; the caller gets true and the
        // earlier colour stays.
        EXPECT_TRUE(s.loadFromStream(in, SettingsPart::TypeData, typeRead, kVersion)) << c.name;
        EXPECT_EQ(s.defaultColor, QColor(1, 2, 3)) << c.name;
        const std::unique_ptr<BaseNodeParameterSettings> copy(s.clone());
        EXPECT_TRUE(copy->equals(s)) << c.name;
    }
    // A finite extended colour is kept as read.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Values outside 0 to 1 make this an extended colour. 1.5, 0.5 and -0.25 are exact as half
        // floats, so the comparison below needs no tolerance.
        out << qint32(5) << QColor::fromRgbF(1.5f, 0.5f, -0.25f);
    }
    ColorNodeParameterSettings s;
    QDataStream in(bytes);
    int typeRead = 0;
    EXPECT_TRUE(s.loadFromStream(in, SettingsPart::TypeData, typeRead, kVersion));
    EXPECT_EQ(s.defaultColor, QColor::fromRgbF(1.5f, 0.5f, -0.25f));
}

TEST(ColorSettings, BinaryTypeDataMatchesTheLayout)
{
    ColorNodeParameterSettings s;
    s.defaultColor = QColor(200, 16, 255);
    QByteArray bytes;
    s.saveToBinData(bytes, SettingsPart::TypeData);
    // Compares with stored bytes instead of reading its own output back, so a layout change made
    // to writer and reader alike still shows up.
    EXPECT_EQ(bytes, fixtures::readHex("color_settings_typedata.hex"));
}

// ---- Decimal

TEST(DecimalSettings, DefaultTypeDataMatchesTheLayout)
{
    // The limits and the step of a new object are part of these bytes, so changing one of those
    // defaults fails here too.
    DecimalNodeParameterSettings s;
    QByteArray bytes;
    s.saveToBinData(bytes, SettingsPart::TypeData);
    EXPECT_EQ(bytes, fixtures::readHex("decimal_settings_default_typedata.hex"));
}

TEST(DecimalSettings, JsonWithOnlyUnitsIsAcceptedAndKeepsTheRest)
{
    DecimalNodeParameterSettings s;
    int typeRead = 0;
    // One decimal key is enough for the read to be accepted, and the fields without a key keep
    // what they had. With no decimal key at all, as in the last two reads, it is refused.
    ASSERT_TRUE(s.loadFromJson({{"type", 3}, {"id", "d"}, {"dbl_units", "mm"}}, SettingsPart::All, typeRead));
    EXPECT_EQ(s.units, "mm");
    EXPECT_EQ(s.defaultValue, 0.0);
    // lowest is the most negative double; min would be the smallest positive one.
    EXPECT_EQ(s.minimum, std::numeric_limits<double>::lowest());
    EXPECT_EQ(s.maximum, std::numeric_limits<double>::max());
    EXPECT_EQ(s.step, 0.1);
    EXPECT_FALSE(s.loadFromJson({{"type", 3}, {"id", "d"}}, SettingsPart::All, typeRead));
    EXPECT_FALSE(s.loadFromJson({{"type", 3}, {"id", "d"}}, SettingsPart::TypeData, typeRead));
}

TEST(DecimalSettings, NanNeverComparesEqual)
{
    DecimalNodeParameterSettings a;
    a.defaultValue = std::numeric_limits<double>::quiet_NaN();
    // The clone holds the same NaN, but NaN is unequal even to itself, so settings that contain
    // one do not equal their own copy.
    std::unique_ptr<BaseNodeParameterSettings> b(a.clone());
    EXPECT_FALSE(a.equals(*b));
}

TEST(DecimalSettings, NonFiniteNumbersReadLeaveTheFieldsAsTheyWere)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    DecimalNodeParameterSettings written;
    // The one finite number, which must still arrive although its three neighbours are dropped.
    written.defaultValue = 2.5;
    written.minimum = -infinity;
    written.maximum = nan;
    written.step = infinity;
    QByteArray binary;
    written.saveToBinData(binary, SettingsPart::All);
    QByteArray stream;
    {
        QDataStream out(&stream, QIODevice::WriteOnly);
        written.saveToStream(out, SettingsPart::All);
    }
    const std::function<void(DecimalNodeParameterSettings&)> reads[] = {
        [&](DecimalNodeParameterSettings& s) {
            BinaryStreamReader in(binary);
            int typeRead = 0;
            // ASSERT_TRUE returns from this function alone, so after a failed read the checks in
            // the loop below still run on the object.
            ASSERT_TRUE(s.loadFromBinData(in, SettingsPart::All, typeRead, 252));
        },
        [&](DecimalNodeParameterSettings& s) {
            QDataStream in(stream);
            int typeRead = 0;
            ASSERT_TRUE(s.loadFromStream(in, SettingsPart::All, typeRead, 252));
        },
        [&](DecimalNodeParameterSettings& s) {
            int typeRead = 0;
            // Reads the type data part, for which the object needs neither type nor id.
            s.loadFromJson(
                {{"dbl_def", 2.5}, {"dbl_min", -infinity}, {"dbl_max", nan}, {"dbl_inc", infinity}},
                SettingsPart::TypeData, typeRead);
        },
    };
    for (const auto& read : reads) {
        DecimalNodeParameterSettings s;
        read(s);
        EXPECT_EQ(s.defaultValue, 2.5);
        // Negative infinity was written, yet the field keeps its default; the same goes for the
        // step, which stays at 0.1.
        EXPECT_EQ(s.minimum, std::numeric_limits<double>::lowest());
        // Qt's JSON may hold a NaN as null, which reads as 0.
        EXPECT_TRUE(s.maximum == std::numeric_limits<double>::max() || s.maximum == 0.0) << s.maximum;
        EXPECT_EQ(s.step, 0.1);
        std::unique_ptr<BaseNodeParameterSettings> copy(s.clone());
        EXPECT_TRUE(copy->equals(s));
    }
}

// ---- String

struct StringVersionCase
{
    const char* fixture;
    int version;
    // 1 if the version makes the reader take the text type from the bytes, 0 if it has to do
    // without.
    std::int32_t expectedType;
};

class StringSettingsVersions : public ::testing::TestWithParam<StringVersionCase>
{
};

TEST_P(StringSettingsVersions, TextTypeIsReadOnlyAboveVersion220)
{
    const StringVersionCase& c = GetParam();
    const QByteArray bytes = fixtures::readHex(c.fixture);
    StringNodeParameterSettings s;
    BinaryStreamReader reader(bytes);
    int typeRead = 0;
    ASSERT_TRUE(s.loadFromBinData(reader, SettingsPart::All, typeRead, c.version));
    // Holds on both sides of the limit: the older fixture must not leave the reader short of
    // bytes, nor the newer one leave any unread.
    EXPECT_EQ(reader.bytesLeft(), 0);
    EXPECT_EQ(s.id, "text");
    EXPECT_EQ(s.caption, "Text:");
    EXPECT_EQ(s.defaultText, "hi");
    EXPECT_EQ(s.textType, c.expectedType);
    EXPECT_EQ(s.index, -1); // never read

    // The stream form follows the same rule.
    StringNodeParameterSettings source;
    source.id = "text";
    source.defaultText = "hi";
    source.textType = 1;
    QByteArray streamBytes;
    QDataStream out(&streamBytes, QIODevice::WriteOnly);
    source.saveToStream(out, SettingsPart::All);
    // The writer adds the text type whatever the version, as the last four bytes. Cutting them off
    // gives the stream that a reader of version 220 or older expects.
    if (c.version <= StringNodeParameterSettings::kLastVersionWithoutTextType)
        streamBytes.chop(4);
    QDataStream in(streamBytes);
    StringNodeParameterSettings fromStream;
    ASSERT_TRUE(fromStream.loadFromStream(in, SettingsPart::All, typeRead, c.version));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(fromStream.textType, c.expectedType);
}

// 220 and 221 sit on either side of the limit. The same fixture under two versions shows that the
// version argument decides. The names use the index, because fixture names repeat and hold a dot,
// which test names may not.
INSTANTIATE_TEST_SUITE_P(Versions, StringSettingsVersions,
                         ::testing::Values(StringVersionCase{"string_settings_all_v252.hex", 252, 1},
                                           StringVersionCase{"string_settings_all_v252.hex", 221, 1},
                                           StringVersionCase{"string_settings_all_v220.hex", 220, 0},
                                           StringVersionCase{"string_settings_all_v220.hex", 100, 0}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(StringSettings, JsonWithoutTypeDataKeysGivesEmptySimpleText)
{
    StringNodeParameterSettings s;
    s.defaultText = "old";
    s.textType = 1;
    int typeRead = 0;
    // Unlike the decimal reader, this one accepts JSON without any of its own keys and resets both
    // fields: "old" becomes empty and text type 1 becomes 0.
    ASSERT_TRUE(s.loadFromJson({{"type", 1}, {"id", "t"}}, SettingsPart::All, typeRead));
    EXPECT_EQ(s.defaultText, "");
    EXPECT_EQ(s.textType, 0);
}

// ---- Gradient

TEST(GradientSettings, JsonDefaultMustBeAnObject)
{
    GradientNodeParameterSettings s;
    s.defaultGradient = edgyGradient();
    int typeRead = 0;
    // A string where the object belongs and a missing key are both refused, and the gradient set
    // before stays whole.
    EXPECT_FALSE(
        s.loadFromJson({{"type", 6}, {"id", "g"}, {"gradient_def", "ramp"}}, SettingsPart::All, typeRead));
    EXPECT_FALSE(s.loadFromJson({{"type", 6}, {"id", "g"}}, SettingsPart::All, typeRead));
    EXPECT_TRUE(s.defaultGradient == edgyGradient());
}

TEST(GradientSettings, NewObjectHoldsTheDefaultGradient)
{
    GradientNodeParameterSettings s;
    EXPECT_TRUE(s.defaultGradient == GradientData::makeDefault());
}

TEST(GradientSettings, MidpointDifferenceMakesSettingsUnequal)
{
    GradientNodeParameterSettings a(1, "c", "g", edgyGradient(), "", false, false);
    GradientNodeParameterSettings b(1, "c", "g", edgyGradient(), "", false, false);
    EXPECT_TRUE(a.equals(b));
    // Moves the second midpoint from 60 to 61. Both objects were built from separate calls, so the
    // points of a are not touched.
    b.defaultGradient.colorPoints()[1]->midpoint = 61;
    EXPECT_FALSE(a.equals(b));
}

TEST(GradientSettings, NonFiniteNumbersReadAsTheFieldsDefaultsInBothByteForms)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    GradientNodeParameterSettings written;
    written.id = "g";
    // Drops the default gradient first, so the two color points and one opacity point counted
    // below are the ones added here.
    written.defaultGradient = GradientData();
    written.defaultGradient.setSmoothness(nan);
    written.defaultGradient.addColorPoint(UserColor, Color(1, 2, 3), infinity, 40);
    written.defaultGradient.addColorPoint(UserColor, Color(4, 5, 6), 70, 60);
    written.defaultGradient.addOpacityPoint(nan, -infinity, 30);
    QByteArray binary;
    written.saveToBinData(binary, SettingsPart::All);
    QByteArray stream;
    {
        QDataStream out(&stream, QIODevice::WriteOnly);
        written.saveToStream(out, SettingsPart::All);
    }
    const std::function<void(GradientNodeParameterSettings&)> reads[] = {
        [&](GradientNodeParameterSettings& s) {
            BinaryStreamReader in(binary);
            int typeRead = 0;
            ASSERT_TRUE(s.loadFromBinData(in, SettingsPart::All, typeRead, 252));
        },
        [&](GradientNodeParameterSettings& s) {
            QDataStream in(stream);
            int typeRead = 0;
            ASSERT_TRUE(s.loadFromStream(in, SettingsPart::All, typeRead, 252));
        },
    };
    for (const auto& read : reads) {
        GradientNodeParameterSettings s;
        read(s);
        const GradientData& g = s.defaultGradient;
        EXPECT_EQ(g.smoothness(), 100.0);
        // A point with an unreadable number is kept and just that number replaced: the infinite
        // location becomes 0, while the finite 70 of the second point is read as written.
        ASSERT_EQ(g.colorPoints().size(), 2u);
        EXPECT_EQ(g.colorPoints()[0]->location, 0.0);
        EXPECT_EQ(g.colorPoints()[1]->location, 70.0);
        ASSERT_EQ(g.opacityPoints().size(), 1u);
        EXPECT_EQ(g.opacityPoints()[0]->opacity, 100.0);
        EXPECT_EQ(g.opacityPoints()[0]->location, 0.0);
        std::unique_ptr<BaseNodeParameterSettings> copy(s.clone());
        EXPECT_TRUE(copy->equals(s));
    }
}

TEST(SettingsCopy, CopyFromAnotherTypeKeepsOwnTypeData)
{
    const std::unique_ptr<BaseNodeParameterSettings> decimal(kTypes[1].makeEdited());
    for (const TypeCase& type : kTypes) {
        // Decimal is left out because a copy between equal types takes over the type data as well.
        if (std::string(type.name) == "decimal")
            continue;
        std::unique_ptr<BaseNodeParameterSettings> target(type.makeEmpty());
        std::unique_ptr<BaseNodeParameterSettings> expected(type.makeEmpty());
        target->copyFrom(*decimal);
        EXPECT_EQ(target->caption, decimal->caption) << type.name;
        EXPECT_EQ(target->id, decimal->id) << type.name;
        // Copies within one type, so this object gets everything the target holds. Setting its
        // common fields back to their defaults then leaves the type data as the one thing that
        // could differ from a new object.
        expected->copyFrom(*target);
        EXPECT_TRUE(target->equals(*expected)) << type.name;
        expected->index = -1;
        expected->caption.clear();
        expected->id.clear();
        expected->tooltip.clear();
        expected->checkable = expected->checked = false;
        std::unique_ptr<BaseNodeParameterSettings> pristine(type.makeEmpty());
        EXPECT_TRUE(expected->equals(*pristine)) << type.name << ": type data must stay at the defaults";
    }
}

} // namespace valueSettingsFormsTest
