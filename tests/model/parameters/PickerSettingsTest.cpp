// Settings of the Action, Search, FileName, Path and FontList parameter
// types: the three forms for the three parts, the byte layouts, the JSON
// reading rules, short data, copying and comparing.
#include "tests/model/parameters/SettingsRoundTrip.h"
#include "tests/model/parameters/TestFixtures.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/ActionNodeParameterSettings.h"
#include "model/parameters/FileNameNodeParameterSettings.h"
#include "model/parameters/FontListNodeParameterSettings.h"
#include "model/parameters/PathNodeParameterSettings.h"
#include "model/parameters/SearchNodeParameterSettings.h"

#include <QJsonArray>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace pickerSettingsTest {

namespace {

using namespace settingsroundtrip;

// Returns the pointer it was given, not a copy, so ownership stays with the caller. The
// constructors used here take no checkable or checked argument, so both flags are set afterwards,
// away from the false that a default object has for checkable.
template<class T> T* checkedCopy(T* settings)
{
    settings->checkable = true;
    settings->checked = true;
    return settings;
}

// The order of the entries matters: IdsAndClones compares them by position with its own list of
// ids. The round trip cases keep pointers to these elements, so the table has to outlive them,
// which its static storage ensures. Each maker returns a new object that the caller must delete.
const SettingsType kTypes[] = {
    {"Action", [] { return new ActionNodeParameterSettings(); },
     [] {
         // The action name has letters outside ASCII, so the text encoding of each form is
         // exercised too. The two indexes differ from each other, so swapping them on the way
         // would show.
         return checkedCopy(new ActionNodeParameterSettings(3, "Aktion:", "action", "Which action",
                                                            ActionSelector("Mine", "Größe", 4, 7)));
     }},
    {"Search", [] { return new SearchNodeParameterSettings(); },
     [] { return checkedCopy(new SearchNodeParameterSettings(1, "Search:", "search", "running search")); }},
    {"FileName", [] { return new FileNameNodeParameterSettings(); },
     [] {
         // The filter text holds two filters, so the list is written and read with more than one
         // element.
         return checkedCopy(new FileNameNodeParameterSettings(
             5, "File:", "file", "/tmp/a.png", "Open image", "PNG (*.png);;JPEG (*.jpg)", true, "The image"));
     }},
    {"Path", [] { return new PathNodeParameterSettings(); },
     [] {
         return checkedCopy(new PathNodeParameterSettings(2, "Folder:", "folder", "Where", "/tmp", "Pick"));
     }},
    {"FontList", [] { return new FontListNodeParameterSettings(); },
     [] {
         return checkedCopy(new FontListNodeParameterSettings(6, "Font:", "font", "Text font", "Arial Bold"));
     }},
};

} // namespace

namespace {
// TEST_P takes its suite name from a fixture class, so this empty subclass gives these types a
// suite of their own to instantiate.
class PickerSettingsRoundTrip : public SettingsRoundTrip
{
};
} // namespace

TEST_P(PickerSettingsRoundTrip, ReadsBackWhatThePartCarries)
{
    checkSettingsRoundTrip(GetParam());
}

// Five types in three forms and three parts make 45 cases. The names are joined from the table,
// form and part, as in ActionJsonAll, so a type name in the table must be unique and fit a gtest
// name.
INSTANTIATE_TEST_SUITE_P(AllTypesFormsAndParts, PickerSettingsRoundTrip,
                         testing::ValuesIn(settingsRoundTripCases(kTypes)), caseName);

namespace {
// Builds the filled objects one after another until the type matches. For type 7 the Action (10)
// and Search (11) objects are built and deleted, and the FileName object is returned. The caller
// owns the result, which is null when no entry has that type.
BaseNodeParameterSettings* filledOfType(int type)
{
    for (const SettingsType& t : kTypes) {
        BaseNodeParameterSettings* filled = t.makeFilled();
        if (filled->type() == type)
            return filled;
        delete filled;
    }
    return nullptr;
}

struct GoldenCase
{
    // Name of the hex file with the expected bytes; the part before the dot also becomes the name
    // of the test.
    const char* fixture;
    std::function<BaseNodeParameterSettings*()> make;
};

class PickerSettingsGoldenBytes : public testing::TestWithParam<GoldenCase>
{
};
} // namespace

