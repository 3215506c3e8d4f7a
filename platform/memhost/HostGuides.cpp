// The ruler guides of the active document (HostHistory.h).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostHistory.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/PITypes.h"

namespace {


// The position from 0 of the guide element names; false when none.
bool findGuide(const HostDocument& doc, const ReferenceElement& e, std::size_t& at)
{
    // Indexes count from 1, as scripts do: with 3 guides, index 3 gives position 2, while 0 and 4
    // name nothing.
    if (e.form == kFormIndex) {
        if (e.index == 0 || e.index > doc.guides.size())
            return false;
        at = e.index - 1;
        return true;
    }
    if (e.form != kFormIdentifier)
        return false;
    // Ids are signed in the guide and unsigned in the reference, so they are compared as unsigned.
    const auto it = std::find_if(doc.guides.begin(), doc.guides.end(), [&](const HostGuide& g) {
        return static_cast<std::uint32_t>(g.id) == e.identifier;
    });
    // Without a match this is the size of the list, so at may be used only after a true result.
    at = static_cast<std::size_t>(it - doc.guides.begin());
    return it != doc.guides.end();
}

// Turns a reference to a guide into its position in the document's list, and that position into
// the guide's properties.
class GuideResolver : public ElementResolver
{
public:
    OSErr resolve(MemHost& host, const ReferenceElement& e, const ResolvedElement* container,
                  ResolvedElement& out) override
    {
        HostDocument* doc = nullptr;
        if (OSErr error = documentIn(host, container, doc))
            return error;
        std::size_t at = 0;
        if (!findGuide(*doc, e, at))
            return kHostErrNoSuchElement;
        out.elementClass = kClassGuide;
        out.documentId = doc->id;
        // The position is kept, not the guide's id, so the element goes stale once a guide before
        // it is deleted.
        out.value = static_cast<std::int64_t>(at);
        return noErr;
    }

