#include "catalogue/documents/DocumentNodeTypes.h"

std::vector<NodeDescription> documentNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {documentCommandNodeTypes, documentGetterNodeTypes, imageSizeNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
