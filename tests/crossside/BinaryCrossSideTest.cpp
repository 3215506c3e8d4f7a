#include "base/values/LittleEndianReader.h"
#include "base/values/LittleEndianWriter.h"
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/types/NodePortDataClasses.h"
#include "tests/crossside/CrossSideCases.h"
#include "tests/crossside/CrossSideSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Written behind every record: a reader that takes more or fewer bytes than
// the writer wrote reads something else here.
constexpr int32_t kSentinel = 0x5EA1ED;

// What the plug-in's port data do with a binary record: the int32 type id,
// then the value's own reader. Returns what the value reader reports.
using PluginValueRead = std::function<bool(LittleEndianReader&)>;

bool pluginReadsRecord(const QByteArray& bytes, int32_t type, const PluginValueRead& readValue,
                       std::size_t* consumed = nullptr)
{
    LittleEndianReader reader(reinterpret_cast<const uint8_t*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size()));
    if (reader.readInt32() != type)
        return false;
    const bool read = readValue(reader);
    if (consumed)
        *consumed = reader.position();
    return read;
}

// The editor reads a plug-in record and then the sentinel behind it.
template<typename Port, typename Value> Value editorReadsRecord(std::vector<uint8_t> bytes, Value start)
{
    LittleEndianWriter(bytes).writeInt32(kSentinel);
    const QByteArray data = toQByteArray(bytes);
    BinaryStreamReader in(data);
    Port port;
    port.setValue(start);
    EXPECT_TRUE(port.readBinary(in));
    qint32 sentinel = 0;
    in.readInt32(sentinel);
    EXPECT_EQ(sentinel, kSentinel);
    EXPECT_EQ(in.bytesLeft(), 0);
    Value read;
    port.getValue(read);
    return read;
}

TEST(CrossSideBinary, GradientWrittenByEditorReadsTheSameInPlugin)
{
    for (const GradientCase& c : gradientCases()) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = editorBinaryRecord<GradientNodePortData>(c.gradient);
        binary::appendInt32(bytes, kSentinel);
        GradientData read;
        read.addOpacityPoint(1.0, 2.0, 30);
        std::size_t consumed = 0;
        ASSERT_TRUE(pluginReadsRecord(
            bytes, kGradientType, [&](LittleEndianReader& r) { return read.loadFromBinData(r); }, &consumed));
        EXPECT_EQ(consumed, static_cast<std::size_t>(bytes.size()) - 4);
        expectSameStops(read, c.gradient);
    }
}

TEST(CrossSideBinary, GradientWrittenByPluginReadsTheSameInEditor)
{
    for (const GradientCase& c : gradientCases()) {
        SCOPED_TRACE(c.name);
        GradientData start;
        start.addOpacityPoint(1.0, 2.0, 30);
        expectSameStops(editorReadsRecord<GradientNodePortData>(pluginGradientBytes(c.gradient), start),
                        c.gradient);
    }
}

TEST(CrossSideBinary, ColorWrittenByEditorReadsTheSameInPlugin)
{
    for (const ColorCase& c : colorCases()) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = editorBinaryRecord<ColorNodePortData>(QColor(c.red, c.green, c.blue, c.alpha));
        binary::appendInt32(bytes, kSentinel);
        Color read(RgbaChannels{200, 201, 202, 203});
        std::size_t consumed = 0;
        ASSERT_TRUE(pluginReadsRecord(
            bytes, kColorType, [&](LittleEndianReader& r) { return read.loadFromBinData(r); }, &consumed));
        EXPECT_EQ(consumed, static_cast<std::size_t>(bytes.size()) - 4);
        expectChannels(read, c.red, c.green, c.blue, c.alpha);
    }
}

TEST(CrossSideBinary, ColorWrittenByPluginReadsTheSameInEditor)
{
    for (const ColorCase& c : colorCases()) {
        SCOPED_TRACE(c.name);
        const QColor read = editorReadsRecord<ColorNodePortData>(
            pluginColorBytes(Color(RgbaChannels{c.red, c.green, c.blue, c.alpha})),
            QColor(200, 201, 202, 203));
        EXPECT_EQ(read, QColor(c.red, c.green, c.blue, c.alpha));
    }
}

