/*
 * Fetches Photoshop's action sets and fonts through the client and converts them to the pickers'
 * types. Both fetches clear the output, ask mayAsk, call the client and pass its source to
 * noteOutcome before converting.
 */
#include "editor/main/LinkPhotoshopListsProvider.h"

#include "link/core/PluginLinkState.h"

LinkPhotoshopListsProvider::LinkPhotoshopListsProvider(std::shared_ptr<PhotoshopInfoClient> client)
    : m_client(std::move(client))
{}

bool LinkPhotoshopListsProvider::mayAsk(PhotoshopInfoKind kind) const
{
    // Read once, so both tests below use the same value even if the link changes meanwhile.
    const int state = PluginLinkState.load();
    if (state == kPluginLinkConnected)
        return true;
    const auto failed = m_failedAtState.constFind(static_cast<int>(kind));
    // Failures are kept per kind: after fonts fail, action sets may still be asked for at the same
    // state.
    return failed == m_failedAtState.constEnd() || failed.value() != state;
}

void LinkPhotoshopListsProvider::noteOutcome(PhotoshopInfoKind kind, PhotoshopInfoClient::Source source)
{
    if (source == PhotoshopInfoClient::Source::Nothing)
        m_failedAtState.insert(static_cast<int>(kind), PluginLinkState.load());
    else
        m_failedAtState.remove(static_cast<int>(kind));
}

bool LinkPhotoshopListsProvider::fetchActionSets(QList<ActionSetInfoClass>& out)
{
    out.clear();
    if (!mayAsk(PhotoshopInfoKind::ActionSets))
        return false;
    QList<PhotoshopActionSet> sets;
    const PhotoshopInfoClient::Source source = m_client->fetchActionSets(sets);
    noteOutcome(PhotoshopInfoKind::ActionSets, source);
    for (const PhotoshopActionSet& set : sets)
        out.append(ActionSetInfoClass(set.name, set.actions));
    return !out.isEmpty();
}

bool LinkPhotoshopListsProvider::fetchFonts(QList<FontFamilyInfo>& out)
{
    out.clear();
    if (!mayAsk(PhotoshopInfoKind::Fonts))
        return false;
    QList<PhotoshopFontFamily> fonts;
    const PhotoshopInfoClient::Source source = m_client->fetchFonts(fonts);
    noteOutcome(PhotoshopInfoKind::Fonts, source);
    for (const PhotoshopFontFamily& family : fonts) {
        FontFamilyInfo info{family.name, {}};
        for (const auto& style : family.styles)
            info.styles.append(FontStyleInfo{style.first, style.second});
        out.append(info);
    }
    // An empty list from a source that did answer also gives false, but leaves no failure behind,
    // so the next call asks again.
    return !out.isEmpty();
}
