// Every command node type of the catalogue, played in the plug-in with its
// declared defaults on a document that holds nothing but a background and
// one plain layer: a command the host refuses says why, in words after the
// code's meaning, wherever the refusal comes from (the host's handlers, its
// references, a builder's own reader). The types are those the editor's
// registry describes as commands, never listed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/registry/CatalogueRegistration.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/queries/CatalogueCommands.h"

namespace commandRefusalWordsTest {

constexpr char kBareDocument[] = R"({"documents": [{"name": "Bare",
  "layers": [{"name": "Background", "background": true}, {"name": "Layer 1", "kind": 1}],
  "selected": ["Layer 1"]}]})";

TEST(CommandRefusalWords, EveryCommandTheHostRefusesSaysWhy)
{
    const BrindlewickRegistry::DescribedTypes described = describeEditorCatalogue();
    const std::vector<const NodeDescription*> commands =
        catalogueCommands(described, [](const NodeDescription&) { return true; });
    ASSERT_FALSE(commands.empty());
    std::size_t refused = 0;
    for (const NodeDescription* command : commands) {
        // A host of its own for each, as the command may change what the
        // next one finds.
        AsynchronousHost session;
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), kBareDocument, error)) << error;
        for (const TellingReport& report : runPluginCommandTellingWhy(*command)) {
            if (report.result == noErr)
                continue;
            ++refused;
            EXPECT_FALSE(report.reason.empty())
                << command->identifier << " failed with error " << report.result << " without words";
        }
    }
    EXPECT_GT(refused, 0u) << "the bare document lacks what some commands need";
}

} // namespace commandRefusalWordsTest
