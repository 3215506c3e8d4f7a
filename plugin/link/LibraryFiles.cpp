#include "plugin/link/LibraryFiles.h"

#include <iostream>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "plugin/files/actions/CustomNodeInfo.h"
#include "plugin/files/bytes/ByteArray.h"
#include "plugin/files/bytes/ByteArrayReader.h"
#include "plugin/files/bytes/FileBytes.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/link/EditorServiceRequests.h"
#include "plugin/model/registry/BrindlewickRegistry.h"

namespace {

const std::string kLibraryMagic = "BWLIB";
constexpr int kDroppedTexts = 4; // name, description, author, author's contacts

std::mutex s_tablesMutex;
std::map<std::string, std::vector<std::string>> s_nodeNames;
std::map<std::string, std::uint64_t> s_contentHashes;

std::u16string readText(plugin::ByteArrayReader& reader)
{
    std::u16string text;
    if (!reader.readU16String(text))
        throw std::runtime_error("Error reading string");
    return text;
}

} // namespace

bool loadLibraryFile(const std::u16string& path)
{
    // A list may name a FIFO, a device or a file far larger than any library:
    // each is refused without a wait.
    plugin::ByteArray bytes;
    if (!plugin::readFileBytes(plugin::toUtf8(path), filebounds::kLibraryFile, bytes).read() || bytes.size() < 1)
        return false;
    plugin::ByteArrayReader reader(bytes);

    std::string magic;
    if (!reader.readBytes(magic, static_cast<std::int32_t>(kLibraryMagic.size())) || magic != kLibraryMagic)
        return false;
    const std::int32_t version = reader.read<std::int32_t>();
    const std::string libraryId = plugin::toUtf8(readText(reader));
    for (int i = 0; i < kDroppedTexts; ++i)
        readText(reader);
    const std::uint16_t count = reader.read<std::uint16_t>();

    const auto registry = plugin::BrindlewickRegistry::instance();
    {
        std::lock_guard lock(s_tablesMutex);
        s_contentHashes[libraryId] = 0;
        s_nodeNames[libraryId];
    }
    for (std::uint16_t i = 0; i < count; ++i) {
        auto definition = std::make_shared<plugin::CustomNodeInfo>();
        if (!definition->readBinary(reader, static_cast<std::uint32_t>(version)))
            throw std::runtime_error("Invalid custom node definition");
        definition->isLibraryNode = true;
        definition->libraryId = libraryId;
        registry->addLibraryNode(definition);
        std::lock_guard lock(s_tablesMutex);
        s_nodeNames[libraryId].push_back(definition->name);
    }
    return true;
}

int loadEditorLibraries()
{
    int loaded = 0;
    for (const std::u16string& name : libraryFileNames) {
        bool ok = false;
        try {
            ok = loadLibraryFile(librariesFolder + name);
        } catch (const std::exception& error) {
            std::cerr << "Standard exception: " << error.what() << std::endl;
        }
        if (ok)
            ++loaded;
        else
            std::cerr << "Failed to load library: " << plugin::toUtf8(name) << std::endl;
    }
    return loaded;
}

std::vector<std::string> libraryNodeNames(const std::string& libraryId)
{
    std::lock_guard lock(s_tablesMutex);
    const auto it = s_nodeNames.find(libraryId);
    return it == s_nodeNames.end() ? std::vector<std::string>() : it->second;
}

std::map<std::string, std::uint64_t> libraryContentHashes()
{
    std::lock_guard lock(s_tablesMutex);
    return s_contentHashes;
}

void clearLibraryTables()
{
    plugin::BrindlewickRegistry::instance()->clearLibraryNodes();
    std::lock_guard lock(s_tablesMutex);
    s_nodeNames.clear();
    s_contentHashes.clear();
}
