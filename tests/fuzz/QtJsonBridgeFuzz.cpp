// The editor's JSON bridge: any neutral tree (here read from JSON text as
// the plug-in reads it) converts into Qt's JSON and back unchanged, strings
// and keys included, a leading U+FEFF too. Qt keeps object members sorted,
// so members compare by key.
#include <QJsonValue>

#include "model/types/QtJsonBridge.h"
#include "tests/fuzz/FuzzNeutralJson.h"
#include "tests/fuzz/FuzzTarget.h"

namespace qtJsonBridgeFuzz {

namespace {

bool sameJson(const NeutralJson& a, const NeutralJson& b)
{
    if (a.kind() != b.kind() || a.size() != b.size())
        return false;
    switch (a.kind()) {
    case NeutralJson::Kind::Bool: return a.toBool() == b.toBool();
    case NeutralJson::Kind::Number: return a.toNumber() == b.toNumber();
    case NeutralJson::Kind::String: return a.toString() == b.toString();
    case NeutralJson::Kind::Array:
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameJson(a.at(i), b.at(i)))
                return false;
        return true;
    case NeutralJson::Kind::Object:
        for (std::size_t i = 0; i < a.size(); ++i) {
            const NeutralJson* other = b.find(a.keys()[i]);
            if (other == nullptr || !sameJson(a.at(i), *other))
                return false;
        }
        return true;
    case NeutralJson::Kind::Null: return true;
    }
    return false;
}

void convert(const std::uint8_t* data, std::size_t size)
{
    NeutralJson tree;
    if (!neutralJsonOf(data, size, tree))
        return;
    fuzzCheck(sameJson(toNeutralJson(toQJsonValue(tree)), tree), "the tree changed on its way through Qt's JSON");
}

std::vector<std::string> writtenJson()
{
    return {"{\"\xEF\xBB\xBFkey\": \"\xEF\xBB\xBFvalue\", \"n\": [1, 2.5, -3e10, true, null, {}]}",
            "[\"\xEF\xBB\xBF\"]"};
}

} // namespace

BW_FUZZ_TARGET("qt_json_bridge", convert, writtenJson);

} // namespace qtJsonBridgeFuzz
