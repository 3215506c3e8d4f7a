#pragma once
// The plug-in's folder search, the value of the Search type. A search is
// started once with a folder, name masks and eight options and then moved
// from entry to entry; the nodes share one through a shared pointer, so it
// advances wherever it is read. A copy takes the settings and the started
// and over flags but no walk: it stands on no entry and counts as over.
//
// Masks: the mask text split at ';', each piece trimmed of white space and
// dropped when empty; '*' matches any run, '?' one character, every other
// character itself. A name passes when it matches one mask as a whole (case
// folded unless caseSensitive), by the wildcard match both programs share,
// which ends in bounded time for any mask. No mask lets every name pass.
//
// Filters, in order: kind (a folder passes only with dirs, a regular file
// only with files; links count by their own kind and pass neither), the
// owner's read, write and execute permissions (a set option requires the
// permission, an unset one does not restrict), hidden entries (skipped
// unless hidden is set), the name masks.
//
// With subdirs the walk enters every folder right after yielding it, also
// folders reached through links, but never a folder it has already entered:
// a link back to a folder above cannot make the walk endless.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace plugin {

struct SearchOptions
{
    bool caseSensitive = false;
    bool subdirs = false;
    bool dirs = false;
    bool files = true;
    bool readable = true;
    bool writable = true;
    bool executable = false;
    bool hidden = true;
};

class Searcher
{
public:
    Searcher() = default;
    Searcher(const Searcher& other);
    Searcher& operator=(const Searcher& other);

    // Takes the flags, folder, mask text and options; not the walk.
    void copySettings(const Searcher& other);

    // Starts the search; afterwards the first entry that passes the filters
    // is the current one, or the search is over. A folder that does not exist
    // or cannot be opened gives an over search. A walk that fails on the way
    // throws std::filesystem::filesystem_error.
    void startSearch(const std::string& folder, const std::string& masks, const SearchOptions& options);
    // Moves to the next entry that passes; nothing when over. Throws as
    // startSearch does.
    void next();
    // True when the walk reached its end or there is none.
    bool isOver() const;
    // Started, not over and standing on an entry of its own walk.
    bool hasCurrentEntry() const;

    // The current entry; an empty entry when there is none.
    std::filesystem::directory_entry currentEntry() const;

    bool isStarted() const { return m_started; }
    bool hasMasks() const { return m_hasMasks; }
    const std::filesystem::path& folder() const { return m_folder; }
    const std::string& maskText() const { return m_maskText; }
    const SearchOptions& options() const { return m_options; }

private:
    struct Walk;

    bool passes(const std::filesystem::directory_entry& entry) const;
    void skipToPassingEntry();

    std::shared_ptr<Walk> m_walk;
    std::filesystem::path m_folder;
    std::vector<std::u32string> m_masks; // code points of each mask piece
    bool m_hasMasks = false;
    bool m_started = false;
    bool m_over = true;
    std::string m_maskText;
    SearchOptions m_options;
};

} // namespace plugin
