#pragma once
// The shared node types one program registers: every family's list called
// once, each description kept under its node id when the catalogue has that
// id for the program. Descriptions the catalogue does not know, and ids that
// two descriptions claim, are kept aside for the catalogue's tests; the
// registries register neither.
//
// A registry makes its prototypes with cataloguePrototypes, over
// forEachDescribed, which hands each description over as its family made it
// and drops it with the family's list, so the descriptions of the whole
// catalogue are never held at once; DescribedCatalogue keeps them, for the
// tests that look them up by id.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/registration/CatalogueFamilies.h"
#include "catalogue/registration/CatalogueTable.h"

// Calls each family's list once, in the families' order, and hands take
// every description whose id the catalogue has for program, with the
// position of its entry in catalogueEntries(); the first description of an
// id is the one taken. When skipped is given, it is told of each description
// the catalogue lacks (duplicate false) and of each later description of an
// id already taken (duplicate true).
using DescribedTake = std::function<void(std::size_t entryPosition, const CatalogueFamily& family,
                                         NodeDescription& description)>;
using DescribedSkip =
    std::function<void(const CatalogueFamily& family, const NodeDescription& description, bool duplicate)>;
void forEachDescribed(CatalogueProgram program, const std::vector<CatalogueFamily>& families,
                      const DescribedTake& take, const DescribedSkip& skipped = nullptr);

// The prototypes of program's catalogue by entry position, null where the
// program has no node type: first the program's own models, from factories
// (pairs of node id and factory), then for every other id one made by make
// from its description, as its family's list is made; make is handed the
// description as an rvalue, since it is dropped afterwards.
template<class Prototype, class Factories, class Make>
std::vector<Prototype> cataloguePrototypes(CatalogueProgram program, const Factories& factories, Make make)
{
    const std::vector<CatalogueEntry>& entries = catalogueEntries();
    std::vector<Prototype> prototypes(entries.size());
    for (const auto& [id, factory] : factories) {
        const CatalogueEntry* entry = findCatalogueEntry(id);
        if (entry && entry->inProgram(program))
            prototypes[static_cast<std::size_t>(entry - entries.data())] = factory();
    }
    forEachDescribed(
        program, catalogueFamilies(),
        [&prototypes, &make](std::size_t position, const CatalogueFamily&, NodeDescription& description) {
            if (!prototypes[position])
                prototypes[position] = make(std::move(description));
        });
    return prototypes;
}

class DescribedCatalogue
{
public:
    explicit DescribedCatalogue(CatalogueProgram program,
                                const std::vector<CatalogueFamily>& families = catalogueFamilies());

    // The description of a catalogue node id; null when no family describes
    // it for this program.
    const NodeDescription* find(std::string_view id) const;
    // The name of the family that described id; empty when none did.
    std::string familyOf(std::string_view id) const;
    // Described ids in the catalogue's order.
    std::vector<std::string> ids() const;

    // "Family: id" of each description whose id the catalogue lacks.
    const std::vector<std::string>& outsideCatalogue() const { return m_outsideCatalogue; }
    // "Family: id" of each description after the first of its id.
    const std::vector<std::string>& duplicates() const { return m_duplicates; }

private:
    struct Described
    {
        NodeDescription description;
        const char* family = nullptr;
    };

    const Described* described(std::string_view id) const;

    std::vector<Described> m_described;
    // Per catalogue entry, by its position: its index in m_described, or -1.
    std::vector<std::ptrdiff_t> m_byEntry;
    std::vector<std::string> m_outsideCatalogue;
    std::vector<std::string> m_duplicates;
};
