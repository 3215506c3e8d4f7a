// The catalogue's own code: the input is decoded into a short chain of the
// plug-in's command node types (each input a fuzzed constant, or fed by a
// value node of the catalogue), written as an action file and run from its
// Start node by the plug-in's script engine against the in-memory host. The
// host holds a few documents, none at all, or fails one of its calls.
//
// What must hold for any chain: the run ends, without a crash, undefined
// behaviour or a hang; the editor hears the run start and finish once each;
// no play is left pending; and every object and suite the host handed out
// is given back.
//
// Input layout (every byte optional; missing bytes read as 0):
//   mode: 0 documents, 1 no document, 2 documents and a failing host call
//         (then four bytes: the call, which one of them fails, whether every
//         later one fails too, whether ZStrings report no length); bit 2 of
//         the mode byte writes the action in the binary form
//   node count (1..6), then per node: its type (two bytes), the dialog box
//   when it has one, and per input a selector and the bytes of its value
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "base/values/ActionSelector.h"
#include "base/values/Color.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "plugin/engine/RunEditorLink.h"
#include "plugin/engine/ScriptEngine.h"
#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "tests/fuzz/FuzzHost.h"
#include "tests/fuzz/FuzzTarget.h"

namespace catalogueChainFuzz {

namespace {

using plugin::NodeModelPtr;
using plugin::PortType;

constexpr std::size_t kMaxCommands = 6;

// Two documents with the kinds of layers and the per-document state the
// catalogue reads and changes; the second is active.
const char kDocuments[] = R"({"documents": [
  {"name": "Poster", "width": 504, "height": 360, "resolution": 72, "file": "Poster.psd",
   "layers": [{"name": "Background", "background": true},
              {"name": "Photo", "opacity": 200, "bounds": {"left": 10, "top": 20, "right": 200, "bottom": 120}},
              {"group": "Group", "layers": [{"name": "Inner", "blendMode": "Mltp", "linked": 1},
                                            {"name": "Levels 1", "adjustment": {"class": "Lvls", "keys": {}}}]},
              {"name": "Title", "text": "Sale"},
              {"name": "Smart", "smartObject": {"width": 640, "height": 480, "resolution": 300}, "smartFilters": {}},
              {"name": "Shadowed", "linked": 1, "effects": {"DrSh": {"class": "DrSh", "enab": true,
                                                                     "Dstn": {"unit": "#Pxl", "value": 7}}}}],
   "selected": ["Photo"], "channels": [{"name": "Alpha 1"}],
   "history": {"snapshots": ["Poster"], "states": ["Open", "New Layer"]},
   "guides": [{"position": 120, "vertical": true}, {"position": 40}],
   "slices": [{"name": "Header", "bounds": {"left": 0, "top": 0, "right": 100, "bottom": 50}, "selected": true}],
   "timeline": {"frameRate": 30, "duration": {"seconds": 5}, "time": {"seconds": 1}},
   "selection": true},
  {"name": "Sketch", "width": 200, "height": 100, "resolution": 300, "depth": 16,
   "layers": [{"name": "Background", "background": true}, {"name": "Ink", "visible": false, "locks": {"all": true}}],
   "selected": ["Ink"],
   "animation": {"frames": [{"delay": 0.5}, {}], "current": 2}}],
  "files": [{"name": "Photo.jpg", "file": "Photo.jpg"}],
  "actionSets": [{"name": "Default Actions", "actions": ["Vignette"]}, {"name": "Mine", "actions": ["Resize"]}],
  "presets": {"contours": ["Linear", "Cone"], "patterns": ["Bubbles"]},
  "fonts": [{"family": "Tahoma", "style": "Regular", "postScript": "Tahoma"}]})";

