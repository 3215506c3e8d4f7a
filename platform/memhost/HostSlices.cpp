// A document's slices (HostSlices.h): the "slices" property and the slice
// events.
#include "platform/memhost/HostSlices.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/PITypes.h"

namespace {

// Pieces one "divide" may make of one slice at most.
constexpr std::int64_t kMaxDividedPieces = 10000;

// A text id has no fixed number, so it is looked up in the host each time; a name with an empty
// text is its four-character code.
std::uint32_t idOf(MemHost& host, const HostSliceName& name)
{
    return name.text.empty() ? name.code : host.stringId(name.text);
}

std::int32_t clamped(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A coordinate of a command (a unit float or an integer) in whole pixels.
bool pixelOf(const HostDescriptor& d, DescriptorKeyID key, std::int32_t& out)
{
    // Rounds halves away from zero, so 10.5 becomes 11 and -10.5 becomes -11. The unit of a unit
    // float is not looked at: the number counts as pixels. When this returns false, out keeps its
    // value, which layerRectangle relies on for its defaults.
    const HostValue* v = d.find(key);
    if (!v)
        return false;
    if (v->type == kTypeInteger || v->type == kTypeInteger64) {
        out = clamped(v->integer);
        return true;
    }
    if ((v->type != kTypeUnitFloat && v->type != kTypeFloat) || !std::isfinite(v->number))
        return false;
    const double limit = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // The clamp has to come before the cast, as converting a double outside the int32 range is
    // undefined. Both limits are exact in a double; -limit - 1.0 is -2147483648.
    out = static_cast<std::int32_t>(std::clamp(std::round(v->number), -limit - 1.0, limit));
    return true;
}

bool readNumber(const HostDescriptor& d, DescriptorKeyID key, double& out)
{
    // Accepts the same types as pixelOf but keeps the fraction, for hit tests and colour channels.
    const HostValue* v = d.find(key);
    if (!v)
        return false;
    if (v->type == kTypeInteger || v->type == kTypeInteger64)
        out = static_cast<double>(v->integer);
    else if (v->type == kTypeUnitFloat || v->type == kTypeFloat)
        out = v->number;
    else
        return false;
    return std::isfinite(out);
}

// Accepts a null descriptor so that lookups can be chained without a check at each step. The
// result points into the descriptor and is valid only while that lives.
const HostDescriptor* objectUnder(const HostDescriptor* d, DescriptorKeyID key)
{
    const HostValue* v = d ? d->find(key) : nullptr;
    return v && v->object ? v->object.get() : nullptr;
}

// Looks at the first element of the reference only; null when the key is absent, is no reference
// or has no elements.
const ReferenceElement* elementOf(const HostDescriptor* d, DescriptorKeyID key)
{
    const HostValue* v = d ? d->find(key) : nullptr;
    return v && v->reference && !v->reference->elements.empty() ? &v->reference->elements.front() : nullptr;
}

// Builds the descriptor of one slice as the "slices" property reports it. Some keys differ from
// those that applyInfo reads: the cell text arrives there under kIdHtmlText and the target under
// kKeyTargetFrame, so the two key sets cannot be shared.
HostDescriptor sliceObject(MemHost& host, const HostSlice& s)
{
    HostDescriptor out;
    out.put(host.stringId(kIdSliceID), HostValue::integer32(s.id));
    out.put(host.stringId(kIdOrigin), HostValue::enumerated(idOf(host, s.originType), idOf(host, s.origin)));
    out.put(kKeyType, HostValue::enumerated(idOf(host, s.typeType), idOf(host, s.type)));
    out.put(host.stringId(kIdCellText), HostValue::string(s.cellText));
    out.put(kKeyName, HostValue::string(s.name));
    out.put(host.stringId(kIdUrl), HostValue::string(s.url));
    out.put(kKeyNull, HostValue::string(s.target));
    out.put(kKeyMessage, HostValue::string(s.message));
    out.put(host.stringId(kIdAltTag), HostValue::string(s.altTag));
    out.put(host.stringId(kIdBgColorType),
            HostValue::enumerated(idOf(host, s.backgroundTypeType), idOf(host, s.backgroundType)));
    // The colour key is left out altogether when the slice has none; red, green and blue may still
    // hold old values then, so hasColor decides.
    if (s.hasColor) {
        HostDescriptor color;
        color.put(kKeyRed, HostValue::integer32(s.red));
        color.put(kKeyGreen, HostValue::integer32(s.green));
        color.put(kKeyBlue, HostValue::integer32(s.blue));
        out.put(host.stringId(kIdBgColor), HostValue::objectValue(idOf(host, s.colorClass), color));
    }
    HostDescriptor bounds;
    bounds.put(kKeyTop, HostValue::integer32(s.top));
    bounds.put(kKeyLeft, HostValue::integer32(s.left));
    bounds.put(kKeyBottom, HostValue::integer32(s.bottom));
    bounds.put(kKeyRight, HostValue::integer32(s.right));
    out.put(host.stringId(kIdBounds), HostValue::objectValue(idOf(host, s.boundsClass), bounds));
    return out;
}

// Returns the selected slices in stacking order, back to front. The pointers refer to elements of
// the model's vector: adding, erasing or reordering slices makes them stale, so callers must
// finish with them first.
std::vector<HostSlice*> selectedSlices(HostSliceModel& model)
{
    std::vector<HostSlice*> out;
    for (HostSlice& s : model.slices)
        if (s.selected)
            out.push_back(&s);
    return out;
}

void selectOnly(HostSliceModel& model, std::int32_t id)
{
    // Assigning the comparison both selects the match and deselects the rest in one pass.
    for (HostSlice& s : model.slices)
        s.selected = s.id == id;
}

// Overwrites whatever ID the passed slice carries with the model's next one and puts the slice at
// the end, which is the front of the stack. The returned reference holds only until the vector
// next changes.
HostSlice& addSlice(HostSliceModel& model, HostSlice slice)
{
    slice.id = model.nextId;
    // The counter stops at the largest int32, since incrementing past it would be signed overflow.
    if (model.nextId < std::numeric_limits<std::int32_t>::max())
        ++model.nextId;
    model.slices.push_back(std::move(slice));
    return model.slices.back();
}

double canvasWidth(const HostDocument& doc)
{
    // Pixels, not yet rounded: points are 1/72 inch, so 100 points at a resolution of 150 give
    // about 208.33.
    return doc.widthPoints * doc.resolution / 72.0;
}

double canvasHeight(const HostDocument& doc)
{
    return doc.heightPoints * doc.resolution / 72.0;
}

// A layer's rectangle: its "bounds", else the canvas.
void layerRectangle(MemHost& host, const HostDocument& doc, const HostLayer& layer, HostSlice& slice)
{
    slice.left = 0;
    slice.top = 0;
    slice.right = clamped(static_cast<std::int64_t>(std::llround(canvasWidth(doc))));
    slice.bottom = clamped(static_cast<std::int64_t>(std::llround(canvasHeight(doc))));
    // Each edge is replaced on its own and the results of pixelOf are ignored on purpose: an edge
    // that is missing or unreadable keeps the canvas edge set above.
    if (const HostValue* bounds = layer.extra.find(host.stringId(kIdBounds)); bounds && bounds->object) {
        pixelOf(*bounds->object, kKeyLeft, slice.left);
        pixelOf(*bounds->object, kKeyTop, slice.top);
        pixelOf(*bounds->object, kKeyRight, slice.right);
        pixelOf(*bounds->object, kKeyBottom, slice.bottom);
    }
}

bool readRectangle(const HostDescriptor& rectangle, HostSlice& slice)
{
    // Reads into a copy so that a rectangle lacking one of its four edges changes nothing in the
    // slice. setSlices passes a live slice of the model and depends on this.
    HostSlice read = slice;
    if (!pixelOf(rectangle, kKeyTop, read.top) || !pixelOf(rectangle, kKeyLeft, read.left) ||
        !pixelOf(rectangle, kKeyBottom, read.bottom) || !pixelOf(rectangle, kKeyRight, read.right))
        return false;
    slice = read;
    return true;
}

// Makes a slice either from a layer, taking the layer's rectangle and remembering its ID, or from
// a rectangle the user gives. The slice is built locally and joins the model only after the
// parameters have been checked, so an error leaves model and selection alone.
OSErr makeSlice(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    const HostDescriptor* usingSlice = objectUnder(d, kKeyUsing);
    const HostValue* type = usingSlice ? usingSlice->find(kKeyType) : nullptr;
    if (!type || type->type != kTypeEnumerated)
        return kHostErrBadParameter;
    HostSlice slice;
    if (type->enumValue == kClassLayer) {
        const ReferenceElement* layer = elementOf(usingSlice, kClassLayer);
        if (!layer)
            return kHostErrBadParameter;
        // The reference may name the layer in various forms; the host's resolver turns it into a
        // layer ID, and its error is passed on unchanged.
        ResolvedElement found;
        if (OSErr e = resolveLayerElement(host, *layer, nullptr, found))
            return e;
        const HostLayer* source = doc.layerById(found.layerId);
        if (!source)
            return kHostErrNoSuchElement;
        slice.origin = {0, kIdLayerGenerated};
        slice.layerId = found.layerId;
        layerRectangle(host, doc, *source, slice);
    } else if (type->enumValue == host.stringId(kIdUser)) {
        const HostDescriptor* rectangle = objectUnder(usingSlice, kKeyAt);
        if (!rectangle || !readRectangle(*rectangle, slice))
            return kHostErrBadParameter;
    } else {
        return kHostErrBadParameter;
    }
    // The ID is copied out at once instead of holding the reference. The new slice then becomes
    // the only selected one, so a following set or divide acts on it.
    const std::int32_t id = addSlice(doc.slices, slice).id;
    selectOnly(doc.slices, id);
    return noErr;
}

// The colour's channel as a command sends it (a float 0 to 255).
std::int32_t channelOf(const HostDescriptor& color, DescriptorKeyID key)
{
    // A missing channel counts as 0. 127.5 rounds to 128 and 300 is held at 255.
    double value = 0.0;
    readNumber(color, key, value);
    return static_cast<std::int32_t>(std::clamp(std::round(value), 0.0, 255.0));
}

// Applies the keys a "set" command carries to one slice. Keys that are absent leave their fields
// alone, so a command may change just the name, for example.
void applyInfo(MemHost& host, const HostDescriptor& to, HostSlice& s)
{
    // When the key is there, any value other than the image one means no image.
    if (const HostValue* image = to.find(host.stringId(kIdSliceImageType)))
        s.type =
            image->enumValue == kEnumImage ? HostSliceName{kEnumImage, {}} : HostSliceName{0, kIdNoImage};
    const std::pair<DescriptorKeyID, std::u16string HostSlice::*> texts[] = {
        {host.stringId(kIdHtmlText), &HostSlice::cellText},
        {kKeyName, &HostSlice::name},
        {kKeyUrl, &HostSlice::url},
        {kKeyTargetFrame, &HostSlice::target},
        {kKeyMessage, &HostSlice::message},
        {host.stringId(kIdAltTag), &HostSlice::altTag}};
    // A value of another type is skipped without an error; an empty text is applied and clears the
    // field.
    for (const auto& [key, member] : texts)
        if (const HostValue* text = to.find(key); text && text->type == kTypeText)
            s.*member = text->text;
    const HostValue* background = to.find(host.stringId(kIdSliceBackgroundType));
    if (!background)
        return;
    // Cleared first so that matte and none drop an earlier colour; only the other-colour case with
    // a colour object sets it again.
    s.hasColor = false;
    if (background->enumValue == host.stringId(kIdMatte)) {
        s.backgroundType = {0, kIdMatte};
    } else if (background->enumValue == kEnumOtherColor) {
        s.backgroundType = {kEnumOtherColor, {}};
        if (const HostDescriptor* color = objectUnder(&to, host.stringId(kIdSliceBackgroundColor))) {
            s.hasColor = true;
            // The class goes with the colour because sliceObject reports the colour object under
            // it.
            s.colorClass = {0, kIdNativeQuad};
            s.red = channelOf(*color, kKeyRed);
            s.green = channelOf(*color, kKeyGreen);
            s.blue = channelOf(*color, kKeyBlue);
        }
    } else {
        // Any background value not handled above counts as none.
        s.backgroundType = {kEnumNone, {}};
    }
}

// Changes the selected slices: the rectangle goes to the first of them, the remaining settings to
// them all. The rectangle is tried before anything else is written, so a bad one fails with the
// slices unchanged.
OSErr setSlices(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    const HostDescriptor* to = objectUnder(d, kKeyTo);
    if (!to)
        return kHostErrBadParameter;
    const std::vector<HostSlice*> selected = selectedSlices(doc.slices);
    if (selected.empty())
        return kHostErrNoSuchElement;
    if (const HostDescriptor* rectangle = objectUnder(to, kKeyAt)) {
        // The rectangle is the current slice's: the first selected one.
        if (!readRectangle(*rectangle, *selected.front()))
            return kHostErrBadParameter;
    }
    const HostValue* type = to->find(kKeyType);
    for (HostSlice* s : selected) {
        // The user type turns a layer's slice into a user slice, which has to give up its layer ID
        // as well as its origin.
        if (type && type->enumValue == host.stringId(kIdUser)) {
            s->origin = {0, kIdUserGenerated};
            s->originType = {0, kIdESliceOrigin};
            s->layerId = 0;
        }
        applyInfo(host, *to, *s);
    }
    return noErr;
}

OSErr selectSliceAt(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    const HostDescriptor* point = objectUnder(d, kKeyAt);
    double x = 0.0, y = 0.0;
    // A point that cannot be read returns here, before the selection is cleared. Past this check d
    // is known not to be null, as objectUnder finds no point in a null descriptor.
    if (!point || !readNumber(*point, kKeyHorizontal, x) || !readNumber(*point, kKeyVertical, y))
        return kHostErrBadParameter;
    const HostValue* add = d->find(host.stringId(kIdAddToSelection));
    // Without a true add flag the old selection goes first, so a click that hits no slice
    // deselects everything and still succeeds.
    if (!add || add->type != kTypeBoolean || !add->boolean)
        for (HostSlice& s : doc.slices.slices)
            s.selected = false;
    // The frontmost slice under the point: the last in stacking order.
    for (auto it = doc.slices.slices.rbegin(); it != doc.slices.slices.rend(); ++it) {
        // The low edges are inside and the high edges outside: with slices from 0 to 10 and from
        // 10 to 20, a point at 10 hits the second one only.
        if (x >= it->left && x < it->right && y >= it->top && y < it->bottom) {
            it->selected = true;
            break;
        }
    }
    return noErr;
}

OSErr deleteSlices(MemHost&, HostDocument& doc, const HostDescriptor* d)
{
    const ReferenceElement* target = elementOf(d, kKeyNull);
    std::vector<HostSlice>& slices = doc.slices.slices;
    // Deleting all needs no selection and succeeds on an empty list too. The ID counter is not
    // reset, so slices made later do not start again from the first ID.
    if (target && target->form == kFormEnumerated && target->enumValue == kEnumAll) {
        slices.clear();
        return noErr;
    }
    if (selectedSlices(doc.slices).empty())
        return kHostErrNoSuchElement;
    slices.erase(std::remove_if(slices.begin(), slices.end(), [](const HostSlice& s) { return s.selected; }),
                 slices.end());
    return noErr;
}

// Changes the stacking order, which is simply the order of the vector: its start is the back, its
// end the front. The slices keep their relative order within the selected and unselected groups in
// the front and back cases.
OSErr moveSlices(MemHost&, HostDocument& doc, const HostDescriptor* d)
{
    const ReferenceElement* to = elementOf(d, kKeyTo);
    if (!to || to->form != kFormEnumerated)
        return kHostErrBadParameter;
    std::vector<HostSlice>& slices = doc.slices.slices;
    if (selectedSlices(doc.slices).empty())
        return kHostErrNoSuchElement;
    const auto isSelected = [](const HostSlice& s) { return s.selected; };
    if (to->enumValue == kEnumFront) {
        // Unselected slices go first, which leaves the selected ones at the end. With B and D
        // selected, A B C D becomes A C B D.
        std::stable_partition(slices.begin(), slices.end(), [](const HostSlice& s) { return !s.selected; });
    } else if (to->enumValue == kEnumBack) {
        std::stable_partition(slices.begin(), slices.end(), isSelected);
    } else if (to->enumValue == kEnumNext) {
        // Each selected slice passes the one in front of it, frontmost first.
        for (std::size_t i = slices.size(); i-- > 1;)
            if (slices[i - 1].selected && !slices[i].selected)
                std::swap(slices[i - 1], slices[i]);
    } else if (to->enumValue == kEnumPrevious) {
        // Runs from the back so that neighbouring selected slices move as a block: with B and C
        // selected, A B C becomes B A C and then B C A. A selected slice that is already at the
        // back, or directly in front of a selected one that cannot move, stays where it is.
        for (std::size_t i = 1; i < slices.size(); ++i)
            if (slices[i].selected && !slices[i - 1].selected)
                std::swap(slices[i - 1], slices[i]);
    } else {
        return kHostErrBadParameter;
    }
    return noErr;
}

// The edges of the pieces of [first, last): by count (equal parts, the
// remainder spread over the first ones) or by size in pixels (the last
// piece takes what is left). False for a count or size below 1, or more
// pieces than the room has pixels.
bool pieces(std::int64_t first, std::int64_t last, const HostValue* count, const HostValue* size,
            std::vector<std::int64_t>& edges)
{
    // At least 1, so a slice without extent still yields one piece instead of a division into
    // nothing. The edges are one more than the pieces.
    const std::int64_t room = std::max<std::int64_t>(last - first, 1);
    edges = {first};
    // The count wins when both count and size are given.
    if (count) {
        if (count->integer < 1 || count->integer > room)
            return false;
        const std::int64_t n = count->integer;
        // Multiplying before dividing makes the last edge exactly first + room. Ten pixels from 0
        // in three parts give the edges 0, 3, 6 and 10.
        for (std::int64_t i = 1; i <= n; ++i)
            edges.push_back(first + room * i / n);
    } else if (size) {
        if (size->integer < 1)
            return false;
        // The strict comparison avoids an empty last piece: 25 pixels by 10 give 0, 10, 20, 25,
        // and 20 pixels by 10 give 0, 10, 20.
        for (std::int64_t edge = first + size->integer; edge < first + room; edge += size->integer)
            edges.push_back(edge);
        edges.push_back(first + room);
    } else {
        // With neither count nor size the span stays whole, so a command may divide in one
        // direction only.
        edges.push_back(first + room);
    }
    return true;
}

// Replaces each selected slice by a grid of pieces, row by row from the top left. The result is
// gathered in a new vector and swapped in at the end, so the loop never changes the vector it
// walks and an error part way keeps the old slices.
OSErr divideSlices(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    const auto integerOf = [&](const char* key) -> const HostValue* {
        const HostValue* v = d ? d->find(host.stringId(key)) : nullptr;
        // A value of a type other than a plain integer is treated as if the key were absent.
        return v && v->type == kTypeInteger ? v : nullptr;
    };
    if (selectedSlices(doc.slices).empty())
        return kHostErrNoSuchElement;
    std::vector<HostSlice> divided;
    HostSliceModel& model = doc.slices;
    for (const HostSlice& s : model.slices) {
        if (!s.selected) {
            // Copied in its turn, so that the pieces of a slice take its place in the stacking
            // order.
            divided.push_back(s);
            continue;
        }
        std::vector<std::int64_t> rows, columns;
        if (!pieces(s.top, s.bottom, integerOf(kIdSlicesDown), integerOf(kIdPixelsDown), rows) ||
            !pieces(s.left, s.right, integerOf(kIdSlicesAcross), integerOf(kIdPixelsAcross), columns))
            return kHostErrBadParameter;
        // Each list has one edge more than it has pieces, hence the subtractions. The limit holds
        // per slice and is checked before the copies are made: 100 by 100 pieces pass, 101 by 100
        // do not.
        if (static_cast<std::int64_t>(rows.size() - 1) * static_cast<std::int64_t>(columns.size() - 1) >
            kMaxDividedPieces)
            return kHostErrBadParameter;
        for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
            for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
                // The copy carries over the texts, colours and the selected flag, so the pieces
                // are all selected afterwards.
                HostSlice piece = s;
                piece.top = clamped(rows[r]);
                piece.bottom = clamped(rows[r + 1]);
                piece.left = clamped(columns[c]);
                piece.right = clamped(columns[c + 1]);
                // A piece no longer matches its layer's rectangle, so it becomes a user slice
                // without a layer.
                piece.origin = {0, kIdUserGenerated};
                piece.originType = {0, kIdESliceOrigin};
                piece.layerId = 0;
                // The first piece keeps the slice's ID.
                if (r != 0 || c != 0) {
                    piece.id = model.nextId;
                    if (model.nextId < std::numeric_limits<std::int32_t>::max())
                        ++model.nextId;
                }
                divided.push_back(piece);
            }
        }
    }
    model.slices = std::move(divided);
    return noErr;
}

