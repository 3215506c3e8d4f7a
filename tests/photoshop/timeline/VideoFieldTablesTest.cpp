// The tables of field records of the footage interpretation and the audio
// and motion properties of clips: the rules the options and the timeline
// nodes rely on when they address a field by its index.
#include <gtest/gtest.h>

#include "photoshop/timeline/VideoBuilders.h"
#include "tests/photoshop/core/OptionTableRules.h"

namespace videoFieldTablesTest {

TEST(VideoFieldTables, EachRecordIsNamedOnceAtItsPlace)
{
    const std::pair<const char*, const OptionTable& (*)()> tables[] = {
        {"footage interpretation", FootageInterpretation::table},
        {"audio clip properties", AudioClipProperties::table},
        {"clip motion", ClipMotion::table},
    };
    for (const auto& [name, table] : tables) {
        SCOPED_TRACE(name);
        expectEachRecordNamedOnceAtItsPlace(table());
    }
}

} // namespace videoFieldTablesTest
