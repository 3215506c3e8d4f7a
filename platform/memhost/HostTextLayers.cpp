/*
 * Text commands and fixture JSON both end up as one descriptor, the text object, kept in a layer's
 * extra properties under kKeyText. The setters copy that object out, change the copy, store it
 * back, then call placeTextBounds and mark the document dirty; an edit that isn't stored is lost.
 * Style lists are unpacked into StyleRange vectors, split and merged there, and packed again, with
 * RangeKind letting the same code serve character and paragraph styles. The fixture readers build
 * the same descriptor from JSON, so later commands need not know where a text came from. The
 * conversions to a shape or pixel layer remove the text object from the layer, while making a work
 * path leaves the layer alone.
 */
#include "platform/memhost/HostTextLayers.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/ElementResolver.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/HostFillLayers.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/HostSelection.h"
#include "platform/memhost/HostShapes.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

using Json = rapidjson::Value;

// The layer kind alone decides, not the presence of a text object: a layer with no kind, or with
// one that is not an integer, is no text layer even if kKeyText is set.
bool isTextLayer(MemHost& host, const HostLayer& layer)
{
    const HostValue* kind = layer.extra.find(host.stringId(kIdLayerKind));
    return kind && kind->type == kTypeInteger && kind->integer == kLayerKindText;
}

// Returns a copy, so changes to it reach the layer only through storeTextObject. A missing or
// mistyped text object comes back as an empty descriptor, which lets callers add keys without
// checking first.
HostDescriptor textObjectOf(const HostLayer& layer)
{
    const HostValue* stored = layer.extra.find(kKeyText);
    return stored && stored->type == kTypeObject && stored->object ? *stored->object : HostDescriptor();
}

// Replaces the whole stored object, so text has to carry the keys that should survive; callers
// start from textObjectOf for that reason.
void storeTextObject(HostLayer& layer, const HostDescriptor& text)
{
    layer.extra.put(kKeyText, HostValue::objectValue(kClassTextLayer, text));
}

// Counts UTF-16 units, not visible characters: a character outside the basic plane counts as two.
// Range offsets built from this length use the same unit. Missing contents count as 0.
std::int32_t textLength(const HostDescriptor& text)
{
    const HostValue* contents = text.find(kKeyText);
    return contents && contents->type == kTypeText ? static_cast<std::int32_t>(contents->text.size()) : 0;
}

// Builds a list of one shape, since the text object holds its shapes as a list. The shape has no
// "bounds" key, and placeTextBounds takes a shape without one as having no computable box.
HostValue pointText(MemHost& host)
{
    HostDescriptor shape;
    shape.put(kKeyTextType, HostValue::enumerated(kKeyTextType, host.stringId("point")));
    shape.put(host.stringId(kIdColumnCount), HostValue::integer32(1));
    shape.put(host.stringId(kIdColumnGutter), HostValue::unitFloat(kUnitTypePoints, 0.0));
    shape.put(host.stringId(kIdRowCount), HostValue::integer32(1));
    shape.put(host.stringId(kIdRowGutter), HostValue::unitFloat(kUnitTypePoints, 0.0));
    shape.put(kKeySpacing, HostValue::unitFloat(kUnitTypePoints, 0.0));
    shape.put(kKeyOrientation, HostValue::enumerated(kEnumTypeOrientation, kEnumHorizontal));
    HostList shapes;
    shapes.items.push_back(HostValue::objectValue(host.stringId(kIdTextShape), shape));
    return HostValue::listValue(shapes);
}

// What every text object of the host has: a click point and a shape.
void completeTextObject(MemHost& host, HostDescriptor& text)
{
    // A click point already there is kept whatever it holds; the default of 0 percent on both axes
    // is the canvas's top left corner.
    if (!text.find(kKeyTextClickPoint)) {
        HostDescriptor point;
        point.put(kKeyHorizontal, HostValue::unitFloat(kUnitPercent, 0.0));
        point.put(kKeyVertical, HostValue::unitFloat(kUnitPercent, 0.0));
        text.put(kKeyTextClickPoint, HostValue::objectValue(kClassPoint, point));
    }
    const DescriptorKeyID shapeKey = host.stringId(kIdTextShape);
    // A value of another type and an empty list are replaced just like a missing one, so the list
    // has a first item afterwards. The items themselves are not checked, which is why
    // placeTextBounds still tests the first one for an object.
    const HostValue* shapes = text.find(shapeKey);
    if (!shapes || shapes->type != kTypeValueList || !shapes->list || shapes->list->items.empty())
        text.put(shapeKey, pointText(host));
}

// One style range of a text object: characters from..to (from 0, to
// exclusive) and their style.
struct StyleRange
{
    std::int32_t from = 0;
    std::int32_t to = 0;
    HostDescriptor style;
};

