#include "link/services/LocalValueServices.h"

#include <memory>

#include "link/services/FileServices.h"
#include "link/services/TextServices.h"

namespace {
QString q(const std::u16string& text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string units(const QString& text)
{
    return text.toStdU16String();
}
} // namespace

bool LocalTextService::hasClass(std::int32_t codePoint, UnicodeClass unicodeClass)
{
    return TextServices::hasCharacterClass(codePoint,
                                           TextServices::kCharacterClasses[static_cast<int>(unicodeClass)]);
}

std::u16string LocalTextService::changeCase(const std::u16string& text, bool toUpper)
{
    return units(TextServices::changeCase(q(text), toUpper));
}

std::int64_t LocalTextService::indexOf(const std::u16string& text, const std::u16string& part, std::int64_t from,
                                       bool caseSensitive, bool backward)
{
    return TextServices::find(q(text), q(part), from, caseSensitive, backward);
}

bool LocalTextService::startsOrEndsWith(const std::u16string& text, const std::u16string& part,
                                        bool caseSensitive, bool startsWith)
{
    return TextServices::startsOrEndsWith(q(text), q(part), caseSensitive, startsWith);
}

bool LocalTextService::equal(const std::u16string& a, const std::u16string& b, bool caseSensitive)
{
    return TextServices::equal(q(a), q(b), caseSensitive);
}

bool LocalTextService::extractNumber(const std::u16string& text, std::int32_t shift, bool backward,
                                     ExtractedNumberResult& result)
{
    const TextServices::ExtractedNumber number = TextServices::extractNumber(q(text), shift, backward);
    result = {number.found, number.value, number.first, number.end};
    return true;
}

bool LocalTextService::replace(std::u16string& text, const std::u16string& before, const std::u16string& after,
                               bool caseSensitive)
{
    text = units(TextServices::replace(q(text), q(before), q(after), caseSensitive));
    return true;
}

bool LocalTextService::trim(std::u16string& text, std::int32_t position)
{
    text = units(TextServices::trim(q(text), position));
    return true;
}

bool LocalFileService::createPath(const std::u16string& path)
{
    return FileServices::createFolderPath(q(path));
}

bool LocalFileService::folderExists(const std::u16string& path)
{
    return FileServices::folderExists(q(path));
}

bool LocalFileService::entryExists(const std::u16string& path)
{
    return FileServices::pathExists(q(path));
}

bool LocalFileService::deleteFile(const std::u16string& path, bool toTrash, std::u16string& nameInTrash)
{
    const FileServices::DeleteResult result = FileServices::deleteFile(q(path), toTrash);
    nameInTrash = units(result.pathInTrash);
    return result.done;
}

bool LocalFileService::copyFile(const std::u16string& source, const std::u16string& destination, bool overwrite)
{
    return FileServices::copyFile(q(source), q(destination), overwrite);
}

bool LocalFileService::moveFile(const std::u16string& source, const std::u16string& destination, bool overwrite)
{
    return FileServices::moveFile(q(source), q(destination), overwrite);
}

std::u16string LocalFileService::uniqueFileName(const std::u16string& path, const std::u16string& extension)
{
    return units(FileServices::MakeUniqueFilePath(q(path), q(extension)));
}

std::u16string LocalFileService::fileInformation(const std::u16string& path, std::int32_t kind)
{
    return units(FileServices::fileInformation(q(path), kind));
}

std::u16string LocalFileService::pathPart(const std::u16string& path, std::int32_t index)
{
    return units(FileServices::pathPart(q(path), index));
}

std::int32_t LocalFileService::pathPartCount(const std::u16string& path)
{
    return static_cast<std::int32_t>(FileServices::pathParts(q(path)).size());
}

std::u16string LocalFileService::removeLastPathParts(const std::u16string& path, std::int32_t count)
{
    return units(FileServices::removeLastPathParts(q(path), count));
}

std::u16string LocalFileService::replaceFileName(const std::u16string& path, const std::u16string& newName)
{
    return units(FileServices::replaceFileName(q(path), q(newName)));
}

std::u16string LocalFileService::replaceExtension(const std::u16string& path, const std::u16string& newExtension)
{
    return units(FileServices::replaceExtension(q(path), q(newExtension)));
}

std::u16string LocalFileService::maskToPattern(const std::u16string& masks)
{
    return units(FileServices::wildcardMaskToPattern(q(masks)));
}

bool LocalFileService::patternMatches(const std::u16string& pattern, const std::u16string& name)
{
    return FileServices::patternMatches(q(pattern), q(name));
}

void installLocalValueServices()
{
    installTextService(std::make_shared<LocalTextService>());
    installFileService(std::make_shared<LocalFileService>());
}
