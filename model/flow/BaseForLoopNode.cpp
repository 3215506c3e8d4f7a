#include "model/flow/BaseForLoopNode.h"

void BaseForLoopNode::endLoop()
{
    BaseLoopNode::endLoop();
    index = 0;
    first = 0;
    last = 0;
    firstEntryPending = true;
}

void BaseForLoopNode::resetCounting()
{
    BaseLoopNode::resetLoopState();
    firstEntryPending = true;
    index = 0;
    first = 0;
    last = 0;
    step = 1;
}
