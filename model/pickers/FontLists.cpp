/*
 * Holds the font list in one static state with an index from full name to family and style
 * position. Lookups fill an empty list first, and both parts are replaced together in assign.
 */
#include "model/pickers/FontLists.h"

#include "model/pickers/PhotoshopListsProvider.h"

#include <QHash>

namespace {

struct FontPosition
{
    int family = -1;
    int style = -1;
};

struct FontListsState
{
    QList<FontFamilyInfo> families;
    // Full name -> its first family and style.
    QHash<QString, FontPosition> positions;

    void assign(const QList<FontFamilyInfo>& list)
    {
        families = list;
        positions.clear();
        for (int f = 0; f < families.size(); ++f) {
            const FontFamilyInfo& family = families.at(f);
            if (family.styles.isEmpty() && !positions.contains(family.name))
                positions.insert(family.name, {f, -1});
            for (int s = 0; s < family.styles.size(); ++s) {
                const QString name = family.fullName(s);
                // The first owner of a name wins: family "A B" with style "C" and family "A" with
                // style "B C" both give "A B C".
                if (!positions.contains(name))
                    positions.insert(name, {f, s});
            }
        }
    }
};

FontListsState& state()
{
    static FontListsState lists;
    return lists;
}

} // namespace

void RefreshFontLists()
{
    FontListsState& lists = state();
    if (!lists.families.isEmpty())
        return;
    const auto provider = photoshopListsProvider();
    QList<FontFamilyInfo> families;
    // After a failed fetch the list stays empty, so the next call asks again.
    if (provider && provider->fetchFonts(families))
        lists.assign(families);
}

void clearFontLists()
{
    state().assign({});
}

const QList<FontFamilyInfo>& fontFamilies()
{
    return state().families;
}

int fontFamilyIndex(const QString& fullName)
{
    RefreshFontLists();
    // An unknown name yields a default FontPosition, whose indexes are -1.
    return state().positions.value(fullName).family;
}

int fontStyleIndex(const QString& fullName)
{
    RefreshFontLists();
    return state().positions.value(fullName).style;
}
