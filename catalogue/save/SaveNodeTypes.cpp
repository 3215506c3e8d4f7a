/*
 * Joins both families' lists into one, file formats first and PDF after, by moving each
 * description.
 */
#include "catalogue/save/SaveNodeTypes.h"

std::vector<NodeDescription> saveNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {saveToFileNodeTypes, saveToPdfNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
