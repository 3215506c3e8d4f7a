/*
 * Serves the editor's Photoshop lists in two ways. The full lists come from the editor's own list
 * functions, and an empty result there is reported as no list. The held names are read from the
 * cached copy on each call, and there an empty result stays an empty list. Qt strings become UTF-8
 * on the way out.
 */
#include "catalogue/presets/editor/EditorPhotoshopLists.h"

#include <QJsonValue>

#include "link/core/PhotoshopInfo.h"
#include "model/pickers/FontLists.h"

namespace {

std::vector<std::string> utf8Names(const QStringList& names)
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        out.push_back(name.toStdString());
    return out;
}

std::vector<std::string> cachedNames(const QString& cachePath, PhotoshopInfoKind kind)
{
    QStringList names;
    // The callback fills names by reference and reports whether it got any. If it is never called,
    // or the value yields no names, the result is simply an empty list.
    readCachedPhotoshopInfo(cachePath, photoshopInfoKey(kind), [&names](const QJsonValue& value) {
        names = namesFromJson(value);
        return !names.isEmpty();
    });
    return utf8Names(names);
}

// The editor keeps no empty list: it asks again while a list is empty, and
// its cached copy holds none. So an empty list is one it could not read.
std::optional<std::vector<std::string>> readNames(const QStringList& names)
{
    if (names.isEmpty())
        return std::nullopt;
    return utf8Names(names);
}

} // namespace

EditorPhotoshopLists::EditorPhotoshopLists(QString cachePath)
    : m_cachePath(std::move(cachePath))
{}

std::optional<std::vector<std::string>> EditorPhotoshopLists::contours()
{
    return readNames(GetContoursList());
}

std::optional<std::vector<std::string>> EditorPhotoshopLists::patterns()
{
    return readNames(GetPatternsList());
}

std::optional<std::vector<FontFamilyEntry>> EditorPhotoshopLists::fonts()
{
    // Has to come before fontFamilies() is read: the test for empty and the loop below both look
    // at the list as the refresh left it.
    RefreshFontLists();
    if (fontFamilies().isEmpty())
        return std::nullopt;
    std::vector<FontFamilyEntry> out;
    for (const FontFamilyInfo& family : fontFamilies()) {
        FontFamilyEntry entry{family.name.toStdString(), {}};
        for (const FontStyleInfo& style : family.styles)
            entry.styles.push_back(style.name.toStdString());
        out.push_back(std::move(entry));
    }
    return out;
}

std::vector<std::string> EditorPhotoshopLists::heldContours()
{
    return cachedNames(m_cachePath, PhotoshopInfoKind::Contours);
}

std::vector<std::string> EditorPhotoshopLists::heldPatterns()
{
    return cachedNames(m_cachePath, PhotoshopInfoKind::Patterns);
}

void installEditorPhotoshopLists()
{
    // The cache path is worked out once, here, and stays the same for the life of the source.
    installPhotoshopLists(NodeSide::Editor, std::make_shared<EditorPhotoshopLists>(cachedPhotoshopInfoPath()));
}