    OSErr properties(MemHost& host, const ResolvedElement& element, HostDescriptor& out) override
    {
        HostDocument* doc = host.documents().byId(element.documentId);
        // The list may have shrunk since the element was resolved, so the position is checked
        // again before it is used.
        if (!doc || element.value < 0 || static_cast<std::size_t>(element.value) >= doc->guides.size())
            return kHostErrNoSuchElement;
        const std::size_t at = static_cast<std::size_t>(element.value);
        const HostGuide& guide = doc->guides[at];
        out.put(kKeyPosition, HostValue::unitFloat(kUnitPixels, guide.position));
        out.put(kKeyOrientation, HostValue::enumerated(kEnumTypeOrientation,
                                                       guide.vertical ? kEnumVertical : kEnumHorizontal));
        out.put(kKeyIdentifier, HostValue::integer32(guide.id));
        // Back to counting from 1, so that this number, used as an index, finds the same guide in
        // findGuide.
        out.put(kKeyItemIndex, HostValue::integer32(static_cast<std::int32_t>(at + 1)));
        out.put(kKeyCount, HostValue::integer32(static_cast<std::int32_t>(doc->guides.size())));
        return noErr;
    }
};

// Appends without looking for a guide already at that position, so duplicates are possible. Ids
// come from a counter that deleting does not turn back, so a deleted guide's id is not handed out
// again by it.
void addGuide(HostDocument& doc, double position, bool vertical, bool onArtboard)
{
    doc.guides.push_back({doc.nextGuideId++, position, vertical, onArtboard});
}

// Reads an integer, a plain float or a unit float as a number. The unit itself is not looked at
// and nothing is converted: the callers take the number as pixels. A missing key or a value of
// another type gives the fallback.
double guideNumber(const HostDescriptor& d, DescriptorKeyID key, double fallback)
{
    const HostValue* v = d.find(key);
    if (!v)
        return fallback;
    if (v->type == kTypeInteger)
        return static_cast<double>(v->integer);
    return v->type == kTypeUnitFloat || v->type == kTypeFloat ? v->number : fallback;
}

bool guideFlagOf(const HostDescriptor& d, DescriptorKeyID key)
{
    const HostValue* v = d.find(key);
    return v && v->type == kTypeBoolean && v->boolean;
}

// Needs the new guide as an object under kKeyNew; its position defaults to 0 and its orientation
// to horizontal. Finding that object also proves d is not null, which the lookup of the target
// relies on.
OSErr makeGuide(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    const HostValue* guide = d ? d->find(kKeyNew) : nullptr;
    if (!guide || !guide->object)
        return kHostErrBadParameter;
    const HostValue* orientation = guide->object->find(kKeyOrientation);
    const HostValue* target = d->find(host.stringId(kIdGuideTarget));
    addGuide(doc, guideNumber(*guide->object, kKeyPosition, 0.0),
             orientation && orientation->enumValue == kEnumVertical,
             target && target->enumValue == host.stringId(kIdGuideTargetSelectedArtboard));
    return noErr;
}

// The most columns or rows a layout may ask for, as the image editor's own
// dialog allows; a request beyond it is refused before any guide changes.
constexpr std::int64_t kMostLayoutTracks = 10000;

// The column (or row) count of the layout: 0 when it has none, nothing when
// the count lies beyond what a layout may make.
std::optional<std::int64_t> trackCount(const HostDescriptor& layout, MemHost& host, bool vertical)
{
    const HostValue* count = layout.find(host.stringId(vertical ? kIdColCount : kIdRowCount));
    // A count that is missing, not an integer or below 1 means no tracks of this kind, which is
    // not an error.
    if (!count || count->type != kTypeInteger || count->integer < 1)
        return 0;
    if (count->integer > kMostLayoutTracks)
        return std::nullopt;
    return count->integer;
}

// Guides at both edges of each of n columns (or rows) between the margins,
// the columns as wide as asked or sharing the room left by the gutters.
void addTrack(HostDocument& doc, const HostDescriptor& layout, MemHost& host, bool vertical, std::int64_t n,
              double length, double before, double after, bool onArtboard)
{
    // Also keeps the division by n below away from zero.
    if (n < 1)
        return;
    const char* sizeKey = vertical ? kIdColWidth : kIdRowHeight;
    const char* gutterKey = vertical ? kIdColGutter : kIdRowGutter;
    const double gutter = guideNumber(layout, host.stringId(gutterKey), 0.0);
    const double room = length - before - after;
    // The shared width is the fallback for a layout that gives none. With a length of 1000,
    // margins of 50 on both sides, 3 columns and a gutter of 30, room is 900 and size is (900 -
    // 60) / 3 = 280.
    const double size = guideNumber(layout, host.stringId(sizeKey),
                               (room - gutter * static_cast<double>(n - 1)) / static_cast<double>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        // In that example the columns run 50 to 330, 360 to 640 and 670 to 950. With a gutter of 0
        // the end of one column and the start of the next coincide, and two guides lie there.
        const double start = before + static_cast<double>(i) * (size + gutter);
        addGuide(doc, start, vertical, onArtboard);
        addGuide(doc, start + size, vertical, onArtboard);
    }
}

OSErr makeGuideLayout(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    const HostValue* layout = d ? d->find(host.stringId(kIdGuideLayout)) : nullptr;
    if (!layout || !layout->object)
        return kHostErrBadParameter;
    const HostValue* target = d->find(host.stringId(kIdGuideTarget));
    // Without a target the layout's guides count as artboard guides; this decides which of the
    // clear commands removes them later.
    const bool onArtboard = !target || target->enumValue != host.stringId(kIdGuideTargetCanvas);
    const HostDescriptor& l = *layout->object;
    const std::optional<std::int64_t> columns = trackCount(l, host, true);
    const std::optional<std::int64_t> rows = trackCount(l, host, false);
    if (!columns || !rows) {
        const std::string most = std::to_string(kMostLayoutTracks);
        return host.refuse(kHostErrBadParameter,
                           "a guide layout has at most " + most + " columns and " + most + " rows");
    }
    // Replacing drops canvas and artboard guides alike, whatever the target of the new layout. It
    // must stay after the checks above, so that a refused layout leaves the old guides in place.
    if (guideFlagOf(*d, host.stringId(kIdReplace)))
        doc.guides.clear();
    // Sizes are stored in points, 72 to the inch, and guides lie in pixels: 504 points at a
    // resolution of 300 are 2100 pixels.
    const double width = doc.widthPoints * doc.resolution / 72.0;
    const double height = doc.heightPoints * doc.resolution / 72.0;
    const double top = guideNumber(l, host.stringId(kIdMarginTop), 0.0);
    const double left = guideNumber(l, host.stringId(kIdMarginLeft), 0.0);
    const double bottom = guideNumber(l, host.stringId(kIdMarginBottom), 0.0);
    const double right = guideNumber(l, host.stringId(kIdMarginRight), 0.0);
    // The presence of the top margin decides whether margin guides are made. A side that is not
    // given counts as 0, so its guide lies on the canvas edge.
    if (l.find(host.stringId(kIdMarginTop))) {
        addGuide(doc, top, false, onArtboard);
        addGuide(doc, left, true, onArtboard);
        // Bottom and right margins are measured inwards from the far edge: a height of 360 with a
        // bottom margin of 20 puts the guide at 340.
        addGuide(doc, height - bottom, false, onArtboard);
        addGuide(doc, width - right, true, onArtboard);
    }
    addTrack(doc, l, host, true, *columns, width, left, right, onArtboard);
    addTrack(doc, l, host, false, *rows, height, top, bottom, onArtboard);
    return noErr;
}

// Frames the whole canvas with two vertical and two horizontal canvas guides. Nothing is cleared
// first, so a second play adds four more at the same places.
OSErr guidesFromTarget(MemHost&, HostDocument& doc, const HostDescriptor*)
{
    const double width = doc.widthPoints * doc.resolution / 72.0;
    const double height = doc.heightPoints * doc.resolution / 72.0;
    addGuide(doc, 0.0, true, false);
    addGuide(doc, width, true, false);
    addGuide(doc, 0.0, false, false);
    addGuide(doc, height, false, false);
    return noErr;
}

OSErr deleteGuide(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    const HostValue* target = d ? d->find(kKeyNull) : nullptr;
    if (!target || !target->reference || target->reference->elements.empty())
        return host.refuse(kHostErrNoSuchElement, "no guide is named");
    std::size_t at = 0;
    // The first element of the reference is the one that names the guide; further elements are not
    // looked at here.
    if (!findGuide(doc, target->reference->elements.front(), at))
        return host.refuse(kHostErrNoSuchElement, notFoundText(host, *target->reference, 0));
    // The guides behind it move down one position, so their indexes change while their ids stay.
    doc.guides.erase(doc.guides.begin() + static_cast<std::ptrdiff_t>(at));
    return noErr;
}

// Each flag says whether guides of that kind go; the guides that stay keep their order and ids.
// With both flags set the list ends up empty.
void clearGuides(HostDocument& doc, bool canvas, bool artboards)
{
    doc.guides.erase(std::remove_if(doc.guides.begin(), doc.guides.end(),
                                    [&](const HostGuide& g) { return g.onArtboard ? artboards : canvas; }),
                     doc.guides.end());
}

} // namespace

void registerGuides(MemHost& host)
{
    host.registerResolver(kClassGuide, std::make_unique<GuideResolver>());
    // Making and deleting are registered under the guide class, since other classes share those
    // events; the layout and clear commands have events of their own.
    host.registerClassEventHandler(kEventMake, kClassGuide, onActiveDocument(makeGuide));
    host.registerClassEventHandler(kEventDelete, kClassGuide, onActiveDocument(deleteGuide));
    host.registerEventHandler(kIdNewGuideLayout, onActiveDocument(makeGuideLayout));
    host.registerEventHandler(kIdNewGuidesFromTarget, onActiveDocument(guidesFromTarget));
    host.registerEventHandler(kIdClearAllGuides,
                              onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor*) {
                                  clearGuides(doc, true, true);
                                  return noErr;
                              }));
    host.registerEventHandler(kIdClearCanvasGuides,
                              onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor*) {
                                  clearGuides(doc, true, false);
                                  return noErr;
                              }));
    host.registerEventHandler(kIdClearSelectedArtboardGuides,
                              onActiveDocument([](MemHost&, HostDocument& doc, const HostDescriptor*) {
                                  clearGuides(doc, false, true);
                                  return noErr;
                              }));
}
