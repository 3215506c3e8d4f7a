#pragma once

#include <QTreeWidgetItem>

// The entries of the add-node tree and of the editor's nodes list. Data in
// column 0 under these roles (shared with the nodes-list delegate):
namespace nodelistroles {
constexpr int NodeIdRole = Qt::UserRole;
constexpr int IsGroupRole = Qt::UserRole + 1;
constexpr int HasVisibleMatchRole = Qt::UserRole + 2;
constexpr int IsCustomNodeRole = Qt::UserRole + 6;
constexpr int LibraryIdRole = Qt::UserRole + 7;
constexpr int IsLibraryNodeRole = Qt::UserRole + 8;
constexpr int LibraryHashRole = Qt::UserRole + 9;
constexpr int PortCompatibleRole = Qt::UserRole + 10;
} // namespace nodelistroles

// A tree entry ordered groups first, then by display text in UTF-16 code
// units, case-sensitively (every upper-case Latin letter before every
// lower-case one).
class BWTreeWidgetItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override;

    bool isGroup() const { return data(0, nodelistroles::IsGroupRole).toBool(); }
};
