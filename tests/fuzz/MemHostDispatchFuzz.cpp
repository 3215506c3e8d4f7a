// The in-memory host's dispatch of played events: the input is decoded into
// one play of an event, with a descriptor of a few keys holding any kind of
// value, made and played as the plug-in makes and plays it (through the
// host's suites), against a document that holds every kind of state the host
// keeps.
//
// What must hold for any play: it ends without a crash, undefined behaviour
// or a hang, answered with success or an error, and every object and suite
// the host handed out is given back.
//
// Input layout (every byte optional; missing bytes read as 0):
//   the event's name, up to the first NUL: a four-character code when the
//   host has a handler for that code, else a text id
//   the number of keys (its low three bits); 0 plays the event without a
//   descriptor
//   per key: the key (a byte, into kKeys), the kind of its value (a byte)
//   and two bytes of the value
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "tests/fuzz/FuzzHost.h"
#include "tests/fuzz/FuzzTarget.h"

namespace memHostDispatchFuzz {

namespace {

// One document with layers of each kind, a selection, channels, history,
// guides, slices, a video timeline and a frame animation.
const char kDocument[] = R"({"documents": [
  {"name": "Poster", "width": 504, "height": 360, "resolution": 72, "file": "/nonexistent/Poster.psd",
   "layers": [{"name": "Background", "background": true},
              {"name": "Photo", "bounds": {"left": 10, "top": 20, "right": 200, "bottom": 120}},
              {"group": "Group", "layers": [{"name": "Inner", "linked": 1},
                                            {"name": "Levels 1", "adjustment": {"class": "Lvls", "keys": {}}}]},
              {"name": "Title", "text": "Sale"},
              {"name": "Smart", "smartObject": {"width": 640, "height": 480, "resolution": 300}, "smartFilters": {}},
              {"name": "Box", "shape": {"type": "rectangle", "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70}}}],
   "selected": ["Photo"], "channels": [{"name": "Alpha 1"}],
   "history": {"snapshots": ["Poster"], "states": ["Open", "New Layer"]},
   "guides": [{"position": 120, "vertical": true}, {"position": 40}],
   "slices": [{"name": "Header", "bounds": {"left": 0, "top": 0, "right": 100, "bottom": 50}, "selected": true}],
   "timeline": {"frameRate": 30, "duration": {"seconds": 5}, "time": {"seconds": 1}},
   "animation": {"frames": [{}, {"delay": 0.5}, {}], "current": 2},
   "selection": true}]})";

const DescriptorKeyID kKeys[] = {kKeyNull, kKeyTo, kKeyUsing, kKeyIn, kKeyName, kKeyAt, kKeyNew, kKeyFrom, kKeyBy,
                                 kKeyCount};

class Input
{
public:
    Input(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {}

    std::uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }

