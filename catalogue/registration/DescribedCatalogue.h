#pragma once
// The shared node types one program registers: every family's list called
// once, each description kept under its node id when the catalogue has that
// id for the program. Descriptions the catalogue does not know, and ids that
// two descriptions claim, are kept aside for the catalogue's tests; the
// registries register neither.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/registration/CatalogueFamilies.h"
#include "catalogue/registration/CatalogueTable.h"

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
        std::string family;
    };

    std::map<std::string, Described, std::less<>> m_described;
    std::vector<std::string> m_outsideCatalogue;
    std::vector<std::string> m_duplicates;
};
