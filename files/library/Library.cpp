/*
 * Edits one library in memory, keeping the ordered node list and the name lookup in step and
 * marking changes for the next save. Removals and moves are passed on to the registry here,
 * whereas appended nodes are registered by the caller.
 */
#include "files/library/Library.h"

#include "model/registry/BrindlewickRegistry.h"

Library::Library() = default;

namespace {

void setText(QString& field, const QString& text, bool& modified)
{
    // Setting equal text leaves the flag as it was, so saveLibraries need not rewrite the file for
    // it.
    if (field == text)
        return;
    field = text;
    modified = true;
}

} // namespace

void Library::setName(const QString& text)
{
    setText(name, text, modified);
}

void Library::setDescription(const QString& text)
{
    setText(description, text, modified);
}

void Library::setAuthor(const QString& text)
{
    setText(author, text, modified);
}

void Library::setAuthorContacts(const QString& text)
{
    setText(authorContacts, text, modified);
}

bool Library::appendNode(const QSharedPointer<CustomNodeInfo>& node)
{
    if (!node || node->name.isEmpty())
        return false;
    // A node of the same name loses its place: appending a new A to A, B gives B, A.
    if (nodesByName.contains(node->name) && !removeNode(node->name))
        return false;
    nodesByName.insert(node->name, node);
    nodes.append(node);
    modified = true;
    return true;
}

bool Library::replaceNode(const QSharedPointer<CustomNodeInfo>& node)
{
    if (!node || !nodesByName.contains(node->name))
        return false;
    // The old object is fetched before the map entry is overwritten, because its pointer finds the
    // row that the new node takes over.
    const QSharedPointer<CustomNodeInfo> old = nodesByName.value(node->name);
    nodes[nodes.indexOf(old)] = node;
    nodesByName.insert(node->name, node);
    modified = true;
    return true;
}

bool Library::removeNode(const QString& nodeName)
{
    const QSharedPointer<CustomNodeInfo> node = nodesByName.take(nodeName);
    if (!node)
        return false;
    nodes.removeOne(node);
    BrindlewickRegistry::instance()->removeLibraryNode(id, nodeName);
    modified = true;
    return true;
}

QSharedPointer<CustomNodeInfo> Library::findNode(const QString& nodeName) const
{
    return nodesByName.value(nodeName);
}

void Library::moveNode(int from, int to)
{
    modified = true;
    if (from == to || from < 0 || to < 0 || from >= nodes.size() || to >= nodes.size())
        return;
    // The target is the index after the move: 0 to 2 turns A, B, C into B, C, A.
    nodes.move(from, to);
    BrindlewickRegistry::instance()->moveLibraryNodeName(id, from, to);
}
