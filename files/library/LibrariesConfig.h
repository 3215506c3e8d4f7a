#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The list of libraries, "libs.cfg" in the libraries folder: a JSON object
// whose array "Libraries" holds one {"caption", "lib_file_name"} per library
// in display order.
//
// readLibrariesConfig and the modified flag are safe to use from the command
// server's thread while the GUI thread edits the libraries.

using LibraryConfigEntries = QList<QPair<QString, QString>>; // (file name, caption)

// The libraries folder: the application's configuration location followed
// by "/Libraries", ending in "/".
QString librariesFolderPath();

// The entries of "libs.cfg" in folder (ending in a separator), read from the
// file while the libraries are marked modified and from the cache of the last
// read otherwise; true when there is at least one. A successful read clears
// the modified flag.
bool readLibrariesConfig(const QString& folder, LibraryConfigEntries& entries);

// The libraries changed since the plug-in last fetched the list (true at
// start).
bool librariesModified();
void setLibrariesModified(bool modified);

// What the text of a "libs.cfg" holds. A text that is not a JSON object with
// a "Libraries" array (cut short, spoilt, empty) is damaged; its entries are
// then the whole elements of the array that come before the damage.
struct LibrariesConfigText
{
    LibraryConfigEntries entries;
    bool damaged = false;
};
LibrariesConfigText parseLibrariesConfig(const QByteArray& bytes);

// "libs.cfg" as the document saveLibraries writes.
QByteArray librariesConfigDocument(const LibraryConfigEntries& entries);
