#pragma once
// The temporary files that UXP script texts run from: the image editor runs
// a UXP script only from a file, so Run UPX Script writes its text into a
// ".psjs" file ("SCRIPT_" and six unique characters) in the system's
// temporary folder and runs that.
//
// The files are kept in one least-recently-used cache keyed by the text
// itself, so running the same text again reuses its file (made again if
// someone removed it) and two texts never share one. An entry costs the
// text's length in UTF-16 code units; adding one drops the least recently
// used entries, and their files, until the total fits the capacity. A text
// costlier than the whole capacity is kept alone until the next one comes,
// so the file lives while the image editor runs it. A file that cannot be
// made is not kept. Every file is removed with its entry and when the cache
// ends. The cache is guarded: runs on several threads may share it.
#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

class UpxScriptFiles
{
public:
    // 100 x 1048576 code units.
    static constexpr std::size_t kCapacity = 104857600;

    explicit UpxScriptFiles(std::size_t capacity = kCapacity, std::string folder = {});
    ~UpxScriptFiles();
    UpxScriptFiles(const UpxScriptFiles&) = delete;
    UpxScriptFiles& operator=(const UpxScriptFiles&) = delete;

    // The process-wide cache the nodes use, in the system temporary folder.
    static UpxScriptFiles& shared();

    // The full path of a file holding text (UTF-8, no byte-order mark); empty
    // when no file could be made.
    std::string fileFor(const std::string& text);

    std::size_t totalCost() const;
    std::size_t count() const;

    // The text's length in UTF-16 code units.
    static std::size_t costOf(const std::string& text);

private:
    struct Entry
    {
        std::string text;
        std::string path;
        std::size_t cost;
    };

    // Writes text into a new unique file of the folder; empty on failure.
    std::string makeFile(const std::string& text) const;
    void evictUntil(std::size_t room);

    std::size_t m_capacity;
    std::string m_folder;
    mutable std::mutex m_mutex;
    // Most recently used first.
    std::list<Entry> m_entries;
    std::unordered_map<std::string, std::list<Entry>::iterator> m_byText;
    std::size_t m_total = 0;
};
