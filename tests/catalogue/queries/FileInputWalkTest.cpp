// Every command node type of the catalogue with a file to open among its
// inputs (a file name input whose dialog is not a save dialog) that hands
// that file to the image editor with its defaults (played with a file that
// is there, the control, its play holds the file): played in the plug-in
// with that input naming a file that does not exist, it is refused in words
// that name the file, whatever else the command needs. The types are those
// the editor's registry describes, never listed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "model/registry/CatalogueRegistration.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"

namespace fileInputWalkTest {

// A smart object above the background, current, so that the commands on one
// find it.
constexpr char kDocument[] = R"({"documents": [{"name": "Files", "width": 200, "height": 100,
  "layers": [{"name": "Background", "background": true},
             {"name": "S", "kind": 5, "bounds": {"left": 0, "top": 0, "right": 50, "bottom": 50}}],
  "selected": ["S"]}]})";

// Whether value, or a value in it, is an alias or a path of the file.
bool holdsFile(const HostValue& value, const std::u16string& path)
{
    if ((value.type == kTypeAlias || value.type == kTypePath) && value.text == path)
        return true;
    if (value.object)
        for (const auto& item : value.object->items)
            if (holdsFile(item.second, path))
                return true;
    if (value.list)
        for (const HostValue& item : value.list->items)
            if (holdsFile(item, path))
                return true;
    return false;
}

struct Played
{
    std::vector<std::string> refusals; // the reasons of the failures reported
    bool handedOver = false;           // a play the host received holds the file
};

// A node of the description played with the input under key naming path.
Played playWith(const NodeDescription& description, const std::string& key, const std::string& path)
{
    NodeDescription changed = description;
    for (ParameterDeclaration& p : changed.parameters)
        if (p.key == key)
            p.textDefault = path;
    AsynchronousHost session;
    session.host().setChecksFileInputs(true); // as pshost does
    std::string error;
    EXPECT_TRUE(loadHostFixture(session.host(), kDocument, error)) << error;
    Played played;
    for (const TellingReport& report : runPluginCommandTellingWhy(changed))
        if (report.result != noErr)
            played.refusals.push_back(report.reason);
    const std::u16string file(path.begin(), path.end());
    for (const PlayRecord& record : session.host().plays())
        for (const auto& item : record.descriptor.items)
            played.handedOver = played.handedOver || holdsFile(item.second, file);
    return played;
}

bool anyNames(const std::vector<std::string>& reasons, const std::string& path)
{
    return std::any_of(reasons.begin(), reasons.end(),
                       [&](const std::string& r) { return r.find(path) != std::string::npos; });
}

TEST(FileInputs, EveryCommandOfAFileThatIsNotThereIsRefusedNamingIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string there = folder.filePath("there.psd").toStdString();
    std::ofstream(there) << "a file";
    const std::string missing = folder.filePath("missing.psd").toStdString();
    const BrindlewickRegistry::DescribedTypes described = describeEditorCatalogue();
    std::vector<std::string> walked;
    for (const auto& [id, description] : described.descriptions) {
        if (!description->isCommand())
            continue;
        for (const ParameterDeclaration& p : description->parameters) {
            if (p.type != NeutralParameterType::FileName || p.isSaveDialog)
                continue;
            SCOPED_TRACE(description->identifier + " " + p.key);
            const Played control = playWith(*description, p.key, there);
            if (!control.handedOver)
                continue; // a file the plug-in uses itself, or one its defaults do not hand over
            walked.push_back(description->identifier);
            for (const std::string& reason : control.refusals)
                EXPECT_EQ(reason.find("cannot be read"), std::string::npos) << reason;
            const std::vector<std::string> refused = playWith(*description, p.key, missing).refusals;
            EXPECT_TRUE(anyNames(refused, missing))
                << "played as done or refused for something else: " << (refused.empty() ? "" : refused.front());
        }
    }
    // Among them the filters and commands that read a file.
    for (const char* expected : {"FiltersDistortDisplace", "NewLayerFromImage"})
        EXPECT_NE(std::find(walked.begin(), walked.end(), expected), walked.end()) << expected;
}

} // namespace fileInputWalkTest
