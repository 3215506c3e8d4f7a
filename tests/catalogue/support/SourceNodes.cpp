/*
 * Keeps a copy of the value inside the compute callback, whereas the counter stays a plain pointer
 * that must outlive the description's use.
 */
#include "tests/catalogue/support/SourceNodes.h"

NodeDescription describeTestSourceNode(const NodeValue& value, int* reads)
{
    const NeutralValueType type = valueTypeOf(value);
    NodeDescription d = describePureNode(
        [value, reads](CatalogueNode& node, int) {
            if (reads) {
                ++*reads;
            }
            node.setOutput(0, value);
        },
        "Source", "TestSource");
    d.addResult(type);
    return d;
}