// The ranges of one kind of a text object: 'Txtt' with 'TxtS', or
// "paragraphStyleRange" with "paragraphStyle".
struct RangeKind
{
    // The key under which the text object holds the list; the other three describe one item of it
    // and the style inside that item.
    DescriptorKeyID list;
    DescriptorClassID rangeClass;
    DescriptorKeyID styleKey;
    DescriptorClassID styleClass;
};

// Needs no host because its codes are constants, while the paragraph ids have to be looked up
// through host.stringId at run time.
RangeKind characterRanges()
{
    return {kKeyTextStyleRange, kClassTextStyleRange, kKeyTextStyle, kClassTextStyle};
}

// One id serves as both key and class here, for the range as well as for the style, so each
// appears twice.
RangeKind paragraphRanges(MemHost& host)
{
    const DescriptorKeyID range = host.stringId(kIdParagraphStyleRange);
    const DescriptorKeyID style = host.stringId(kIdParagraphStyle);
    return {range, range, style, style};
}

// A missing or non-integer value reads as 0. A range without its end therefore becomes 0..0 or
// runs backwards, and applyRanges skips it.
std::int32_t integerOf(const HostDescriptor& d, DescriptorKeyID key)
{
    const HostValue* v = d.find(key);
    return v && v->type == kTypeInteger ? static_cast<std::int32_t>(v->integer) : 0;
}

// Unpacks a list into plain ranges in list order, without sorting them or checking for overlap.
// Items that are no objects are dropped, and an item without a style gets an empty one. A missing
// list gives an empty vector, the same as a list with no items.
std::vector<StyleRange> rangesOf(const HostDescriptor& object, const RangeKind& kind)
{
    std::vector<StyleRange> out;
    const HostValue* list = object.find(kind.list);
    if (!list || list->type != kTypeValueList || !list->list)
        return out;
    for (const HostValue& item : list->list->items) {
        if (item.type != kTypeObject || !item.object)
            continue;
        StyleRange range;
        range.from = integerOf(*item.object, kKeyFrom);
        range.to = integerOf(*item.object, kKeyTo);
        if (const HostValue* style = item.object->find(kind.styleKey); style && style->object)
            range.style = *style->object;
        out.push_back(range);
    }
    return out;
}

// The reverse of rangesOf. Items are rebuilt from offsets and style alone, so any other key an
// item had does not survive a round trip through the two.
HostValue rangeList(const std::vector<StyleRange>& ranges, const RangeKind& kind)
{
    HostList list;
    for (const StyleRange& range : ranges) {
        HostDescriptor item;
        item.put(kKeyFrom, HostValue::integer32(range.from));
        item.put(kKeyTo, HostValue::integer32(range.to));
        item.put(kind.styleKey, HostValue::objectValue(kind.styleClass, range.style));
        list.items.push_back(HostValue::objectValue(kind.rangeClass, item));
    }
    return HostValue::listValue(list);
}

// The style over base: its keys replace those of base; a leading given turns
// automatic leading off and automatic leading drops the leading.
HostDescriptor restyled(MemHost& host, const HostDescriptor& base, const HostDescriptor& update)
{
    HostDescriptor style = base;
    // The two leading rules below look at update, not at the merged style: a base that already has
    // automatic leading must not lose or change anything when the update only sets, say, a size.
    const DescriptorKeyID autoLeading = host.stringId(kIdAutoLeading);
    for (const auto& [key, value] : update.items)
        style.put(key, value);
    // With a base on automatic leading and an update holding only a leading of 14, the result has
    // leading 14 and automatic leading off. An update that names both keys keeps its own automatic
    // flag.
    if (update.find(kKeyLeading) && !update.find(autoLeading))
        style.put(autoLeading, HostValue::boolValue(false));
    // Runs after the merge, so it removes a leading from the base as well as one given in the same
    // update: automatic leading wins when both are set.
    if (const HostValue* automatic = update.find(autoLeading);
        automatic && automatic->type == kTypeBoolean && automatic->boolean)
        style.erase(kKeyLeading);
    return style;
}