TEST_P(PickerSettingsGoldenBytes, WritesTheLayoutAndReadsItBack)
{
    // Reading starts from the stored bytes and not from those just written. A change made to
    // writer and reader alike would still pass a round trip, but fails here against the fixture.
    const GoldenCase& c = GetParam();
    SettingsPtr settings(c.make());
    QByteArray bytes;
    settings->saveToBinData(bytes, SettingsPart::All);
    const QByteArray golden = fixtures::readHex(c.fixture);
    // Compared as spaced hex, so that a failure prints bytes that can be read and counted.
    EXPECT_EQ(bytes.toHex(' '), golden.toHex(' '));

    BinaryStreamReader reader(golden);
    // Start from the filled settings of the type, so that every field must
    // be read.
    SettingsPtr readBack(filledOfType(settings->type()));
    ASSERT_TRUE(readBack);
    // If the starting object already equalled the expected one, a load that read nothing would
    // pass the last check.
    ASSERT_FALSE(readBack->equals(*settings));
    int typeRead = 0;
    ASSERT_TRUE(readBack->loadFromBinData(reader, SettingsPart::All, typeRead, 252));
    EXPECT_EQ(reader.bytesLeft(), 0);
    EXPECT_EQ(typeRead, settings->type());
    // Loading leaves the index to the creator of the object, so it is carried over by hand before
    // the comparison.
    readBack->index = settings->index;
    EXPECT_TRUE(readBack->equals(*settings));
}

// The search case alone goes through checkedCopy and so covers the layout of a checked setting;
// the other four keep the flags as constructed.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PickerSettingsGoldenBytes,
    testing::Values(
        GoldenCase{"action_settings_all.hex",
                   [] {
                       return new ActionNodeParameterSettings(0, "Action:", "action", "tip",
                                                              ActionSelector("Mine", "Resize", 1, 0));
                   }},
        GoldenCase{"filename_settings_all.hex",
                   [] {
                       return new FileNameNodeParameterSettings(2, "File:", "file", "a.png", "Open",
                                                                "PNG (*.png);;All (*)", true, "");
                   }},
        GoldenCase{"path_settings_all.hex",
                   [] { return new PathNodeParameterSettings(1, "Path", "path", "", "", "Select Path"); }},
        GoldenCase{"fontlist_settings_all.hex",
                   [] { return new FontListNodeParameterSettings(0, "Font:", "font", "", "Arial Bold"); }},
        GoldenCase{"search_settings_all.hex",
                   [] { return checkedCopy(new SearchNodeParameterSettings(0, "Search:", "search", "")); }}),
    [](const auto& info) {
        // Test names in gtest may not contain a dot, so "path_settings_all.hex" becomes
        // "path_settings_all".
        std::string name = info.param.fixture;
        return name.substr(0, name.find('.'));
    });

// An absent index must not read as 0, because 0 is a valid action index, as in the selector of the
// action layout case.
TEST(ActionSettingsJson, MissingIndexesReadAsMinusOne)
{
    ActionNodeParameterSettings settings;
    int typeRead = 0;
    ASSERT_TRUE(settings.loadFromJson(fixtures::readJson("action_settings_names_only.json"),
                                      SettingsPart::All, typeRead));
    EXPECT_EQ(settings.defaultAction.actionSetName, "Mine");
    EXPECT_EQ(settings.defaultAction.actionName, "Resize");
    EXPECT_EQ(settings.defaultAction.actionSetIndex, -1);
    EXPECT_EQ(settings.defaultAction.actionIndex, -1);
    EXPECT_EQ(settings.caption, "Action:");
}

