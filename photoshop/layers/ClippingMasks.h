#pragma once
// Layer > Create Clipping Mask of one layer: 'GrpL' with the layer under
// 'null', silently. A negative index or identifier names the current layer.
// Each reports the outcome to its node once; any exception (no host in the
// editor) is reported as kErrBWer.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"

OSErr PsCreateClippingMaskByIndex(std::int32_t index, NodeInterface* node);
OSErr PsCreateClippingMaskByID(std::int32_t identifier, NodeInterface* node);
OSErr PsCreateClippingMaskByName(const std::string& name, NodeInterface* node);
