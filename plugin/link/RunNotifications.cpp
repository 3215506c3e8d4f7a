#include "plugin/link/RunNotifications.h"

#include "plugin/link/EditorReplyReader.h"
#include "plugin/link/EditorRequestWriter.h"

namespace {

enum NotificationCode : std::int32_t
{
    kScriptStarted = 0,
    kScriptFinished = 1,
    kNodeStarted = 2
};

bool acknowledged(const EditorRequestWriter& request)
{
    const std::optional<ByteArray> reply = exchangeWithEditor(request.bytes());
    return reply && reply->size() >= 4 && EditorReplyReader(*reply).int32() != 0;
}

} // namespace

bool notifyScriptStarted(std::int32_t scriptNumber, const std::u16string& filePath,
                         const std::u16string& actionName)
{
    return acknowledged(
        EditorRequestWriter(kScriptStarted).int32(scriptNumber).text(filePath).text(actionName));
}

bool notifyScriptFinished(std::int32_t scriptNumber, const std::u16string& filePath,
                          const std::u16string& actionName)
{
    return acknowledged(
        EditorRequestWriter(kScriptFinished).int32(scriptNumber).text(filePath).text(actionName));
}

bool notifyNodeStarted(std::int32_t scriptNumber, const std::u16string& nodeCaption)
{
    return acknowledged(EditorRequestWriter(kNodeStarted).int32(scriptNumber).text(nodeCaption));
}
