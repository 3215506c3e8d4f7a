/*
 * Stores a handler's failure text as UTF-16 under kKeyMessage and reduces a failed play's result
 * to that text.
 */
#include "platform/memhost/HostFailureText.h"

#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

void setFailureText(HostDescriptor& result, const std::string& text)
{
    result.put(kKeyMessage, HostValue::string(utf8ToUtf16(text)));
}

std::optional<HostDescriptor> handedBack(OSErr error, HostDescriptor&& result)
{
    if (error == noErr)
        return std::move(result);
    const HostValue* text = result.find(kKeyMessage);
    if (!text || text->type != kTypeText)
        return std::nullopt;
    // A fresh descriptor keeps members set before the failure from going back.
    HostDescriptor reason;
    reason.put(kKeyMessage, *text);
    return reason;
}