// The two opposite edges of a slice along one axis, as member pointers, so that aligning and
// distributing are written once for both directions.
struct Span
{
    std::int32_t HostSlice::*low;
    std::int32_t HostSlice::*high;
};

constexpr Span kHorizontal = {&HostSlice::left, &HostSlice::right};
constexpr Span kVertical = {&HostSlice::top, &HostSlice::bottom};

// Moves the slice along the span so that its point at weight (0 the low
// edge, 1 the centre, 2 the high edge) lies at twice position / 2.
void placeAt(HostSlice& s, Span span, int weight, std::int64_t twicePosition)
{
    // Positions are doubled to keep centres whole: the centre of 10 to 15 is 12.5, held as 25.
    // Both edges get the same shift, which preserves the size. Halving drops an odd half pixel:
    // moving that slice to a doubled centre of 30 shifts it by 2, to 12 to 17.
    const std::int64_t low = s.*span.low;
    const std::int64_t high = s.*span.high;
    const std::int64_t twiceNow = weight == 0 ? 2 * low : weight == 2 ? 2 * high : low + high;
    const std::int64_t shift = (twicePosition - twiceNow) / 2;
    s.*span.low = clamped(low + shift);
    s.*span.high = clamped(high + shift);
}

// Measures in the same doubled units that placeAt expects, so its results can be passed there
// directly.
std::int64_t twicePoint(const HostSlice& s, Span span, int weight)
{
    const std::int64_t low = s.*span.low;
    const std::int64_t high = s.*span.high;
    return weight == 0 ? 2 * low : weight == 2 ? 2 * high : low + high;
}

