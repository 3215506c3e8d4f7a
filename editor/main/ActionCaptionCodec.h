#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// What keeps an action file from being read, in words a user reads; empty
// when it reads. passing: the cause passes (no descriptor or no memory just
// then), the file itself may be sound and is read again later rather than
// marked.
struct ActionReadProblem
{
    ActionReadProblem() = default;
    ActionReadProblem(QString problem, bool passes = false)
        : text(std::move(problem))
        , passing(passes)
    {}

    QString text;
    bool passing = false;

    bool isEmpty() const { return text.isEmpty(); }
};

// Reads and writes the caption stored inside an action file, and tells what
// keeps a file from being read as an action. The action file classes know
// each format; they install the functions here, and the main window uses
// them without knowing the formats. Without them a file's caption is its
// file name, nothing is written and every file counts as readable.
//
// Two checks tell whether a file reads: the full one (the load Play makes)
// and a quick one that makes no nodes and may run on any thread, with which
// the whole list is looked at after the program starts.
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
    using ReadProblem = std::function<ActionReadProblem(const QString& fileName)>;

    static void install(ReadName readName, WriteName writeName);
    static void installProblemCheck(ReadProblem check);
    // The quick check; it must be safe to call on any thread.
    static void installQuickProblemCheck(ReadProblem check);
    // Removes all four.
    static void uninstall();

    // The stored caption, or the file's name with its extension.
    static QString readCaption(const QString& fileName);
    // Rewrites the caption inside the file with saveFile: any failure leaves
    // the file as it was. reason (when given) says why the file could not be
    // read or written; it stays empty when there is no writer or the bytes
    // are no file of its kind.
    static bool writeCaption(const QString& fileName, const QString& caption, QString* reason = nullptr);
    // Empty when the file reads, or without a check installed.
    static ActionReadProblem readProblem(const QString& fileName);
    // A copy of the quick check, for another thread to call; a check that
    // finds every file readable when none is installed.
    static ReadProblem quickProblemCheck();

private:
    static ReadName& reader();
    static WriteName& writer();
    static ReadProblem& problemCheck();
    static ReadProblem& quickCheck();
};
