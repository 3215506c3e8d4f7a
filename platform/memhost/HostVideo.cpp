// The video events of the in-memory host (HostTimeline.h): video layers, the
// timeline's comments and the layers' animated tracks.
#include <algorithm>

#include "platform/filesystem/WholeFileSave.h"
#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostTimeline.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

constexpr std::int32_t kVideoLayerKind = 6;

// The file name without folders and extension.
std::u16string stem(const std::u16string& path)
{
    // Both separators are searched, so paths of either style work: "clips/a.b.mov" gives "a.b.mov"
    // here, and "a.b" once the last extension is cut.
    const std::size_t slash = path.find_last_of(u"/\\");
    std::u16string name = slash == std::u16string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(u'.');
    // A dot in first place is no extension mark, so ".mov" stays whole instead of becoming an
    // empty name.
    return dot == std::u16string::npos || dot == 0 ? name : name.substr(0, dot);
}

// A video layer right above the current one, in its group, and selected: a
// blank one holds no pixels, one of a file its frames, whose size the host
// does not read.
OSErr addVideoLayer(MemHost& host, HostDocument& doc, const std::u16string& name, bool fromFile)
{
    HostLayer layer;
    // The id is taken first because the fallback name is made from it: a layer with id 7 and no
    // name becomes "Video 7".
    layer.id = doc.nextLayerId++;
    layer.name = name.empty() ? utf8ToUtf16("Video " + std::to_string(layer.id)) : name;
    layer.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kVideoLayerKind));
    if (fromFile)
        forgetLayerBounds(host, layer, "its frames come from a file whose pixels pshost does not read");
    else
        setLayerBounds(host, layer, HostRect());
    // Without a current layer, where targetLayerId gives 0, the new one goes to the end of the
    // list and keeps the default parent. With the current layer at position 2 it goes to position
    // 3 and takes over that layer's parent.
    std::size_t position = doc.layers.size();
    if (const std::int32_t current = doc.targetLayerId()) {
        position = static_cast<std::size_t>(doc.positionOf(current)) + 1;
        layer.parentId = doc.layerById(current)->parentId;
    }
    // The vector receives a copy, so every field must be set before this line. The local layer
    // still holds the id needed for the selection.
    doc.layers.insert(doc.layers.begin() + static_cast<std::ptrdiff_t>(position), layer);
    doc.selectOnly(layer.id);
    return noErr;
}

// Null both without an active document and without a timeline; a non-null result therefore proves
// that there is an active document.
HostTimeline* timelineOfActive(MemHost& host)
{
    HostDocument* doc = host.documents().active();
    return doc && doc->timeline ? &*doc->timeline : nullptr;
}

// The comments as lines "frame: text", or as an HTML list of them.
std::string commentsText(const HostTimeline& timeline, bool html)
{
    std::string out = html ? "<html><body><ul>\n" : "";
    // The lines come out in frame order because "editComment" keeps the list sorted. A comment
    // "Intro" at frame 34 gives the line "34: Intro".
    for (const auto& [frame, text] : timeline.comments) {
        const std::string line = std::to_string(frame) + ": " + utf16ToUtf8(text);
        out += html ? "<li>" + line + "</li>\n" : line + "\n";
    }
    return out + (html ? "</ul></body></html>\n" : "");
}

OSErr exportComments(MemHost& host, const HostDescriptor* d)
{
    // The timeline is checked before the parameters, so a bad request to a document without one
    // gets the timeline refusal.
    const HostTimeline* timeline = timelineOfActive(host);
    if (!timeline)
        return host.refuse(kHostErrNoSuchElement, "the document has no timeline");
    const HostValue* file = d ? d->find(fourCharCode("File")) : nullptr;
    const HostValue* format = d ? d->find(fourCharCode("Fmt ")) : nullptr;
    if (!file || file->type != kTypeAlias || file->text.empty() || !format || format->type != kTypeEnumerated)
        return kHostErrBadParameter;
    std::string reason;
    // The text form is chosen only by the kIdText value; any other enumeration value gives HTML. A
    // failed save is reported with the same code as a bad parameter.
    return saveWholeFile(utf16ToUtf8(file->text), commentsText(*timeline, format->enumValue != host.stringId(kIdText)),
                         reason)
               ? noErr
               : kHostErrBadParameter;
}