// Which span and point an 'ADSt' value names; false for none.
bool alignment(DescriptorEnumID value, Span& span, int& weight)
{
    // Three values per axis, for low edge, centre and high edge. On false, span and weight are not
    // written.
    const struct
    {
        DescriptorEnumID value;
        Span span;
        int weight;
    } table[] = {{kEnumAlignLeft, kHorizontal, 0},          {kEnumAlignHorizontalCenters, kHorizontal, 1},
                 {kEnumAlignRight, kHorizontal, 2},         {kEnumAlignTop, kVertical, 0},
                 {kEnumAlignVerticalCenters, kVertical, 1}, {kEnumAlignBottom, kVertical, 2}};
    for (const auto& row : table) {
        if (row.value == value) {
            span = row.span;
            weight = row.weight;
            return true;
        }
    }
    return false;
}

// Lines up the selected slices on one edge or centre of their common bounds. A single slice is its
// own bounds and stays put.
OSErr alignSlices(MemHost&, HostDocument& doc, const HostDescriptor* d)
{
    const HostValue* how = d ? d->find(kKeyUsing) : nullptr;
    Span span{};
    int weight = 0;
    if (!how || !alignment(how->enumValue, span, weight))
        return kHostErrBadParameter;
    const std::vector<HostSlice*> selected = selectedSlices(doc.slices);
    if (selected.empty())
        return kHostErrNoSuchElement;
    // The edges and centres go to those of the selection's bounds.
    std::int64_t low = std::numeric_limits<std::int64_t>::max();
    // The starting extremes are sure to be replaced, because an empty selection has already
    // returned.
    std::int64_t high = std::numeric_limits<std::int64_t>::min();
    for (const HostSlice* s : selected) {
        low = std::min<std::int64_t>(low, s->*span.low);
        high = std::max<std::int64_t>(high, s->*span.high);
    }
    // For slices 10 to 30 and 50 to 60 the bounds are 10 to 60. Centring gives a doubled target of
    // 70, which moves them to 25 to 45 and 30 to 40.
    const std::int64_t twiceTarget = weight == 0 ? 2 * low : weight == 2 ? 2 * high : low + high;
    for (HostSlice* s : selected)
        placeAt(*s, span, weight, twiceTarget);
    return noErr;
}