// The ranges after applying one: the characters it covers take its keys over
// their own style, characters outside every range its style alone; touching
// pieces of one style become one range again.
std::vector<StyleRange> applyRange(MemHost& host, const std::vector<StyleRange>& ranges, const StyleRange& applied)
{
    // The sorted, duplicate-free offsets where any style may change. Between two neighbouring cuts
    // the style is constant, so each such piece can be decided as a whole. For a range 0..10 and
    // an applied 3..5 the cuts are 0, 3, 5, 10, giving the pieces 0..3, 3..5 and 5..10.
    std::set<std::int32_t> cuts{applied.from, applied.to};
    for (const StyleRange& range : ranges) {
        cuts.insert(range.from);
        cuts.insert(range.to);
    }
    std::vector<StyleRange> out;
    for (auto it = cuts.begin(); it != cuts.end() && std::next(it) != cuts.end(); ++it) {
        const std::int32_t from = *it;
        const std::int32_t to = *std::next(it);
        // The range this piece lies in, if there is one. Because cuts include the ends of all
        // ranges, a piece is never partly inside a range. Where ranges overlap, the first in the
        // list supplies the style.
        const StyleRange* holder = nullptr;
        for (const StyleRange& range : ranges)
            if (range.from <= from && to <= range.to) {
                holder = &range;
                break;
            }
        const bool covered = applied.from <= from && to <= applied.to;
        // A gap between old ranges that the applied range does not reach stays a gap instead of
        // gaining an empty style.
        if (!holder && !covered)
            continue;
        // With a range 0..4 of style A and B applied to 2..8, the pieces are 0..2 with A, 2..4
        // with A overlaid by B, and 4..8 with B alone, since no holder exists there.
        StyleRange piece{from, to, holder ? holder->style : HostDescriptor()};
        if (covered)
            piece.style = restyled(host, piece.style, applied.style);
        // Joins only pieces that touch and have equal styles, so applying a style the text already
        // has does not leave it cut up: 0..3, 3..5 and 5..10 become 0..10 again. Pieces on either
        // side of a gap stay apart.
        if (!out.empty() && out.back().to == from && out.back().style == piece.style)
            out.back().to = to;
        else
            out.push_back(piece);
    }
    return out;
}

// Merges the given ranges one after another, each over the result of the previous, so where two of
// them set the same key for the same characters the later one wins.
void applyRanges(MemHost& host, HostDescriptor& text, const HostValue& given, const RangeKind& kind)
{
    // rangesOf reads a list out of a descriptor, so the bare list is wrapped in one under the key
    // that kind expects.
    HostDescriptor carrier;
    carrier.put(kind.list, given);
    std::vector<StyleRange> ranges = rangesOf(text, kind);
    // Empty and backward ranges are skipped; applyRange counts on from being less than to.
    for (const StyleRange& range : rangesOf(carrier, kind))
        if (range.from < range.to)
            ranges = applyRange(host, ranges, range);
    text.put(kind.list, rangeList(ranges, kind));
}

// A new text keeps the style of its first character over its whole length.
void spanWholeText(HostDescriptor& text, const RangeKind& kind)
{
    // Call this once the new contents are in text, since the length is taken from them. Without
    // ranges there is no first style to spread, and the list is left as it is.
    std::vector<StyleRange> ranges = rangesOf(text, kind);
    if (ranges.empty())
        return;
    // The range ends one position past the last character: "Sale" has length 4 and gets 0..5. The
    // style comes from the first range in the list.
    text.put(kind.list, rangeList({{0, textLength(text) + 1, ranges.front().style}}, kind));
}

// Reads the number without looking at its type or unit, so the caller must know whether it is a
// percentage or points. A missing object or key gives 0.
double numberIn(const HostValue* object, DescriptorKeyID key)
{
    const HostValue* v = object && object->object ? object->object->find(key) : nullptr;
    return v ? v->number : 0.0;
}

// A text layer's bounds in pixels: a paragraph text's are its box, from its
// click point (percent of the canvas) by the box's edges (points); "bounds"
// and "boundingBox" both hold them. A point text's are its glyphs' as the
// image editor lays them out, which the host does not: once a command made
// or changed it, it has none, saying why (a fixture's given ones stay until
// then).
void placeTextBounds(MemHost& host, const HostDocument& doc, HostLayer& layer)
{
    // The pointers below lead into this copy, so it has to stay alive until the end of the
    // function.
    const HostDescriptor text = textObjectOf(layer);
    const HostValue* shapes = text.find(host.stringId(kIdTextShape));
    const HostValue* shape =
        shapes && shapes->list && !shapes->list->items.empty() ? &shapes->list->items.front() : nullptr;
    const HostValue* type = shape && shape->object ? shape->object->find(kKeyTextType) : nullptr;
    const HostValue* box = shape && shape->object ? shape->object->find(host.stringId(kIdBounds)) : nullptr;
    const DescriptorKeyID boundingBox = host.stringId(kIdBoundingBox);
    // A shape set to "box" that has no "bounds" object ends here too, since there are no edges to
    // compute from. The bounding box is removed separately so that it does not outlast the bounds
    // it belongs to.
    if (!type || type->enumValue != host.stringId(kIdBox) || !box || !box->object) {
        forgetLayerBounds(host, layer, kPointTextBoundsUnknown);
        layer.extra.erase(boundingBox);
        return;
    }
    const HostValue* click = text.find(kKeyTextClickPoint);
    // Pixels per point, with 72 points to the inch. At resolution 144 the scale is 2, so on a
    // canvas of 1000 by 800 with a click point at 50 and 25 percent, a box 0, 0, 144, 72 starts at
    // pixel 500, 200 and ends at 788, 344.
    const double scale = doc.resolution / 72.0;
    const HostRect canvas = canvasBounds(doc);
    const double x = numberIn(click, kKeyHorizontal) / 100.0 * canvas.right;
    const double y = numberIn(click, kKeyVertical) / 100.0 * canvas.bottom;
    const HostRect bounds = {x + numberIn(box, kKeyLeft) * scale, y + numberIn(box, kKeyTop) * scale,
                             x + numberIn(box, kKeyRight) * scale, y + numberIn(box, kKeyBottom) * scale};
    setLayerBounds(host, layer, bounds);
    // Has to follow setLayerBounds: the "bounds" entry is dereferenced without a check and must be
    // in extra by now.
    layer.extra.put(boundingBox, *layer.extra.find(host.stringId(kIdBounds)));
}

