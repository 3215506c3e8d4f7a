#pragma once
// Layer effects as the image editor holds them: whole. Every effect a command
// sets is "present" and has every field of its kind, its own default where
// the command gave none (Position of a stroke set without one). The
// fields and defaults of each kind are declared once, as one table per kind
// (HostEffectDefaults.cpp).
#include "platform/memhost/HostValue.h"

class MemHost;

// value (an effect object of the style, or a list of copies of one) with
// each effect whole. A fixture's "present" false stays; a value that is no
// effect is given back as it is.
HostValue wholeEffects(MemHost& host, const HostValue& value);
