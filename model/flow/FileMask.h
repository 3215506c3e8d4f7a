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
// filter with filesPassingMask, so the two always agree.
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

// The compiled mask. Empty alternatives are dropped; a mask without any
// (empty, or only "|") gives the empty expression, which passes every name.
QRegularExpression buildFileMaskExpression(const QString& mask);

// Whether the file at localPath passes the mask; an empty mask passes all.
bool filePassesMask(const QString& localPath, const QString& mask);
bool filePassesMask(const QString& localPath, const QRegularExpression& maskExpression);

// The URLs whose local file path passes the mask, in their order. A URL that
// is not a local file has the empty path and the empty file name.
QList<QUrl> filesPassingMask(const QList<QUrl>& urls, const QString& mask);
