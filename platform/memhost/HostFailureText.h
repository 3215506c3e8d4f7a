#pragma once
// The image editor's words for a failed play. An event handler that fails
// may say why, for the user: the text goes back with the error as the only
// member ('Msge') of the play's result, which the plug-in reads and tells
// with the node's failure.
#include <optional>
#include <string>

#include "platform/memhost/HostValue.h"

void setFailureText(HostDescriptor& result, const std::string& text);

// The result a failed play hands back: 'Msge' alone, when its handler set it.
std::optional<HostDescriptor> failureText(const HostDescriptor& result);