// Whether "default" is an object decides the result. If it is missing or something else, loading
// returns false and the old selector stays. If it is an object, loading succeeds and the whole
// selector is replaced: a missing or wrongly typed name becomes empty and such an index becomes
// -1, so the string "2" gives -1 and not 2.
TEST(ActionSettingsJson, DefaultMemberRules)
{
    const struct
    {
        const char* what;
        QJsonValue defaultMember; // Undefined: no member
        bool ok;
        ActionSelector expected;
    } cases[] = {
        {"no default", QJsonValue(QJsonValue::Undefined), false, ActionSelector("Old", "Keep", 3, 4)},
        {"default not an object", QJsonValue("Mine"), false, ActionSelector("Old", "Keep", 3, 4)},
        {"set index a string",
         QJsonObject{{"actionSetName", "A"}, {"actionSetIndex", "2"}, {"actionIndex", 5}}, true,
         ActionSelector("A", "", -1, 5)},
        {"names not strings",
         QJsonObject{{"actionSetName", 7}, {"actionName", true}, {"actionSetIndex", 1}, {"actionIndex", 0}},
         true, ActionSelector("", "", 1, 0)},
        {"empty object", QJsonObject{}, true, ActionSelector("", "", -1, -1)},
    };
    for (const auto& c : cases) {
        // The starting names and indexes occur in no replaced result, so a value left over from
        // before is noticed.
        ActionNodeParameterSettings settings(0, "", "action", "", ActionSelector("Old", "Keep", 3, 4));
        QJsonObject json{{"type", 10}, {"id", "renamed"}};
        // An undefined value stands for the absent key, so nothing is inserted for it.
        if (!c.defaultMember.isUndefined())
            json.insert("default", c.defaultMember);
        int typeRead = 0;
        EXPECT_EQ(settings.loadFromJson(json, SettingsPart::All, typeRead), c.ok) << c.what;
        EXPECT_EQ(settings.defaultAction, c.expected) << c.what;
        // Checked by itself as well, so that the test does not depend on operator== comparing the
        // set index.
        EXPECT_EQ(settings.defaultAction.actionSetIndex, c.expected.actionSetIndex) << c.what;
        // The common fields are read before the default is looked at.
        EXPECT_EQ(settings.id, "renamed") << c.what;
    }
}

TEST(ActionSettings, EqualityIgnoresNameCaseButNotIndexes)
{
    ActionNodeParameterSettings a(0, "", "action", "", ActionSelector("Mine", "Resize", 1, 0));
    ActionNodeParameterSettings b(0, "", "action", "", ActionSelector("MINE", "resize", 1, 0));
    // Differs from the first in the action index alone; the set index is 1 in all three.
    ActionNodeParameterSettings c(0, "", "action", "", ActionSelector("Mine", "Resize", 1, 1));
    EXPECT_TRUE(a.equals(b));
    EXPECT_FALSE(a.equals(c));
}

TEST(ActionSettings, CopyFromAnotherTypeCopiesOnlyTheCommonFields)
{
    ActionNodeParameterSettings action(0, "Action:", "action", "", ActionSelector("Mine", "Resize", 1, 0));
    FileNameNodeParameterSettings file(4, "File:", "file", "a.png", "Open", "", false, "tip");
    // Unlike loading, copying takes the index over too, so it becomes 4. The default action has no
    // counterpart in the file settings and keeps its value.
    action.copyFrom(file);
    EXPECT_EQ(action.caption, "File:");
    EXPECT_EQ(action.id, "file");
    EXPECT_EQ(action.index, 4);
    EXPECT_EQ(action.defaultAction, ActionSelector("Mine", "Resize", 1, 0));
}

// Empty pieces are dropped, so four semicolons in a row separate two filters without an empty one
// between them, and ";;" alone gives an empty list. A single semicolon does not split and stays in
// the filter's text.
TEST(FileNameSettings, FilterTextSplitsOnDoubleSemicolons)
{
    const struct
    {
        const char* text;
        QStringList filters;
    } cases[] = {
        {"PNG (*.png);;;;JPEG (*.jpg)", {"PNG (*.png)", "JPEG (*.jpg)"}},
        {"", {}},
        {";;", {}},
        {"Images (*.png *.jpg);Other", {"Images (*.png *.jpg);Other"}},
        {"A (*.a);;B (*.b);;", {"A (*.a)", "B (*.b)"}},
    };
    for (const auto& c : cases) {
        FileNameNodeParameterSettings settings(0, "", "f", "", "", c.text, false, "");
        EXPECT_EQ(settings.filters, c.filters) << c.text;
    }
}

TEST(FileNameSettings, JsonKeysPerPart)
{
    FileNameNodeParameterSettings settings;
    int typeRead = 0;
    ASSERT_TRUE(
        settings.loadFromJson(fixtures::readJson("filename_settings.json"), SettingsPart::All, typeRead));
    EXPECT_EQ(settings.defaultFileName, "a.png");
    EXPECT_EQ(settings.dialogTitle, "Open");
    EXPECT_TRUE(settings.isSaveDialog);
    EXPECT_EQ(settings.filters, (QStringList{"PNG (*.png)", "All (*)"}));

    QJsonObject common;
    settings.saveToJson(common, SettingsPart::Common);
    for (const char* key : {"fn_def", "fn_title", "fn_is_save", "fn_filters"})
        EXPECT_FALSE(common.contains(key)) << key;
    QJsonObject typeData;
    settings.saveToJson(typeData, SettingsPart::TypeData);
    // QJsonObject returns its keys sorted, so the expected list is alphabetical whatever the order
    // of writing.
    EXPECT_EQ(typeData.keys(), (QStringList{"fn_def", "fn_filters", "fn_is_save", "fn_title"}));
    EXPECT_EQ(typeData.value("fn_filters").toArray(), QJsonArray({"PNG (*.png)", "All (*)"}));
}