// Borrowed pointers to a document and a layer the host holds; nothing here frees them. Use them
// only after findTextLayer returned noErr, because a refused layer of another kind is left in
// layer.
struct FoundTextLayer
{
    HostDocument* document = nullptr;
    HostLayer* layer = nullptr;
};

// Resolves the reference from its element at index first: 0 when it starts with the layer itself,
// 1 when a property element comes before it.
OSErr findTextLayer(MemHost& host, const HostReference& reference, std::size_t first, FoundTextLayer& out)
{
    ResolvedElement element;
    if (OSErr e = host.resolveElements(reference, first, element))
        return e;
    out.document = host.documents().byId(element.documentId);
    out.layer = out.document ? out.document->layerById(element.layerId) : nullptr;
    // A layer that exists but has another kind is refused with a message naming it, while an
    // unknown document or layer below gets the same error code without words.
    if (out.layer && !isTextLayer(host, *out.layer))
        return host.refuse(kHostErrNoSuchElement, layerWords(*out.layer) + " is not a text layer");
    return out.layer ? noErr : kHostErrNoSuchElement;
}

// --- The fixture -----------------------------------------------------------

bool number(const Json& object, const char* key, double& out)
{
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsNumber())
        return false;
    out = it->value.GetDouble();
    return std::isfinite(out);
}

// Demands exactly count finite numbers. out is cleared first, so one vector can serve several
// attempts, but after a failure it may hold the numbers read so far: use it only on true.
bool numberArray(const Json& array, std::size_t count, std::vector<double>& out)
{
    out.clear();
    if (!array.IsArray() || array.Size() != count)
        return false;
    for (const Json& item : array.GetArray()) {
        if (!item.IsNumber() || !std::isfinite(item.GetDouble()))
            return false;
        out.push_back(item.GetDouble());
    }
    return true;
}

// Tries the forms in turn and fills the descriptor only once a form has matched completely, so a
// rejected one leaves no keys behind. An object with both "cmyk" and "gray" is read as CMYK when
// its four numbers are valid, otherwise as gray.
bool readColor(const Json& color, HostValue& out, std::string& error)
{
    std::vector<double> v;
    HostDescriptor d;
    if (numberArray(color, 3, v)) {
        d.put(kKeyRed, HostValue::floating(v[0]));
        d.put(kKeyGreen, HostValue::floating(v[1]));
        d.put(kKeyBlue, HostValue::floating(v[2]));
        out = HostValue::objectValue(kClassRgbColor, d);
        return true;
    }
    if (color.IsObject() && color.HasMember("cmyk") && numberArray(color["cmyk"], 4, v)) {
        d.put(kKeyCyan, HostValue::floating(v[0]));
        d.put(kKeyMagenta, HostValue::floating(v[1]));
        d.put(kKeyYellow, HostValue::floating(v[2]));
        d.put(kKeyBlack, HostValue::floating(v[3]));
        out = HostValue::objectValue(kClassCmykColor, d);
        return true;
    }
    double gray = 0.0;
    if (color.IsObject() && number(color, "gray", gray)) {
        d.put(kKeyGray, HostValue::floating(gray));
        out = HostValue::objectValue(kClassGrayscale, d);
        return true;
    }
    error = "a text \"color\" is [red, green, blue], {\"cmyk\": [c, m, y, k]} or {\"gray\": g}";
    return false;
}

