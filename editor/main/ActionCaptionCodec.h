#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// Reads and writes the caption stored inside an action file. The action file
// classes know each format's name field; they install the two functions
// here, and the main window uses them without knowing the formats. Without
// them a file's caption is its file name and nothing is written.
class ActionCaptionCodec
{
public:
    // The name stored in the bytes of the file; false when there is none.
    using ReadName = std::function<bool(const QString& fileName, const QByteArray& bytes, QString& name)>;
    // The bytes with the name replaced; false when the bytes are not a file
    // of that kind.
    using WriteName = std::function<bool(const QString& fileName, QByteArray& bytes, const QString& name)>;

    static void install(ReadName readName, WriteName writeName);
    static void uninstall();

    // The stored caption, or the file's name with its extension.
    static QString readCaption(const QString& fileName);
    // Rewrites the caption inside the file through a temporary file that
    // replaces it only when complete: any failure leaves the file as it was.
    static bool writeCaption(const QString& fileName, const QString& caption);

private:
    static ReadName& reader();
    static WriteName& writer();
};
