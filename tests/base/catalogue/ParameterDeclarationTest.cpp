#include <gtest/gtest.h>

#include <limits>

#include "base/catalogue/InputDeclaration.h"

namespace {
ListEntry option(std::int32_t value, const char* caption, bool isDefault = false)
{
    return ListEntry{isDefault, false, value, caption};
}

ListEntry separator()
{
    return ListEntry{false, true, 0, ""};
}

struct ListCase
{
    const char* name;
    std::int32_t defaultOption;
    std::vector<std::string> captions;
    std::vector<std::int32_t> separatorRows;
    std::vector<std::int32_t> values;
    std::vector<ListEntry> entries;
    std::int32_t defaultValue;
};

const ListCase kListCases[] = {
    {"plain options are numbered",
     1,
     {"A", "B", "C"},
     {},
     {},
     {option(0, "A"), option(1, "B", true), option(2, "C")},
     1},
    {"separators stand at their rows",
     0,
     {"Linear", "InQuad", "OutQuad", "InCubic"},
     {1, 3},
     {},
     {option(0, "Linear", true), separator(), option(1, "InQuad"), separator(), option(2, "OutQuad"),
      option(3, "InCubic")},
     0},
    {"a leading separator",
     2,
     {"A", "B", "C"},
     {0},
     {},
     {separator(), option(0, "A"), option(1, "B"), option(2, "C", true)},
     2},
    {"separator rows past the last caption are dropped",
     0,
     {"A", "B"},
     {2, 7},
     {},
     {option(0, "A", true), option(1, "B")},
     0},
    {"given values, missing ones are the option index",
     2,
     {"Keep", "Replace", "Merge", "Drop"},
     {1},
     {10, 20, 30},
     {option(10, "Keep"), separator(), option(20, "Replace"), option(30, "Merge", true), option(3, "Drop")},
     30},
    {"no default entry starts at the last option",
     9,
     {"A", "B", "C"},
     {},
     {5, 6, 7},
     {option(5, "A"), option(6, "B"), option(7, "C")},
     7},
    {"no captions, no entries", 0, {}, {0, 1}, {}, {}, 0},
};
} // namespace

TEST(ParameterDeclaration, ListEntriesFollowRowsAndOptions)
{
    for (const ListCase& c : kListCases) {
        const ParameterDeclaration d = listInput(3, "Type:", "type")
                                           .options(c.captions)
                                           .byDefault(c.defaultOption)
                                           .separatorsAt(c.separatorRows)
                                           .values(c.values)
                                           .tooltip("tip");
        EXPECT_EQ(d.listEntries(), c.entries) << c.name;
        EXPECT_EQ(d.defaultValue(), NodeValue(c.defaultValue)) << c.name;
        EXPECT_EQ(d.valueType(), NeutralValueType::Integer) << c.name;
    }
}

