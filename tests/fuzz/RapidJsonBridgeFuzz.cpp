// The RapidJSON bridge: any JSON text converts to the neutral tree or is
// refused as too deep; the tree copies, compares and converts back without
// change.
#include "tests/fuzz/FuzzNeutralJson.h"
#include "tests/fuzz/FuzzTarget.h"

namespace rapidJsonBridgeFuzz {

namespace {

void convert(const std::uint8_t* data, std::size_t size)
{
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