// Spreads the selected slices evenly between the two outermost, which stay in place. One mode
// evens out the gaps between slices, the other the distances between a chosen edge or centre of
// each.
OSErr distributeSlices(MemHost&, HostDocument& doc, const HostDescriptor* d)
{
    const HostValue* how = d ? d->find(kKeyUsing) : nullptr;
    if (!how)
        return kHostErrBadParameter;
    std::vector<HostSlice*> selected = selectedSlices(doc.slices);
    if (selected.empty())
        return kHostErrNoSuchElement;
    Span span{};
    int weight = 0;
    const bool spacing =
        how->enumValue == kEnumDistributeVertically || how->enumValue == kEnumDistributeHorizontally;
    // In the spacing mode the weight stays 0, so the sort below goes by the low edge.
    if (spacing)
        span = how->enumValue == kEnumDistributeVertically ? kVertical : kHorizontal;
    else if (!alignment(how->enumValue, span, weight))
        return kHostErrBadParameter;
    // With fewer than three there is nothing between the ends to move. This also keeps the divisor
    // n - 1 from being zero further down.
    if (selected.size() < 3)
        return noErr;
    // Sorts the pointers only; the stacking order in the model does not change. Slices at equal
    // positions keep their stacking order among themselves.
    std::stable_sort(selected.begin(), selected.end(), [&](const HostSlice* a, const HostSlice* b) {
        return twicePoint(*a, span, weight) < twicePoint(*b, span, weight);
    });
    const std::int64_t n = static_cast<std::int64_t>(selected.size());
    if (spacing) {
        // Equal gaps between the first slice's low edge and the last one's
        // high edge.
        std::int64_t total = 0;
        for (const HostSlice* s : selected)
            total += static_cast<std::int64_t>(s->*span.high) - s->*span.low;
        const std::int64_t first = selected.front()->*span.low;
        // The space left for the gaps together. It is negative when the slices overlap in sum, and
        // the formula below then spreads equal overlaps instead.
        const std::int64_t room = static_cast<std::int64_t>(selected.back()->*span.high) - first - total;
        std::int64_t at = first;
        for (std::int64_t i = 0; i < n; ++i) {
            HostSlice& s = *selected[static_cast<std::size_t>(i)];
            const std::int64_t size = static_cast<std::int64_t>(s.*span.high) - s.*span.low;
            // at advances by sizes alone and the gaps are added as a share of the whole, so
            // rounding does not build up. For 0 to 10, 20 to 30 and 50 to 60 the room is 30: the
            // middle slice goes to 10 + 15 = 25, the last to 20 + 30 = 50, where it was.
            const std::int64_t low = at + room * i / (n - 1);
            s.*span.low = clamped(low);
            s.*span.high = clamped(low + size);
            at += size;
        }
        return noErr;
    }
    const std::int64_t first = twicePoint(*selected.front(), span, weight);
    const std::int64_t last = twicePoint(*selected.back(), span, weight);
    // Skips both ends. With three slices at doubled positions 0 and 100 outside, the middle one
    // goes to 50, which is pixel 25.
    for (std::int64_t i = 1; i + 1 < n; ++i)
        placeAt(*selected[static_cast<std::size_t>(i)], span, weight, first + (last - first) * i / (n - 1));
    return noErr;
}

