#pragma once
// The editor's text and file services of the value nodes: the operations its
// command server answers the plug-in with (TextServices, FileServices), so a
// node gives the same result whichever program runs it.
#include "catalogue/values/services/ValueNodeServices.h"

class LocalTextService : public TextService
{
public:
    bool hasClass(std::int32_t codePoint, UnicodeClass unicodeClass) override;
    std::u16string changeCase(const std::u16string& text, bool toUpper) override;
    std::int64_t indexOf(const std::u16string& text, const std::u16string& part, std::int64_t from,
                         bool caseSensitive, bool backward) override;
    bool startsOrEndsWith(const std::u16string& text, const std::u16string& part, bool caseSensitive,
                          bool startsWith) override;
    bool equal(const std::u16string& a, const std::u16string& b, bool caseSensitive) override;
    bool extractNumber(const std::u16string& text, std::int32_t shift, bool backward,
                       ExtractedNumberResult& result) override;
    bool replace(std::u16string& text, const std::u16string& before, const std::u16string& after,
                 bool caseSensitive) override;
    bool trim(std::u16string& text, std::int32_t position) override;
};

class LocalFileService : public FileService
{
public:
    bool createPath(const std::u16string& path) override;
    bool folderExists(const std::u16string& path) override;
    bool entryExists(const std::u16string& path) override;
    bool deleteFile(const std::u16string& path, bool toTrash, std::u16string& nameInTrash) override;
    bool copyFile(const std::u16string& source, const std::u16string& destination, bool overwrite) override;
    bool moveFile(const std::u16string& source, const std::u16string& destination, bool overwrite) override;
    std::u16string uniqueFileName(const std::u16string& path, const std::u16string& extension) override;
    std::u16string fileInformation(const std::u16string& path, std::int32_t kind) override;
    std::u16string pathPart(const std::u16string& path, std::int32_t index) override;
    std::int32_t pathPartCount(const std::u16string& path) override;
    std::u16string removeLastPathParts(const std::u16string& path, std::int32_t count) override;
    std::u16string replaceFileName(const std::u16string& path, const std::u16string& newName) override;
    std::u16string replaceExtension(const std::u16string& path, const std::u16string& newExtension) override;
    std::u16string maskToPattern(const std::u16string& masks) override;
    bool patternMatches(const std::u16string& pattern, const std::u16string& name) override;
};

// Installs both for this process (the editor at start-up, editor tests).
void installLocalValueServices();
