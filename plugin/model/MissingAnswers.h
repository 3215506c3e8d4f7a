#pragma once
// A value some node asked for outside the plug-in (the editor's answer) and
// did not get must never reach a node that reads it. The link counts such
// missing answers per thread (noteAnswerMissing); a pull whose source's
// compute met one refuses its value with AnswerMissing, a refused pull
// (PullRefused), so the reading node does not run on the fallback it would
// otherwise read, and the run ends with the error of the node that asked.
//
// The node at work on a thread (the innermost one being computed by a pull,
// or the one being executed) is kept as well, so that the link can name the
// node whose answer went missing rather than the one that read its value.
#include <cstdint>
#include <string>

#include "base/catalogue/PullDepth.h"

namespace plugin {

class BaseNodeDataModel;

// Called by the link when an answer the calling thread needed did not come.
void noteAnswerMissing();
// How many answers went missing on the calling thread so far.
std::uint64_t answersMissing();

class AnswerMissing : public PullRefused
{
public:
    using PullRefused::PullRefused;
};

// While it lives, node is the calling thread's node at work (they nest).
class NodeAtWork
{
public:
    explicit NodeAtWork(const BaseNodeDataModel& node);
    ~NodeAtWork();
    NodeAtWork(const NodeAtWork&) = delete;
    NodeAtWork& operator=(const NodeAtWork&) = delete;

private:
    const BaseNodeDataModel* m_outer;
};

// The calling thread's innermost node at work; null when none.
const BaseNodeDataModel* nodeAtWork();

// A node as the run's messages name it: "Caption" (node 3).
std::string nodeLabel(const BaseNodeDataModel& node);

} // namespace plugin
