/*
 * Holds four replaceable functions in static slots and wraps them with file access and fallbacks,
 * so that callers need not ask whether anything is installed. Captions pass through memory: the
 * file is read up to a size bound, the installed function works on the bytes, and a changed
 * caption is then saved.
 */
#include "editor/main/ActionCaptionCodec.h"

#include "files/actions/ActionFiles.h"
#include "files/stream/FileReading.h"
#include "files/stream/FileSaving.h"

#include <QFileInfo>

ActionCaptionCodec::ReadName& ActionCaptionCodec::reader()
{
    // Made on first use, so installing works even during static initialisation; an empty function
    // means none is installed.
    static ReadName read;
    return read;
}

ActionCaptionCodec::WriteName& ActionCaptionCodec::writer()
{
    static WriteName write;
    return write;
}

ActionCaptionCodec::ReadProblem& ActionCaptionCodec::problemCheck()
{
    static ReadProblem check;
    return check;
}

ActionCaptionCodec::ReadProblem& ActionCaptionCodec::quickCheck()
{
    static ReadProblem check;
    return check;
}

void ActionCaptionCodec::install(ReadName readName, WriteName writeName)
{
    reader() = std::move(readName);
    writer() = std::move(writeName);
}

void ActionCaptionCodec::installProblemCheck(ReadProblem check)
{
    problemCheck() = std::move(check);
}

void ActionCaptionCodec::installQuickProblemCheck(ReadProblem check)
{
    quickCheck() = std::move(check);
}

void ActionCaptionCodec::uninstall()
{
    install({}, {});
    installProblemCheck({});
    installQuickProblemCheck({});
}

ActionCaptionCodec::ReadProblem ActionCaptionCodec::quickProblemCheck()
{
    // The caller gets its own copy, which a later install or uninstall doesn't change.
    if (quickCheck())
        return quickCheck();
    return [](const QString&) { return ActionReadProblem(); };
}

ActionReadProblem ActionCaptionCodec::readProblem(const QString& fileName)
{
    return problemCheck() ? problemCheck()(fileName) : ActionReadProblem();
}

QString ActionCaptionCodec::readCaption(const QString& fileName)
{
    QString caption;
    QByteArray bytes;
    // Without a reader the file isn't even opened. A failed read, a refusal by the reader and an
    // empty stored name all end in the file name.
    if (reader() && readFileBounded(fileName, kMaxActionFileBytes, bytes).read()) {
        QString name;
        if (reader()(fileName, bytes, name))
            caption = name;
    }
    return caption.isEmpty() ? QFileInfo(fileName).fileName() : caption;
}

bool ActionCaptionCodec::writeCaption(const QString& fileName, const QString& caption, QString* reason)
{
    if (!writer())
        return false;
    QByteArray bytes;
    const FileReading reading = readFileBounded(fileName, kMaxActionFileBytes, bytes);
    if (!reading.read()) {
        if (reason)
            *reason = reading.reason;
        return false;
    }
    // The writer changes only the bytes in memory, so a refusal here leaves the file untouched.
    if (!writer()(fileName, bytes, caption))
        return false;
    return saveFile(fileName, bytes, reason);
}
