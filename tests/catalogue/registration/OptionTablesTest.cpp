// The rules every table of option fields keeps, over every table that a node
// type of the whole catalogue takes as its inputs or outputs, in either
// program: the list the kit keeps of the tables it was given.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/registration/DescribedCatalogue.h"
#include "photoshop/adjustments/ToneAdjustmentOptions.h"
#include "photoshop/edit/FillBuilders.h"
#include "photoshop/filllayers/FillContentOptions.h"
#include "photoshop/filters/BlurDistortFilters.h"
#include "photoshop/filters/FilterGalleryBuilders.h"
#include "photoshop/layerstyle/EffectFields.h"
#include "photoshop/layerstyle/LayerEffectOptions.h"
#include "photoshop/save/PdfSave.h"
#include "photoshop/timeline/VideoBuilders.h"
#include "tests/photoshop/core/OptionTableRules.h"

namespace optionTablesTest {

namespace {

// Every table the catalogue's node types of both programs were described
// from.
std::vector<const OptionTable*> everyDescribedTable()
{
    const DescribedCatalogue editor(CatalogueProgram::Editor);
    const DescribedCatalogue plugin(CatalogueProgram::Plugin);
    return describedOptionTables();
}

std::string nameOf(const OptionTable& table)
{
    return table.empty() ? std::string("(empty)") : "the table of " + table.front().input.key;
}

} // namespace

// The walk met the tables of families far apart (a fill's, a tone
// adjustment's, an effect's, a save's, a getter's outputs alone, a filter's,
// a Filter Gallery effect's, an Edit command's): the kit notes what it
// declares, not a hand-kept few.
TEST(OptionTables, TheKitsListHoldsTheTablesOfEveryFamily)
{
    const std::vector<const OptionTable*> tables = everyDescribedTable();
    const auto holds = [&](const OptionTable& table) {
        return std::find(tables.begin(), tables.end(), &table) != tables.end();
    };
    EXPECT_TRUE(holds(LevelsAdjustmentOptions::table()));
    EXPECT_TRUE(holds(DropShadowOptions::table().fields()));
    EXPECT_TRUE(holds(SavePDFOptions::table()));
    EXPECT_TRUE(holds(ClipMotion::table()));
    EXPECT_TRUE(holds(PatternFillOptions::table()));
    EXPECT_TRUE(holds(GaussianBlurFilter::table()));
    EXPECT_TRUE(holds(ColoredPencilFilter::table()));
    EXPECT_TRUE(holds(EditFillOptions::table()));
}

// Each table keeps the rules of every option table
// (tests/photoshop/core/OptionTableRules.h), and a getter output's key is its
// own within its table.
TEST(OptionTables, EachRecordOfEveryTableIsNamedOnceAtItsPlace)
{
    for (const OptionTable* table : everyDescribedTable()) {
        SCOPED_TRACE(nameOf(*table));
        expectEachRecordNamedOnceAtItsPlace(*table);
        std::set<std::string> outputKeys;
        for (const OptionField& f : *table)
            EXPECT_TRUE(outputKeys.insert(f.outputKey.empty() ? f.input.key : f.outputKey).second)
                << f.input.key;
    }
}

// A record whose input counts in a list of presets holds the preset's name
// (a String start) and its input is a list; every other record's input holds
// its value.
TEST(OptionTables, APresetsNameIsAListPositionHeldAsText)
{
    int presetFields = 0;
    for (const OptionTable* table : everyDescribedTable()) {
        SCOPED_TRACE(nameOf(*table));
        for (const OptionField& f : *table) {
            SCOPED_TRACE(f.input.key);
            const bool preset = f.inputKind == OptionInputKind::PresetName;
            EXPECT_EQ(preset, f.presets != PresetList::None);
            if (!preset)
                continue;
            ++presetFields;
            EXPECT_EQ(f.input.type, NeutralParameterType::List);
            EXPECT_EQ(valueTypeOf(f.start), NeutralValueType::String);
        }
    }
    EXPECT_GT(presetFields, 0);
}

} // namespace optionTablesTest
