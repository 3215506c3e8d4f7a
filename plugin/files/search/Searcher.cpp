/*
 * Walks a folder, flat or with its subfolders, and settles on entries that pass the filters.
 * startSearch splits the masks, opens the walk and looks for the first passing entry; next goes on
 * from there through the same skipping loop. Each step of a recursive walk checks the entry it
 * lands on before the walk can descend into it, so a folder reached twice is listed again but not
 * entered again.
 */
#include "plugin/files/search/Searcher.h"

#include <optional>
#include <set>
#include <system_error>

#include "platform/filesystem/HiddenFiles.h"
#include "platform/filesystem/WildcardMask.h"

namespace plugin {

namespace fs = std::filesystem;

namespace {

constexpr char kMaskSeparator = ';';
constexpr char kWhiteSpace[] = " \t\n\v\f\r";

std::vector<std::string> maskPieces(const std::string& text)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The test includes text.size(), so an empty text or one ending in ';' takes a last turn with
    // an empty piece, which is dropped. "*.png; ;a b " gives "*.png" and "a b": the blank piece
    // goes, inner blanks stay.
    while (start <= text.size()) {
        std::size_t end = text.find(kMaskSeparator, start);
        if (end == std::string::npos)
            end = text.size();
        const std::string piece = text.substr(start, end - start);
        const std::size_t first = piece.find_first_not_of(kWhiteSpace);
        if (first != std::string::npos) {
            const std::size_t last = piece.find_last_not_of(kWhiteSpace);
            pieces.push_back(piece.substr(first, last - first + 1));
        }
        start = end + 1;
    }
    return pieces;
}

bool permits(bool required, fs::perms permissions, fs::perms bit)
{
    return !required || (permissions & bit) != fs::perms::none;
}

} // namespace

// The active walk: a one-level listing, or a recursive walk that remembers
// the folders it entered (by their canonical path) so that it never enters
// one twice.
struct Searcher::Walk
{
    std::optional<fs::directory_iterator> flat;
    std::optional<fs::recursive_directory_iterator> recursive;
    std::set<fs::path> entered;

    // A default-made iterator is the library's end mark. A walk with neither iterator set counts
    // as ended too, so entry may be called only after this gave false.
    bool atEnd() const
    {
        if (recursive)
            return *recursive == fs::recursive_directory_iterator();
        return !flat || *flat == fs::directory_iterator();
    }

    const fs::directory_entry& entry() const { return recursive ? **recursive : **flat; }

    void increment()
    {
        // Throws the file-system error of a step that fails.
        if (recursive)
            ++*recursive;
        else
            ++*flat;
        guardRecursion();
    }

    // Called for every entry the recursive walk yields, before it moves on
    // (and so before it enters the entry when that is a folder).
    void guardRecursion()
    {
        if (!recursive || atEnd())
            return;
        std::error_code error;
        // is_directory follows links, so a link to a folder goes through the check below as well.
        if (!(*recursive)->is_directory(error))
            return;
        const fs::path canonical = fs::canonical((*recursive)->path(), error);
        // insert gives false for a path already in the set. Then, or when the canonical path
        // cannot be had, the entry is still yielded and only the descent into it is called off;
        // the call holds for this one entry.
        if (error || !entered.insert(canonical).second)
            recursive->disable_recursion_pending();
    }
};

Searcher::Searcher(const Searcher& other)
{
    copySettings(other);
}

Searcher& Searcher::operator=(const Searcher& other)
{
    // Assigning a search to itself would otherwise drop its walk and masks.
    if (this != &other) {
        m_walk.reset();
        m_masks.clear();
        copySettings(other);
    }
    return *this;
}

void Searcher::copySettings(const Searcher& other)
{
    m_hasMasks = other.m_hasMasks;
    m_started = other.m_started;
    m_over = other.m_over;
    m_folder = other.m_folder;
    m_maskText = other.m_maskText;
    m_options = other.m_options;
}

void Searcher::startSearch(const std::string& folder, const std::string& masks, const SearchOptions& options)
{
    // hasCurrentEntry answers false until m_started is set again below, so a step that throws
    // before that leaves no entry of an earlier walk to be read.
    m_hasMasks = false;
    m_started = false;
    m_over = true;
    m_folder = fs::path(folder).lexically_normal();
    m_maskText = masks;
    m_options = options;

    std::vector<std::u32string> pieces;
    for (const std::string& piece : maskPieces(masks))
        pieces.push_back(wildcard::codePoints(piece));
    m_masks = std::move(pieces);
    m_hasMasks = !m_masks.empty();

    m_walk = std::make_shared<Walk>();
    // With the error_code constructors a folder that cannot be opened leaves both iterators unset
    // instead of throwing, and isOver then reports the end.
    std::error_code error;
    if (options.subdirs) {
        fs::recursive_directory_iterator walk(m_folder, fs::directory_options::follow_directory_symlink, error);
        if (!error) {
            // The root goes in first, so a link inside it that leads back to it is not entered.
            m_walk->entered.insert(fs::canonical(m_folder, error));
            m_walk->recursive = std::move(walk);
            // increment guards only the entries it steps to; the first one is already current
            // here.
            m_walk->guardRecursion();
        }
    } else {
        fs::directory_iterator walk(m_folder, error);
        if (!error)
            m_walk->flat = std::move(walk);
    }

    m_started = true;
    m_over = isOver();
    if (!m_over && !passes(m_walk->entry()))
        skipToPassingEntry();
}

void Searcher::next()
{
    if (m_over)
        return;
    skipToPassingEntry();
}

void Searcher::skipToPassingEntry()
{
    for (;;) {
        m_walk->increment();
        // Must come before passes: a walk at its end has no entry to look at.
        m_over = isOver();
        if (m_over || passes(m_walk->entry()))
            return;
    }
}

bool Searcher::isOver() const
{
    return !m_walk || m_walk->atEnd();
}

bool Searcher::hasCurrentEntry() const
{
    return m_started && !m_over && !isOver();
}

fs::directory_entry Searcher::currentEntry() const
{
    return hasCurrentEntry() ? m_walk->entry() : fs::directory_entry();
}

bool Searcher::passes(const fs::directory_entry& entry) const
{
    std::error_code error;
    const fs::file_status status = entry.symlink_status(error);
    // An entry that vanished after it was listed is neither folder nor file and is passed over
    // below; other errors are thrown.
    if (error && error != std::errc::no_such_file_or_directory)
        throw fs::filesystem_error("Cannot read the kind of an entry", entry.path(), error);
    const bool isFolder = status.type() == fs::file_type::directory;
    const bool isFile = status.type() == fs::file_type::regular;
    if (!(isFolder && m_options.dirs) && !(isFile && m_options.files))
        return false;

    const fs::perms permissions = status.permissions();
    if (!permits(m_options.readable, permissions, fs::perms::owner_read) ||
        !permits(m_options.writable, permissions, fs::perms::owner_write) ||
        !permits(m_options.executable, permissions, fs::perms::owner_exec))
        return false;

    if (!m_options.hidden && isHiddenEntry(entry.path()))
        return false;

    // Also the case for a mask text such as " ; ", whose pieces are all blank.
    if (!m_hasMasks)
        return true;
    const std::u32string name = wildcard::codePoints(entry.path().filename().u8string());
    const wildcard::MatchRule rule{m_options.caseSensitive, true};
    // One match is enough: with the masks "*.png" and "a?", the name "ab" fails the first and
    // passes by the second.
    for (const std::u32string& mask : m_masks) {
        if (wildcard::matchesWhole(mask, name, rule))
            return true;
    }
    return false;
}

} // namespace plugin
