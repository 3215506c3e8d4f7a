/*
 * Hands out stored lists on request. Each fetch is counted before the answering check, so refused
 * requests count too, and out is written only on success.
 */
#include "model/pickers/InMemoryPhotoshopListsProvider.h"

bool InMemoryPhotoshopListsProvider::fetchActionSets(QList<ActionSetInfoClass>& out)
{
    ++m_actionSetRequests;
    if (!m_answering)
        return false;
    out = m_sets;
    return true;
}

bool InMemoryPhotoshopListsProvider::fetchFonts(QList<FontFamilyInfo>& out)
{
    ++m_fontRequests;
    if (!m_answering)
        return false;
    out = m_fonts;
    return true;
}
