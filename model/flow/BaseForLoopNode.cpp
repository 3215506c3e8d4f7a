#include "model/flow/BaseForLoopNode.h"

void BaseForLoopNode::endLoop()
{
    BaseLoopNode::endLoop();
    m_index = 0;
    m_first = 0;
    m_last = 0;
    m_firstEntryPending = true;
}

void BaseForLoopNode::resetCounting()
{
    BaseLoopNode::resetLoopState();
    m_firstEntryPending = true;
    m_index = 0;
    m_first = 0;
    m_last = 0;
    m_step = 1;
}
