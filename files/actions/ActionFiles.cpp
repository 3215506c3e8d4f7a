#include "files/actions/ActionFiles.h"

#include "files/actions/BinaryNodesFile.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/JsonNodesFile.h"

#include <functional>
#include <map>

namespace {

using Factory = std::function<std::unique_ptr<BaseActionFile>()>;

const std::map<ActionFileKind, Factory>& factories()
{
    static const std::map<ActionFileKind, Factory> table{
        {ActionFileKind::Json, [] { return std::make_unique<JsonNodesFile>(); }},
        {ActionFileKind::Binary, [] { return std::make_unique<BinaryNodesFileNew>(); }},
        {ActionFileKind::OldBinary, [] { return std::make_unique<BinaryNodesFile>(); }},
    };
    return table;
}

} // namespace

std::unique_ptr<BaseActionFile> makeActionFile(ActionFileKind kind)
{
    return factories().at(kind)();
}

std::unique_ptr<BaseActionFile> actionFileForReading(const QString& path)
{
    return makeActionFile(actionFileKindForPath(path));
}

std::unique_ptr<BaseActionFile> actionFileForSaving(const QString& path)
{
    const bool binary = actionFileKindForPath(path) == ActionFileKind::Binary;
    return makeActionFile(binary ? ActionFileKind::Binary : ActionFileKind::Json);
}

QIODevice::OpenMode actionFileOpenMode(const QString& path, QIODevice::OpenMode mode)
{
    return actionFileKindForPath(path) == ActionFileKind::Json ? mode | QIODevice::Text : mode;
}

FileReading readActionFileBytes(const QString& path, QByteArray& bytes)
{
    return readFileBounded(path, kMaxActionFileBytes, bytes);
}
