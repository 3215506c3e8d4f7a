#pragma once
// Facilities the editor's value nodes take from its own libraries, where their
// results are what the editor passes on: Qt's easing curves, its system
// random generator, its colour models and its number texts. The editor's node model installs them before the first
// catalogue node runs; the plug-in never does, and shared code computes with
// its own means where a service is missing.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/values/Color.h"

// The colour factories of the editor's colour class: integer components
// (0..255, hue 0..359) or normalised ones (0..1).
enum class QtColorFactory
{
    Cmyk,
    CmykF,
    Hsv,
    HsvF,
    RgbF,
};

struct EditorServices
{
    // The eased value of curve type (numbered as the Easing node's list) at
    // progress, as the editor's curve class gives it.
    std::function<double(int type, double progress)> easingCurve;
    // One 32-bit draw of the process-wide system random generator.
    std::function<std::uint32_t()> systemRandom;
    // The opaque colour the factory makes from the components (in the
    // factory's order; Hsv and Rgb use three), as red, green and blue.
    std::function<Color(QtColorFactory factory, const std::array<double, 4>& components)> colorFromModel;
    // The editor's number text of value: notation 'f', 'e', 'E', 'g' or 'G'.
    std::function<std::string(double value, char notation, int precision)> decimalText;
    // The editor's number reads of a UTF-8 text; nothing when it is no
    // number of that kind (an integer out of the 32-bit range included).
    std::function<std::optional<double>(const std::string& text)> readDecimal;
    std::function<std::optional<std::int32_t>(const std::string& text, int base)> readInteger;
};

void installEditorServices(EditorServices services);
const EditorServices& editorServices();
