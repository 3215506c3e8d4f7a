#pragma once
// What a new layer or group, or the background made a layer, looks like: its
// name, its opacity in percent, its blend mode (numbered as the builder that
// takes it says) and its colour label (0 None .. 7 Gray).
#include <cstdint>
#include <string>

struct LayerLook
{
    std::string name;
    double opacity = 100.0;
    std::int32_t blendMode = 0;
    std::int32_t colorLabel = 0;
};
