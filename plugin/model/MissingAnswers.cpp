#include "plugin/model/MissingAnswers.h"

#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

namespace {
thread_local std::uint64_t t_missing = 0;
thread_local const BaseNodeDataModel* t_atWork = nullptr;
} // namespace

void noteAnswerMissing()
{
    ++t_missing;
}

std::uint64_t answersMissing()
{
    return t_missing;
}

NodeAtWork::NodeAtWork(const BaseNodeDataModel& node)
    : m_outer(t_atWork)
{
    t_atWork = &node;
}

NodeAtWork::~NodeAtWork()
{
    t_atWork = m_outer;
}

const BaseNodeDataModel* nodeAtWork()
{
    return t_atWork;
}

std::string nodeLabel(const BaseNodeDataModel& node)
{
    return "\"" + toUtf8(node.caption()) + "\" (node " + std::to_string(node.id()) + ")";
}

} // namespace plugin
