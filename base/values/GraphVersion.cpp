/*
 * Turns the decimal "version" of a graph into whole hundredths and refuses values outside the
 * supported range. problem judges one graph and sets version only when it returns no words;
 * documentProblem runs it over the document's own graph, then over its custom nodes, and stops at
 * the first refusal.
 */
#include "base/values/GraphVersion.h"

#include <cstdio>

namespace graphversion {

namespace {

std::string written(double value)
{
    char text[40];
    // Fifteen significant digits show 4.35 as written, where seventeen would give
    // 4.3499999999999996.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

} // namespace

std::string problem(const rapidjson::Value& graph, std::uint32_t& version)
{
    if (!graph.IsObject()) {
        version = kOldest;
        return {};
    }
    const auto member = graph.FindMember("version");
    if (member == graph.MemberEnd() || !member->value.IsDouble()) {
        version = kOldest;
        return {};
    }
    const double value = member->value.GetDouble();
    // The small addition keeps 2.52, which is 251.99999999999997 times 100,
    // at 252; the parse gives finite numbers only.
    const double hundredths = value * 100.0 + 1e-9;
    // The bound is one whole hundredth up, as the fraction is cut off later: 2.529 gives 252.9 and
    // passes as 252, while 2.53 gives 253 and is refused.
    if (hundredths >= kNewest + 1.0)
        return "its graph has version " + written(value) + ", newer than this program reads";
    // Negated so that a NaN would be refused too, ahead of the cast, which is undefined for one.
    if (!(hundredths >= kOldest))
        return "its graph has version " + written(value) + ", which no graph was ever written with";
    version = static_cast<std::uint32_t>(hundredths);
    return {};
}

std::string documentProblem(const rapidjson::Value& document)
{
    if (!document.IsObject())
        return {};
    // Only the words count here; the number a call leaves in version is not used.
    std::uint32_t version = kOldest;
    if (const auto graph = document.FindMember("algorithm"); graph != document.MemberEnd()) {
        if (std::string words = problem(graph->value, version); !words.empty())
            return words;
    }
    const auto definitions = document.FindMember("custom_nodes");
    if (definitions == document.MemberEnd() || !definitions->value.IsArray())
        return {};
    for (const rapidjson::Value& definition : definitions->value.GetArray()) {
        if (!definition.IsObject())
            continue;
        const auto graph = definition.FindMember("algorithm");
        if (graph == definition.MemberEnd())
            continue;
        std::string words = problem(graph->value, version);
        if (words.empty())
            continue;
        // Stays empty when the definition has no string name; the refusal is returned all the
        // same.
        std::string name;
        if (const auto info = definition.FindMember("info"); info != definition.MemberEnd() && info->value.IsObject())
            if (const auto n = info->value.FindMember("name"); n != info->value.MemberEnd() && n->value.IsString())
                name = n->value.GetString();
        return "the custom node \"" + name + "\": " + words;
    }
    return {};
}

} // namespace graphversion
