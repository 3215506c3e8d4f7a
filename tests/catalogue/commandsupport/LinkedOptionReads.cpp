/*
 * Runs a command node once with chosen inputs linked to counting source nodes, and checks that the
 * linked inputs named in read were pulled exactly once and the other linked ones not at all.
 */
#include "tests/catalogue/commandsupport/LinkedOptionReads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/catalogue/support/SourceNodes.h"

void executeWithLinkedOptions(NeutralNodeDouble& node, const std::vector<std::pair<std::string, NodeValue>>& linked,
                              const std::vector<std::string>& ticked, const std::vector<std::string>& read)
{
    const auto indexOf = [&](const std::string& key) {
        const std::vector<ParameterDeclaration>& inputs = node.description().parameters;
        for (std::size_t i = 0; i < inputs.size(); ++i)
            if (inputs[i].key == key)
                return static_cast<int>(i);
        ADD_FAILURE() << "no input " << key;
        return 0;
    };
    // Sized in full before the loop, because each source is given a pointer to its own counter and
    // growing the vector later could move them.
    std::vector<int> reads(linked.size(), 0);
    std::vector<std::unique_ptr<NeutralNodeDouble>> sources;
    for (std::size_t i = 0; i < linked.size(); ++i) {
        sources.push_back(std::make_unique<NeutralNodeDouble>(describeTestSourceNode(linked[i].second, &reads[i])));
        node.linkInput(indexOf(linked[i].first), *sources.back(), 0);
    }
    for (const std::string& key : ticked)
        node.setChecked(indexOf(key), true);
    node.execute(false);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    for (std::size_t i = 0; i < linked.size(); ++i) {
        const std::string& key = linked[i].first;
        // With a and b linked and only a in read, the counts must be 1 and 0.
        const bool isRead = std::find(read.begin(), read.end(), key) != read.end();
        EXPECT_EQ(reads[i], isRead ? 1 : 0) << key;
    }
}
