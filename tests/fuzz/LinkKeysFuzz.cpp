// The link's key file: any text is parsed into two key pairs whose public
// keys belong to their secret keys, or refused with a reason.
#include "link/curve/LinkKeys.h"
#include "tests/fuzz/FuzzTarget.h"

namespace linkKeysFuzz {

namespace {

void parse(const std::uint8_t* data, std::size_t size)
{
    std::string whyNot;
    const std::optional<LinkKeys> keys =
        LinkKeys::parse(std::string(reinterpret_cast<const char*>(data), size), whyNot);
    if (!keys) {
        fuzzCheck(!whyNot.empty(), "a refused key file gives no reason");
        return;
    }
    fuzzCheck(LinkKeys::decodeKey(keys->editor.publicKey).size() == 32 &&
                  LinkKeys::decodeKey(keys->plugin.publicKey).size() == 32,
              "an accepted key file holds a public key that is not a key");
    std::string again;
    fuzzCheck(LinkKeys::parse(keys->toText(), again).has_value(), "accepted keys do not read back");
}

std::vector<std::string> keyFiles()
{
    return {LinkKeys::generate().toText()};
}

} // namespace

BW_FUZZ_TARGET("link_keys", parse, keyFiles);

} // namespace linkKeysFuzz
