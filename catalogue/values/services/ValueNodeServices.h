#pragma once
// What the string, character, file, clipboard and output value nodes ask of
// the editor's facilities. The editor answers them locally (link/services and
// the command server's own services, the same code its command server answers
// the plug-in with); the plug-in asks the running editor over the link, so
// both programs compute these nodes by one set of rules. Texts and paths are
// UTF-16; indexes count UTF-16 code units.
//
// A call that gets no answer (the plug-in without an editor) gives the
// default its comment names; those that report whether an answer came return
// false then and leave their out-values as they were. Without an installed
// service every call behaves as unanswered.
#include <cstdint>
#include <memory>
#include <string>

struct ExtractedNumberResult
{
    bool found = false;
    std::int32_t number = -1;
    std::int32_t start = -1;
    std::int32_t end = -1;
};

// The Unicode classes a character node tests a code point for.
enum class UnicodeClass
{
    Digit,
    Letter,
    LowerCase,
    UpperCase,
    WhiteSpace,
    Punctuation,
    Symbol,
    Mark,
    Printable,
};

class TextService
{
public:
    virtual ~TextService() = default;

    // Whether the code point is of the class. Unanswered: false.
    virtual bool hasClass(std::int32_t codePoint, UnicodeClass unicodeClass) = 0;
    // Unanswered: the empty text.
    virtual std::u16string changeCase(const std::u16string& text, bool toUpper) = 0;
    // Forward: the first match at or after from. Backward: from counts units
    // skipped at the end (0 = a match may begin at the last unit; -1 = also
    // at the end). Unanswered or not found: -1.
    virtual std::int64_t indexOf(const std::u16string& text, const std::u16string& part, std::int64_t from,
                                 bool caseSensitive, bool backward) = 0;
    // Unanswered: false.
    virtual bool startsOrEndsWith(const std::u16string& text, const std::u16string& part, bool caseSensitive,
                                  bool startsWith) = 0;
    // Unanswered: false.
    virtual bool equal(const std::u16string& a, const std::u16string& b, bool caseSensitive) = 0;
    // The first run of decimal digits from shift (backward: counted from the
    // last unit). Unanswered: false, result untouched.
    virtual bool extractNumber(const std::u16string& text, std::int32_t shift, bool backward,
                               ExtractedNumberResult& result) = 0;
    // Every occurrence replaced. Unanswered: false, text unchanged.
    virtual bool replace(std::u16string& text, const std::u16string& before, const std::u16string& after,
                         bool caseSensitive) = 0;
    // Position 0 trims the start, 1 the end, any other both. Unanswered:
    // false, text unchanged.
    virtual bool trim(std::u16string& text, std::int32_t position) = 0;
};

class FileService
{
public:
    virtual ~FileService() = default;

    // Creates the folder and its missing parents. True when the folder
    // exists afterwards; unanswered: false.
    virtual bool createPath(const std::u16string& path) = 0;
    // A folder exists under the path. Unanswered: false.
    virtual bool folderExists(const std::u16string& path) = 0;
    // Any entry exists under the path. Unanswered: false.
    virtual bool entryExists(const std::u16string& path) = 0;
    // Removes a file or moves it to the trash; never a folder. Unanswered:
    // false, nameInTrash untouched.
    virtual bool deleteFile(const std::u16string& path, bool toTrash, std::u16string& nameInTrash) = 0;
    // Copy and move that never lose a file. Unanswered: false.
    virtual bool copyFile(const std::u16string& source, const std::u16string& destination, bool overwrite) = 0;
    virtual bool moveFile(const std::u16string& source, const std::u16string& destination, bool overwrite) = 0;
    // A free name in the folder of path ("tmp" for an empty extension).
    // Unanswered: the empty text.
    virtual std::u16string uniqueFileName(const std::u16string& path, const std::u16string& extension) = 0;
    // Kind 1 base name, 2 suffix, 3 file name, any other the folder part.
    // Unanswered: the empty text.
    virtual std::u16string fileInformation(const std::u16string& path, std::int32_t kind) = 0;
    // Path parts split at "/" and "\", empty ones dropped. Unanswered: the
    // empty text, -1 for the count.
    virtual std::u16string pathPart(const std::u16string& path, std::int32_t index) = 0;
    virtual std::int32_t pathPartCount(const std::u16string& path) = 0;
    virtual std::u16string removeLastPathParts(const std::u16string& path, std::int32_t count) = 0;
    // The folder part, "/", a name, ".", an extension. Unanswered: the empty
    // text.
    virtual std::u16string replaceFileName(const std::u16string& path, const std::u16string& newName) = 0;
    virtual std::u16string replaceExtension(const std::u16string& path, const std::u16string& newExtension) = 0;
    // The mask list ("|"-separated wildcards with "*" and "?") as one regular
    // expression; the empty mask gives the empty pattern, which matches every
    // name. Unanswered: the empty text.
    virtual std::u16string maskToPattern(const std::u16string& masks) = 0;
    // Whether the pattern finds a match anywhere in the name. Unanswered:
    // false.
    virtual bool patternMatches(const std::u16string& pattern, const std::u16string& name) = 0;
};

// The system clipboard as the clipboard nodes read it, at the moment of the
// call.
class ClipboardService
{
public:
    virtual ~ClipboardService() = default;

    // The clipboard holds a URL list. Unanswered: false.
    virtual bool hasFileList() = 0;
    // Number of URLs on the clipboard. Unanswered: -1.
    virtual std::int32_t fileCount() = 0;
    // The local file path of the URL at index; the empty text for another
    // scheme or an index outside the list. Unanswered: the empty text.
    virtual std::u16string fileName(std::int32_t index) = 0;
    // The clipboard holds an image. Unanswered: false.
    virtual bool hasImage() = 0;
    // The clipboard image's size in pixels, 0 without one. Unanswered: -1.
    virtual std::int32_t imageWidth() = 0;
    virtual std::int32_t imageHeight() = 0;
};

// The editor's output window.
class OutputService
{
public:
    virtual ~OutputService() = default;

    // Appends a line (an HTML fragment), after the time of day when
    // writeTime. False when nobody took the line.
    virtual bool writeLine(const std::u16string& message, bool writeTime) = 0;
};

// The services the value nodes of this process use; a null pointer puts back
// the unanswering ones. Installed once at start-up, before the first node runs.
void installTextService(std::shared_ptr<TextService> service);
void installFileService(std::shared_ptr<FileService> service);
void installClipboardService(std::shared_ptr<ClipboardService> service);
void installOutputService(std::shared_ptr<OutputService> service);
TextService& textService();
FileService& fileService();
ClipboardService& clipboardService();
OutputService& outputService();
