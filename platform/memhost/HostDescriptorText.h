#pragma once
// A descriptor as indented text, one value per line, keys in their order:
//   'Nm  ' TEXT "Custom"
//   'Clrs' VlLs
//     [0] Objc 'Clrt'
//       'Lctn' long 2048
// Ids the host made for text ids are written as the text id in double quotes.
// Tests compare recorded plays against golden files in this form.
#include <string>

#include "platform/memhost/HostValue.h"

class MemHost;

std::string descriptorText(const HostDescriptor& descriptor, const MemHost* host = nullptr);
std::string valueText(const HostValue& value, const MemHost* host = nullptr);
