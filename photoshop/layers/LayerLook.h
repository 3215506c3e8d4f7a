#pragma once
// What a new layer or group, or the background made a layer, looks like: its
// name, its opacity in percent, its blend mode (numbered as the builder that
// takes it says) and its colour label (0 None .. 7 Gray); and the opacity
// input of the options that hold a look.
#include <cstdint>
#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/OptionFields.h"

struct LayerLook
{
    std::string name;
    double opacity = 100.0;
    std::int32_t blendMode = 0;
    std::int32_t colorLabel = 0;

    // The look held by four fields of a command's values, as they are.
    static LayerLook of(const OptionValues& values, int nameField, int opacityField, int blendModeField,
                        int colorLabelField);
};

// The "Opacity:" input ("opacity") of a look's field: 0 to 100 %, by steps
// of 1, starting at 100.
DecimalInput layerOpacityInput(std::int32_t field);