// A code of four characters, any other text a text id.
DescriptorEnumID codeOrId(MemHost& host, const std::string& text)
{
    // Length alone decides, so a text id of exactly four characters can't be given this way; it is
    // packed as a code.
    if (text.size() != 4)
        return host.stringId(text.c_str());
    DescriptorEnumID code = 0;
    // Packs the first character into the highest byte: "Cntr" becomes 0x436E7472. The cast to
    // unsigned char keeps a byte above 0x7F from being sign-extended over the bytes already
    // packed.
    for (const char c : text)
        code = (code << 8) | static_cast<unsigned char>(c);
    return code;
}

// Offsets are cut to whole numbers, so 2.9 becomes 2. An empty range is accepted, and nothing
// compares the end with the length of the text.
bool readRange(const Json& item, StyleRange& range, std::string& error)
{
    double from = 0.0, to = 0.0;
    if (!item.IsObject() || !number(item, "from", from) || !number(item, "to", to) || from < 0 || to < from) {
        error = "a text range needs \"from\" and \"to\", 0 <= from <= to";
        return false;
    }
    range.from = static_cast<std::int32_t>(from);
    range.to = static_cast<std::int32_t>(to);
    return true;
}

// No "styles" member is a success that leaves object without a range list. Members of the wrong
// type are passed over as if absent, except a malformed "color" or range, which fails the whole
// text.
bool readStyles(MemHost& host, const Json& text, HostDescriptor& object, std::string& error)
{
    const auto it = text.FindMember("styles");
    if (it == text.MemberEnd())
        return true;
    if (!it->value.IsArray()) {
        error = "\"styles\" is no array";
        return false;
    }
    std::vector<StyleRange> ranges;
    for (const Json& item : it->value.GetArray()) {
        StyleRange range;
        if (!readRange(item, range, error))
            return false;
        if (item.HasMember("font") && item["font"].IsString())
            range.style.put(kKeyFontName, HostValue::string(utf8ToUtf16(item["font"].GetString())));
        if (item.HasMember("fontStyle") && item["fontStyle"].IsString())
            range.style.put(kKeyFontStyleName, HostValue::string(utf8ToUtf16(item["fontStyle"].GetString())));
        // Shared by the numeric members below; each put runs only when number succeeded, so a
        // value from one member can't slip into the next.
        double v = 0.0;
        if (number(item, "size", v))
            range.style.put(kKeySize, HostValue::unitFloat(kUnitTypePoints, v));
        if (item.HasMember("autoLeading") && item["autoLeading"].IsBool())
            range.style.put(host.stringId(kIdAutoLeading), HostValue::boolValue(item["autoLeading"].GetBool()));
        if (number(item, "leading", v))
            range.style.put(kKeyLeading, HostValue::unitFloat(kUnitTypePoints, v));
        if (number(item, "horizontalScale", v))
            range.style.put(kKeyHorizontalScale, HostValue::floating(v));
        if (number(item, "verticalScale", v))
            range.style.put(kKeyVerticalScale, HostValue::floating(v));
        if (number(item, "baseline", v))
            range.style.put(kKeyBaselineShift, HostValue::unitFloat(kUnitTypePoints, v));
        if (item.HasMember("color")) {
            HostValue color;
            if (!readColor(item["color"], color, error))
                return false;
            range.style.put(kKeyColor, color);
        }
        ranges.push_back(range);
    }
    // The ranges are stored as given, without the leading rules of restyled and without joining
    // equal neighbours.
    object.put(kKeyTextStyleRange, rangeList(ranges, characterRanges()));
    return true;
}

// Works like readStyles with the paragraph kind, so a missing member succeeds and a wrong one is
// ignored.
bool readParagraphs(MemHost& host, const Json& text, HostDescriptor& object, std::string& error)
{
    const auto it = text.FindMember("paragraphs");
    if (it == text.MemberEnd())
        return true;
    if (!it->value.IsArray()) {
        error = "\"paragraphs\" is no array";
        return false;
    }
    std::vector<StyleRange> ranges;
    for (const Json& item : it->value.GetArray()) {
        StyleRange range;
        if (!readRange(item, range, error))
            return false;
        if (item.HasMember("align") && item["align"].IsString())
            range.style.put(kKeyAlign, HostValue::enumerated(kEnumTypeParagraphAlignment,
                                                             codeOrId(host, item["align"].GetString())));
        // The id constants double as JSON member names, so a further length in points needs only
        // its id in this list.
        for (const char* key : {kIdStartIndent, kIdEndIndent, kIdFirstLineIndent, kIdSpaceBefore, kIdSpaceAfter}) {
            double v = 0.0;
            if (number(item, key, v))
                range.style.put(host.stringId(key), HostValue::unitFloat(kUnitTypePoints, v));
        }
        if (item.HasMember("hyphenate") && item["hyphenate"].IsBool())
            range.style.put(host.stringId(kIdHyphenate), HostValue::boolValue(item["hyphenate"].GetBool()));
        ranges.push_back(range);
    }
    object.put(host.stringId(kIdParagraphStyleRange), rangeList(ranges, paragraphRanges(host)));
    return true;
}

