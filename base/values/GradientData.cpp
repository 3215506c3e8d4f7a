/*
 * Keeps a gradient's two stop lists and moves them to and from JSON and a little-endian binary
 * block. Whatever puts a stop into a list points the stop's gradient field at the list's owner and
 * marks the list unsorted; the sort methods do work only while that mark is set. Both readers
 * empty the gradient first, then add stops through the same methods as editors do, so the
 * kMaxStops limit holds there too. The JSON reader and loadFromBinData force numbers into range
 * and sort lists found out of order, while readBinDataAsStored keeps finite percentages, midpoints
 * and the order as they come.
 */
#include "base/values/GradientData.h"
#include "base/values/GradientFiniteNumbers.h"

#include "base/values/GuardedCall.h"
#include "base/values/LittleEndianReader.h"
#include "base/values/LittleEndianWriter.h"
#include "base/values/NeutralJson.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace {

// The field's default stands in for a value that is no number (NaN), which
// no clamp would move into the range and which would leave sorted stops
// unordered.
constexpr double kDefaultSmoothness = 100.0;
constexpr double kDefaultLocation = 0.0;
constexpr double kDefaultOpacity = 100.0;

// Infinities go to the nearer end of the range, so +infinity gives 100 and -infinity gives 0; only
// NaN takes the fallback.
double clampPercent(double value, double fallback)
{
    return std::isnan(value) ? fallback : std::clamp(value, 0.0, 100.0);
}

// Unlike clampPercent, this sends infinities to the fallback too and leaves finite values alone:
// 250 stays 250.
double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

int32_t clampMidpoint(int32_t value)
{
    return std::clamp(value, 5, 95);
}

// The JSON form's numbers: any number, else the fallback.
double jsonNumber(const NeutralJson* member, double fallback)
{
    return member != nullptr && member->isNumber() ? member->toNumber() : fallback;
}

// The JSON form's integers: a whole number in the signed 32-bit range, else
// the fallback (50 and 50.0 both read as 50).
int32_t jsonInteger(const NeutralJson* member, int32_t fallback)
{
    return member != nullptr && member->isWholeInt32() ? member->toInt32() : fallback;
}

// Tests only that the keys are present, not what kind of value they hold; a wrong kind passes here
// and gets its default when the member is read.
bool hasMembers(const NeutralJson& element, std::initializer_list<const char*> keys)
{
    if (!element.isObject()) {
        return false;
    }
    return std::all_of(keys.begin(), keys.end(),
                       [&element](const char* key) { return element.contains(key); });
}

Color jsonStopColor(const NeutralJson& color)
{
    if (!color.isObject()) {
        return Color(0, 0, 0);
    }
    // A missing or non-integer channel becomes 0, and an integer outside the range goes to the
    // nearer end: 300 gives 255 and -4 gives 0.
    const auto channel = [&color](const char* key) {
        return std::clamp(jsonInteger(color.find(key), 0), 0, 255);
    };
    return Color(channel("r"), channel("g"), channel("b"));
}

// Reads through each pointer, so the list must hold no null; the adding methods see to that.
// Stability keeps stops at equal locations in their list order, which matters where two stops at
// one location form a hard edge.
template<typename Point> void sortByLocation(std::vector<std::shared_ptr<Point>>& points)
{
    std::stable_sort(points.begin(), points.end(),
                     [](const std::shared_ptr<Point>& a, const std::shared_ptr<Point>& b) {
                         return a->location < b->location;
                     });
}

template<typename Point>
std::shared_ptr<Point> insertAt(std::vector<std::shared_ptr<Point>>& points, int index,
                                std::shared_ptr<Point> point)
{
    // Tested before the cast below, which would turn -1 into a huge unsigned number and put the
    // stop last instead of first.
    if (index < 0) {
        points.insert(points.begin(), point);
    } else if (static_cast<std::size_t>(index) < points.size()) {
        points.insert(points.begin() + index, point);
    } else {
        points.push_back(point);
    }
    return point;
}

