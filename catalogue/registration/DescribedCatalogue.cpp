#include "catalogue/registration/DescribedCatalogue.h"

#include <utility>

DescribedCatalogue::DescribedCatalogue(CatalogueProgram program, const std::vector<CatalogueFamily>& families)
{
    for (const CatalogueFamily& family : families) {
        for (NodeDescription& description : family.nodeTypes()) {
            const CatalogueEntry* entry = findCatalogueEntry(description.identifier);
            const std::string named = std::string(family.name) + ": " + description.identifier;
            if (!entry) {
                m_outsideCatalogue.push_back(named);
            } else if (m_described.count(description.identifier) != 0) {
                m_duplicates.push_back(named);
            } else if (entry->inProgram(program)) {
                std::string id = description.identifier;
                m_described.emplace(std::move(id), Described{std::move(description), family.name});
            }
        }
    }
}

const NodeDescription* DescribedCatalogue::find(std::string_view id) const
{
    const auto found = m_described.find(id);
    return found == m_described.end() ? nullptr : &found->second.description;
}

std::string DescribedCatalogue::familyOf(std::string_view id) const
{
    const auto found = m_described.find(id);
    return found == m_described.end() ? std::string() : found->second.family;
}

std::vector<std::string> DescribedCatalogue::ids() const
{
    std::vector<std::string> ids;
    for (const CatalogueEntry& entry : catalogueEntries()) {
        if (m_described.count(std::string_view(entry.id)) != 0) {
            ids.emplace_back(entry.id);
        }
    }
    return ids;
}