// Only the right and bottom edges are required. Without a "box" nothing is stored, and
// completeTextObject later supplies the point shape.
bool readTextBox(MemHost& host, const Json& text, HostDescriptor& object, std::string& error)
{
    const auto it = text.FindMember("box");
    if (it == text.MemberEnd())
        return true;
    const Json& box = it->value;
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    if (!box.IsObject() || !number(box, "right", right) || !number(box, "bottom", bottom)) {
        error = "a text \"box\" needs \"right\" and \"bottom\" (points)";
        return false;
    }
    // The results are ignored on purpose of the default: a missing edge stays 0, the click point
    // itself.
    number(box, "left", left);
    number(box, "top", top);
    // Columns and rows default to 1 and lose any fraction; the lengths read by points default to
    // 0.
    const auto count = [&](const char* key) {
        double v = 1.0;
        number(box, key, v);
        return HostValue::integer32(static_cast<std::int32_t>(v));
    };
    const auto points = [&](const char* key) {
        double v = 0.0;
        number(box, key, v);
        return HostValue::unitFloat(kUnitTypePoints, v);
    };
    HostDescriptor shape;
    shape.put(kKeyTextType, HostValue::enumerated(kKeyTextType, host.stringId(kIdBox)));
    shape.put(host.stringId(kIdColumnCount), count("columns"));
    shape.put(host.stringId(kIdColumnGutter), points("columnGutter"));
    shape.put(host.stringId(kIdRowCount), count("rows"));
    shape.put(host.stringId(kIdRowGutter), points("rowGutter"));
    shape.put(kKeySpacing, points("indents"));
    shape.put(kKeyOrientation, HostValue::enumerated(kEnumTypeOrientation, kEnumHorizontal));
    // Edges are plain numbers without a unit; placeTextBounds takes them as points relative to the
    // click point.
    HostDescriptor bounds;
    bounds.put(kKeyLeft, HostValue::floating(left));
    bounds.put(kKeyTop, HostValue::floating(top));
    bounds.put(kKeyRight, HostValue::floating(right));
    bounds.put(kKeyBottom, HostValue::floating(bottom));
    shape.put(host.stringId(kIdBounds), HostValue::objectValue(kClassRectangle, bounds));
    HostList shapes;
    shapes.items.push_back(HostValue::objectValue(host.stringId(kIdTextShape), shape));
    object.put(host.stringId(kIdTextShape), HostValue::listValue(shapes));
    return true;
}

// Both forms store contents, an empty string if an object has none, so that later readers find a
// text value. After a failure object may be partly filled and is to be thrown away, as
// readTextLayer does.
bool readTextObject(MemHost& host, const Json& text, HostDescriptor& object, std::string& error)
{
    if (text.IsString()) {
        object.put(kKeyText, HostValue::string(utf8ToUtf16(text.GetString())));
        return true;
    }
    if (!text.IsObject()) {
        error = "\"text\" is neither a text nor an object";
        return false;
    }
    const auto contents = text.FindMember("contents");
    object.put(kKeyText, HostValue::string(contents != text.MemberEnd() && contents->value.IsString()
                                               ? utf8ToUtf16(contents->value.GetString())
                                               : std::u16string()));
    if (const auto point = text.FindMember("clickPoint"); point != text.MemberEnd()) {
        std::vector<double> at;
        if (!numberArray(point->value, 2, at)) {
            error = "\"clickPoint\" is [horizontal, vertical] in percent";
            return false;
        }
        HostDescriptor p;
        p.put(kKeyHorizontal, HostValue::unitFloat(kUnitPercent, at[0]));
        p.put(kKeyVertical, HostValue::unitFloat(kUnitPercent, at[1]));
        object.put(kKeyTextClickPoint, HostValue::objectValue(kClassPoint, p));
    }
    if (const auto antiAlias = text.FindMember("antiAlias");
        antiAlias != text.MemberEnd() && antiAlias->value.IsString())
        object.put(kKeyAntiAlias,
                   HostValue::enumerated(kEnumTypeAntiAlias, codeOrId(host, antiAlias->value.GetString())));
    // Stops at the first reader that fails, so error holds that reader's message.
    return readStyles(host, text, object, error) && readParagraphs(host, text, object, error) &&
           readTextBox(host, text, object, error);
}

} // namespace