// "enable" / "disable": 'null' the "animationTrack" of the current layer.
OSErr switchTrack(MemHost& host, const HostDescriptor* d, bool enable)
{
    // Only the first element of the first target decides; further targets are not looked at. The
    // reference e below points into this local, which must stay alive to the end of the function.
    const auto targets = targetsOf(d);
    if (targets.empty() || targets.front().elements.empty())
        return kHostErrBadParameter;
    const ReferenceElement& e = targets.front().elements.front();
    // This comes before the timeline and layer checks, so switching any other kind of element
    // succeeds even with no document open.
    if (e.desiredClass != host.stringId(kIdAnimationTrack))
        return noErr; // other elements: accepted, not modelled
    HostDocument* doc = host.documents().active();
    HostTimeline* timeline = timelineOfActive(host);
    // The order of the tests matters: doc is read only once a timeline was found, which means that
    // the active document is not null.
    if (!timeline || !doc->targetLayerId())
        return host.refuse(kHostErrNoSuchElement,
                           !timeline ? "the document has no timeline" : "no layer is selected");
    // A track is identified by its layer and its text id together, so the same track on two layers
    // is switched separately. As the pairs are kept in a set, enabling twice or disabling a track
    // that is off changes nothing and succeeds.
    const std::pair<std::int32_t, std::string> track(doc->targetLayerId(), host.textOfId(e.enumValue));
    if (enable)
        timeline->animatedTracks.insert(track);
    else
        timeline->animatedTracks.erase(track);
    return noErr;
}

} // namespace

void registerVideoEvents(MemHost& host)
{
    // A file that is no alias is refused before the document is looked for.
    const HostEventHandler addFromFile =
        onActiveDocument([](MemHost& h, HostDocument& doc, const HostDescriptor* d) {
            // Reads the alias without testing it, so this handler may be reached only through the
            // one registered below, which has checked the descriptor, the type and the empty path.
            return addVideoLayer(h, doc, stem(d->find(kKeyNull)->text), true);
        });
    // The inner handler is captured by copy, because the local variable ends with this function.
    host.registerEventHandler(kIdAddVideoLayer,
                              [addFromFile](MemHost& h, const HostDescriptor* d, HostDescriptor& result) {
                                  const HostValue* file = d ? d->find(kKeyNull) : nullptr;
                                  if (!file || file->type != kTypeAlias || file->text.empty())
                                      return kHostErrBadParameter;
                                  return addFromFile(h, d, result);
                              });
    host.registerEventHandler(kIdAddBlankVideoLayer,
                              onActiveDocument([](MemHost& h, HostDocument& doc, const HostDescriptor*) {
                                  // The empty name makes addVideoLayer choose the numbered "Video"
                                  // name.
                                  return addVideoLayer(h, doc, {}, false);
                              }));
    host.registerEventHandler(kIdEditComment, [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        HostTimeline* timeline = timelineOfActive(h);
        const HostValue* text = d ? d->find(h.stringId(kIdText)) : nullptr;
        if (!timeline)
            return h.refuse(kHostErrNoSuchElement, "the document has no timeline");
        if (!text || text->type != kTypeText)
            return kHostErrBadParameter;
        const std::int64_t frame = timecodeFrames(h, timeline->time, timeline->frameRate);
        auto& comments = timeline->comments;
        // Finds the first comment at or after the playhead's frame, which keeps the list sorted
        // with one comment per frame. With comments at 10 and 40, one at 34 is inserted before 40,
        // while one at 40 replaces the text there.
        const auto at = std::find_if(comments.begin(), comments.end(), [frame](const auto& c) { return c.first >= frame; });
        // The end test must come first, as there is nothing to read at the end position. Inserting
        // there appends the comment, which also covers an empty list.
        if (at != comments.end() && at->first == frame)
            at->second = text->text;
        else
            comments.insert(at, {frame, text->text});
        return noErr;
    });
    host.registerEventHandler(kIdExportTimelineComments, [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        return exportComments(h, d);
    });
    host.registerEventHandler(kIdEnable, [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        return switchTrack(h, d, true);
    });
    host.registerEventHandler(kIdDisable, [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        return switchTrack(h, d, false);
    });
}
