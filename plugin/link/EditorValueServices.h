#pragma once
// The value nodes' services in the plug-in: each call is the editor service
// request of its code (258 output, 259 to 265 clipboard, 513 to 529 text,
// 768 to 782 files) over the one link towards the editor, with that request's reply forms and unanswered
// defaults. Exceptions of the requests (a malformed reply, a ZeroMQ error)
// leave the call to the node, whose model turns them into its error.
//
// Inside a run (a RunLinkScope on the thread) the text, file and clipboard
// answers are needed: one that does not come raises EditorDidNotAnswer and
// ends the run with an error naming the request, rather than letting the run
// go on with a default that looks like an answer (a unique file name, which
// needs no text semantics, the plug-in then makes itself by the editor's
// rule). An output line is a notice:
// once the run's editor fell silent, lines go unsent and the run goes on.
#include "catalogue/values/services/ValueNodeServices.h"

class EditorTextService : public TextService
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

class EditorFileService : public FileService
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

class EditorClipboardService : public ClipboardService
{
public:
    bool hasFileList() override;
    std::int32_t fileCount() override;
    std::u16string fileName(std::int32_t index) override;
    bool hasImage() override;
    std::int32_t imageWidth() override;
    std::int32_t imageHeight() override;
};

class EditorOutputService : public OutputService
{
public:
    bool writeLine(const std::u16string& message, bool writeTime) override;
};

// Installs all four for the plug-in's process (the runner's start-up).
void installEditorValueServices();
