// The plug-in's custom-node definitions in both forms: the binary record (a
// first byte picks version 220, 240 or 252) and the JSON object (input
// starting with '{'). A binary definition that reads writes back to bytes
// that read the same.
#include <exception>

#include <rapidjson/document.h>

#include "base/values/RapidJsonBridge.h"
#include "plugin/files/actions/CustomNodeInfo.h"
#include "plugin/files/bytes/ByteArrayReader.h"
#include "tests/fuzz/FuzzTarget.h"

namespace plugin::pluginCustomNodeFuzz {

namespace {

void read(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    if (data[0] == '{') {
        // Parsed as the plug-in's action file reader parses the file around it.
        rapidjson::Document document;
        if (!parseJsonText(document, reinterpret_cast<const char*>(data), size))
            return;
        // Texts that are not UTF-8 raise the conversion's error, which the
        // file readers' callers report.
        CustomNodeInfo info;
        rapidjson::Value algorithm;
        try {
            if (info.fromJson(document, document.GetAllocator(), algorithm))
                fuzzCheck(!info.name.empty(), "a definition read without a name");
        } catch (const std::exception&) {
        }
        return;
    }
    static const std::uint32_t kVersions[] = {220, 240, 252};
    const std::uint32_t version = kVersions[data[0] % 3];
    ByteArrayReader reader(data + 1, size - 1);
    CustomNodeInfo info;
    try {
        if (!info.readBinary(reader, version) || version != 252)
            return;
    } catch (const std::exception&) {
        return;
    }
    ByteVector written;
    if (!info.writeBinary(written))
        return;
    ByteArrayReader again(written.data(), written.size());
    CustomNodeInfo reread;
    try {
        fuzzCheck(reread.readBinary(again, 252), "a written definition is refused");
    } catch (const std::exception&) {
        fuzzCheck(false, "a written definition cannot be read back");
    }
    fuzzCheck(reread.name == info.name && reread.caption == info.caption, "a definition reads back changed");
}

std::vector<std::string> definitions()
{
    CustomNodeInfo info;
    info.name = "Blur";
    info.caption = u"Blür";
    ByteVector bytes{2};
    info.writeBinary(bytes);
    return {std::string(bytes.begin(), bytes.end()),
            R"({"info": {"name": "P", "caption": "Pé"}, "inputs": [{"type": 12, "id": "x"}],
                "outputs": [{"id": "a", "type": 1}], "algorithm": {"nodes": []}})"};
}

} // namespace

BW_FUZZ_TARGET("plugin_custom_node", read, definitions);

} // namespace plugin::pluginCustomNodeFuzz
