#include "link/core/FileCommands.h"

#include "link/services/FileServices.h"

namespace {

enum FileCode : std::int32_t
{
    kCreateFolderPath = 768,
    kFolderExists = 769,
    kPathExists = 770,
    kMaskToPattern = 771,
    kPatternMatches = 772,
    kDelete = 773,
    kCopy = 774,
    kMove = 775,
    kUniqueFileName = 776,
    kFileInformation = 777,
    kPathPart = 778,
    kPathPartCount = 779,
    kRemoveLastPathParts = 780,
    kReplaceFileName = 781,
    kReplaceExtension = 782,
};

using PathTest = bool (*)(const QString&);
using TwoTextOperation = QString (*)(const QString&, const QString&);
using TextAndNumberOperation = QString (*)(const QString&, std::int32_t);
using Transfer = bool (*)(const QString&, const QString&, bool);

} // namespace

void registerFileCommands(CommandTable& table)
{
    table.add(kCreateFolderPath, [](auto& request, auto& reply) {
        QString path;
        request.readText(path);
        // 1 when the folder exists afterwards, 0 when it could not be made.
        reply.appendInt32(FileServices::createFolderPath(path) ? 1 : 0);
    });
    for (const auto& [code, test] :
         {std::pair<std::int32_t, PathTest>{kFolderExists, FileServices::folderExists},
          std::pair<std::int32_t, PathTest>{kPathExists, FileServices::pathExists}}) {
        table.add(code, [test = test](auto& request, auto& reply) {
            QString path;
            request.readText(path);
            reply.appendFlag(test(path));
        });
    }
    table.add(kMaskToPattern, [](auto& request, auto& reply) {
        QString masks;
        request.readText(masks);
        reply.appendText(FileServices::wildcardMaskToPattern(masks));
    });
    table.add(kPatternMatches, [](auto& request, auto& reply) {
        QString pattern, name;
        request.readText(pattern).readText(name);
        reply.appendFlag(FileServices::patternMatches(pattern, name));
    });
    table.add(kDelete, [](auto& request, auto& reply) {
        QString path;
        bool toTrash;
        request.readText(path).readFlag(toTrash);
        const FileServices::DeleteResult result = FileServices::deleteFile(path, toTrash);
        reply.appendFlag(result.done).appendText(result.pathInTrash);
    });
    for (const auto& [code, transfer] : {std::pair<std::int32_t, Transfer>{kCopy, FileServices::copyFile},
                                         std::pair<std::int32_t, Transfer>{kMove, FileServices::moveFile}}) {
        table.add(code, [transfer = transfer](auto& request, auto& reply) {
            QString source, destination;
            bool overwrite;
            request.readText(source).readText(destination).readFlag(overwrite);
            reply.appendFlag(transfer(source, destination, overwrite));
        });
    }
    for (const auto& [code, operation] :
         {std::pair<std::int32_t, TwoTextOperation>{kUniqueFileName, FileServices::MakeUniqueFilePath},
          std::pair<std::int32_t, TwoTextOperation>{kReplaceFileName, FileServices::replaceFileName},
          std::pair<std::int32_t, TwoTextOperation>{kReplaceExtension, FileServices::replaceExtension}}) {
        table.add(code, [operation = operation](auto& request, auto& reply) {
            QString path, text;
            request.readText(path).readText(text);
            reply.appendText(operation(path, text));
        });
    }
    for (const auto& [code, operation] :
         {std::pair<std::int32_t, TextAndNumberOperation>{kFileInformation, FileServices::fileInformation},
          std::pair<std::int32_t, TextAndNumberOperation>{kPathPart, FileServices::pathPart},
          std::pair<std::int32_t, TextAndNumberOperation>{kRemoveLastPathParts,
                                                          FileServices::removeLastPathParts}}) {
        table.add(code, [operation = operation](auto& request, auto& reply) {
            QString path;
            std::int32_t number;
            request.readText(path).readInt32(number);
            reply.appendText(operation(path, number));
        });
    }
    table.add(kPathPartCount, [](auto& request, auto& reply) {
        QString path;
        request.readText(path);
        reply.appendInt32(static_cast<std::int32_t>(FileServices::pathParts(path).size()));
    });
}
