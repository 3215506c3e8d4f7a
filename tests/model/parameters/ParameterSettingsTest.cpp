// Settings of the Sequence, Boolean and Integer parameter types: the three
// serialised forms for the three parts, the byte layouts, the JSON reading
// rules, short data, copying and comparing.
#include "SettingsRoundTrip.h"
#include "tests/model/parameters/TestFixtures.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/SequenceNodeParameterSettings.h"
#include "model/parameters/StringNodeParameterSettings.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <functional>
#include <memory>

namespace parameterSettingsTest {

namespace {

using namespace settingsroundtrip;

IntegerNodeParameterSettings* layerIndexSettings()
{
    return new IntegerNodeParameterSettings(3, "Layer Index:", "layer", -1, "Index", -1, 2147483647, 1, "",
                                            "Current Layer", true, false);
}

const SettingsType kTypes[] = {
    {"Sequence", [] { return new SequenceNodeParameterSettings(); },
     [] { return new SequenceNodeParameterSettings(4, "In", "sequence", "flow input", true, true); }},
    {"Boolean", [] { return new BooleanNodeParameterSettings(); },
     [] { return new BooleanNodeParameterSettings(2, "Visible:", "visible", true, "Shows it", true, true); }},
    {"Integer", [] { return new IntegerNodeParameterSettings(); },
     [] {
         return new IntegerNodeParameterSettings(7, "Größe:", "size", 12, "Size in px", -5, 900, 3, "px",
                                                 "Auto", true, true);
     }},
};

TEST_P(SettingsRoundTrip, ReadsBackWhatThePartCarries)
{
    checkSettingsRoundTrip(GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllTypesFormsAndParts, SettingsRoundTrip,
                         testing::ValuesIn(settingsRoundTripCases(kTypes)), caseName);

struct GoldenCase
{
    const char* fixture;
    std::function<BaseNodeParameterSettings*()> make;
    SettingsPart part;
};

class SettingsGoldenBytes : public testing::TestWithParam<GoldenCase>
{
};

TEST_P(SettingsGoldenBytes, WritesTheLayoutAndReadsItBack)
{
    const GoldenCase& c = GetParam();
    SettingsPtr settings(c.make());
    QByteArray bytes;
    settings->saveToBinData(bytes, c.part);
    EXPECT_EQ(bytes.toHex(' '), fixtures::readHex(c.fixture).toHex(' '));

    QByteArray input = fixtures::readHex(c.fixture);
    if (c.part == SettingsPart::TypeData)
        input.prepend(QByteArray::fromHex("02000000"));
    BinaryStreamReader reader(input);
    SettingsPtr readBack(settings->clone());
    // Start the reader from a different state so that every field must be read.
    SettingsPtr blank(c.make());
    readBack->BaseNodeParameterSettings::copyFrom(*blank);
    int typeRead = 0;
    ASSERT_TRUE(readBack->loadFromBinData(reader, c.part, typeRead, 252));
    EXPECT_EQ(reader.bytesLeft(), 0);
    readBack->index = settings->index;
    EXPECT_TRUE(readBack->equals(*settings));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SettingsGoldenBytes,
    testing::Values(GoldenCase{"integer_settings_default_all.hex",
                               [] { return new IntegerNodeParameterSettings(); }, SettingsPart::All},
                    GoldenCase{"integer_settings_default_typedata.hex",
                               [] { return new IntegerNodeParameterSettings(); }, SettingsPart::TypeData},
                    GoldenCase{"integer_settings_layer_index_all.hex", [] { return layerIndexSettings(); },
                               SettingsPart::All},
                    GoldenCase{"boolean_settings_common.hex",
                               [] { return newBooleanNodeParameterSettings(0, "", "flag", true, "", false); },
                               SettingsPart::Common}),
    [](const auto& info) {
        std::string name = info.param.fixture;
        return name.substr(0, name.find('.'));
    });

TEST(IntegerSettingsJson, WritesTheKeysOfTheLayerIndexInput)
{
    SettingsPtr settings(layerIndexSettings());
    QJsonObject json;
    settings->saveToJson(json, SettingsPart::All);
    EXPECT_EQ(json, fixtures::readJson("integer_settings_layer_index_all.json"));
}

TEST(SettingsJson, NonCheckableSettingsWriteNoCheckedKey)
{
    BooleanNodeParameterSettings settings(0, "A", "a", false, "", false, true);
    QJsonObject json;
    settings.saveToJson(json, SettingsPart::Common);
    EXPECT_FALSE(json.contains("checked"));
    EXPECT_EQ(json.value("checkable"), QJsonValue(false));
}

TEST(SettingsJson, TypeIdOfObjectsWithoutANumericType)
{
    EXPECT_EQ(BaseNodeParameterSettings::readJsonTypeId(QJsonObject{}), -1000);
    EXPECT_EQ(BaseNodeParameterSettings::readJsonTypeId(QJsonObject{{"type", "2"}}), -1000);
    EXPECT_EQ(BaseNodeParameterSettings::readJsonTypeId(QJsonObject{{"type", 5}}), 5);
}

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

struct JsonReadCase
{
    const char* name;
    std::function<BaseNodeParameterSettings*()> make;
    const char* input;
    SettingsPart part;
    bool accepted;
    // What the object must compare equal to afterwards.
    std::function<BaseNodeParameterSettings*()> expected;
};

IntegerNodeParameterSettings* integerWith(std::function<void(IntegerNodeParameterSettings&)> change)
{
    auto* s =
        new IntegerNodeParameterSettings(1, "Count:", "count", 5, "tip", 0, 10, 1, "", "", false, false);
    change(*s);
    return s;
}

BooleanNodeParameterSettings* booleanWith(std::function<void(BooleanNodeParameterSettings&)> change)
{
    auto* s = new BooleanNodeParameterSettings(1, "On:", "on", false, "tip", false, false);
    change(*s);
    return s;
}

const JsonReadCase kJsonReads[] = {
    {"OtherTypeRefusedWithAll", [] { return integerWith([](auto&) {}); },
     R"({"type": 0, "id": "x", "caption": "X", "bool_def": true})", SettingsPart::All, false,
     [] { return integerWith([](auto&) {}); }},
    {"OtherTypeTakesCommonFieldsWithCommon", [] { return integerWith([](auto&) {}); },
     R"({"type": 0, "id": "x", "caption": "X", "tooltip": "T", "checkable": true, "checked": true,
         "int_def": 99})",
     SettingsPart::Common, true,
     [] {
         return integerWith([](auto& s) {
             s.id = "x";
             s.caption = "X";
             s.tooltip = "T";
             s.checkable = true;
             s.checked = true;
         });
     }},
    {"MissingCaptionKeepsTheCaption", [] { return integerWith([](auto&) {}); },
     R"({"type": 2, "id": "n", "int_def": 4})", SettingsPart::All, true,
     [] {
         return integerWith([](auto& s) {
             s.id = "n";
             s.defaultValue = 4;
         });
     }},
    {"MissingIdRefused", [] { return integerWith([](auto&) {}); },
     R"({"type": 2, "caption": "C", "int_def": 4})", SettingsPart::All, false,
     [] { return integerWith([](auto&) {}); }},
    {"MissingTypeRefused", [] { return integerWith([](auto&) {}); }, R"({"id": "n", "int_def": 4})",
     SettingsPart::Common, false, [] { return integerWith([](auto&) {}); }},
    {"CheckedTakenForNonCheckable", [] { return booleanWith([](auto&) {}); },
     R"({"type": 0, "id": "on", "checked": true, "bool_def": false})", SettingsPart::All, true,
     [] { return booleanWith([](auto& s) { s.checked = true; }); }},
    {"BooleanWithoutDefaultRefusedWithAll", [] { return booleanWith([](auto&) {}); },
     R"({"type": 0, "id": "on"})", SettingsPart::All, false, [] { return booleanWith([](auto&) {}); }},
    {"BooleanWithoutDefaultRefusedWithTypeData", [] { return booleanWith([](auto&) {}); },
     R"({"type": 0, "id": "on"})", SettingsPart::TypeData, false, [] { return booleanWith([](auto&) {}); }},
    {"BooleanWithoutDefaultAcceptedWithCommon", [] { return booleanWith([](auto&) {}); },
     R"({"type": 0, "id": "other"})", SettingsPart::Common, true,
     [] { return booleanWith([](auto& s) { s.id = "other"; }); }},
    {"IntegerMaximumAloneChangesOnlyTheMaximum", [] { return integerWith([](auto&) {}); },
     R"({"type": 2, "id": "n", "int_max": 10000})", SettingsPart::All, true,
     [] {
         return integerWith([](auto& s) {
             s.id = "n";
             s.maximum = 10000;
         });
     }},
    {"IntegerWithOnlyCommonKeysRefused", [] { return integerWith([](auto&) {}); },
     R"({"type": 2, "id": "n", "caption": "N"})", SettingsPart::All, false,
     [] {
         // The common fields were already taken when the type data was found missing.
         return integerWith([](auto& s) {
             s.id = "n";
             s.caption = "N";
         });
     }},
    {"IntegerKeepsTheLow32BitsOfLargeNumbers", [] { return integerWith([](auto&) {}); },
     R"({"int_def": 4294967297, "int_min": -4294967296, "int_units": "mm"})", SettingsPart::TypeData, true,
     [] {
         return integerWith([](auto& s) {
             s.defaultValue = 1;
             s.minimum = 0;
             s.units = "mm";
         });
     }},
};

class SettingsJsonRead : public testing::TestWithParam<JsonReadCase>
{
};

TEST_P(SettingsJsonRead, FollowsTheReadingRules)
{
    const JsonReadCase& c = GetParam();
    SettingsPtr settings(c.make());
    int typeRead = 0;
    EXPECT_EQ(settings->loadFromJson(json(c.input), c.part, typeRead), c.accepted);
    SettingsPtr expected(c.expected());
    EXPECT_TRUE(settings->equals(*expected));
}

INSTANTIATE_TEST_SUITE_P(Rules, SettingsJsonRead, testing::ValuesIn(kJsonReads),
                         [](const auto& info) { return std::string(info.param.name); });

struct TruncationCase
{
    int keptBytes;
    const char* message;
};

class IntegerSettingsShortData : public testing::TestWithParam<TruncationCase>
{
};

// The layer-index block cut short at a given length: the reader throws the
// message of the field it was reading.
TEST_P(IntegerSettingsShortData, ThrowsTheMessageOfTheCutField)
{
    const QByteArray full = fixtures::readHex("integer_settings_layer_index_all.hex");
    const QByteArray cut = full.left(GetParam().keptBytes);
    BinaryStreamReader reader(cut);
    IntegerNodeParameterSettings settings;
    settings.units = "kept";
    int typeRead = 0;
    try {
        settings.loadFromBinData(reader, SettingsPart::All, typeRead, 252);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    // The texts are stored only after both were read.
    EXPECT_EQ(settings.units, "kept");
}

// Offsets: type 0-3, index 4-7, id 8-16, caption 17-32, tooltip 33-41,
// checkable 42, checked 43, numbers 44-59, units 60-63, special text 64-80.
INSTANTIATE_TEST_SUITE_P(Offsets, IntegerSettingsShortData,
                         testing::Values(TruncationCase{2, "Not enough data to read arithmetic type"},
                                         TruncationCase{10, "Not enough data to read arithmetic type"},
                                         TruncationCase{14, "Error reading string"},
                                         TruncationCase{38, "Error reading string"},
                                         TruncationCase{42, "Not enough data to read bool type"},
                                         TruncationCase{43, "Not enough data to read bool type"},
                                         TruncationCase{57, "Not enough data to read arithmetic type"},
                                         TruncationCase{70, "Error reading string"}),
                         [](const auto& info) {
                             return "Keep" + std::to_string(info.param.keptBytes) + "Bytes";
                         });

TEST(SettingsBinary, OtherTypeIsRefusedWithAllAndReadWithCommon)
{
    const QByteArray bytes = fixtures::readHex("integer_settings_layer_index_all.hex");
    {
        BinaryStreamReader reader(bytes);
        BooleanNodeParameterSettings settings(0, "B", "b", true, "", false, false);
        int typeRead = 0;
        EXPECT_FALSE(settings.loadFromBinData(reader, SettingsPart::All, typeRead, 252));
        EXPECT_EQ(typeRead, 2);
        EXPECT_EQ(settings.id, "b");
        EXPECT_FALSE(settings.checkable);
    }
    {
        BinaryStreamReader reader(bytes);
        BooleanNodeParameterSettings settings(0, "B", "b", true, "", false, false);
        int typeRead = 0;
        EXPECT_TRUE(settings.loadFromBinData(reader, SettingsPart::Common, typeRead, 252));
        EXPECT_EQ(typeRead, 2);
        EXPECT_EQ(settings.id, "layer");
        EXPECT_EQ(settings.caption, "Layer Index:");
        EXPECT_TRUE(settings.checkable);
        EXPECT_TRUE(settings.defaultValue) << "type data untouched";
        // The checked byte was read because the data says checkable.
        EXPECT_EQ(reader.pos(), 44);
    }
}

TEST(SettingsStream, BooleanTypeDataAfterATypeIdRestoresOnlyTheDefault)
{
    BooleanNodeParameterSettings source(5, "S", "s", true, "t", true, true);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(source.type());
        source.saveToStream(out, SettingsPart::TypeData);
    }
    EXPECT_EQ(bytes.size(), 5) << "qint32 type id and one bool";
    BooleanNodeParameterSettings target(1, "T", "t", false, "", false, false);
    QDataStream in(bytes);
    int typeRead = -7;
    EXPECT_TRUE(target.loadFromStream(in, SettingsPart::TypeData, typeRead, 252));
    EXPECT_TRUE(target.defaultValue);
    EXPECT_EQ(target.id, "t");
    EXPECT_EQ(target.caption, "T");
    EXPECT_FALSE(target.checkable);
    EXPECT_EQ(typeRead, -7);
}

TEST(SettingsCopy, FromAnotherTypeCopiesOnlyTheCommonFields)
{
    IntegerNodeParameterSettings integer(3, "N:", "n", 9, "tip", 1, 20, 2, "px", "none", true, true);
    integer.removable = true;
    BooleanNodeParameterSettings boolean(0, "B", "b", true, "", false, false);
    boolean.copyFrom(integer);
    EXPECT_EQ(boolean.index, 3);
    EXPECT_EQ(boolean.caption, "N:");
    EXPECT_EQ(boolean.id, "n");
    EXPECT_EQ(boolean.tooltip, "tip");
    EXPECT_TRUE(boolean.checkable);
    EXPECT_TRUE(boolean.checked);
    EXPECT_TRUE(boolean.defaultValue);
    EXPECT_FALSE(boolean.removable) << "removable is never copied";

    IntegerNodeParameterSettings fresh;
    fresh.copyFrom(boolean);
    EXPECT_EQ(fresh.minimum, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(fresh.units, "");
}

TEST(SettingsCompare, CheckedCountsOnlyForCheckableSettingsAndRemovableNever)
{
    BooleanNodeParameterSettings a(0, "A", "a", false, "", false, false);
    BooleanNodeParameterSettings b(0, "A", "a", false, "", false, true);
    EXPECT_TRUE(a.equals(b));
    b.removable = true;
    EXPECT_TRUE(a.equals(b));
    a.checkable = b.checkable = true;
    EXPECT_FALSE(a.equals(b));
    b.checked = false;
    EXPECT_TRUE(a.equals(b));
    b.defaultValue = true;
    EXPECT_FALSE(a.equals(b));

    SequenceNodeParameterSettings sequence(0, "A", "a", "", true, false);
    EXPECT_FALSE(sequence.equals(a)) << "different types never compare equal";
    EXPECT_FALSE(a.equals(sequence));
}

TEST(SettingsClone, KeepsClassAndFields)
{
    for (const SettingsType& type : kTypes) {
        SettingsPtr original(type.makeFilled());
        SettingsPtr copy(original->clone());
        EXPECT_EQ(copy->type(), original->type()) << type.name;
        EXPECT_EQ(typeid(*copy), typeid(*original)) << type.name;
        EXPECT_TRUE(copy->equals(*original)) << type.name;
    }
}

// The shared copy that operands are made with: every field of the original
// but removable, the same class, and a copy of its own (an edit of either
// side leaves the other as it was).
TEST(SettingsClone, SharedCopyIsEqualIndependentAndNotRemovable)
{
    const SettingsType types[] = {
        kTypes[1],
        kTypes[2],
        {"Decimal", [] { return new DecimalNodeParameterSettings(); },
         [] {
             return new DecimalNodeParameterSettings(5, "Size:", "size", 2.5, "tip", -1.25, 1e6, 0.5, " px",
                                                     "Automatic", true, true);
         }},
        {"String", [] { return new StringNodeParameterSettings(); },
         [] {
             auto* s = new StringNodeParameterSettings(6, "Code:", "code", "line \u00e9", "tip", true, false);
             s->textType = 1;
             return s;
         }},
    };
    for (const SettingsType& type : types) {
        SettingsPtr original(type.makeFilled());
        original->removable = true;
        const QSharedPointer<BaseNodeParameterSettings> copy = original->sharedClone();
        ASSERT_TRUE(copy) << type.name;
        EXPECT_EQ(typeid(*copy), typeid(*original)) << type.name;
        EXPECT_TRUE(copy->equals(*original)) << type.name;
        EXPECT_EQ(copy->index, original->index) << type.name;
        EXPECT_FALSE(copy->removable) << type.name;
        const SettingsPtr plain(original->clone());
        EXPECT_TRUE(copy->equals(*plain)) << type.name;

        const SettingsPtr blank(type.makeDefault());
        copy->copyFrom(*blank);
        copy->caption = QStringLiteral("edited");
        const SettingsPtr filled(type.makeFilled());
        EXPECT_TRUE(original->equals(*filled)) << type.name << ": the copy's edit reached the original";
        EXPECT_FALSE(copy->equals(*filled)) << type.name;

        const QSharedPointer<BaseNodeParameterSettings> second = filled->sharedClone();
        filled->copyFrom(*blank);
        filled->id.append(QStringLiteral("x"));
        EXPECT_TRUE(second->equals(*original)) << type.name << ": the original's edit reached the copy";
    }
}

TEST(SettingsAllocation, CatalogueFunctionsLeaveCheckedAndRemovableClear)
{
    std::unique_ptr<IntegerNodeParameterSettings> integer(newIntegerNodeParameterSettings(
        2, "Layer Index:", "layer", -1, "tip", -1, 2147483647, 1, "", "Current Layer", true));
    EXPECT_EQ(integer->index, 2);
    EXPECT_EQ(integer->defaultValue, -1);
    EXPECT_EQ(integer->minimum, -1);
    EXPECT_EQ(integer->specialValueText, "Current Layer");
    EXPECT_TRUE(integer->checkable);
    EXPECT_FALSE(integer->checked);
    EXPECT_FALSE(integer->removable);

    std::unique_ptr<BooleanNodeParameterSettings> boolean(
        newBooleanNodeParameterSettings(1, "On:", "on", true, "tip", true));
    EXPECT_TRUE(boolean->defaultValue);
    EXPECT_TRUE(boolean->checkable);
    EXPECT_FALSE(boolean->checked);
}

} // namespace

} // namespace parameterSettingsTest