// Lets makeLayer create an ordinary layer first, then finds it again by the id reported in result
// and turns it into a text layer. The descriptor is not handed to makeLayer; only its 'Usng'
// object is used, here.
OSErr makeTextLayer(MemHost& host, const HostDescriptor* d, HostDescriptor& result)
{
    if (OSErr e = makeLayer(host, nullptr, result))
        return e;
    const HostValue* id = result.find(kKeyLayerId);
    HostLayer* layer = id ? host.documents().active()->layerById(static_cast<std::int32_t>(id->integer)) : nullptr;
    if (!layer)
        return noErr;
    layer->extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kLayerKindText));
    HostDescriptor text;
    if (const HostValue* with = d ? d->find(kKeyUsing) : nullptr; with && with->object)
        text = *with->object;
    // With empty or missing contents the layer keeps the name makeLayer left it with.
    if (const HostValue* contents = text.find(kKeyText); contents && contents->type == kTypeText &&
                                                         !contents->text.empty())
        layer->name = contents->text;
    // The defaults must be in place before storing, and the object stored before placeTextBounds,
    // which reads the shape and click point back from the layer.
    completeTextObject(host, text);
    storeTextObject(*layer, text);
    placeTextBounds(host, *host.documents().active(), *layer);
    return noErr;
}

// Checks the arguments and finds the layer before changing anything, so an error leaves the text
// and the dirty flag untouched.
OSErr setTextLayer(MemHost& host, const HostReference& reference, const HostDescriptor& descriptor)
{
    const HostValue* to = descriptor.find(kKeyTo);
    if (!to || to->type != kTypeObject || !to->object)
        return kHostErrBadParameter;
    FoundTextLayer found;
    if (OSErr e = findTextLayer(host, reference, 0, found))
        return e;
    HostDescriptor text = textObjectOf(*found.layer);
    const RangeKind kinds[] = {characterRanges(), paragraphRanges(host)};
    for (const auto& [key, value] : to->object->items) {
        // Stays null for a key that is no range list. A range key whose value is no list also
        // takes the plain path and replaces what was stored.
        const RangeKind* kind = nullptr;
        for (const RangeKind& k : kinds)
            if (k.list == key)
                kind = &k;
        if (kind && value.type == kTypeValueList)
            applyRanges(host, text, value, *kind);
        else
            text.put(key, value);
    }
    // Runs after the loop because it needs the new contents whatever the order of the keys. If
    // "Sale" is replaced by "Discount" without ranges, each kind that had ranges ends up as 0..9
    // with its first style. If only character ranges came along, just the paragraph kind is
    // spread.
    if (to->object->find(kKeyText))
        for (const RangeKind& kind : kinds)
            if (!to->object->find(kind.list))
                spanWholeText(text, kind);
    storeTextObject(*found.layer, text);
    placeTextBounds(host, *found.document, *found.layer);
    found.document->dirty = true;
    return noErr;
}

// Expects the property as the first element of the reference and the layer after it, hence the
// start index 1.
OSErr setTextLayerProperty(MemHost& host, const HostReference& reference, const HostDescriptor& descriptor)
{
    const HostValue* to = descriptor.find(kKeyTo);
    if (!to)
        return kHostErrBadParameter;
    FoundTextLayer found;
    if (OSErr e = findTextLayer(host, reference, 1, found))
        return e;
    HostDescriptor text = textObjectOf(*found.layer);
    const DescriptorKeyID property = reference.elements.front().property;
    const DescriptorKeyID shapeKey = host.stringId(kIdTextShape);
    // These two live inside the shapes, not directly in the text object, so the shape list is
    // copied, changed and stored again.
    if (property == kKeyOrientation || property == kKeyTextType) {
        const HostValue* stored = text.find(shapeKey);
        HostList shapes = stored && stored->list ? *stored->list : HostList();
        for (std::size_t i = 0; i < shapes.items.size(); ++i) {
            // Orientation goes to every shape that is an object, the text type only to the first.
            // Skipped items stay in the list as they were.
            if (!shapes.items[i].object || (property == kKeyTextType && i > 0))
                continue;
            HostDescriptor shape = *shapes.items[i].object;
            // Only this key changes. A box turned into point text keeps its "bounds" in the shape,
            // so turning it back gives the same box again.
            shape.put(property, *to);
            shapes.items[i] = HostValue::objectValue(shapes.items[i].id, shape);
        }
        text.put(shapeKey, HostValue::listValue(shapes));
    } else {
        text.put(property, *to);
    }
    storeTextObject(*found.layer, text);
    placeTextBounds(host, *found.document, *found.layer);
    found.document->dirty = true;
    return noErr;
}

