#pragma once

#include <Qt>

// Item data roles of the editor window's nodes list. The add-node tree of the
// graph scene shares the folder, custom node and library roles but keeps its
// node id in Qt::UserRole.
namespace nodeslist {
enum Role : int
{
    FolderRole = Qt::UserRole + 1,         // category, top and library entries
    MatchRole = Qt::UserRole + 2,          // a folder that holds a matching entry
    NodeIdRole = Qt::UserRole + 3,         // node id, custom or library node name
    FavoriteRole = Qt::UserRole + 4,       // the catalogue entry is a favourite
    FavoriteSourceRole = Qt::UserRole + 5, // the catalogue entry a favourite mirrors
    CustomNodeRole = Qt::UserRole + 6,
    LibraryIdRole = Qt::UserRole + 7,
    LibraryNodeRole = Qt::UserRole + 8,
    LibraryHashRole = Qt::UserRole + 9, // quint64 content hash when made
};

// The node kinds of the "brindlewick/nodeslist" drag payload (the graph
// model's node types).
enum NodeKind : int
{
    CatalogueNodeKind = 0,
    CustomNodeKind = 1,
    LibraryNodeKind = 2,
};
} // namespace nodeslist
