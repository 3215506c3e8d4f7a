#pragma once
// The file-name mask of the clipboard file list: alternatives separated by
// "|", each a pattern in which "*" stands for any run of characters (none
// included), "?" for exactly one character and every other character for
// itself, compared case-sensitively.
//
// A file passes when its file name (the last part of its local path) fits
// one alternative as a whole: "*.jpg" passes "photo.jpg" but neither
// "photo.jpgold" nor a file inside a folder named "x.jpg". The clipboard file
// loop and the editor's answer to the plug-in's clipboard file list both
// filter with filesPassingMask, so the two always agree. The alternatives are
// matched by the wildcard match both programs share, in bounded time for any
// mask.
#include <QList>
#include <QString>
#include <QUrl>

#include <string>
#include <vector>

// The mask read once. Empty alternatives are dropped; a mask without any
// (empty, or only "|") passes every name.
class FileMask
{
public:
    explicit FileMask(const QString& mask);

    bool passesEveryName() const { return m_alternatives.empty(); }
    // Whether the file at localPath passes.
    bool passes(const QString& localPath) const;

private:
    std::vector<std::u32string> m_alternatives; // code points of each
};

// Whether the file at localPath passes the mask; an empty mask passes all.
bool filePassesMask(const QString& localPath, const QString& mask);

// The URLs whose local file path passes the mask, in their order. A URL that
// is not a local file has the empty path and the empty file name.
QList<QUrl> filesPassingMask(const QList<QUrl>& urls, const QString& mask);
