#pragma once
#include "model/pickers/FontFamilyInfo.h"

#include <QList>
#include <QString>

// The editor's process-wide copy of Photoshop's fonts: families in order,
// each with its ordered styles. A font is named by its full name (family
// name, one space, style name; the family name alone for a family without
// styles). GUI thread only.

// Fills the list from the installed provider while it is empty; does nothing
// while it holds fonts.
void RefreshFontLists();
// Empties the list, so that the next use asks for the fonts again.
void clearFontLists();
// The list as it is now (no refresh).
const QList<FontFamilyInfo>& fontFamilies();

// After RefreshFontLists: the list position of the family of the full name,
// or -1 when no family and style give that full name.
int fontFamilyIndex(const QString& fullName);
// After RefreshFontLists: the position of the style inside its family, or -1
// when the list lacks the full name or names a family without styles.
int fontStyleIndex(const QString& fullName);
