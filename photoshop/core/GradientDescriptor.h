#pragma once
// GradientData as a Photoshop gradient object and back. Callers put the
// written object into their command descriptor under 'Grad' as an object of
// class 'Grdn', and hand the 'Grad' object of a command result (class checked
// by them) to the reader.
//
// Locations travel in 4096ths of the gradient's length, smoothness ('Intr')
// in 4096ths of 100 %. Stop types travel as 'Clry' values: 'BckC' background
// (1), 'FrgC' foreground (2), 'UsrS' the stop's own colour (0 and any other
// type).
#include <string>

#include "base/values/GradientData.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"

class GradientDescriptor
{
public:
    // Replaces descriptor's handle by a new descriptor holding 'Nm  ' = name,
    // 'Intr', 'GrdF' = 'GrdF' 'CstS', 'Clrs' and 'Trns', stops in list order.
    // The first failing suite call leaves the descriptor without handle and is
    // returned.
    static OSErr toActionDescriptor(const GradientData& gradient, Auto_PIActionDescriptor& descriptor,
                                    const std::string& name);
    // kErrBWer for a missing 'Intr', 'Clrs' or 'Trns' or a 'GrdF' other than
    // custom stops; suite errors unchanged. Stops that are incomplete are
    // skipped; nothing is clamped or sorted.
    static OSErr fromActionDescriptor(GradientData& gradient, const Auto_PIActionDescriptor& descriptor);
};
