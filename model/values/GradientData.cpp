#include "model/values/GradientData.h"

#include "model/values/GuardedCall.h"
#include "model/values/LittleEndianReader.h"
#include "model/values/LittleEndianWriter.h"
#include "model/values/NeutralJson.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace {

double clampPercent(double value)
{
    return std::clamp(value, 0.0, 100.0);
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
    const auto channel = [&color](const char* key) {
        return std::clamp(jsonInteger(color.find(key), 0), 0, 255);
    };
    return Color(channel("r"), channel("g"), channel("b"));
}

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
    if (index < 0) {
        points.insert(points.begin(), point);
    } else if (static_cast<std::size_t>(index) < points.size()) {
        points.insert(points.begin() + index, point);
    } else {
        points.push_back(point);
    }
    return point;
}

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
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

GradientData::GradientData() = default;

GradientData::GradientData(const GradientData& other)
{
    copyFrom(other);
}

GradientData& GradientData::operator=(const GradientData& other)
{
    if (this != &other) {
        copyFrom(other);
    }
    return *this;
}

GradientData::GradientData(GradientData&& other) noexcept
{
    takeOver(other);
}

GradientData& GradientData::operator=(GradientData&& other) noexcept
{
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

void GradientData::copyFrom(const GradientData& other)
{
    std::vector<ColorPointPtr> colors;
    colors.reserve(other.colorPoints_.size());
    for (const ColorPointPtr& point : other.colorPoints_) {
        auto copy = std::make_shared<ColorPoint>(*point);
        copy->gradient = this;
        colors.push_back(std::move(copy));
    }
    std::vector<OpacityPointPtr> opacities;
    opacities.reserve(other.opacityPoints_.size());
    for (const OpacityPointPtr& point : other.opacityPoints_) {
        auto copy = std::make_shared<OpacityPoint>(*point);
        copy->gradient = this;
        opacities.push_back(std::move(copy));
    }
    colorPoints_ = std::move(colors);
    opacityPoints_ = std::move(opacities);
    smoothness_ = other.smoothness_;
    // A list that received stops counts as unsorted, as after appending them.
    colorPointsUnsorted_ = other.colorPointsUnsorted_ || !colorPoints_.empty();
    opacityPointsUnsorted_ = other.opacityPointsUnsorted_ || !opacityPoints_.empty();
}

void GradientData::takeOver(GradientData& other)
{
    colorPoints_ = std::move(other.colorPoints_);
    opacityPoints_ = std::move(other.opacityPoints_);
    smoothness_ = other.smoothness_;
    colorPointsUnsorted_ = other.colorPointsUnsorted_;
    opacityPointsUnsorted_ = other.opacityPointsUnsorted_;
    for (const ColorPointPtr& point : colorPoints_) {
        if (point->gradient == &other) {
            point->gradient = this;
        }
    }
    for (const OpacityPointPtr& point : opacityPoints_) {
        if (point->gradient == &other) {
            point->gradient = this;
        }
    }
    other.colorPoints_.clear();
    other.opacityPoints_.clear();
    other.colorPointsUnsorted_ = false;
    other.opacityPointsUnsorted_ = false;
}

void GradientData::setDefault()
{
    colorPoints_.clear();
    opacityPoints_.clear();
    addColorPoint(UserColor, Color(0, 0, 0), 0.0, 50);
    addColorPoint(UserColor, Color(255, 255, 255), 100.0, 50);
    addOpacityPoint(100.0, 0.0, 50);
    addOpacityPoint(100.0, 100.0, 50);
    colorPointsUnsorted_ = false;
    opacityPointsUnsorted_ = false;
}

ColorPointPtr GradientData::addColorPoint(int32_t type, const Color& color, double location, int32_t midpoint)
{
    return insertColorPoint(static_cast<int>(colorPoints_.size()), type, color, location, midpoint);
}

OpacityPointPtr GradientData::addOpacityPoint(double opacity, double location, int32_t midpoint)
{
    return insertOpacityPoint(static_cast<int>(opacityPoints_.size()), opacity, location, midpoint);
}

ColorPointPtr GradientData::insertColorPoint(int index, int32_t type, const Color& color, double location,
                                             int32_t midpoint)
{
    if (colorPoints_.size() >= kMaxStops) {
        return nullptr;
    }
    auto point = std::make_shared<ColorPoint>();
    point->gradient = this;
    point->type = type;
    point->color = color;
    point->location = location;
    point->midpoint = midpoint;
    colorPointsUnsorted_ = true;
    return insertAt(colorPoints_, index, std::move(point));
}

OpacityPointPtr GradientData::insertOpacityPoint(int index, double opacity, double location, int32_t midpoint)
{
    if (opacityPoints_.size() >= kMaxStops) {
        return nullptr;
    }
    auto point = std::make_shared<OpacityPoint>();
    point->gradient = this;
    point->opacity = opacity;
    point->location = location;
    point->midpoint = midpoint;
    opacityPointsUnsorted_ = true;
    return insertAt(opacityPoints_, index, std::move(point));
}

bool GradientData::addColorPoint(const ColorPointPtr& point)
{
    if (!point || colorPoints_.size() >= kMaxStops) {
        return false;
    }
    point->gradient = this;
    colorPoints_.push_back(point);
    colorPointsUnsorted_ = true;
    return true;
}

bool GradientData::addOpacityPoint(const OpacityPointPtr& point)
{
    if (!point || opacityPoints_.size() >= kMaxStops) {
        return false;
    }
    point->gradient = this;
    opacityPoints_.push_back(point);
    opacityPointsUnsorted_ = true;
    return true;
}

bool GradientData::removeColorPoint(const ColorPointPtr& point)
{
    if (!removeSame(colorPoints_, point)) {
        return false;
    }
    colorPointsUnsorted_ = true;
    return true;
}

bool GradientData::removeOpacityPoint(const OpacityPointPtr& point)
{
    if (!removeSame(opacityPoints_, point)) {
        return false;
    }
    opacityPointsUnsorted_ = true;
    return true;
}

bool GradientData::removeColorPointAt(std::size_t index)
{
    return index < colorPoints_.size() && removeColorPoint(colorPoints_[index]);
}

bool GradientData::removeOpacityPointAt(std::size_t index)
{
    return index < opacityPoints_.size() && removeOpacityPoint(opacityPoints_[index]);
}

void GradientData::clearColorPoints()
{
    colorPoints_.clear();
    colorPointsUnsorted_ = true;
}

void GradientData::clearOpacityPoints()
{
    opacityPoints_.clear();
    opacityPointsUnsorted_ = true;
}

void GradientData::sortColorPoints()
{
    if (colorPointsUnsorted_) {
        sortByLocation(colorPoints_);
        colorPointsUnsorted_ = false;
    }
}

void GradientData::sortOpacityPoints()
{
    if (opacityPointsUnsorted_) {
        sortByLocation(opacityPoints_);
        opacityPointsUnsorted_ = false;
    }
}

bool GradientData::operator==(const GradientData& other) const
{
    if (smoothness_ != other.smoothness_ || colorPoints_.size() != other.colorPoints_.size() ||
        opacityPoints_.size() != other.opacityPoints_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < colorPoints_.size(); ++i) {
        const ColorPoint& a = *colorPoints_[i];
        const ColorPoint& b = *other.colorPoints_[i];
        if (a.color != b.color || a.type != b.type || !nearlyEqual(a.location, b.location) ||
            a.midpoint != b.midpoint) {
            return false;
        }
    }
    for (std::size_t i = 0; i < opacityPoints_.size(); ++i) {
        const OpacityPoint& a = *opacityPoints_[i];
        const OpacityPoint& b = *other.opacityPoints_[i];
        if (a.midpoint != b.midpoint || !nearlyEqual(a.opacity, b.opacity) ||
            !nearlyEqual(a.location, b.location)) {
            return false;
        }
    }
    return true;
}

void GradientData::serialize(NeutralJson& value) const
{
    value.set("smoothness", NeutralJson::makeNumber(smoothness_));

    NeutralJson colors = NeutralJson::makeArray();
    for (const ColorPointPtr& point : colorPoints_) {
        NeutralJson rgb = NeutralJson::makeObject();
        rgb.set("r", NeutralJson::makeInteger(point->color.red()));
        rgb.set("g", NeutralJson::makeInteger(point->color.green()));
        rgb.set("b", NeutralJson::makeInteger(point->color.blue()));
        NeutralJson stop = NeutralJson::makeObject();
        stop.set("type", NeutralJson::makeInteger(point->type));
        stop.set("color", std::move(rgb));
        stop.set("location", NeutralJson::makeNumber(point->location));
        stop.set("midpoint", NeutralJson::makeInteger(point->midpoint));
        colors.append(std::move(stop));
    }
    value.set("color_points", std::move(colors));

    NeutralJson opacities = NeutralJson::makeArray();
    for (const OpacityPointPtr& point : opacityPoints_) {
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
    resetForReading();
    if (const NeutralJson* smoothness = value.find("smoothness")) {
        smoothness_ = clampPercent(jsonNumber(smoothness, 100.0));
    }

    const NeutralJson* colors = value.find("color_points");
    if (colors != nullptr && colors->isArray()) {
        bool outOfOrder = false;
        double previous = -1.0;
        for (std::size_t i = 0; i < colors->size(); ++i) {
            const NeutralJson& element = colors->at(i);
            if (!hasMembers(element, {"type", "color", "location", "midpoint"})) {
                continue;
            }
            const double location = clampPercent(jsonNumber(element.find("location"), 0.0));
            if (!addColorPoint(jsonInteger(element.find("type"), 0), jsonStopColor(*element.find("color")),
                               location, clampMidpoint(jsonInteger(element.find("midpoint"), 50)))) {
                break;
            }
            outOfOrder = outOfOrder || location < previous;
            previous = location;
        }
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
            const double location = clampPercent(jsonNumber(element.find("location"), 0.0));
            if (!addOpacityPoint(clampPercent(jsonNumber(element.find("opacity"), 100.0)), location,
                                 clampMidpoint(jsonInteger(element.find("midpoint"), 50)))) {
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
    return 12 + 19 * colorStops + 20 * opacityStops;
}

bool GradientData::saveToBinData(std::vector<uint8_t>& out) const
{
    if (colorPoints_.size() > kMaxStops || opacityPoints_.size() > kMaxStops) {
        // A wrapped 16-bit count would make the rest of the block unreadable.
        std::cerr << "Error in GradientData::saveToBinData: more than " << kMaxStops
                  << " stops do not fit the 16-bit stop count" << std::endl;
        return false;
    }
    LittleEndianWriter writer(out);
    writer.writeDouble(smoothness_);
    writer.writeUInt16(static_cast<uint16_t>(colorPoints_.size()));
    for (const ColorPointPtr& point : colorPoints_) {
        writer.writeUInt8(static_cast<uint8_t>(point->type & 0xff));
        writer.writeUInt16(static_cast<uint16_t>(point->color.red()));
        writer.writeUInt16(static_cast<uint16_t>(point->color.green()));
        writer.writeUInt16(static_cast<uint16_t>(point->color.blue()));
        writer.writeDouble(point->location);
        writer.writeInt32(point->midpoint);
    }
    writer.writeUInt16(static_cast<uint16_t>(opacityPoints_.size()));
    for (const OpacityPointPtr& point : opacityPoints_) {
        writer.writeDouble(point->opacity);
        writer.writeDouble(point->location);
        writer.writeInt32(point->midpoint);
    }
    return true;
}

void GradientData::resetForReading()
{
    colorPoints_.clear();
    opacityPoints_.clear();
    colorPointsUnsorted_ = false;
    opacityPointsUnsorted_ = false;
    smoothness_ = 100.0;
}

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

void GradientData::readBinData(LittleEndianReader& reader, bool sanitize)
{
    resetForReading();
    const auto percent = [sanitize](double value) { return sanitize ? clampPercent(value) : value; };
    const auto midpoint = [sanitize](int32_t value) { return sanitize ? clampMidpoint(value) : value; };

    smoothness_ = percent(reader.readDouble());

    const uint16_t colorCount = reader.readUInt16();
    bool outOfOrder = false;
    for (uint16_t i = 0; i < colorCount; ++i) {
        const int32_t type = reader.readUInt8();
        const int32_t red = std::min<int32_t>(reader.readUInt16(), 255);
        const int32_t green = std::min<int32_t>(reader.readUInt16(), 255);
        const int32_t blue = std::min<int32_t>(reader.readUInt16(), 255);
        const double location = percent(reader.readDouble());
        const int32_t mid = midpoint(reader.readInt32());
        outOfOrder = outOfOrder || (!colorPoints_.empty() && location < colorPoints_.back()->location);
        addColorPoint(type, Color(red, green, blue), location, mid);
    }
    if (sanitize && outOfOrder) {
        sortColorPoints();
    }

    const uint16_t opacityCount = reader.readUInt16();
    outOfOrder = false;
    for (uint16_t i = 0; i < opacityCount; ++i) {
        const double opacity = percent(reader.readDouble());
        const double location = percent(reader.readDouble());
        const int32_t mid = midpoint(reader.readInt32());
        outOfOrder = outOfOrder || (!opacityPoints_.empty() && location < opacityPoints_.back()->location);
        addOpacityPoint(opacity, location, mid);
    }
    if (sanitize && outOfOrder) {
        sortOpacityPoints();
    }
}