// One usable key of the type is enough for success, and the keys not given keep their old values,
// except the filters. Those are emptied even when loading returns false. An array element that is
// not a string stays in the list as an empty filter, so {"A (*.a)", 3} gives two entries. A save
// flag of the wrong type still counts as present, while a filter member that is not an array does
// not.
TEST(FileNameSettings, JsonTypeDataRules)
{
    const struct
    {
        const char* what;
        QJsonObject typeData;
        bool ok;
        QStringList filters;
        QString title;
    } cases[] = {
        {"only fn_filters, a string", {{"fn_filters", "PNG (*.png)"}}, false, {}, "Old"},
        {"only fn_filters, an array",
         {{"fn_filters", QJsonArray{"A (*.a)", 3}}},
         true,
         {"A (*.a)", ""},
         "Old"},
        {"only the title", {{"fn_title", "New"}}, true, {}, "New"},
        {"nothing of the type", {}, false, {}, "Old"},
        {"save flag not a bool", {{"fn_is_save", "yes"}}, true, {}, "Old"},
    };
    for (const auto& c : cases) {
        FileNameNodeParameterSettings settings(0, "", "file", "x", "Old", "Keep (*)", true, "");
        int typeRead = 0;
        EXPECT_EQ(settings.loadFromJson(c.typeData, SettingsPart::TypeData, typeRead), c.ok) << c.what;
        EXPECT_EQ(settings.filters, c.filters) << c.what << ": the filters are emptied first";
        EXPECT_EQ(settings.dialogTitle, c.title) << c.what;
    }
}

