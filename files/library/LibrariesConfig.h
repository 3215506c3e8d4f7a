#pragma once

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

// "libs.cfg" as the document saveLibraries writes.
QByteArray librariesConfigDocument(const LibraryConfigEntries& entries);
