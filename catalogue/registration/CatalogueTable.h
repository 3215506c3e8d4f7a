#pragma once
// The catalogue: every node type of both programs, each filed under one
// category path, with whether the editor offers it in its nodes list and
// whether the plug-in has it. Both registries register exactly the entries of
// this table that have a node type, in its order and under its paths, so the
// two catalogues come from one source.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class CatalogueProgram
{
    Editor,
    Plugin,
};

struct CatalogueEntry
{
    // Registered with hidden true: created by id, never offered in the nodes list.
    static constexpr unsigned kHidden = 1;
    // The node type's model is not user-creatable (the editor makes it itself).
    static constexpr unsigned kNotListed = 2;
    // Absent from the plug-in's catalogue.
    static constexpr unsigned kEditorOnly = 4;

    // Folder names joined by ">" ("Photoshop>Layer>Set").
    const char* path;
    const char* id;
    unsigned flags = 0;

    bool hidden() const { return (flags & kHidden) != 0; }
    // Offered in the editor's nodes list.
    bool listed() const { return (flags & (kHidden | kNotListed)) == 0; }
    bool inProgram(CatalogueProgram program) const
    {
        return program == CatalogueProgram::Editor || (flags & kEditorOnly) == 0;
    }
};

// Every entry, in the catalogue's order.
const std::vector<CatalogueEntry>& catalogueEntries();
// The entry of a node id, an element of catalogueEntries() (so its position
// there is the pointer's distance from the first); null when the catalogue
// has none.
const CatalogueEntry* findCatalogueEntry(std::string_view id);
// The distinct category paths, in the order they first appear.
std::vector<std::string> catalogueCategoryPaths();
// The folder names of a category path ("Photoshop>Layer" gives Photoshop, Layer).
std::vector<std::string> categoryFolders(std::string_view path);
