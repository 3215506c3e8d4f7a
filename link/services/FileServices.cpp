#include "link/services/FileServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/filesystem/WildcardMask.h"

namespace FileServices {

namespace {

// Bounds the steps a regular expression that is not a mask list's may take,
// so that no pattern from the plug-in can hold the command server for ever.
const QString kMatchLimit = QStringLiteral("(*LIMIT_MATCH=1000000)");

bool plainMaskCharacter(char16_t u)
{
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_';
}

// What the pattern of a mask list finds: some part of the name that one of
// the masks matches, its wildcards stopping at a line feed as the pattern's
// '.' does, letters compared with their case.
bool masksFindPart(const std::vector<std::u32string>& masks, const QString& name)
{
    if (masks.empty())
        return true;
    const std::u32string points = wildcard::codePoints(name.toStdU16String());
    const wildcard::MatchRule rule{true, false};
    return std::any_of(masks.begin(), masks.end(),
                       [&](const std::u32string& mask) { return wildcard::matchesPart(mask, points, rule); });
}

std::vector<std::u32string> maskList(const QString& masks)
{
    std::vector<std::u32string> list;
    for (const QString& piece : masks.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        list.push_back(wildcard::codePoints(piece.toStdU16String()));
    return list;
}

// The masks whose list wildcardMaskToPattern turned into this pattern, read
// back; nothing when the pattern is no mask list's.
std::optional<std::vector<std::u32string>> masksOfPattern(const QString& pattern)
{
    std::vector<std::u32string> masks;
    const std::u16string units = pattern.toStdU16String();
    const std::u16string_view opening = u"(?=";
    std::size_t i = 0;
    while (i < units.size()) {
        if (!masks.empty()) {
            if (units[i] != u'|')
                return std::nullopt;
            ++i;
        }
        if (std::u16string_view(units).substr(i, opening.size()) != opening)
            return std::nullopt;
        i += opening.size();
        std::u16string mask;
        for (;;) {
            if (i >= units.size())
                return std::nullopt;
            const char16_t u = units[i];
            if (u == u')') {
                ++i;
                break;
            }
            if (u == u'.') {
                const bool star = i + 1 < units.size() && units[i + 1] == u'*';
                mask += star ? u'*' : u'?';
                i += star ? 2 : 1;
            } else if (plainMaskCharacter(u)) {
                mask += u;
                ++i;
            } else if (u == u'\\' && i + 1 < units.size()) {
                const char16_t escaped = units[i + 1];
                if (escaped == u'0') {
                    mask += u'\0';
                    const bool longForm = std::u16string_view(units).substr(i + 1, 3) == u"000";
                    i += longForm ? 4 : 2;
                } else if (plainMaskCharacter(escaped) || escaped == u'*' || escaped == u'?') {
                    // No mask list's pattern holds these.
                    return std::nullopt;
                } else {
                    mask += escaped;
                    i += 2;
                    const bool pair = escaped >= 0xD800 && escaped <= 0xDBFF && i < units.size() &&
                                      units[i] >= 0xDC00 && units[i] <= 0xDFFF;
                    if (pair)
                        mask += units[i++];
                }
            } else {
                return std::nullopt;
            }
        }
        masks.push_back(wildcard::codePoints(mask));
    }
    return masks;
}

const QString kDefaultExtension = QStringLiteral("tmp");

FileSteps& steps()
{
    static FileSteps installed = qtFileSteps();
    return installed;
}

using Transfer = bool (*)(const QString& source, const QString& destination);

bool copyTransfer(const QString& source, const QString& destination)
{
    return steps().copy(source, destination);
}

bool moveTransfer(const QString& source, const QString& destination)
{
    return steps().rename(source, destination);
}

// Puts the backup back in place of whatever the failed transfer left.
void restoreBackup(const QString& backup, const QString& destination)
{
    if (QFileInfo::exists(destination))
        steps().remove(destination);
    steps().rename(backup, destination);
}

// What copy and move share. When the backup of the old destination cannot be
// removed after the transfer, the transfer is undone: a copy's new file is
// removed (its source is still there), a moved file goes back to its source
// name, and only then does the backup return. A moved file that cannot go
// back stays under the destination name beside the backup, so no content is
// lost either way.
bool transferFile(const QString& source, const QString& destination, bool overwrite, Transfer transfer,
                  bool sourceGoesAway)
{
    if (source.isEmpty() || destination.isEmpty() || !QFileInfo::exists(source))
        return false;
    if (!QFileInfo::exists(destination))
        return transfer(source, destination);
    if (!overwrite)
        return false;
    const QString backup = MakeUniqueFilePath(destination, QString());
    if (backup.isEmpty() || !steps().rename(destination, backup))
        return false;
    if (!transfer(source, destination)) {
        restoreBackup(backup, destination);
        return false;
    }
    if (steps().remove(backup))
        return true;
    if (!sourceGoesAway || steps().rename(destination, source))
        restoreBackup(backup, destination);
    return false;
}

QString folderPart(const QString& path)
{
    return QFileInfo(path).path();
}

} // namespace

bool createFolderPath(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

bool folderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool pathExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString wildcardMaskToPattern(const QString& masks)
{
    QStringList wrapped;
    for (const QString& piece : masks.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        QString escaped;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const QChar c = piece.at(i);
            const char16_t u = c.unicode();
            const bool plain =
                (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_';
            if (plain) {
                escaped += c;
            } else if (u == 0) {
                // Backslash-zero; before an octal digit as "\000", which
                // the pattern does not read on into that digit ("\01" would
                // be U+0001).
                const bool octalNext = i + 1 < piece.size() && piece.at(i + 1) >= u'0' && piece.at(i + 1) <= u'7';
                escaped += octalNext ? QStringLiteral("\\000") : QStringLiteral("\\0");
            } else if (c.isHighSurrogate() && i + 1 < piece.size() && piece.at(i + 1).isLowSurrogate()) {
                // A character beyond U+FFFF is escaped whole: a backslash
                // between its two units would break the pattern.
                escaped += QLatin1Char('\\') + c + piece.at(i + 1);
                ++i;
            } else {
                escaped += QLatin1Char('\\') + c;
            }
        }
        escaped.replace(QStringLiteral("\\*"), QStringLiteral(".*"));
        escaped.replace(QStringLiteral("\\?"), QStringLiteral("."));
        wrapped << QStringLiteral("(?=") + escaped + QLatin1Char(')');
    }
    return wrapped.join(QLatin1Char('|'));
}

bool masksFindMatch(const QString& masks, const QString& name)
{
    return masksFindPart(maskList(masks), name);
}

bool patternMatches(const QString& pattern, const QString& name)
{
    if (const std::optional<std::vector<std::u32string>> masks = masksOfPattern(pattern))
        return masksFindPart(*masks, name);
    const QRegularExpression expression(kMatchLimit + pattern);
    return expression.isValid() && expression.match(name).hasMatch();
}

DeleteResult deleteFile(const QString& path, bool toTrash)
{
    DeleteResult result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir())
        return result;
    if (toTrash)
        result.done = QFile::moveToTrash(path, &result.pathInTrash);
    else
        result.done = QFile::remove(path);
    if (!result.done)
        result.pathInTrash.clear();
    return result;
}

FileSteps qtFileSteps()
{
    FileSteps qt;
    qt.rename = [](const QString& from, const QString& to) { return QFile::rename(from, to); };
    qt.copy = [](const QString& from, const QString& to) { return QFile::copy(from, to); };
    qt.remove = [](const QString& path) { return QFile::remove(path); };
    return qt;
}

void installFileSteps(FileSteps replacement)
{
    steps() = replacement.rename ? std::move(replacement) : qtFileSteps();
}

bool copyFile(const QString& source, const QString& destination, bool overwrite)
{
    return transferFile(source, destination, overwrite, copyTransfer, false);
}

bool moveFile(const QString& source, const QString& destination, bool overwrite)
{
    return transferFile(source, destination, overwrite, moveTransfer, true);
}

QString MakeUniqueFilePath(const QString& filePath, const QString& extension)
{
    if (filePath.isEmpty())
        return {};
    const bool namesFolder = filePath.endsWith(QLatin1Char('/')) || filePath.endsWith(QLatin1Char('\\'));
    QString folder = namesFolder ? QDir(filePath).absolutePath() : QFileInfo(filePath).absolutePath();
    if (folder.isEmpty())
        return {};
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    const QString suffix = QLatin1Char('.') + (extension.isEmpty() ? kDefaultExtension : extension);
    QString candidate;
    do {
        candidate = folder + QUuid::createUuid().toString(QUuid::Id128) + suffix;
    } while (QFileInfo::exists(candidate));
    return candidate;
}

QString fileInformation(const QString& path, std::int32_t part)
{
    const QFileInfo info(path);
    switch (part) {
    case BaseName:
        return info.completeBaseName();
    case Extension:
        return info.suffix();
    case FileName:
        return info.fileName();
    default:
        return info.path();
    }
}

QStringList pathParts(const QString& path)
{
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return slashed.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString pathPart(const QString& path, std::int32_t index)
{
    const QStringList parts = pathParts(path);
    const qsizetype position = index < 0 ? parts.size() + index : index;
    return position >= 0 && position < parts.size() ? parts.at(position) : QString();
}

QString removeLastPathParts(const QString& path, std::int32_t count)
{
    const QStringList parts = pathParts(path);
    const qsizetype removed = std::clamp<qsizetype>(count, 0, parts.size());
    return parts.mid(0, parts.size() - removed).join(QLatin1Char('/'));
}

QString replaceFileName(const QString& path, const QString& newName)
{
    return folderPart(path) + QLatin1Char('/') + newName + QLatin1Char('.') + QFileInfo(path).suffix();
}

QString replaceExtension(const QString& path, const QString& newExtension)
{
    return folderPart(path) + QLatin1Char('/') + QFileInfo(path).completeBaseName() + QLatin1Char('.') +
           newExtension;
}

} // namespace FileServices
