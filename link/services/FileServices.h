#pragma once
// Folder, file, mask and path operations as the editor computes them for the
// plug-in. Paths use "/" in what they return. File operations report failure
// only through their result; nothing is logged.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace FileServices {

// Creates the folder and every missing parent; true when it exists afterwards.
bool createFolderPath(const QString& path);
bool folderExists(const QString& path);
bool pathExists(const QString& path);

// The mask-list rule: '*.jpg|*.png' gives '(?=.*\.jpg)|(?=.*\.png)', empty
// pieces are dropped, the empty list gives the empty pattern.
QString wildcardMaskToPattern(const QString& masks);
// Whether the pattern (Perl-compatible, no options) finds a match anywhere in
// the name; an invalid pattern matches nothing. The pattern of a mask list is
// matched as its masks (see masksFindMatch); any other pattern runs with a
// bound on its steps, and one that reaches it matches nothing.
bool patternMatches(const QString& pattern, const QString& name);
// What the pattern of the masks finds, without a regular expression: whether
// some part of the name matches one of the masks ("|"-separated, empty ones
// dropped; none matches every name), '*' and '?' taking every character but a
// line feed, letters compared with their case. Its time is bounded for any
// mask.
bool masksFindMatch(const QString& masks, const QString& name);

// Removes a file, or moves it to the system trash. Folders are never deleted.
struct DeleteResult
{
    bool done = false;
    QString pathInTrash; // empty unless moved to the trash
};
DeleteResult deleteFile(const QString& path, bool toTrash);

// Copy and move never lose a file: with overwrite, the destination is kept
// under a backup name until the source has arrived, and put back when the
// transfer fails or the backup cannot be removed (a moved file goes back to
// its source name first). False in every case that did not complete.
bool copyFile(const QString& source, const QString& destination, bool overwrite);
bool moveFile(const QString& source, const QString& destination, bool overwrite);

// The file-system steps copy and move take, replaceable so that tests can
// make any one of them fail; installing an empty set puts back QFile's.
struct FileSteps
{
    std::function<bool(const QString& from, const QString& to)> rename;
    std::function<bool(const QString& from, const QString& to)> copy;
    std::function<bool(const QString& path)> remove;
};
void installFileSteps(FileSteps steps);
FileSteps qtFileSteps();

// A free path in the folder of filePath: the folder, "/", 32 lower-case
// hexadecimal digits of a new random UUID, ".", the extension ("tmp" when
// empty). The empty text for an empty path.
QString MakeUniqueFilePath(const QString& filePath, const QString& extension);

// The parts that file information answers for (any other value: the folder).
enum FilePart
{
    BaseName = 1,
    Extension = 2,
    FileName = 3
};
QString fileInformation(const QString& path, std::int32_t part);

// Path parts: backslashes become "/", the path is split at "/" and empty
// pieces are dropped; a drive and the file name are parts like any other.
QStringList pathParts(const QString& path);
// A negative index counts from the end; outside the parts: the empty text.
QString pathPart(const QString& path, std::int32_t index);
// The path without its last count parts, joined with "/". A count beyond the
// parts gives the empty text, a negative count counts as 0.
QString removeLastPathParts(const QString& path, std::int32_t count);

// The folder part, "/", a name, ".", an extension.
QString replaceFileName(const QString& path, const QString& newName);
QString replaceExtension(const QString& path, const QString& newExtension);

} // namespace FileServices