// The input, read from the front; past its end every byte is 0.
class Bytes
{
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {}
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::uint32_t word(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        return value;
    }
    std::uint64_t word64() { return word(4) | (static_cast<std::uint64_t>(word(4)) << 32); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

std::int32_t integerOf(Bytes& in)
{
    static const std::int32_t edges[] = {0,
                                         1,
                                         -1,
                                         2,
                                         std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max(),
                                         std::numeric_limits<std::int32_t>::min() + 1,
                                         std::numeric_limits<std::int32_t>::max() - 1,
                                         10000,
                                         100000};
    const std::uint8_t pick = in.byte();
    if (pick < 2 * std::size(edges))
        return edges[pick % std::size(edges)];
    return static_cast<std::int32_t>(in.word(4));
}

double decimalOf(Bytes& in)
{
    static const double edges[] = {0.0,
                                   -0.0,
                                   1.0,
                                   -1.0,
                                   std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   DBL_MAX,
                                   -DBL_MAX,
                                   std::numeric_limits<double>::denorm_min(),
                                   2147483648.0,
                                   -2147483649.0,
                                   1e300};
    const std::uint8_t pick = in.byte();
    if (pick < 2 * std::size(edges))
        return edges[pick % std::size(edges)];
    double value = 0;
    const std::uint64_t bits = in.word64();
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Texts never hold a '/' or '\': whatever a run saves or opens by name
// stays inside the run's own folder.
std::u16string textOf(Bytes& in)
{
    const std::uint8_t pick = in.byte();
    switch (pick % 8) {
    case 0:
        return std::u16string();
    case 1:
        return std::u16string(100000, u'W');
    case 2:
        // Lone and reversed surrogates: no valid UTF-16.
        return std::u16string(u"a\xD800"
                              u"b\xDC00\xDFFF\xD83D");
    case 3:
        return u"Photo";
    default:
        break;
    }
    std::u16string text;
    const std::uint8_t length = in.byte() % 24;
    for (std::uint8_t i = 0; i < length; ++i) {
        auto unit = static_cast<char16_t>(in.word(pick % 2 ? 2 : 1));
        if (unit == u'/' || unit == u'\\')
            unit = u'_';
        text.push_back(unit);
    }
    return text;
}

// A UTF-8 name, as action selectors hold them.
std::string nameOf(Bytes& in)
{
    const std::uint8_t pick = in.byte();
    switch (pick % 6) {
    case 0:
        return std::string();
    case 1:
        return std::string(100000, 'W');
    case 2:
        return "Vignette";
    case 3:
        return "\xC3\x28\xFF\xED\xA0\x80"; // no valid UTF-8
    default:
        break;
    }
    std::string name;
    const std::uint8_t length = in.byte() % 24;
    for (std::uint8_t i = 0; i < length; ++i)
        name.push_back(static_cast<char>(in.byte()));
    return name;
}

// The value a port of the value type takes from the input, or nothing to
// keep the port's own.
plugin::ValueHolder valueOf(std::int32_t type, Bytes& in, bool json)
{
    switch (static_cast<NeutralValueType>(type)) {
    case NeutralValueType::Boolean:
        return (in.byte() & 1) != 0;
    case NeutralValueType::Integer:
        return integerOf(in);
    case NeutralValueType::Decimal: {
        // A JSON file holds no NaN or infinity (the editor's writer never
        // writes one): there the value takes the largest finite one instead.
        const double value = decimalOf(in);
        if (json && !std::isfinite(value))
            return std::isnan(value) ? 0.0 : std::copysign(DBL_MAX, value);
        return value;
    }
    case NeutralValueType::String:
        return textOf(in);
    case NeutralValueType::Color: {
        Color color;
        color.setRgba(integerOf(in), integerOf(in), integerOf(in), integerOf(in));
        return color;
    }
    case NeutralValueType::Action: {
        // Names are UTF-8 in the files: any bytes, valid or not.
        const std::string set = nameOf(in);
        const std::string action = nameOf(in);
        return ActionSelector(set, action, integerOf(in), integerOf(in));
    }
    default:
        return {};
    }
}

struct Catalogue
{
    std::vector<std::string> commands;
    // The value node types with an output of each value type, and its port.
    std::map<std::int32_t, std::vector<std::pair<std::string, plugin::PortIndex>>> feeders;
};

// Every node type the catalogue describes, but for the plug-in's own models
// (Start, flow control, variables), whose loops a fuzzed count would keep
// going for ever.
const Catalogue& catalogue()
{
    static const Catalogue types = [] {
        Catalogue made;
        std::set<std::string> own;
        for (const plugin::PluginNodeFactory& factory : plugin::pluginNodeFactories())
            own.insert(factory.first);
        const auto registry = plugin::BrindlewickRegistry::instance();
        for (const std::string& id : registry->nodeTypeIds()) {
            if (own.count(id))
                continue;
            const NodeModelPtr prototype = registry->prototype(id);
            if (prototype->sequenceInputCount() > 0) {
                made.commands.push_back(id);
                continue;
            }
            for (plugin::PortIndex out = 0; out < prototype->portCount(PortType::Out); ++out)
                made.feeders[prototype->portValueType(PortType::Out, out)].emplace_back(id, out);
        }
        return made;
    }();
    return types;
}

// The runner's notices, counted.
class CountingEditor : public plugin::RunEditorLink
{
public:
    bool librariesModified() override { return false; }
    void loadLibraries() override {}
    void scriptStarted(std::int32_t, const std::u16string&, const std::u16string&) override { ++started; }
    void scriptFinished(std::int32_t, const std::u16string&, const std::u16string&) override { ++finished; }
    void nodeStarted(std::int32_t, const std::u16string&) override {}
    void outputLine(const std::string&) override {}

    int started = 0;
    int finished = 0;
};

// The folder the runs work in, emptied after each run.
const std::filesystem::path& runFolder()
{
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "catalogue-chain-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        fuzzCheck(made != nullptr, "no folder for the runs");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

class InRunFolder
{
public:
    InRunFolder()
        : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(runFolder());
    }
    ~InRunFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
        for (const auto& entry : std::filesystem::directory_iterator(runFolder(), ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }

private:
    std::filesystem::path m_previous;
};

// Gives the node's inputs from the input: a constant, the port's own value,
// or (when a value node has an output of the port's type) that node's output.
void fillInputs(const NodeModelPtr& node, Bytes& in, bool json, plugin::NodeTable& nodes,
                plugin::ConnectionTable& links, std::uint32_t& nextId)
{
    const Catalogue& types = catalogue();
    for (plugin::PortIndex port = 0; port < node->portCount(PortType::In); ++port) {
        const std::int32_t type = node->portValueType(PortType::In, port);
        if (type == static_cast<std::int32_t>(NeutralValueType::Sequence))
            continue;
        const std::uint8_t how = in.byte();
        if (how < 32)
            continue;
        const auto feeders = types.feeders.find(type);
        if (how >= 240 && feeders != types.feeders.end() && nextId < 64) {
            const auto& [feederType, out] = feeders->second[in.word(2) % feeders->second.size()];
            NodeModelPtr feeder = plugin::BrindlewickRegistry::instance()->createNode(feederType, false);
            const std::uint32_t id = nextId++;
            feeder->setId(id);
            nodes[id] = feeder;
            links[{id, out}].insert({node->id(), port});
            fillInputs(feeder, in, json, nodes, links, nextId);
            continue;
        }
        const plugin::PortDataPtr& data = node->inputPortData(port);
        if (!data)
            continue; // a port that holds no value of its own
        if (data->isCheckable())
            data->setChecked((how & 1) != 0);
        const plugin::ValueHolder value = valueOf(type, in, json);
        if (value.has_value())
            data->setValue(value);
    }
}

// The calls that give an object or a suite back to the host.
bool isRelease(HostCall call)
{
    switch (call) {
    case HostCall::ReleaseSuite:
    case HostCall::DescriptorFree:
    case HostCall::ReferenceFree:
    case HostCall::ListFree:
    case HostCall::ZStringRelease:
    case HostCall::HandleDispose:
        return true;
    default:
        return false;
    }
}

void run(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    const std::uint8_t mode = in.byte();
    const bool binary = (mode & 4) != 0;
    const bool failing = mode % 3 == 2;
    HostFault fault;
    bool zeroLengths = false;
    if (failing) {
        fault = HostFault::on(static_cast<HostCall>(in.byte() % static_cast<std::size_t>(HostCall::Count)),
                              kHostErrInjected, 1 + in.byte() % 16);
        fault.repeat = (in.byte() & 1) != 0;
        zeroLengths = (in.byte() & 1) != 0;
    }

    // The chain: Start, then each command by its "sequence" ports.
    const Catalogue& types = catalogue();
    plugin::NodeTable nodes;
    plugin::ConnectionTable links;
    const auto registry = plugin::BrindlewickRegistry::instance();
    NodeModelPtr start = registry->createNode("StartNode", false);
    start->setId(0);
    nodes[0] = start;
    NodeModelPtr previous = start;
    std::uint32_t nextId = 1;
    // The chain's node types, told with a failed check (what libFuzzer keeps
    // is only the input).
    std::string chain;
    const auto check = [&chain](bool condition, const char* what) {
        if (!condition)
            std::cerr << "the chain: " << chain << std::endl;
        fuzzCheck(condition, what);
    };
    const std::size_t count = 1 + in.byte() % kMaxCommands;
    for (std::size_t i = 0; i < count; ++i) {
        NodeModelPtr node = registry->createNode(types.commands[in.word(2) % types.commands.size()], false);
        const std::uint32_t id = nextId++;
        node->setId(id);
        nodes[id] = node;
        const std::int32_t out = previous->portIndex(PortType::Out, previous == start ? "start" : "sequence");
        const std::int32_t into = node->portIndex(PortType::In, "sequence");
        chain += (chain.empty() ? "" : ", ") + node->name();
        check(out >= 0 && into >= 0, "a command without its sequence ports");
        links[{previous->id(), static_cast<std::uint32_t>(out)}].insert(
            {id, static_cast<std::uint32_t>(into)});
        if (node->hasCheckedValue()) {
            // Mostly the box's own 0 or 1, now and then any number.
            const std::uint8_t dialog = in.byte();
            node->setCheckedValue(dialog < 16 ? integerOf(in) : dialog & 1);
        }
        fillInputs(node, in, !binary, nodes, links, nextId);
        previous = node;
    }

    MemHost host;
    host.setAsyncMode(AsyncMode::Immediate);
    std::string error;
    if (mode % 3 != 1)
        check(loadHostFixture(host, kDocuments, error), "the documents do not load");
    if (failing) {
        host.injectFault(fault);
        host.setZeroStringLengths(zeroLengths);
    }
    {
        // As the plug-in's runs play: asynchronously.
        const InstalledFuzzHost installed(host, true);
        const InRunFolder folder;
        std::shared_ptr<plugin::ByteArray> bytes;
        std::unique_ptr<plugin::BaseNodesFile> writer;
        if (binary)
            writer = std::make_unique<plugin::BinaryNodesFile>();
        else
            writer = std::make_unique<plugin::JsonNodesFile>();
        writer->name = u"Fuzzed chain";
        const bool saved = writer->saveAll(bytes, {}, {}, {}, nodes, links);
        check(saved && bytes, "the chain cannot be written");
        const std::string path = (runFolder() / (binary ? "chain.bwb" : "chain.bwf")).string();
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes->bytes()),
                      static_cast<std::streamsize>(bytes->size()));
        }
        auto counting = std::make_unique<CountingEditor>();
        CountingEditor& editor = *counting;
        {
            plugin::ScriptEngine engine(std::move(counting));
            try {
                engine.runScript(plugin::toUtf16(path), std::string(), true);
            } catch (const std::exception&) {
                // A run that fails with an exception has told the editor
                // already; the check below holds it to that.
            }
            check(editor.finished == 1, "the run did not end with exactly one finished notice");
            check(editor.started <= 1, "the run started more than once");
        }
        check(host.waitUntilIdle(5000), "the host is still busy after the run");
        check(host.pendingCount() == 0, "a play is still pending after the run");
    }
    // The image editor's memory is the user's: whatever the run was given
    // by the host, it gave back (unless the host refused to take it back).
    if (failing && isRelease(fault.call))
        return;
    check(host.liveDescriptors() == 0 && host.liveReferences() == 0 && host.liveLists() == 0 &&
              host.liveZStrings() == 0 && host.liveHandles() == 0,
          "the run left host objects unfreed");
    check(host.acquiredSuites() == 0, "the run left suites acquired");
}

// Seeds: every command node type alone with its own values, the types in
// turn in each of the three host states and both file forms; and chains of
// six whose inputs take edge values or are fed by value nodes.
std::vector<std::string> seeds()
{
    std::vector<std::string> made;
    const std::size_t count = catalogue().commands.size();
    for (std::size_t type = 0; type < count; ++type) {
        const auto mode = static_cast<std::uint8_t>(type % 3);
        std::string seed;
        seed.push_back(static_cast<char>(mode | ((type / 3) % 2 ? 4 : 0)));
        if (mode == 2) {
            // Every execution of a play fails.
            seed.push_back(static_cast<char>(HostCall::EventExecution));
            seed.push_back(0);
            seed.push_back(1);
            seed.push_back(0);
        }
        seed.push_back(0); // one node, with its own values
        seed.push_back(static_cast<char>(type & 0xFF));
        seed.push_back(static_cast<char>(type >> 8));
        made.push_back(seed);
    }
    // Selector bytes: 0x24 an edge value picked by the next byte, 0xF4 a
    // value node's output.
    for (const char selector : {'\x24', '\xF4'}) {
        for (const char mode : {'\0', '\1'}) {
            std::string chain{mode, static_cast<char>(kMaxCommands - 1)};
            for (std::size_t i = 0; i < kMaxCommands; ++i) {
                const std::size_t type = (i * 211 + static_cast<std::uint8_t>(selector)) % count;
                chain.push_back(static_cast<char>(type & 0xFF));
                chain.push_back(static_cast<char>(type >> 8));
                for (int input = 0; input < 12; ++input) {
                    chain.push_back(selector);
                    chain.push_back(static_cast<char>(input * 3 + i));
                }
            }
            made.push_back(chain);
        }
    }
    return made;
}

} // namespace

BW_FUZZ_TARGET("catalogue_chain", run, seeds);

} // namespace catalogueChainFuzz
