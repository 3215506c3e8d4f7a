#pragma once
#include <QIcon>
#include <QString>

// Icons whose image files are read when the icon is first drawn or measured,
// not when it is made: the main window builds windows that start hidden and
// menus that are not open, whose icons are mostly never shown. Until then the
// icon is not null (the files are the program's own resources).
//
// The icon of one image file.
QIcon deferredIcon(const QString& file);
// The icon of an image with an image of its own for the disabled states (off
// and on).
QIcon deferredIcon(const QString& normal, const QString& disabled);
