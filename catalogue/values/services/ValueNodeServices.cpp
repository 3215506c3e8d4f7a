#include "catalogue/values/services/ValueNodeServices.h"

#include <utility>

namespace {
// What the plug-in's nodes get when no editor answers.
class UnansweredTextService : public TextService
{
public:
    bool hasClass(std::int32_t, UnicodeClass) override { return false; }
    std::u16string changeCase(const std::u16string&, bool) override { return {}; }
    std::int64_t indexOf(const std::u16string&, const std::u16string&, std::int64_t, bool, bool) override
    {
        // Means not found, since 0 would be a valid index.
        return -1;
    }
    bool startsOrEndsWith(const std::u16string&, const std::u16string&, bool, bool) override { return false; }
    bool equal(const std::u16string&, const std::u16string&, bool) override { return false; }
    bool extractNumber(const std::u16string&, std::int32_t, bool, ExtractedNumberResult&) override
    {
        // The result argument is left untouched, so callers must look at the return value before
        // using it.
        return false;
    }
    // The text passed by reference stays as it was, and false tells the caller so; trim behaves
    // the same way.
    bool replace(std::u16string&, const std::u16string&, const std::u16string&, bool) override { return false; }
    bool trim(std::u16string&, std::int32_t) override { return false; }
};

// Touches no file: actions and tests answer false and texts come back empty. The error text
// argument of deleteFile is not filled in, so a failed delete can arrive without a message.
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
    // Returns -1 rather than 0, which keeps "no answer" apart from a path with no parts.
    std::int32_t pathPartCount(const std::u16string&) override { return -1; }
    std::u16string removeLastPathParts(const std::u16string&, std::int32_t) override { return {}; }
    std::u16string replaceFileName(const std::u16string&, const std::u16string&) override { return {}; }
    std::u16string replaceExtension(const std::u16string&, const std::u16string&) override { return {}; }
    std::u16string maskToPattern(const std::u16string&) override { return {}; }
    bool patternMatches(const std::u16string&, const std::u16string&) override { return false; }
};

// Reports neither files nor an image; the count and both sizes are -1, so they cannot be taken for
// real measurements.
class UnansweredClipboardService : public ClipboardService
{
public:
    bool hasFileList() override { return false; }
    std::int32_t fileCount() override { return -1; }
    std::u16string fileName(std::int32_t) override { return {}; }
    bool hasImage() override { return false; }
    std::int32_t imageWidth() override { return -1; }
    std::int32_t imageHeight() override { return -1; }
};

// Drops the line and returns false, so the caller can tell that nothing was written.
class UnansweredOutputService : public OutputService
{
public:
    bool writeLine(const std::u16string&, bool) override { return false; }
};

// The installed service of one kind, the unanswering one until another is.
template<class Service, class Unanswered> std::shared_ptr<Service>& installed()
{
    // Created on first use, so it does not depend on the initialisation order of other globals.
    // Each pair of template arguments has its own static, so install and accessor must name the
    // same pair to reach the same service.
    static std::shared_ptr<Service> service = std::make_shared<Unanswered>();
    return service;
}

template<class Service, class Unanswered> void install(std::shared_ptr<Service> service)
{
    installed<Service, Unanswered>() = service ? std::move(service) : std::make_shared<Unanswered>();
}

} // namespace

void installTextService(std::shared_ptr<TextService> service)
{
    install<TextService, UnansweredTextService>(std::move(service));
}

void installFileService(std::shared_ptr<FileService> service)
{
    install<FileService, UnansweredFileService>(std::move(service));
}

void installClipboardService(std::shared_ptr<ClipboardService> service)
{
    install<ClipboardService, UnansweredClipboardService>(std::move(service));
}

void installOutputService(std::shared_ptr<OutputService> service)
{
    install<OutputService, UnansweredOutputService>(std::move(service));
}

// The reference does not share ownership. It can dangle after the next installTextService, so
// fetch it for each use instead of storing it; the same holds for the three accessors below.
TextService& textService()
{
    return *installed<TextService, UnansweredTextService>();
}

FileService& fileService()
{
    return *installed<FileService, UnansweredFileService>();
}

ClipboardService& clipboardService()
{
    return *installed<ClipboardService, UnansweredClipboardService>();
}

OutputService& outputService()
{
    return *installed<OutputService, UnansweredOutputService>();
}
