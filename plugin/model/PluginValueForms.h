#pragma once
// The plug-in's forms of the shared value classes (Color, GradientData,
// ActionSelector): RapidJSON values and the plug-in's byte reader and byte
// vector. The rules of each form live once, in the shared classes; these
// adapters only carry them across and add the plug-in's error lines.
#include <rapidjson/document.h>

#include "plugin/files/bytes/ByteArrayReader.h"
#include "plugin/files/bytes/ByteWriter.h"
#include "plugin/model/NodeModelTypes.h"

class Color;
class GradientData;
struct ActionSelector;

namespace plugin {

// Writes the value's JSON object into value (a non-object becomes one;
// members of that name are replaced, others appended).
bool serializeValue(const Color& color, rapidjson::Value& value, JsonAllocator& allocator);
bool serializeValue(const GradientData& gradient, rapidjson::Value& value, JsonAllocator& allocator);
bool serializeValue(const ActionSelector& action, rapidjson::Value& value, JsonAllocator& allocator);

// Reads the value's JSON object; a non-object gives false with "Error: value
// is not an object." on the standard error stream.
bool deserializeValue(const rapidjson::Value& value, Color& color);
bool deserializeValue(const rapidjson::Value& value, GradientData& gradient);
bool deserializeValue(const rapidjson::Value& value, ActionSelector& action);

bool saveValueToBinData(const Color& color, ByteVector& out);
bool saveValueToBinData(const GradientData& gradient, ByteVector& out);
bool saveValueToBinData(const ActionSelector& action, ByteVector& out);

// Reads the binary form at the reader's position and moves it on by what was
// consumed. Short data gives false with one error line ("Error in
// Color::loadFromBinData: ...", and so on); a failed action read changes
// nothing.
bool loadValueFromBinData(ByteArrayReader& reader, Color& color);
bool loadValueFromBinData(ByteArrayReader& reader, GradientData& gradient);
bool loadValueFromBinData(ByteArrayReader& reader, ActionSelector& action);

// The zero value of each type as the plug-in starts it: opaque black, the
// default gradient (two colour stops, two opacity stops), an empty selector.
Color zeroColor();
GradientData zeroGradient();

} // namespace plugin
