/*
 * Puts a failed JSON parse into words for the user; jsonTextProblem parses into a document it then
 * drops, and returns an empty string for a text that parses.
 */
#include "base/values/JsonTextProblem.h"

#include <rapidjson/error/en.h>

#include "base/values/RapidJsonBridge.h"

std::string jsonParseProblem(const rapidjson::ParseResult& result, std::size_t size)
{
    if (size == 0)
        return "the file is empty";
    // The first two codes are this program's own, so RapidJSON's table has no text for them and
    // they must be picked out before it is asked.
    const char* why = result.Code() == kParseErrorMemberNamedTwice ? "An object names a member twice."
                      : result.Code() == kParseErrorControlCharacterInString
                          ? "A string holds a control character (a TAB, a line break or another below U+0020), "
                            "which JSON holds only as an escape such as \\t."
                          : rapidjson::GetParseError_En(result.Code());
    return "not a JSON document at offset " + std::to_string(result.Offset()) + " (bytes counted from 0): " + why;
}

std::string jsonTextProblem(const char* text, std::size_t size)
{
    rapidjson::Document document;
    const rapidjson::ParseResult parsed = parseJsonText(document, text, size);
    return parsed.IsError() || size == 0 ? jsonParseProblem(parsed, size) : std::string();
}