TEST(FileNameSettings, ShortBinaryDataThrowsTheReaderErrors)
{
    FileNameNodeParameterSettings settings(0, "", "file", "a.png", "Open", "PNG (*.png)", true, "");
    QByteArray full;
    settings.saveToBinData(full, SettingsPart::All);
    // Strings are stored as a four-byte length followed by their bytes, so "file" takes 8 and an
    // empty string 4. The sum is 25, and the sizes below continue from there: 9 for "a.png", 8 for
    // "Open", 1 for the save flag, 4 for the filter count, then the filter with its length.
    const int commonSize = 4 + 4 + 8 + 4 + 4 + 1; // type, index, "file", "", "", checkable
    const struct
    {
        const char* what;
        // Number of leading bytes kept. "title cut" keeps 25 + 9 + 5 = 39, which ends after the
        // title's length and one of its four letters; "count cut" keeps 45, two of the count's
        // four bytes.
        int size;
        const char* message;
    } cases[] = {
        {"title cut", commonSize + 9 + 5, BinaryStreamReader::kStringError},
        {"save flag missing", commonSize + 9 + 8, BinaryStreamReader::kBoolError},
        {"count cut", commonSize + 9 + 8 + 1 + 2, BinaryStreamReader::kArithmeticError},
        {"filter length missing", commonSize + 9 + 8 + 1 + 4, BinaryStreamReader::kArithmeticError},
        {"filter bytes cut", commonSize + 9 + 8 + 1 + 4 + 4 + 3, BinaryStreamReader::kStringError},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = full.left(c.size);
        BinaryStreamReader reader(bytes);
        FileNameNodeParameterSettings target;
        int typeRead = 0;
        try {
            target.loadFromBinData(reader, SettingsPart::All, typeRead, 252);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::runtime_error& e) {
            // Compares the text of the messages and not their addresses. The type of the field
            // that is cut decides the message: a number, a string's length included, gives the
            // arithmetic error, and missing string bytes give the string error.
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
}

TEST(FileNameSettings, DamagedFilterCountStopsAtTheEndOfTheData)
{
    QByteArray bytes;
    FileNameNodeParameterSettings(0, "", "file", "", "", "", false, "")
        .saveToBinData(bytes, SettingsPart::All);
    // With no filters the data ends in the four-byte count, so removing four bytes takes away just
    // that. A huge count and a single filter are put in its place.
    bytes.chop(4);
    binary::appendInt32(bytes, 0x7fffffff);
    binary::appendString(bytes, QStringLiteral("only (*)"));
    BinaryStreamReader reader(bytes);
    FileNameNodeParameterSettings target;
    int typeRead = 0;
    EXPECT_THROW(target.loadFromBinData(reader, SettingsPart::All, typeRead, 252), std::runtime_error);
    // The filter read before the error stays in the object, so a load that throws can leave the
    // target partly filled. The count of 2147483647 must not be used to set the list's size up
    // front.
    EXPECT_EQ(target.filters, QStringList{"only (*)"});
}

TEST(PathSettingsJson, EitherKeyIsEnough)
{
    const struct
    {
        const char* what;
        QJsonObject typeData;
        bool ok;
        QString path;
        QString title;
    } cases[] = {
        {"title only", {{"path_dlg_title", "Pick"}}, true, "/old", "Pick"},
        {"path only", {{"path_def", "/new"}}, true, "/new", "Old"},
        {"neither", {{"fn_def", "/x"}}, false, "/old", "Old"},
    };
    for (const auto& c : cases) {
        PathNodeParameterSettings settings(0, "", "path", "", "/old", "Old");
        QJsonObject json = c.typeData;
        // 8 is the type id of the path settings, needed because the whole object is read. The
        // "neither" case then has valid common fields and fails for want of a path key, since
        // "fn_def" belongs to the file name settings.
        json.insert("type", 8);
        json.insert("id", "path");
        int typeRead = 0;
        EXPECT_EQ(settings.loadFromJson(json, SettingsPart::All, typeRead), c.ok) << c.what;
        EXPECT_EQ(settings.defaultPath, c.path) << c.what;
        EXPECT_EQ(settings.dialogTitle, c.title) << c.what;
    }
}

TEST(FontListSettings, DefaultFontAndJsonRules)
{
    FontListNodeParameterSettings fresh;
    EXPECT_EQ(fresh.defaultFont, "Tahoma Regular");
    QJsonObject json;
    fresh.saveToJson(json, SettingsPart::All);
    // Starts with another font, so the default font found afterwards must have come from the JSON.
    FontListNodeParameterSettings readBack(0, "", "", "", "Arial Bold");
    int typeRead = 0;
    ASSERT_TRUE(readBack.loadFromJson(json, SettingsPart::All, typeRead));
    EXPECT_EQ(readBack.defaultFont, "Tahoma Regular");

    FontListNodeParameterSettings target;
    // Without "default" loading returns false and the font stays; an empty string is a value like
    // any other and replaces it.
    EXPECT_FALSE(target.loadFromJson(QJsonObject{{"type", 9}, {"id", "font"}}, SettingsPart::All, typeRead));
    EXPECT_EQ(target.defaultFont, "Tahoma Regular");
    EXPECT_TRUE(target.loadFromJson(QJsonObject{{"type", 9}, {"id", "font"}, {"default", ""}},
                                    SettingsPart::All, typeRead));
    EXPECT_TRUE(target.defaultFont.isEmpty());
    // Settings of another type are refused whole.
    EXPECT_FALSE(target.loadFromJson(QJsonObject{{"type", 7}, {"id", "font"}, {"default", "X"}},
                                     SettingsPart::All, typeRead));
    // The type found is reported even though loading refused it, so the caller can tell which type
    // the data held.
    EXPECT_EQ(typeRead, 7);
}

TEST(SettingsTypes, IdsAndClones)
{
    // One id for each entry of kTypes, in the same order. A type added to the table needs its id
    // here at the same position, or the loop reads past the end.
    const int ids[] = {10, 11, 7, 8, 9};
    int i = 0;
    for (const SettingsType& type : kTypes) {
        SettingsPtr filled(type.makeFilled());
        EXPECT_EQ(filled->type(), ids[i++]) << type.name;
        SettingsPtr clone(filled->clone());
        EXPECT_TRUE(clone->equals(*filled)) << type.name;
        SettingsPtr fresh(type.makeDefault());
        // The round trip relies on this difference: if a default object equalled the filled one,
        // fields that were not read would go unnoticed.
        EXPECT_FALSE(fresh->equals(*filled)) << type.name;
        EXPECT_EQ(fresh->index, -1) << type.name;
        EXPECT_FALSE(fresh->checkable) << type.name;
    }
}

} // namespace pickerSettingsTest