    // The bytes up to the next NUL (or the end), the NUL taken too.
    std::string name()
    {
        std::string text;
        while (m_at < m_size && m_data[m_at] != 0)
            text.push_back(static_cast<char>(m_data[m_at++]));
        ++m_at;
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// The classes a value names: the host's own and those it makes for text ids.
std::vector<DescriptorClassID> classesOf(MemHost& host)
{
    return {kClassLayer,
            kClassDocument,
            kClassChannel,
            kClassPath,
            kClassHistoryState,
            kClassSnapshot,
            kClassGuide,
            kClassMenuItem,
            kClassProperty,
            host.stringId(kIdAnimationFrameClass),
            host.stringId(kIdAnimationClass)};
}

OSErr putElement(Auto_PIActionReference& r, DescriptorClassID elementClass, std::uint8_t form)
{
    const std::uint8_t number = form / 7;
    switch (form % 7) {
    case 0:
        return r.putClass(elementClass);
    case 1:
        return r.putIndex(elementClass, number);
    case 2:
        return r.putIdentifier(elementClass, number);
    case 3:
        return r.putName(elementClass, "Photo");
    case 4:
        return r.putOffset(elementClass, static_cast<std::int32_t>(number) - 18);
    case 5:
        return r.putEnumerated(elementClass, kEnumTypeOrdinal, kEnumTarget);
    default:
        return r.putProperty(elementClass, kKeyName);
    }
}

void putValue(DescriptorWriter& w, DescriptorKeyID key, std::uint8_t kind, std::uint8_t a, std::uint8_t b,
              const std::vector<DescriptorClassID>& classes)
{
    const DescriptorClassID named = classes[a % classes.size()];
    switch (kind % 8) {
    case 0:
        w.putInteger(key, static_cast<std::int8_t>(a));
        break;
    case 1:
        w.putBoolean(key, (a & 1) != 0);
        break;
    case 2:
        w.putString(key, (a & 1) ? "Photo" : "");
        break;
    case 3:
        w.putReference(key, [&](Auto_PIActionReference& r) { return putElement(r, named, b); });
        break;
    case 4:
        w.putObject(key, named, [](DescriptorWriter&) {});
        break;
    case 5:
        w.putEnumerated(key, kEnumTypeOrdinal, (b & 1) ? kEnumTarget : kEnumPrevious);
        break;
    case 6:
        w.putFloat(key, static_cast<std::int8_t>(a) / 4.0);
        break;
    default:
        w.putClass(key, named);
        break;
    }
}

DescriptorEventID eventNamed(MemHost& host, const std::string& name)
{
    if (name.size() == 4) {
        DescriptorEventID code = 0;
        for (const char c : name)
            code = (code << 8) | static_cast<std::uint8_t>(c);
        if (host.eventHandler(code))
            return code;
    }
    return host.stringId(name);
}

void play(const std::uint8_t* data, std::size_t size)
{
    MemHost host;
    std::string error;
    fuzzCheck(loadHostFixture(host, kDocument, error), "the document fixture loads");
    Input in(data, size);
    const DescriptorEventID event = eventNamed(host, in.name());
    const int keys = in.next() & 7;
    {
        const InstalledFuzzHost installed(host, false);
        if (keys == 0) {
            PlayEventWithoutDescriptor(event, 0, nullptr);
        } else {
            const std::vector<DescriptorClassID> classes = classesOf(host);
            PlayWritten<BuilderGuard::Whole>(event, kDialogSilent, nullptr, [&](DescriptorWriter& w) {
                for (int i = 0; i < keys; ++i) {
                    const DescriptorKeyID key = kKeys[in.next() % std::size(kKeys)];
                    const std::uint8_t kind = in.next();
                    const std::uint8_t a = in.next();
                    putValue(w, key, kind, a, in.next(), classes);
                }
            });
        }
    }
    fuzzCheck(host.liveDescriptors() == 0 && host.liveReferences() == 0 && host.liveLists() == 0 &&
                  host.liveZStrings() == 0 && host.liveHandles() == 0,
              "the play left host objects unfreed");
    fuzzCheck(host.acquiredSuites() == 0, "the play left suites acquired");
}

// Seeds: every event the host has a handler for, played without a
// descriptor, with 'null' holding no reference, and with 'null' the selected
// layers.
std::vector<std::string> seeds()
{
    MemHost host;
    std::vector<std::string> made;
    for (const DescriptorEventID event : host.handledEvents()) {
        std::string name = host.textOfId(event);
        if (name.empty())
            for (int shift = 24; shift >= 0; shift -= 8)
                name.push_back(static_cast<char>((event >> shift) & 0xFF));
        name.push_back('\0');
        made.push_back(name + '\0');
        made.push_back(name + std::string{'\1', '\0', '\0', '\7', '\0'});
        made.push_back(name + std::string{'\1', '\0', '\3', '\0', '\5'});
    }
    return made;
}

} // namespace

BW_FUZZ_TARGET("memhost_dispatch", play, seeds);

} // namespace memHostDispatchFuzz
