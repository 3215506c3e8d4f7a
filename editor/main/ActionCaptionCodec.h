#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// Reads and writes the caption stored inside an action file, and tells what
// keeps a file from being read as an action. The action file classes know
// each format; they install the functions here, and the main window uses
// them without knowing the formats. Without them a file's caption is its
// file name, nothing is written and every file counts as readable.
class ActionCaptionCodec
{
public:
    // The name stored in the bytes of the file; false when there is none.
    using ReadName = std::function<bool(const QString& fileName, const QByteArray& bytes, QString& name)>;
    // The bytes with the name replaced; false when the bytes are not a file
    // of that kind.
    using WriteName = std::function<bool(const QString& fileName, QByteArray& bytes, const QString& name)>;

    // What keeps the file from being read as an action, in words a user
    // reads; empty when it reads.
    using ReadProblem = std::function<QString(const QString& fileName)>;

    static void install(ReadName readName, WriteName writeName);
    static void installProblemCheck(ReadProblem check);
    // Removes all three.
    static void uninstall();

    // The stored caption, or the file's name with its extension.
    static QString readCaption(const QString& fileName);
    // Rewrites the caption inside the file with saveFile: any failure leaves
    // the file as it was. reason (when given) says why the file could not be
    // read or written; it stays empty when there is no writer or the bytes
    // are no file of its kind.
    static bool writeCaption(const QString& fileName, const QString& caption, QString* reason = nullptr);
    // Empty when the file reads, or without a check installed.
    static QString readProblem(const QString& fileName);

private:
    static ReadName& reader();
    static WriteName& writer();
    static ReadProblem& problemCheck();
};
