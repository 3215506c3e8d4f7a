#pragma once

#include <cstdint>

#include "model/flow/BaseLoopNode.h"

// The counted loops: the For Loop counts index from first to last; the list
// loops walk positions 0 .. last of a list built at their first entry. The
// first execute of a run, or the first after the loop completed, is the
// first entry; every later one is a re-entry after one pass of the body.
class BaseForLoopNode : public BaseLoopNode
{
    Q_OBJECT

public:
    using BaseLoopNode::BaseLoopNode;

    // Completed, and the next execute starts from the first entry again;
    // step keeps its value.
    void endLoop() override;

    std::int32_t currentIndex() const { return m_index; }

protected:
    // Resets the counting members (step 1, first entry pending) and the
    // flags of BaseLoopNode: the state at the start of a run.
    void resetCounting();

    std::int32_t m_step = 1;
    bool m_firstEntryPending = true;
    std::int32_t m_index = 0;
    std::int32_t m_first = 0;
    std::int32_t m_last = 0;
};