// False means the command is not one of these two and error is untouched, so the caller can try
// another handler. Once the form and source match, the result is true even on failure, with the
// reason in error.
bool makeFromTextLayer(MemHost& host, const HostDescriptor* d, OSErr& error)
{
    const auto targets = targetsOf(d);
    if (targets.empty() || targets.front().elements.empty())
        return false;
    const ReferenceElement& made = targets.front().elements.front();
    const bool shape = made.desiredClass == host.stringId(kIdContentLayer);
    const bool path = made.desiredClass == kClassPath;
    // The source sits under a different key in each command. It must be a reference to a text
    // layer; a 'Usng' that holds something else makes this return false.
    const HostValue* source = d->find(shape ? kKeyUsing : kKeyFrom);
    if ((!shape && !path) || made.form != kFormClass || !source || source->type != kTypeObjectReference ||
        !source->reference || source->reference->elements.empty() ||
        source->reference->elements.front().desiredClass != kClassTextLayer)
        return false;
    FoundTextLayer found;
    error = findTextLayer(host, *source->reference, 0, found);
    if (error != noErr)
        return true;
    // The path records the layer's name as its origin and replaces a work path already held by the
    // document.
    if (path) {
        HostDescriptor workPath;
        workPath.put(kKeyName, HostValue::string(u"Work Path"));
        workPath.put(kKeyFrom, HostValue::string(found.layer->name));
        found.document->extra.put(host.stringId("workPath"), HostValue::objectValue(kClassPath, workPath));
        return true;
    }
    // The shape is filled with the colour of the text's first character.
    HostDescriptor fill;
    // Read before the text object is erased below, and kept in a named vector because color points
    // into it.
    std::vector<StyleRange> styles = rangesOf(textObjectOf(*found.layer), characterRanges());
    const HostValue* color = styles.empty() ? nullptr : styles.front().style.find(kKeyColor);
    // Without ranges, or with a first range that has no colour object, the fill is black.
    if (color && color->type == kTypeObject) {
        fill.put(kKeyColor, *color);
    } else {
        HostDescriptor black;
        for (DescriptorKeyID key : {kKeyRed, kKeyGreen, kKeyBlue})
            black.put(key, HostValue::floating(0.0));
        fill.put(kKeyColor, HostValue::objectValue(kClassRgbColor, black));
    }
    found.layer->extra.erase(kKeyText);
    setLayerFill(host, *found.layer, HostValue::objectValue(host.stringId(kIdSolidColorLayer), fill));
    applyNewShape(host, *found.layer, HostValue::objectValue(host.stringId("pathComponent"), HostDescriptor()));
    found.document->dirty = true;
    return true;
}

// Uses the same true and false convention as makeFromTextLayer. Text object and kind change
// together, so the layer stops matching isTextLayer; its name and bounds are not touched here.
bool rasterizeFromTextLayer(MemHost& host, const HostDescriptor* d, OSErr& error)
{
    const auto targets = targetsOf(d);
    if (targets.empty() || targets.front().elements.empty() ||
        targets.front().elements.front().desiredClass != kClassTextLayer)
        return false;
    FoundTextLayer found;
    error = findTextLayer(host, targets.front(), 0, found);
    if (error != noErr)
        return true;
    found.layer->extra.erase(kKeyText);
    found.layer->extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kLayerKindPixels));
    found.document->dirty = true;
    return true;
}

// The target changes only after the whole text was read without error. No bounds are computed
// here, so those the fixture gives are left alone.
bool readTextLayer(MemHost& host, const rapidjson::Value& layer, HostLayer& target, std::string& error)
{
    const auto it = layer.FindMember("text");
    if (it == layer.MemberEnd())
        return true;
    HostDescriptor text;
    if (!readTextObject(host, it->value, text, error))
        return false;
    completeTextObject(host, text);
    storeTextObject(target, text);
    // A "kind" in the fixture takes precedence, and isTextLayer will go by it even though a text
    // object is stored.
    if (!layer.HasMember("kind"))
        target.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kLayerKindText));
    return true;
}

// Goes by the text object, not the layer kind. On false, text keeps what it held before; an empty
// text is still a success.
bool textLayerText(const HostLayer& layer, std::u16string& text)
{
    const HostValue* stored = layer.extra.find(kKeyText);
    if (!stored || stored->type != kTypeObject || !stored->object)
        return false;
    const HostValue* contents = stored->object->find(kKeyText);
    if (!contents || contents->type != kTypeText)
        return false;
    text = contents->text;
    return true;
}

// Style ranges and bounds stay as they were, since neither spanWholeText nor placeTextBounds runs
// here. A layer without a text object gets one holding just the contents.
void setTextLayerText(HostLayer& layer, const std::u16string& text)
{
    HostDescriptor object = textObjectOf(layer);
    object.put(kKeyText, HostValue::string(text));
    storeTextObject(layer, object);
}
