#pragma once
// The shared node types one program registers: every family's list called
// once, each description kept under its node id when the catalogue has that
// id for the program. Descriptions the catalogue does not know, and ids that
// two descriptions claim, are kept aside for the catalogue's tests; the
// registries register neither.
//
// A registry makes its prototypes with cataloguePrototypes or madeByEntry,
// which take the descriptions forEachDescribed takes, several families at once
// on worker threads, and drop each family's list once it is made;
// DescribedCatalogue keeps them, for the tests that look them up by id.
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

// How many threads describe the catalogue at once: the machine's cores, at
// most four (the families are few and uneven, more would wait on the largest).
unsigned catalogueWorkers();

// Calls describe(familyIndex) once for every family index below count, on up
// to workers threads (the calling one among them), each thread taking the next
// family as it comes free. Returns when all are done; the first exception a
// call threw is thrown here.
void forEachFamilyIndex(std::size_t count, unsigned workers,
                        const std::function<void(std::size_t)>& describe);

// The entry positions that ids (pairs whose first element is a node id) fill
// with a program's own models, where no description is made into one.
template<class Factories>
std::vector<bool> ownModelPositions(CatalogueProgram program, const Factories& factories)
{
    const std::vector<CatalogueEntry>& entries = catalogueEntries();
    std::vector<bool> own(entries.size(), false);
    for (const auto& factory : factories) {
        const CatalogueEntry* entry = findCatalogueEntry(factory.first);
        if (entry && entry->inProgram(program))
            own[static_cast<std::size_t>(entry - entries.data())] = true;
    }
    return own;
}

// What make made of each description of program's catalogue, by entry
// position, default-constructed where no description is taken or the position
// is in skip: the same descriptions forEachDescribed takes (the first of an id
// in the families' order). The families are described on up to workers
// threads and make is called on the thread that described, so it must be safe
// to call from several threads at once; each family's descriptions are
// dropped once made. A later description of an id that an earlier family has
// (a fault the catalogue's tests report) may be made too, and is dropped.
template<class Made, class Make>
std::vector<Made> madeByEntry(CatalogueProgram program, const std::vector<CatalogueFamily>& families,
                              const std::vector<bool>& skip, Make make, unsigned workers = catalogueWorkers())
{
    const std::vector<CatalogueEntry>& entries = catalogueEntries();
    std::vector<std::vector<std::pair<std::size_t, Made>>> madeByFamily(families.size());
    forEachFamilyIndex(families.size(), workers, [&](std::size_t index) {
        std::vector<std::pair<std::size_t, Made>>& made = madeByFamily[index];
        std::vector<NodeDescription> descriptions = families[index].nodeTypes();
        made.reserve(descriptions.size());
        for (NodeDescription& description : descriptions) {
            const CatalogueEntry* entry = findCatalogueEntry(description.identifier);
            if (!entry || !entry->inProgram(program))
                continue;
            const auto position = static_cast<std::size_t>(entry - entries.data());
            if (!skip[position])
                made.emplace_back(position, make(std::move(description)));
        }
    });
    std::vector<Made> byEntry(entries.size());
    std::vector<bool> taken(entries.size(), false);
    for (std::vector<std::pair<std::size_t, Made>>& made : madeByFamily) {
        for (auto& [position, item] : made) {
            if (!taken[position]) {
                taken[position] = true;
                byEntry[position] = std::move(item);
            }
        }
    }
    return byEntry;
}

// The prototypes of program's catalogue by entry position, null where the
// program has no node type: first the program's own models, from factories
// (pairs of node id and factory, called on this thread), then for every other
// id one made by make from its description (handed over as an rvalue, since
// it is dropped afterwards), on up to workers threads as madeByEntry says.
template<class Prototype, class Factories, class Make>
std::vector<Prototype> cataloguePrototypes(CatalogueProgram program, const Factories& factories, Make make,
                                           unsigned workers = catalogueWorkers())
{
    const std::vector<CatalogueEntry>& entries = catalogueEntries();
    std::vector<Prototype> prototypes = madeByEntry<Prototype>(
        program, catalogueFamilies(), ownModelPositions(program, factories), make, workers);
    for (const auto& [id, factory] : factories) {
        const CatalogueEntry* entry = findCatalogueEntry(id);
        if (entry && entry->inProgram(program))
            prototypes[static_cast<std::size_t>(entry - entries.data())] = factory();
    }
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
