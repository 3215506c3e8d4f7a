#include "plugin/engine/ActionFileProblems.h"

#include <cstring>


#include <rapidjson/document.h>

#include "base/values/GraphVersion.h"
#include "base/values/JsonTextProblem.h"
#include "base/values/RapidJsonBridge.h"
#include "platform/filesystem/RegularFileRead.h"
#include "plugin/engine/RunScriptSceneContext.h"
#include "plugin/files/actions/BaseNodesFile.h"
#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/bytes/Utf16Text.h"

namespace plugin {

namespace {

constexpr std::size_t kBinaryHeaderSize = 7; // the magic and the format version

// The first bytes of the file (up to count), or the reason it cannot be read
// (not a regular file, larger than any action file, refused).
bool readStart(const std::string& path, std::size_t count, std::string& start, std::string& problem)
{
    const FileReadResult result = readRegularFileStart(path, filebounds::kActionFile, count, start);
    if (!result.read()) {
        // A missing file keeps the short words the output window has always
        // shown for it.
        problem = result.outcome == FileReadOutcome::Missing ? "No such file" : result.reason;
        return false;
    }
    if (start.empty()) {
        problem = "the file is empty";
        return false;
    }
    return true;
}

std::string binaryStartProblem(const std::string& start)
{
    if (start.compare(0, 3, BinaryNodesFile::kFileMagic, std::min<std::size_t>(start.size(), 3)) != 0)
        return "not a binary action file";
    if (start.size() < kBinaryHeaderSize)
        return "the binary form ends early";
    std::uint32_t version = 0;
    for (int i = 3; i >= 0; --i)
        version = (version << 8) | static_cast<unsigned char>(start[3 + static_cast<std::size_t>(i)]);
    if (version > kCurrentFormatVersion)
        return "its binary form has version " + std::to_string(version) + ", newer than this plug-in reads";
    return {};
}

// A JSON text's first significant character, past a byte-order mark and
// white space; 0 when there is none in start.
char firstSignificant(const std::string& start)
{
    std::size_t at = start.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (at < start.size() && std::strchr(" \t\r\n", start[at]))
        ++at;
    return at < start.size() ? start[at] : '\0';
}

std::string wholeFile(const std::string& path)
{
    std::string text;
    readRegularFile(path, filebounds::kActionFile, text);
    return text;
}

} // namespace

std::string actionFileProblemAtFirstLook(const std::u16string& path)
{
    const std::string filePath = toUtf8(path);
    std::string start;
    std::string problem;
    if (!readStart(filePath, 64, start, problem))
        return problem;
    if (isBinaryActionPath(path))
        return binaryStartProblem(start);
    // A text that does not open an object is refused by the parse at once:
    // its reason costs nothing to find.
    const char first = firstSignificant(start);
    if (first != '{' && first != '\0') {
        const std::string text = wholeFile(filePath);
        rapidjson::Document document;
        const rapidjson::ParseResult parsed = parseJsonText(document, text.data(), text.size());
        return parsed.IsError() ? jsonParseProblem(parsed, text.size()) : "the JSON document is not an object";
    }
    return {};
}

std::string actionFileProblemAfterLoad(const std::u16string& path)
{
    if (std::string problem = actionFileProblemAtFirstLook(path); !problem.empty())
        return problem;
    if (isBinaryActionPath(path))
        return "the binary form ends early or is damaged";
    const std::string text = wholeFile(toUtf8(path));
    rapidjson::Document document;
    const rapidjson::ParseResult parsed = parseJsonText(document, text.data(), text.size());
    if (parsed.IsError())
        return jsonParseProblem(parsed, text.size());
    if (!document.IsObject())
        return "the JSON document is not an object";
    const auto graph = document.FindMember("algorithm");
    if (graph == document.MemberEnd() || !graph->value.IsObject())
        return "it holds no action graph";
    if (std::string version = graphversion::documentProblem(document); !version.empty())
        return version;
    return "its graph cannot be read by this plug-in";
}

} // namespace plugin