// Shared pointers compare by address, so a different stop with equal values is not a match. The
// point argument may refer to an element of this very list, as it does when called through
// removeColorPointAt, so it must not be read after the erase.
template<typename Point>
bool removeSame(std::vector<std::shared_ptr<Point>>& points, const std::shared_ptr<Point>& point)
{
    const auto found = std::find(points.begin(), points.end(), point);
    if (found == points.end() || !point) {
        return false;
    }
    points.erase(found);
    return true;
}

} // namespace

bool nearlyEqual(double a, double b)
{
    // The tolerance is relative to the smaller value: 100 and 100 + 1e-11 match (10 <= 100), while
    // 50 and 50 + 1e-10 do not (about 100 > 50). Values of opposite sign never match, nor does a
    // pair containing NaN.
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

GradientData::GradientData() = default;

GradientData::GradientData(const GradientData& other)
{
    copyFrom(other);
}

GradientData& GradientData::operator=(const GradientData& other)
{
    // Copying onto itself would replace the stop objects with new ones and cut off pointers that
    // editors hold to the old ones.
    if (this != &other) {
        copyFrom(other);
    }
    return *this;
}

// The stop objects themselves change hands, so a stop pointer held elsewhere still refers to a
// stop in the new gradient's list. Nothing is allocated on the way.
GradientData::GradientData(GradientData&& other) noexcept
{
    takeOver(other);
}

GradientData& GradientData::operator=(GradientData&& other) noexcept
{
    // Without this test, moving a gradient onto itself would empty it, since takeOver ends by
    // clearing the source's lists.
    if (this != &other) {
        takeOver(other);
    }
    return *this;
}

GradientData::~GradientData() = default;

GradientData GradientData::makeDefault()
{
    GradientData gradient;
    gradient.setDefault();
    return gradient;
}

// Makes a deep copy: no stop object is shared with the source, so editing a stop of one gradient
// leaves the other unchanged.
void GradientData::copyFrom(const GradientData& other)
{
    std::vector<ColorPointPtr> colors;
    colors.reserve(other.m_colorPoints.size());
    for (const ColorPointPtr& point : other.m_colorPoints) {
        auto copy = std::make_shared<ColorPoint>(*point);
        // The member-wise copy has brought along the source stop's back pointer, which must now
        // name this gradient.
        copy->gradient = this;
        colors.push_back(std::move(copy));
    }
    std::vector<OpacityPointPtr> opacities;
    opacities.reserve(other.m_opacityPoints.size());
    for (const OpacityPointPtr& point : other.m_opacityPoints) {
        auto copy = std::make_shared<OpacityPoint>(*point);
        copy->gradient = this;
        opacities.push_back(std::move(copy));
    }
    // Members change only after both lists are built, so running out of memory during the copying
    // leaves this gradient as it was.
    m_colorPoints = std::move(colors);
    m_opacityPoints = std::move(opacities);
    m_smoothness = other.m_smoothness;
    // A list that received stops counts as unsorted, as after appending them.
    m_colorPointsUnsorted = other.m_colorPointsUnsorted || !m_colorPoints.empty();
    m_opacityPointsUnsorted = other.m_opacityPointsUnsorted || !m_opacityPoints.empty();
}

void GradientData::takeOver(GradientData& other)
{
    m_colorPoints = std::move(other.m_colorPoints);
    m_opacityPoints = std::move(other.m_opacityPoints);
    m_smoothness = other.m_smoothness;
    m_colorPointsUnsorted = other.m_colorPointsUnsorted;
    m_opacityPointsUnsorted = other.m_opacityPointsUnsorted;
    for (const ColorPointPtr& point : m_colorPoints) {
        // Only back pointers that named the source are redirected. A stop that was also added to
        // another gradient may name that one, and keeps doing so.
        if (point->gradient == &other) {
            point->gradient = this;
        }
    }
    for (const OpacityPointPtr& point : m_opacityPoints) {
        if (point->gradient == &other) {
            point->gradient = this;
        }
    }
    // Leaves the source as a usable gradient with empty lists, which count as sorted; its
    // smoothness is kept.
    other.m_colorPoints.clear();
    other.m_opacityPoints.clear();
    other.m_colorPointsUnsorted = false;
    other.m_opacityPointsUnsorted = false;
}

void GradientData::setDefault()
{
    m_colorPoints.clear();
    m_opacityPoints.clear();
    addColorPoint(UserColor, Color(0, 0, 0), 0.0, 50);
    addColorPoint(UserColor, Color(255, 255, 255), 100.0, 50);
    addOpacityPoint(100.0, 0.0, 50);
    addOpacityPoint(100.0, 100.0, 50);
    // The adding calls above set both marks, so clearing them has to come last. It is correct
    // because each list was filled in ascending order, 0 then 100.
    m_colorPointsUnsorted = false;
    m_opacityPointsUnsorted = false;
}

ColorPointPtr GradientData::addColorPoint(int32_t type, const Color& color, double location, int32_t midpoint)
{
    // The current count as index means "after the last stop", and it fits an int because a list
    // holds at most kMaxStops stops.
    return insertColorPoint(static_cast<int>(m_colorPoints.size()), type, color, location, midpoint);
}

OpacityPointPtr GradientData::addOpacityPoint(double opacity, double location, int32_t midpoint)
{
    return insertOpacityPoint(static_cast<int>(m_opacityPoints.size()), opacity, location, midpoint);
}

ColorPointPtr GradientData::insertColorPoint(int index, int32_t type, const Color& color, double location,
                                             int32_t midpoint)
{
    // Checked before anything is made, so a refusal changes neither the list nor its mark.
    if (m_colorPoints.size() >= kMaxStops) {
        return nullptr;
    }
    auto point = std::make_shared<ColorPoint>();
    point->gradient = this;
    point->type = type;
    point->color = color;
    point->location = location;
    point->midpoint = midpoint;
    // Set whether or not the new location fits the order, so no neighbours are compared here; the
    // next sort settles it.
    m_colorPointsUnsorted = true;
    return insertAt(m_colorPoints, index, std::move(point));
}

OpacityPointPtr GradientData::insertOpacityPoint(int index, double opacity, double location, int32_t midpoint)
{
    if (m_opacityPoints.size() >= kMaxStops) {
        return nullptr;
    }
    auto point = std::make_shared<OpacityPoint>();
    point->gradient = this;
    point->opacity = opacity;
    point->location = location;
    point->midpoint = midpoint;
    m_opacityPointsUnsorted = true;
    return insertAt(m_opacityPoints, index, std::move(point));
}

// The list shares the caller's object instead of copying it, so later changes through the caller's
// pointer show up here. The stop is not taken out of a list it was in before; its back pointer
// simply names the gradient that added it last.
bool GradientData::addColorPoint(const ColorPointPtr& point)
{
    if (!point || m_colorPoints.size() >= kMaxStops) {
        return false;
    }
    point->gradient = this;
    m_colorPoints.push_back(point);
    m_colorPointsUnsorted = true;
    return true;
}

bool GradientData::addOpacityPoint(const OpacityPointPtr& point)
{
    if (!point || m_opacityPoints.size() >= kMaxStops) {
        return false;
    }
    point->gradient = this;
    m_opacityPoints.push_back(point);
    m_opacityPointsUnsorted = true;
    return true;
}

// The removed stop lives on while somebody else holds it, and its back pointer is left as it was.
// Removal cannot disturb the order, so the mark set here costs at most one needless sort.
bool GradientData::removeColorPoint(const ColorPointPtr& point)
{
    if (!removeSame(m_colorPoints, point)) {
        return false;
    }
    m_colorPointsUnsorted = true;
    return true;
}

bool GradientData::removeOpacityPoint(const OpacityPointPtr& point)
{
    if (!removeSame(m_opacityPoints, point)) {
        return false;
    }
    m_opacityPointsUnsorted = true;
    return true;
}

bool GradientData::removeColorPointAt(std::size_t index)
{
    // The bounds test has to come first, because the element is accessed only when it succeeds.
    return index < m_colorPoints.size() && removeColorPoint(m_colorPoints[index]);
}

bool GradientData::removeOpacityPointAt(std::size_t index)
{
    return index < m_opacityPoints.size() && removeOpacityPoint(m_opacityPoints[index]);
}

// Drops the stops but not the smoothness, and sets the mark, whereas resetForReading resets all of
// these to the starting state.
void GradientData::clearColorPoints()
{
    m_colorPoints.clear();
    m_colorPointsUnsorted = true;
}

void GradientData::clearOpacityPoints()
{
    m_opacityPoints.clear();
    m_opacityPointsUnsorted = true;
}

// Call this before relying on location order; colorPoints() returns the list as it stands and does
// not sort. A stop moved through its pointer is noticed only after markColorPointsUnsorted.
void GradientData::sortColorPoints()
{
    if (m_colorPointsUnsorted) {
        sortByLocation(m_colorPoints);
        m_colorPointsUnsorted = false;
    }
}

void GradientData::sortOpacityPoints()
{
    if (m_opacityPointsUnsorted) {
        sortByLocation(m_opacityPoints);
        m_opacityPointsUnsorted = false;
    }
}

// Changes the stops in place, so everyone sharing them sees the new numbers. Finite values outside
// 0..100 stay, and so do list order and marks.
void replaceNonFiniteNumbers(GradientData& gradient)
{
    gradient.setSmoothness(finiteOr(gradient.smoothness(), kDefaultSmoothness));
    for (const ColorPointPtr& point : gradient.colorPoints()) {
        point->location = finiteOr(point->location, kDefaultLocation);
    }
    for (const OpacityPointPtr& point : gradient.opacityPoints()) {
        point->opacity = finiteOr(point->opacity, kDefaultOpacity);
        point->location = finiteOr(point->location, kDefaultLocation);
    }
}

bool GradientData::operator==(const GradientData& other) const
{
    // Equal counts are established first, which lets the loops below index both lists with the
    // same i.
    if (m_smoothness != other.m_smoothness || m_colorPoints.size() != other.m_colorPoints.size() ||
        m_opacityPoints.size() != other.m_opacityPoints.size()) {
        return false;
    }
    // Compares position by position, so the same stops in another order make the gradients
    // unequal. Back pointers and unsorted marks play no part.
    for (std::size_t i = 0; i < m_colorPoints.size(); ++i) {
        const ColorPoint& a = *m_colorPoints[i];
        const ColorPoint& b = *other.m_colorPoints[i];
        if (a.color != b.color || a.type != b.type || !nearlyEqual(a.location, b.location) ||
            a.midpoint != b.midpoint) {
            return false;
        }
    }
    for (std::size_t i = 0; i < m_opacityPoints.size(); ++i) {
        const OpacityPoint& a = *m_opacityPoints[i];
        const OpacityPoint& b = *other.m_opacityPoints[i];
        if (a.midpoint != b.midpoint || !nearlyEqual(a.opacity, b.opacity) ||
            !nearlyEqual(a.location, b.location)) {
            return false;
        }
    }
    return true;
}

void GradientData::serialize(NeutralJson& value) const
{
    value.set("smoothness", NeutralJson::makeNumber(m_smoothness));

    NeutralJson colors = NeutralJson::makeArray();
    for (const ColorPointPtr& point : m_colorPoints) {
        NeutralJson rgb = NeutralJson::makeObject();
        rgb.set("r", NeutralJson::makeInteger(point->color.red()));
        rgb.set("g", NeutralJson::makeInteger(point->color.green()));
        rgb.set("b", NeutralJson::makeInteger(point->color.blue()));
        NeutralJson stop = NeutralJson::makeObject();
        // Written in full, so a type such as 300 survives the JSON form, while the binary form
        // keeps only its low byte.
        stop.set("type", NeutralJson::makeInteger(point->type));
        stop.set("color", std::move(rgb));
        stop.set("location", NeutralJson::makeNumber(point->location));
        stop.set("midpoint", NeutralJson::makeInteger(point->midpoint));
        colors.append(std::move(stop));
    }
    value.set("color_points", std::move(colors));

    NeutralJson opacities = NeutralJson::makeArray();
    for (const OpacityPointPtr& point : m_opacityPoints) {
        NeutralJson stop = NeutralJson::makeObject();
        stop.set("opacity", NeutralJson::makeNumber(point->opacity));
        stop.set("location", NeutralJson::makeNumber(point->location));
        stop.set("midpoint", NeutralJson::makeInteger(point->midpoint));
        opacities.append(std::move(stop));
    }
    value.set("opacity_points", std::move(opacities));
}

bool GradientData::deserialize(const NeutralJson& value)
{
    // Comes before any member is looked up, so whatever the JSON lacks ends up as smoothness 100
    // or an empty list, not as a leftover of the previous content.
    resetForReading();
    if (const NeutralJson* smoothness = value.find("smoothness")) {
        m_smoothness = clampPercent(jsonNumber(smoothness, kDefaultSmoothness), kDefaultSmoothness);
    }

    const NeutralJson* colors = value.find("color_points");
    if (colors != nullptr && colors->isArray()) {
        bool outOfOrder = false;
        // Lies below every clamped location, so the first stop never counts as out of order.
        double previous = -1.0;
        for (std::size_t i = 0; i < colors->size(); ++i) {
            const NeutralJson& element = colors->at(i);
            if (!hasMembers(element, {"type", "color", "location", "midpoint"})) {
                // Skips just this stop; previous still holds the location of the last stop taken.
                continue;
            }
            const double location =
                clampPercent(jsonNumber(element.find("location"), kDefaultLocation), kDefaultLocation);
            // Dereferencing the "color" member relies on hasMembers having found it above.
            if (!addColorPoint(jsonInteger(element.find("type"), 0), jsonStopColor(*element.find("color")),
                               location, clampMidpoint(jsonInteger(element.find("midpoint"), 50)))) {
                // Adding fails only when the list is full, so the remaining elements could not be
                // added either.
                break;
            }
            // Equal neighbours count as ordered. Locations 0, 60, 40 set the variable at the third
            // stop, because 40 < 60.
            outOfOrder = outOfOrder || location < previous;
            previous = location;
        }
        // When the order was right, the mark set by adding stays on; a later sort then changes
        // nothing and clears it.
        if (outOfOrder) {
            sortColorPoints();
        }
    }

    const NeutralJson* opacities = value.find("opacity_points");
    if (opacities != nullptr && opacities->isArray()) {
        bool outOfOrder = false;
        double previous = -1.0;
        for (std::size_t i = 0; i < opacities->size(); ++i) {
            const NeutralJson& element = opacities->at(i);
            if (!hasMembers(element, {"opacity", "location", "midpoint"})) {
                continue;
            }
            const double location =
                clampPercent(jsonNumber(element.find("location"), kDefaultLocation), kDefaultLocation);
            if (!addOpacityPoint(
                    clampPercent(jsonNumber(element.find("opacity"), kDefaultOpacity), kDefaultOpacity),
                    location, clampMidpoint(jsonInteger(element.find("midpoint"), 50)))) {
                break;
            }
            outOfOrder = outOfOrder || location < previous;
            previous = location;
        }
        if (outOfOrder) {
            sortOpacityPoints();
        }
    }
    return true;
}

std::size_t GradientData::binarySize(std::size_t colorStops, std::size_t opacityStops)
{
    // The 12 bytes are the smoothness (8) and two stop counts (2 each). The default gradient with
    // two stops of each kind takes 12 + 38 + 40 = 90 bytes.
    return 12 + 19 * colorStops + 20 * opacityStops;
}

bool GradientData::saveToBinData(std::vector<uint8_t>& out) const
{
    // Tested ahead of the first write, so a refusal leaves the caller's bytes untouched.
    if (m_colorPoints.size() > kMaxStops || m_opacityPoints.size() > kMaxStops) {
        // A wrapped 16-bit count would make the rest of the block unreadable.
        std::cerr << "Error in GradientData::saveToBinData: more than " << kMaxStops
                  << " stops do not fit the 16-bit stop count" << std::endl;
        return false;
    }
    // The order and widths of these writes must match the reads in readBinData; the block has no
    // field names or markers to recover by.
    LittleEndianWriter writer(out);
    writer.writeDouble(m_smoothness);
    writer.writeUInt16(static_cast<uint16_t>(m_colorPoints.size()));
    for (const ColorPointPtr& point : m_colorPoints) {
        // Only the low byte is stored: type 300 is written as 44, and -1 as 255, which reads back
        // as 255.
        writer.writeUInt8(static_cast<uint8_t>(point->type & 0xff));
        writer.writeUInt16(static_cast<uint16_t>(point->color.red()));
        writer.writeUInt16(static_cast<uint16_t>(point->color.green()));
        writer.writeUInt16(static_cast<uint16_t>(point->color.blue()));
        writer.writeDouble(point->location);
        writer.writeInt32(point->midpoint);
    }
    writer.writeUInt16(static_cast<uint16_t>(m_opacityPoints.size()));
    for (const OpacityPointPtr& point : m_opacityPoints) {
        writer.writeDouble(point->opacity);
        writer.writeDouble(point->location);
        writer.writeInt32(point->midpoint);
    }
    return true;
}

void GradientData::resetForReading()
{
    m_colorPoints.clear();
    m_opacityPoints.clear();
    m_colorPointsUnsorted = false;
    m_opacityPointsUnsorted = false;
    m_smoothness = 100.0;
}

// Lets the reader's exception through to the caller, while loadFromBinData reports the failure by
// its return value.
void GradientData::readBinDataAsStored(LittleEndianReader& reader)
{
    readBinData(reader, false);
}

bool GradientData::loadFromBinData(LittleEndianReader& reader)
{
    return guardedCall("GradientData::loadFromBinData", [this, &reader] {
        readBinData(reader, true);
        return true;
    });
}

// Does the work for both binary readers; sanitize selects clamping and sorting. Stops are added
// one at a time as they are decoded, which is why those read before the data ran out remain in the
// lists.
void GradientData::readBinData(LittleEndianReader& reader, bool sanitize)
{
    resetForReading();
    const auto percent = [sanitize](double value, double fallback) {
        // The two modes treat infinity differently: a location of +infinity becomes 100 when
        // sanitizing and the default 0 otherwise.
        return sanitize ? clampPercent(value, fallback) : finiteOr(value, fallback);
    };
    const auto midpoint = [sanitize](int32_t value) { return sanitize ? clampMidpoint(value) : value; };

    m_smoothness = percent(reader.readDouble(), kDefaultSmoothness);

    // A 16-bit count cannot exceed kMaxStops and the list starts empty, so adding never refuses a
    // stop in this loop.
    const uint16_t colorCount = reader.readUInt16();
    bool outOfOrder = false;
    for (uint16_t i = 0; i < colorCount; ++i) {
        // Each field goes into a variable of its own because C++ does not fix the order in which
        // call arguments are evaluated; reads placed inside the addColorPoint call could take the
        // bytes in the wrong order.
        const int32_t type = reader.readUInt8();
        // Channels are limited in both modes, so a stored 65535 becomes 255 even when sanitize is
        // false.
        const int32_t red = std::min<int32_t>(reader.readUInt16(), 255);
        const int32_t green = std::min<int32_t>(reader.readUInt16(), 255);
        const int32_t blue = std::min<int32_t>(reader.readUInt16(), 255);
        const double location = percent(reader.readDouble(), kDefaultLocation);
        const int32_t mid = midpoint(reader.readInt32());
        // Must run before the stop is added, while back() is still the previous stop; the empty
        // test protects back() for the first one.
        outOfOrder = outOfOrder || (!m_colorPoints.empty() && location < m_colorPoints.back()->location);
        addColorPoint(type, Color(red, green, blue), location, mid);
    }
    // Without sanitize the stored order stays, but the mark set by adding remains, so a later
    // sortColorPoints call still orders the list.
    if (sanitize && outOfOrder) {
        sortColorPoints();
    }

    const uint16_t opacityCount = reader.readUInt16();
    // The variable is shared by both loops; a disorder among the colour stops must not carry over
    // to the opacity stops.
    outOfOrder = false;
    for (uint16_t i = 0; i < opacityCount; ++i) {
        // Opacity precedes location in the block. Both are 8-byte numbers, so swapping these two
        // reads would exchange the values without any error.
        const double opacity = percent(reader.readDouble(), kDefaultOpacity);
        const double location = percent(reader.readDouble(), kDefaultLocation);
        const int32_t mid = midpoint(reader.readInt32());
        outOfOrder = outOfOrder || (!m_opacityPoints.empty() && location < m_opacityPoints.back()->location);
        addOpacityPoint(opacity, location, mid);
    }
    if (sanitize && outOfOrder) {
        sortOpacityPoints();
    }
}
