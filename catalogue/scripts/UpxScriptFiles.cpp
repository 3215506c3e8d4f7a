/*
 * Keeps script texts as files on disk, tracked by a list in order of use and a map from text to
 * list position. On a miss, fileFor writes the file, evicts to make room for its cost and then
 * records it. List, map, running total and files have to change together, so fileFor holds the
 * mutex throughout; makeFile and evictUntil take no lock themselves.
 */
#include "catalogue/scripts/UpxScriptFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace {

constexpr int kNameAttempts = 100;

std::string uniqueCharacters(std::mt19937& random)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The range includes both ends and sizeof counts the closing null: 63 - 2 = 61, the index of
    // the last of 62 characters.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string out;
    for (int i = 0; i < 6; ++i)
        out += kAlphabet[pick(random)];
    return out;
}

void removeFile(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::u8path(path), ignored);
}

bool exists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), ignored);
}

} // namespace

UpxScriptFiles::UpxScriptFiles(std::size_t capacity, std::string folder)
    : m_capacity(capacity)
    , m_folder(std::move(folder))
{
    // Without a temporary folder m_folder stays empty, and makeFile then returns an empty path.
    if (m_folder.empty()) {
        std::error_code error;
        m_folder = std::filesystem::temp_directory_path(error).u8string();
    }
}

UpxScriptFiles::~UpxScriptFiles()
{
    for (const Entry& e : m_entries)
        removeFile(e.path);
}

UpxScriptFiles& UpxScriptFiles::shared()
{
    static UpxScriptFiles files;
    return files;
}

std::size_t UpxScriptFiles::costOf(const std::string& text)
{
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes add nothing, and a four-byte sequence is a surrogate pair: bytes 41
        // F0 9F 98 80 cost 1 + 2 = 3.
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string UpxScriptFiles::makeFile(const std::string& text) const
{
    if (m_folder.empty())
        return {};
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string path =
            (std::filesystem::u8path(m_folder) / ("SCRIPT_" + uniqueCharacters(random) + ".psjs")).u8string();
        // "x": made here or not at all, never an existing file taken over.
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        if (!file) {
            // Only a name already taken is worth another try; other errors would meet the next
            // name too.
            if (errno == EEXIST)
                continue;
            return {};
        }
        const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // Buffered bytes may fail to reach the disk only at closing, so both results count.
        const bool closed = std::fclose(file) == 0;
        if (written && closed)
            return path;
        removeFile(path);
        return {};
    }
    return {};
}

void UpxScriptFiles::evictUntil(std::size_t room)
{
    while (!m_entries.empty() && m_total + room > m_capacity) {
        const Entry& last = m_entries.back();
        removeFile(last.path);
        m_total -= last.cost;
        // last refers into the list, so it is used up before pop_back destroys it.
        m_byText.erase(last.text);
        m_entries.pop_back();
    }
}

std::string UpxScriptFiles::fileFor(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_byText.find(text);
    if (found != m_byText.end()) {
        // splice relinks the entry without invalidating its iterator, so the map needs no update.
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        Entry& entry = m_entries.front();
        if (!exists(entry.path)) {
            const std::string path = makeFile(text);
            if (path.empty())
                return {};
            entry.path = path;
        }
        return entry.path;
    }
    const std::string path = makeFile(text);
    if (path.empty())
        return {};
    const std::size_t cost = costOf(text);
    // Evicting after the file is made means a failed write costs no older entry.
    evictUntil(cost);
    m_entries.push_front({text, path, cost});
    m_byText[text] = m_entries.begin();
    m_total += cost;
    return path;
}

std::size_t UpxScriptFiles::totalCost() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_total;
}

std::size_t UpxScriptFiles::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}
