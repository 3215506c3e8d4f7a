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
    static InstalledSources sources;
    return sources;
}

std::shared_ptr<PhotoshopListsSource> sourceOf(NodeSide side)
{
    InstalledSources& sources = installed();
    std::lock_guard<std::mutex> lock(sources.mutex);
    return side == NodeSide::Editor ? sources.editor : sources.plugin;
}

// The source's answer, or the empty list when there is no source or it
// fails: an output callback never lets a failure of the lists escape.
template<class List, class Read> List readOrEmpty(const std::shared_ptr<PhotoshopListsSource>& source, Read read)
{
    if (!source)
        return {};
    try {
        return read(*source);
    } catch (...) {
        return {};
    }
}

template<class Read> std::vector<std::string> heldNames(Read read)
{
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        if (const auto source = sourceOf(side))
            return readOrEmpty<std::vector<std::string>>(source, read);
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

std::vector<std::string> photoshopContourNames(NodeSide side)
{
    return readOrEmpty<std::vector<std::string>>(sourceOf(side), [](PhotoshopListsSource& s) { return s.contours(); });
}

std::vector<std::string> photoshopPatternNames(NodeSide side)
{
    return readOrEmpty<std::vector<std::string>>(sourceOf(side), [](PhotoshopListsSource& s) { return s.patterns(); });
}

std::vector<FontFamilyEntry> photoshopFontList(NodeSide side)
{
    return readOrEmpty<std::vector<FontFamilyEntry>>(sourceOf(side), [](PhotoshopListsSource& s) { return s.fonts(); });
}

std::vector<std::string> heldContourNames()
{
    return heldNames([](PhotoshopListsSource& s) { return s.heldContours(); });
}

std::vector<std::string> heldPatternNames()
{
    return heldNames([](PhotoshopListsSource& s) { return s.heldPatterns(); });
}

void setLookedUpOutput(CatalogueNode& node, int output, const std::optional<NodeValue>& found,
                       const NodeValue& fallback)
{
    node.setOutput(output, found ? *found : fallback);
    if (!found)
        node.refuseOutput(kErrBWer);
}
