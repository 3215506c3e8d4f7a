#pragma once

#include "base/values/Color.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class GradientData;
class LittleEndianReader;
class NeutralJson;

// Stop type of a colour stop. Other values are kept as they are and count as a
// user colour wherever the type is interpreted.
enum ColorPointType : int32_t
{
    UserColor = 0,
    BackgroundColor = 1,
    ForegroundColor = 2
};

// One colour stop. Locations are percent 0..100 along the gradient; the
// midpoint (percent 5..95) is where, between the previous stop in location
// order and this one, the two colours meet half and half.
struct ColorPoint
{
    // The gradient whose list the stop was made for; may be null. Editors use
    // it to mark that list unsorted after moving the stop.
    GradientData* gradient = nullptr;
    int32_t type = UserColor;
    // Only red, green and blue are stored in the persistent forms.
    Color color;
    double location = 0.0;
    int32_t midpoint = 50;
};

// One opacity stop; opacity is percent 0..100 (100 opaque).
struct OpacityPoint
{
    GradientData* gradient = nullptr;
    double opacity = 100.0;
    double location = 0.0;
    int32_t midpoint = 50;
};

using ColorPointPtr = std::shared_ptr<ColorPoint>;
using OpacityPointPtr = std::shared_ptr<OpacityPoint>;

// The Gradient value: colour stops, opacity stops and a smoothness (percent).
// Shared by the editor and the plug-in; each side adds adapters for its own
// JSON library and byte buffers around the forms here.
//
// Stops are held through shared pointers so that an editor may keep a
// selected stop alive after it left the list. Copying a gradient makes new
// stops owned by the copy. The lists are not kept in location order: the
// sort operations order them when their unsorted flag is set.
//
// The binary form counts stops in 16 bits, so a list never grows beyond
// kMaxStops: adding a stop to a full list is refused.
//
// Everything the Photoshop descriptor conversion needs (smoothness, each
// stop's type, channels, location, midpoint and opacity, emptying the lists
// and adding stops) is public here; that conversion lives with the
// host-interface code.
class GradientData
{
public:
    static constexpr std::size_t kMaxStops = 65535;

    // No stops, smoothness 100, both lists sorted.
    GradientData();
    GradientData(const GradientData& other);
    GradientData& operator=(const GradientData& other);
    GradientData(GradientData&& other) noexcept;
    GradientData& operator=(GradientData&& other) noexcept;
    virtual ~GradientData();

    // A gradient filled by setDefault (what a new gradient value starts as).
    static GradientData makeDefault();

    // Replaces the stops by black at 0 and white at 100 (type 0, midpoint 50)
    // and opacity 100 at 0 and at 100 (midpoint 50); smoothness stays.
    void setDefault();

    double smoothness() const { return m_smoothness; }
    void setSmoothness(double smoothness) { m_smoothness = smoothness; }

    const std::vector<ColorPointPtr>& colorPoints() const { return m_colorPoints; }
    const std::vector<OpacityPointPtr>& opacityPoints() const { return m_opacityPoints; }

    // Appends a stop made from the values (not clamped) and returns it; null
    // when the list already holds kMaxStops stops.
    ColorPointPtr addColorPoint(int32_t type, const Color& color, double location, int32_t midpoint);
    OpacityPointPtr addOpacityPoint(double opacity, double location, int32_t midpoint);
    // Puts a new stop first for a negative index, before the stop at the index
    // when it is below the count, and last otherwise; null when full.
    ColorPointPtr insertColorPoint(int index, int32_t type, const Color& color, double location,
                                   int32_t midpoint);
    OpacityPointPtr insertOpacityPoint(int index, double opacity, double location, int32_t midpoint);
    // Appends an existing stop object and points it at this gradient; false
    // (nothing changes) when the pointer is null or the list is full.
    bool addColorPoint(const ColorPointPtr& point);
    bool addOpacityPoint(const OpacityPointPtr& point);

    // Removes the first entry holding this very stop object (identity, not
    // value); false when it is not in the list.
    bool removeColorPoint(const ColorPointPtr& point);
    bool removeOpacityPoint(const OpacityPointPtr& point);
    // Removes the stop at the index; false when the index is out of range.
    bool removeColorPointAt(std::size_t index);
    bool removeOpacityPointAt(std::size_t index);
    void clearColorPoints();
    void clearOpacityPoints();

    bool colorPointsUnsorted() const { return m_colorPointsUnsorted; }
    bool opacityPointsUnsorted() const { return m_opacityPointsUnsorted; }
    // For editors that moved a stop through its pointer.
    void markColorPointsUnsorted() { m_colorPointsUnsorted = true; }
    void markOpacityPointsUnsorted() { m_opacityPointsUnsorted = true; }
    // When the flag is set: orders the list by ascending location (equal
    // locations keep their order) and clears the flag.
    void sortColorPoints();
    void sortOpacityPoints();

    // Exact smoothness, equal counts, and stop by stop in list order: colours
    // equal (text and format included), types and midpoints equal, locations
    // and opacities nearly equal (|a - b| * 1e12 <= min(|a|, |b|)).
    bool operator==(const GradientData& other) const;
    bool operator!=(const GradientData& other) const { return !(*this == other); }

    // JSON form: "smoothness" (number), "color_points" (array of objects with
    // "type", "color" {"r", "g", "b"}, "location", "midpoint"), and
    // "opacity_points" (array of objects with "opacity", "location",
    // "midpoint"), stops in list order. Turns a non-object into an object and
    // replaces or adds the three members.
    void serialize(NeutralJson& value) const;
    // Reads the JSON form into an emptied gradient (smoothness 100). Wrong
    // kinds fall back to defaults, numbers are clamped, incomplete stops are
    // dropped, an out-of-order list is sorted. Never fails: returns true.
    bool deserialize(const NeutralJson& value);

    // Binary form, little-endian: float64 smoothness; uint16 colour stop count;
    // per colour stop uint8 type, uint16 red, green, blue, float64 location,
    // int32 midpoint (19 bytes); uint16 opacity stop count; per opacity stop
    // float64 opacity, float64 location, int32 midpoint (20 bytes). Size
    // 12 + 19N + 20M. Appends to the block and returns true; false (nothing
    // appended) when a list holds more than kMaxStops stops.
    bool saveToBinData(std::vector<uint8_t>& out) const;
    static std::size_t binarySize(std::size_t colorStops, std::size_t opacityStops);
    // Reads the binary form as stored (no clamping, no sorting; a NaN or an
    // infinity reads as its field's default). Throws std::runtime_error "Not
    // enough data to read arithmetic type" on short data; read stops stay.
    void readBinDataAsStored(LittleEndianReader& reader);
    // Reads the binary form clamping smoothness, locations and opacities to
    // 0..100, midpoints to 5..95 and channels to 255, and sorts an
    // out-of-order list. Short data gives false with "Error in
    // GradientData::loadFromBinData: ..." on the standard error stream; the
    // stops read before stay.
    bool loadFromBinData(LittleEndianReader& reader);

private:
    void copyFrom(const GradientData& other);
    void takeOver(GradientData& other);
    void resetForReading();
    void readBinData(LittleEndianReader& reader, bool sanitize);

    std::vector<ColorPointPtr> m_colorPoints;
    std::vector<OpacityPointPtr> m_opacityPoints;
    double m_smoothness = 100.0;
    bool m_colorPointsUnsorted = false;
    bool m_opacityPointsUnsorted = false;
};

// Two doubles are nearly equal when |a - b| * 1e12 <= min(|a|, |b|); 0 is
// nearly equal only to 0.
bool nearlyEqual(double a, double b);
