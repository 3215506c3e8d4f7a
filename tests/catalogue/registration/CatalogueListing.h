#pragma once
// The catalogue entries of one program that no node type fills yet, listed by
// category path, for the registration tests to print.
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/registration/CatalogueTable.h"

// One line per path with entries that have no node type in existing:
// "Photoshop>Image: 7 of 9 without a node type: ImageSize, ...".
inline std::string entriesWithoutNodeType(CatalogueProgram program, const std::set<std::string>& existing)
{
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> missing;
    std::map<std::string, int> total;
    for (const CatalogueEntry& entry : catalogueEntries()) {
        if (!entry.inProgram(program)) {
            continue;
        }
        if (total[entry.path]++ == 0) {
            order.emplace_back(entry.path);
        }
        if (existing.count(entry.id) == 0) {
            missing[entry.path].emplace_back(entry.id);
        }
    }
    std::ostringstream text;
    for (const std::string& path : order) {
        const auto found = missing.find(path);
        if (found == missing.end()) {
            continue;
        }
        text << path << ": " << found->second.size() << " of " << total[path] << " without a node type:";
        const char* separator = " ";
        for (const std::string& id : found->second) {
            text << separator << id;
            separator = ", ";
        }
        text << '\n';
    }
    return text.str();
}
