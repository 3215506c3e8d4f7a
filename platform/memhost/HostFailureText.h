#pragma once
// The image editor's words for a failed play. An event handler that fails
// may say why, for the user: the text goes back with the error as the only
// member ('Msge') of the play's result, which the plug-in reads and tells
// with the node's failure.
#include <optional>
#include <string>

#include "base/values/OSErr.h"
#include "platform/memhost/HostValue.h"

void setFailureText(HostDescriptor& result, const std::string& text);

// What a play hands back: the whole result when it succeeded; when it
// failed, 'Msge' alone where its handler set it, else nothing.
std::optional<HostDescriptor> handedBack(OSErr error, HostDescriptor&& result);