TEST(CrossSideBinary, ActionWrittenByEditorReadsTheSameInPlugin)
{
    for (const ActionCase& c : actionCases()) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = editorBinaryRecord<ActionNodePortData>(c.action);
        binary::appendInt32(bytes, kSentinel);
        ActionSelector read("old set", "old action", 99, 98);
        std::size_t consumed = 0;
        ASSERT_TRUE(pluginReadsRecord(
            bytes, kActionType,
            [&](LittleEndianReader& r) {
                read.loadFromBinData(r);
                return true;
            },
            &consumed));
        EXPECT_EQ(consumed, static_cast<std::size_t>(bytes.size()) - 4);
        expectSameAction(read, c.action);
    }
}

TEST(CrossSideBinary, ActionWrittenByPluginReadsTheSameInEditor)
{
    for (const ActionCase& c : actionCases()) {
        SCOPED_TRACE(c.name);
        const ActionSelector read = editorReadsRecord<ActionNodePortData>(
            pluginActionBytes(c.action), ActionSelector("old set", "old action", 99, 98));
        expectSameAction(read, c.action);
    }
}

// One record cut short, for both readers: the editor's port data and the
// plug-in's steps over the shared class.
struct CutRecord
{
    std::string name;
    QByteArray whole;
    std::function<void(BinaryStreamReader&)> editorRead;
    int32_t type;
    PluginValueRead pluginRead;
};

struct Outcome
{
    bool accepted = false;
    std::string failure; // the text of what the read threw, if it threw
};

template<typename Read> Outcome outcomeOf(Read&& read)
{
    Outcome outcome;
    try {
        outcome.accepted = read();
    } catch (const std::runtime_error& e) {
        outcome.failure = e.what();
    }
    return outcome;
}

TEST(CrossSideBinary, EveryCutRecordIsRefusedByBothReaders)
{
    GradientData gradient;
    gradient.addColorPoint(ForegroundColor, Color(1, 2, 3), 25.0, 40);
    gradient.addOpacityPoint(80.0, 75.0, 60);
    const ActionSelector action("Set \xC3\xA9", "Action", 3, 4);

    // The plug-in's colour and gradient readers report a short read as false
    // (with a message of their own); its action reader throws.
    const std::vector<CutRecord> records = {
        {"gradient", editorBinaryRecord<GradientNodePortData>(gradient),
         [](BinaryStreamReader& in) { GradientNodePortData().readBinary(in); }, kGradientType,
         [](LittleEndianReader& r) { return GradientData().loadFromBinData(r); }},
        {"colour", editorBinaryRecord<ColorNodePortData>(QColor(10, 20, 30, 40)),
         [](BinaryStreamReader& in) { ColorNodePortData().readBinary(in); }, kColorType,
         [](LittleEndianReader& r) { return Color().loadFromBinData(r); }},
        {"action", editorBinaryRecord<ActionNodePortData>(action),
         [](BinaryStreamReader& in) { ActionNodePortData().readBinary(in); }, kActionType,
         [](LittleEndianReader& r) {
             ActionSelector a;
             a.loadFromBinData(r);
             return true;
         }},
    };
    for (const CutRecord& record : records) {
        for (qsizetype cut = 0; cut < record.whole.size(); ++cut) {
            SCOPED_TRACE(record.name + " cut to " + std::to_string(cut) + " bytes");
            const QByteArray part = record.whole.left(cut);
            const Outcome editor = outcomeOf([&] {
                BinaryStreamReader in(part);
                record.editorRead(in);
                return true;
            });
            const Outcome plugin =
                outcomeOf([&] { return pluginReadsRecord(part, record.type, record.pluginRead); });
            EXPECT_FALSE(editor.accepted);
            EXPECT_FALSE(plugin.accepted);
            EXPECT_TRUE(editor.failure == BinaryStreamReader::kArithmeticError ||
                        editor.failure == BinaryStreamReader::kStringError)
                << editor.failure;
            // Where both throw, they name the same fault.
            if (!plugin.failure.empty()) {
                EXPECT_EQ(editor.failure, plugin.failure);
            }
        }
    }
}

} // namespace
