// The RapidJSON bridge: any JSON text converts to the neutral tree or is
// refused as too deep; the tree copies, compares and converts back without
// change. No object the parse accepts names a member twice.
#include <set>
#include <string>

#include "tests/fuzz/FuzzNeutralJson.h"
#include "tests/fuzz/FuzzTarget.h"

namespace rapidJsonBridgeFuzz {

namespace {

// Whether some object of the value names a member twice, which one reader
// would take the first of and another the last.
bool repeatsAName(const rapidjson::Value& value)
{
    if (value.IsArray()) {
        for (const rapidjson::Value& element : value.GetArray())
            if (repeatsAName(element))
                return true;
        return false;
    }
    if (!value.IsObject())
        return false;
    std::set<std::string> names;
    for (const auto& member : value.GetObject()) {
        if (!names.emplace(member.name.GetString(), member.name.GetStringLength()).second ||
            repeatsAName(member.value))
            return true;
    }
    return false;
}

void convert(const std::uint8_t* data, std::size_t size)
{
    rapidjson::Document document;
    if (!parseJsonText(document, reinterpret_cast<const char*>(data), size))
        return;
    fuzzCheck(!repeatsAName(document), "a parsed object names a member twice");
    NeutralJson tree;
    if (!neutralJsonOf(data, size, tree))
        return;
    const NeutralJson copy = tree;
    fuzzCheck(copy == tree, "a copy of the tree differs from it");
    rapidjson::Document back;
    writeNeutralJson(tree, back, back.GetAllocator());
    fuzzCheck(toNeutralJson(back) == tree, "the tree changed on its way through RapidJSON");
}

std::vector<std::string> writtenTrees()
{
    NeutralJson object = NeutralJson::makeObject();
    object.set("name", NeutralJson::makeString("\xEF\xBB\xBFLayer"));
    object.set("count", NeutralJson::makeInteger(-7));
    object.set("ratio", NeutralJson::makeNumber(0.9868011474609375));
    NeutralJson list = NeutralJson::makeArray();
    list.append(NeutralJson::makeBool(true));
    list.append(NeutralJson());
    list.append(NeutralJson::makeObject());
    object.set("list", list);
    return {jsonTextOf(object), "[[[[[[[[1]]]]]]]]", "18446744073709551615"};
}

} // namespace

BW_FUZZ_TARGET("rapidjson_bridge", convert, writtenTrees);

} // namespace rapidJsonBridgeFuzz
