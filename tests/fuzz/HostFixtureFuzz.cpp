// The in-memory host's fixture reader: any text loads or is refused with a
// message.
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "tests/fuzz/FuzzTarget.h"

namespace hostFixtureFuzz {

namespace {

// Each input gets a fresh MemHost, so no documents carry over from one run to the next. The length
// is passed along with the pointer, so NUL bytes inside the input reach the reader instead of
// ending the text.
void load(const std::uint8_t* data, std::size_t size)
{
    MemHost host;
    std::string error;
    const bool loaded = loadHostFixture(host, std::string(reinterpret_cast<const char*>(data), size), error);
    // Two outcomes pass: loaded with an empty message, or refused with a non-empty one.
    fuzzCheck(loaded == error.empty(), "a refused fixture gives no message, or a loaded one does");
}

std::vector<std::string> fixtures()
{
    // "L1" sits inside group "G" so that mutations also reach nested layers, while "selected" and
    // "active" refer to a layer and a document by name.
    return {R"({"documents": [{"name": "A", "width": 504, "height": 360, "resolution": 300, "depth": 16,
                "layers": [{"name": "Background", "background": true},
                           {"group": "G", "layers": [{"name": "L1", "opacity": 128, "fillOpacity": 51,
                                                      "blendMode": "Mltp", "colorLabel": "Rd  "}]},
                           {"name": "L2", "visible": false, "locks": {"all": true}}],
                "selected": ["L2"]}], "active": "A"})"};
}

} // namespace

BW_FUZZ_TARGET("host_fixture", load, fixtures);

} // namespace hostFixtureFuzz
