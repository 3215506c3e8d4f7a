#include "catalogue/values/services/ValueNodeServices.h"

#include <utility>

namespace {
// What the plug-in's nodes get when no editor answers.
class UnansweredTextService : public TextService
{
public:
    std::u16string changeCase(const std::u16string&, bool) override { return {}; }
    std::int64_t indexOf(const std::u16string&, const std::u16string&, std::int64_t, bool, bool) override
    {
        return -1;
    }
    bool startsOrEndsWith(const std::u16string&, const std::u16string&, bool, bool) override { return false; }
    bool equal(const std::u16string&, const std::u16string&, bool) override { return false; }
    bool extractNumber(const std::u16string&, std::int32_t, bool, ExtractedNumberResult&) override
    {
        return false;
    }
    bool replace(std::u16string&, const std::u16string&, const std::u16string&, bool) override { return false; }
    bool trim(std::u16string&, std::int32_t) override { return false; }
};

class UnansweredFileService : public FileService
{
public:
    bool createPath(const std::u16string&) override { return false; }
    bool folderExists(const std::u16string&) override { return false; }
    bool entryExists(const std::u16string&) override { return false; }
    bool deleteFile(const std::u16string&, bool, std::u16string&) override { return false; }
    bool copyFile(const std::u16string&, const std::u16string&, bool) override { return false; }
    bool moveFile(const std::u16string&, const std::u16string&, bool) override { return false; }
    std::u16string uniqueFileName(const std::u16string&, const std::u16string&) override { return {}; }
    std::u16string fileInformation(const std::u16string&, std::int32_t) override { return {}; }
    std::u16string pathPart(const std::u16string&, std::int32_t) override { return {}; }
    std::int32_t pathPartCount(const std::u16string&) override { return -1; }
    std::u16string removeLastPathParts(const std::u16string&, std::int32_t) override { return {}; }
    std::u16string replaceFileName(const std::u16string&, const std::u16string&) override { return {}; }
    std::u16string replaceExtension(const std::u16string&, const std::u16string&) override { return {}; }
};

std::shared_ptr<TextService>& installedText()
{
    static std::shared_ptr<TextService> service = std::make_shared<UnansweredTextService>();
    return service;
}

std::shared_ptr<FileService>& installedFiles()
{
    static std::shared_ptr<FileService> service = std::make_shared<UnansweredFileService>();
    return service;
}
} // namespace

void installTextService(std::shared_ptr<TextService> service)
{
    installedText() = service ? std::move(service) : std::make_shared<UnansweredTextService>();
}

void installFileService(std::shared_ptr<FileService> service)
{
    installedFiles() = service ? std::move(service) : std::make_shared<UnansweredFileService>();
}

TextService& textService()
{
    return *installedText();
}

FileService& fileService()
{
    return *installedFiles();
}
