/*
 * Keeps one source of Photoshop lists per program in process-wide slots behind a mutex and answers
 * list requests through them. Each request copies the slot's pointer under the lock and reads the
 * source after the lock is released. A missing source or a thrown exception becomes an absent
 * list, which the plain name functions turn into an empty one.
 */
#include "catalogue/presets/PhotoshopLists.h"

#include <mutex>

namespace {

struct InstalledSources
{
    std::mutex mutex;
    std::shared_ptr<PhotoshopListsSource> editor;
    std::shared_ptr<PhotoshopListsSource> plugin;
};

InstalledSources& installed()
{
    // Built on the first call, so a source can be installed at any point of start-up, even from
    // another file's static initialiser.
    static InstalledSources sources;
    return sources;
}

std::shared_ptr<PhotoshopListsSource> sourceOf(NodeSide side)
{
    InstalledSources& sources = installed();
    std::lock_guard<std::mutex> lock(sources.mutex);
    // The returned copy keeps the source alive through the read even if another thread replaces it
    // meanwhile. The lock covers only the copy, so a slow read does not hold up other callers.
    return side == NodeSide::Editor ? sources.editor : sources.plugin;
}

// The source's answer, or none when there is no source or it fails: an
// output callback never lets a failure of the lists escape.
template<class List, class Read>
std::optional<List> readList(const std::shared_ptr<PhotoshopListsSource>& source, Read read)
{
    if (!source)
        return std::nullopt;
    try {
        return read(*source);
    } catch (...) {
        return std::nullopt;
    }
}

template<class Read> std::vector<std::string> heldNames(Read read)
{
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        // The first installed source decides: with an editor source present the plug-in's is not
        // asked, even when the editor's names come back empty or reading them throws.
        if (const auto source = sourceOf(side))
            return readList<std::vector<std::string>>(source, read).value_or(std::vector<std::string>());
    }
    return {};
}

} // namespace

void installPhotoshopLists(NodeSide side, std::shared_ptr<PhotoshopListsSource> source)
{
    InstalledSources& sources = installed();
    std::lock_guard<std::mutex> lock(sources.mutex);
    (side == NodeSide::Editor ? sources.editor : sources.plugin) = std::move(source);
}

std::optional<std::vector<std::string>> readPhotoshopContourNames(NodeSide side)
{
    return readList<std::vector<std::string>>(sourceOf(side), [](PhotoshopListsSource& s) { return s.contours(); });
}

std::optional<std::vector<std::string>> readPhotoshopPatternNames(NodeSide side)
{
    return readList<std::vector<std::string>>(sourceOf(side), [](PhotoshopListsSource& s) { return s.patterns(); });
}

std::optional<std::vector<FontFamilyEntry>> readPhotoshopFontList(NodeSide side)
{
    return readList<std::vector<FontFamilyEntry>>(sourceOf(side), [](PhotoshopListsSource& s) { return s.fonts(); });
}

std::vector<std::string> photoshopContourNames(NodeSide side)
{
    return readPhotoshopContourNames(side).value_or(std::vector<std::string>());
}

std::vector<std::string> photoshopPatternNames(NodeSide side)
{
    return readPhotoshopPatternNames(side).value_or(std::vector<std::string>());
}

std::vector<std::string> heldContourNames()
{
    return heldNames([](PhotoshopListsSource& s) { return std::optional<std::vector<std::string>>(s.heldContours()); });
}

std::vector<std::string> heldPatternNames()
{
    return heldNames([](PhotoshopListsSource& s) { return std::optional<std::vector<std::string>>(s.heldPatterns()); });
}