// Merges the selected slices into the backmost of them, which grows to the box around them all and
// keeps its ID, texts, place in the stack and selection. The others are removed, and their texts
// and colours go with them.
OSErr combineSlices(MemHost&, HostDocument& doc, const HostDescriptor*)
{
    const std::vector<HostSlice*> selected = selectedSlices(doc.slices);
    if (selected.empty())
        return kHostErrNoSuchElement;
    HostSlice& into = *selected.front();
    for (const HostSlice* s : selected) {
        into.left = std::min(into.left, s->left);
        into.top = std::min(into.top, s->top);
        into.right = std::max(into.right, s->right);
        into.bottom = std::max(into.bottom, s->bottom);
    }
    into.origin = {0, kIdUserGenerated};
    into.originType = {0, kIdESliceOrigin};
    into.layerId = 0;
    // Copied before the erase, because into refers to an element of the vector that is being
    // rearranged. Telling the survivor by its ID relies on IDs being unique within the document.
    const std::int32_t kept = into.id;
    std::vector<HostSlice>& slices = doc.slices.slices;
    slices.erase(std::remove_if(slices.begin(), slices.end(),
                                [kept](const HostSlice& s) { return s.selected && s.id != kept; }),
                 slices.end());
    return noErr;
}

} // namespace

// Writes the property as an object holding a list, both under the same key, with the slices from
// back to front. A document without slices still gets the object, with an empty list.
void putSlicesProperty(MemHost& host, const HostDocument& doc, HostDescriptor& out)
{
    HostList list;
    for (const HostSlice& s : doc.slices.slices)
        list.items.push_back(HostValue::objectValue(idOf(host, s.elementClass), sliceObject(host, s)));
    HostDescriptor slices;
    slices.put(host.stringId(kIdSlices), HostValue::listValue(list));
    out.put(host.stringId(kIdSlices), HostValue::objectValue(host.stringId(kIdSlices), slices));
}

void registerSlices(MemHost& host)
{
    // The slice class, and the divide and combine events, have text ids rather than fixed codes,
    // so their numbers are asked of the very host that the handlers are registered with.
    const DescriptorClassID slice = host.stringId(kIdSlice);
    // The handlers are plain functions taking host, document and descriptor; onActiveDocument
    // adapts them to what the host calls and supplies the document.
    host.registerClassEventHandler(kEventMake, slice, onActiveDocument(makeSlice));
    host.registerClassEventHandler(kEventSet, slice, onActiveDocument(setSlices));
    host.registerClassEventHandler(kEventSelect, slice, onActiveDocument(selectSliceAt));
    host.registerClassEventHandler(kEventDelete, slice, onActiveDocument(deleteSlices));
    host.registerClassEventHandler(kEventMove, slice, onActiveDocument(moveSlices));
    host.registerClassEventHandler(host.stringId(kIdDivide), slice, onActiveDocument(divideSlices));
    host.registerClassEventHandler(kEventAlign, slice, onActiveDocument(alignSlices));
    host.registerClassEventHandler(kEventDistribute, slice, onActiveDocument(distributeSlices));
    host.registerClassEventHandler(host.stringId(kIdCombine), slice, onActiveDocument(combineSlices));
}
