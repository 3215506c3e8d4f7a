#include "photoshop/core/FailureReason.h"

#include <utility>

#include "base/catalogue/FailureReasonSink.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

void TellFailureReason(NodeInterface* node, const std::string& reason)
{
    if (reason.empty())
        return;
    if (auto* sink = dynamic_cast<FailureReasonSink*>(node))
        sink->reportFailureReason(reason);
}

void ReportToNode(NodeInterface* node, OSErr result, const std::string& reason)
{
    if (result != noErr)
        TellFailureReason(node, reason);
    ReportToNode(node, result);
}

namespace {

thread_local std::string t_refusedGetReason;

} // namespace

std::string TakeRefusedGetReason()
{
    return std::exchange(t_refusedGetReason, std::string());
}

void KeepRefusedGetReason(std::string reason)
{
    t_refusedGetReason = std::move(reason);
}

std::string FailureTextOf(PIActionDescriptor result)
{
    if (!result)
        return {};
    try {
        const ActionDescriptorSuite* s = GetActionDescriptorSuite();
        bool has = false;
        DescriptorTypeID type = 0;
        std::uint32_t length = 0;
        if (s->HasKey(result, kKeyMessage, &has) != noErr || !has ||
            s->GetType(result, kKeyMessage, &type) != noErr || type != kTypeText ||
            s->GetStringLength(result, kKeyMessage, &length) != noErr)
            return {};
        std::string text(std::size_t(length) + 1, '\0');
        if (s->GetString(result, kKeyMessage, text.data(), length + 1) != noErr)
            return {};
        text.resize(text.find('\0'));
        return text;
    } catch (...) {
        return {};
    }
}
