#pragma once
// What the command server asks of the rest of the editor: the node libraries,
// the output window and the clipboard. The server calls these on its own
// thread; an implementation that needs the GUI thread (the clipboard) hands
// the work over itself and throws when the editor is shutting down.
#include <QSize>
#include <QString>
#include <QStringList>

class EditorCommandServices
{
public:
    virtual ~EditorCommandServices() = default;

    // The libraries folder: cleaned, ending in "/".
    virtual QString librariesFolder() = 0;
    // The library file names listed in the folder's list file, in order.
    virtual QStringList libraryFileNames(const QString& folder) = 0;
    // Whether the libraries changed since the list file was last read; only
    // read, never cleared.
    virtual bool librariesModified() = 0;

    // A line (an HTML fragment) for the output window.
    virtual void writeOutputLine(const QString& line, bool writeTime) = 0;

    virtual bool clipboardHasUrls() = 0;
    // The local file path of each URL on the clipboard, in order; the empty
    // text for a URL that is not a local file.
    virtual QStringList clipboardFilePaths() = 0;
    virtual bool clipboardHasImage() = 0;
    // The clipboard image's size; 0 x 0 when there is none.
    virtual QSize clipboardImageSize() = 0;
};