// A linked position selects the value of an item, clamped to the items; a
// list without items (one the image editor fills when the node runs) hands
// the position on for its consumer to clamp to the list it fetches.
TEST(ParameterDeclaration, ALinkedPositionIsClampedToTheItemsOrKeptWithoutThem)
{
    const struct
    {
        std::vector<std::int32_t> items;
        std::int32_t position;
        std::int32_t value;
    } cases[] = {
        {{5, 6, 8}, -3, 5}, {{5, 6, 8}, 1, 6}, {{5, 6, 8}, 2, 8}, {{5, 6, 8}, 99, 8},
        {{}, -3, -3},       {{}, 0, 0},        {{}, 2, 2},        {{}, 99, 99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listItemValueAt(c.items, c.position), c.value) << c.items.size() << " items, " << c.position;
}

TEST(ParameterDeclaration, ParameterTypesCarryTheirValueTypes)
{
    const std::pair<NeutralParameterType, NeutralValueType> cases[] = {
        {NeutralParameterType::Sequence, NeutralValueType::Sequence},
        {NeutralParameterType::Boolean, NeutralValueType::Boolean},
        {NeutralParameterType::String, NeutralValueType::String},
        {NeutralParameterType::Integer, NeutralValueType::Integer},
        {NeutralParameterType::Decimal, NeutralValueType::Decimal},
        {NeutralParameterType::List, NeutralValueType::Integer},
        {NeutralParameterType::Color, NeutralValueType::Color},
        {NeutralParameterType::Gradient, NeutralValueType::Gradient},
        {NeutralParameterType::FileName, NeutralValueType::String},
        {NeutralParameterType::Path, NeutralValueType::String},
        {NeutralParameterType::FontList, NeutralValueType::String},
        {NeutralParameterType::Action, NeutralValueType::Action},
        {NeutralParameterType::Search, NeutralValueType::Search},
    };
    for (const auto& [parameterType, valueType] : cases) {
        EXPECT_EQ(valueTypeOfParameter(parameterType), valueType) << static_cast<int>(parameterType);
    }
}

TEST(ParameterDeclaration, DeclarationsKeepTheirArguments)
{
    const ParameterDeclaration integer = integerInput(2, "Count:", "count")
                                             .byDefault(5)
                                             .range(-3, 40)
                                             .step(2)
                                             .units(" px")
                                             .specialValueText("Auto")
                                             .tooltip("How many")
                                             .checkable();
    EXPECT_EQ(integer.type, NeutralParameterType::Integer);
    EXPECT_EQ(integer.index, 2);
    EXPECT_EQ(integer.caption, "Count:");
    EXPECT_EQ(integer.key, "count");
    EXPECT_EQ(integer.tooltip, "How many");
    EXPECT_TRUE(integer.checkable);
    EXPECT_FALSE(integer.checked);
    EXPECT_EQ(integer.intMinimum, -3);
    EXPECT_EQ(integer.intMaximum, 40);
    EXPECT_EQ(integer.intStep, 2);
    EXPECT_EQ(integer.units, " px");
    EXPECT_EQ(integer.specialValueText, "Auto");
    EXPECT_EQ(integer.defaultValue(), NodeValue(std::int32_t(5)));

    const ParameterDeclaration decimal =
        decimalInput(0, "Angle:", "angle").byDefault(12.5).range(-180.0, 180.0).step(0.1).units("°");
    EXPECT_EQ(decimal.defaultValue(), NodeValue(12.5));
    EXPECT_DOUBLE_EQ(decimal.decimalMinimum, -180.0);
    EXPECT_DOUBLE_EQ(decimal.decimalMaximum, 180.0);
    EXPECT_DOUBLE_EQ(decimal.decimalStep, 0.1);

    const ParameterDeclaration color =
        colorInput(1, "Color:", "color").byDefault(Color(10, 20, 30)).checkable(true);
    EXPECT_TRUE(color.checked);
    EXPECT_EQ(color.defaultValue(), NodeValue(Color(10, 20, 30)));

    const ParameterDeclaration file = fileNameInput(0, "File:", "file")
                                          .byDefault("/tmp/a.png")
                                          .dialogTitle("Open Image")
                                          .filters("PNG (*.png);;;;JPEG (*.jpg)")
                                          .saveDialog()
                                          .tooltip("Image file");
    EXPECT_EQ(file.fileFilters, (std::vector<std::string>{"PNG (*.png)", "JPEG (*.jpg)"}));
    EXPECT_TRUE(file.isSaveDialog);
    EXPECT_EQ(file.dialogTitle, "Open Image");
    EXPECT_FALSE(file.checkable);
    EXPECT_EQ(file.defaultValue(), NodeValue(std::string("/tmp/a.png")));

    const ParameterDeclaration path =
        pathInput(0, "Path", "path").byDefault("/home").dialogTitle("Select Path");
    EXPECT_EQ(path.type, NeutralParameterType::Path);
    EXPECT_EQ(path.defaultValue(), NodeValue(std::string("/home")));
    EXPECT_EQ(path.dialogTitle, "Select Path");

    const ParameterDeclaration action =
        actionInput(0, "Action:", "action").byDefault(ActionSelector("Set", "Act", 1, 2)).tooltip("Pick");
    EXPECT_EQ(action.defaultValue(), NodeValue(ActionSelector("Set", "Act", 1, 2)));

    EXPECT_EQ(searchInput(0, "Search:", "search").declaration().defaultValue(), NodeValue(std::monostate()));
    EXPECT_EQ(fontListInput(0, "Font:", "font").declaration().defaultValue(), NodeValue(std::string()));
    EXPECT_EQ(booleanInput(0, "On", "on").byDefault(true).declaration().defaultValue(), NodeValue(true));
    EXPECT_EQ(stringInput(0, "Text:", "text").byDefault("abc").declaration().defaultValue(),
              NodeValue(std::string("abc")));
}

TEST(ParameterDeclaration, UndeclaredFieldsKeepTheSettingsDefaults)
{
    // A number input declared without range accepts every value, as a new
    // settings object of its type does; nothing is ticked or checkable.
    const ParameterDeclaration integer = integerInput(0, "N:", "n");
    EXPECT_EQ(integer.intMinimum, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(integer.intMaximum, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(integer.intStep, 1);
    const ParameterDeclaration decimal = decimalInput(1, "X:", "x");
    EXPECT_EQ(decimal.decimalMinimum, std::numeric_limits<double>::lowest());
    EXPECT_EQ(decimal.decimalMaximum, std::numeric_limits<double>::max());
    EXPECT_FALSE(decimal.checkable);
    EXPECT_FALSE(decimal.checked);
    EXPECT_TRUE(decimal.tooltip.empty());
    const ParameterDeclaration checkedColor = colorInput(2, "C:", "c").checkable(true);
    EXPECT_TRUE(checkedColor.checkable);
    EXPECT_TRUE(checkedColor.checked);
    const ParameterDeclaration plainText = stringInput(3, "T:", "t").checkable();
    EXPECT_TRUE(plainText.checkable);
    EXPECT_FALSE(plainText.checked);
    EXPECT_EQ(plainText.textType, 0);
    EXPECT_EQ(stringInput(4, "S:", "s").script().declaration().textType, 1);
}

TEST(ParameterDeclaration, FileFiltersSplitOnDoubleSemicolons)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {";;", {}},
        {"All (*)", {"All (*)"}},
        {"A (*.a);;B (*.b)", {"A (*.a)", "B (*.b)"}},
        {";;A;;;;B;;", {"A", "B"}},
        {"A;B", {"A;B"}},
        {"A;;;B", {"A", ";B"}},
    };
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(splitFileFilters(text), parts) << text;
    }
}
