#include "base/values/LittleEndianReader.h"
#include "base/values/LittleEndianWriter.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/types/NodePortDataClasses.h"
#include "tests/crossside/CrossSideSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Boolean, Integer, Decimal and String records have no shared class behind
// them: each program reads them with its own code. The plug-in takes "value"
// only in the JSON kind of its type (an integer in the signed 32-bit range
// for Integer, any number for Decimal) and reads the binary values with the
// little-endian reader; these tests hold the editor's records to that.

namespace {

LittleEndianReader readerOver(const QByteArray& bytes)
{
    return LittleEndianReader(reinterpret_cast<const uint8_t*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size()));
}

TEST(CrossSideScalars, IntegersReachThePluginAsIntegersInBothForms)
{
    const int32_t values[] = {0, -1, 42, std::numeric_limits<int32_t>::max(),
                              std::numeric_limits<int32_t>::min()};
    for (int32_t v : values) {
        SCOPED_TRACE(v);
        const rapidjson::Document json =
            pluginParsed(editorJsonText(editorJsonRecord<IntegerNodePortData>(v)));
        ASSERT_TRUE(json["value"].IsInt());
        EXPECT_EQ(json["value"].GetInt(), v);
        EXPECT_EQ(json["type"].GetInt(), 1);

        const QByteArray bytes = editorBinaryRecord<IntegerNodePortData>(v);
        LittleEndianReader reader = readerOver(bytes);
        EXPECT_EQ(reader.readInt32(), 1);
        EXPECT_EQ(reader.readInt32(), v);
        EXPECT_EQ(reader.remaining(), 0u);
    }
}

TEST(CrossSideScalars, DecimalsCrossExactlyInEitherSpelling)
{
    const double values[] = {0.0, 3.0, -2.5, 0.1 + 0.2, 100.0 / 3.0, 1e300, -4.9406564584124654e-324};
    for (double v : values) {
        SCOPED_TRACE(v);
        // Editor to plug-in: whole values come as integers, which the plug-in's
        // Decimal reader takes as doubles.
        const rapidjson::Document json =
            pluginParsed(editorJsonText(editorJsonRecord<DecimalNodePortData>(v)));
        ASSERT_TRUE(json["value"].IsNumber());
        EXPECT_EQ(json["value"].GetDouble(), v);

        const QByteArray bytes = editorBinaryRecord<DecimalNodePortData>(v);
        LittleEndianReader reader = readerOver(bytes);
        EXPECT_EQ(reader.readInt32(), 2);
        EXPECT_EQ(reader.readDouble(), v);
        EXPECT_EQ(reader.remaining(), 0u);

        // Plug-in to editor: RapidJSON writes doubles with a fraction or an
        // exponent ("3.0"); the editor reads the same double.
        rapidjson::Document record;
        record.SetObject();
        record.AddMember("type", 2, record.GetAllocator());
        record.AddMember("value", v, record.GetAllocator());
        DecimalNodePortData port;
        port.fromJson(editorParsedObject(pluginJsonText(record)));
        double read = std::nan("");
        port.getValue(read);
        EXPECT_EQ(read, v);

        std::vector<uint8_t> pluginBytes;
        LittleEndianWriter writer(pluginBytes);
        writer.writeInt32(2);
        writer.writeDouble(v);
        const QByteArray data = toQByteArray(pluginBytes);
        BinaryStreamReader in(data);
        DecimalNodePortData fromBytes;
        ASSERT_TRUE(fromBytes.readBinary(in));
        fromBytes.getValue(read);
        EXPECT_EQ(read, v);
    }
}

TEST(CrossSideScalars, BooleansAndStringsKeepTheirKindAndBytes)
{
    for (bool v : {false, true}) {
        const rapidjson::Document json =
            pluginParsed(editorJsonText(editorJsonRecord<BooleanNodePortData>(v)));
        ASSERT_TRUE(json["value"].IsBool());
        EXPECT_EQ(json["value"].GetBool(), v);
        const QByteArray bytes = editorBinaryRecord<BooleanNodePortData>(v);
        LittleEndianReader reader = readerOver(bytes);
        EXPECT_EQ(reader.readInt32(), 0);
        EXPECT_EQ(reader.readUInt8(), v ? 1 : 0);
        EXPECT_EQ(reader.remaining(), 0u);
    }
    const std::string texts[] = {"", "plain", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80", "quote \" and \\ and \n"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const QString value = QString::fromStdString(text);
        const rapidjson::Document json =
            pluginParsed(editorJsonText(editorJsonRecord<StringNodePortData>(value)));
        ASSERT_TRUE(json["value"].IsString());
        EXPECT_EQ(std::string(json["value"].GetString(), json["value"].GetStringLength()), text);

        // uint32 byte count, then the UTF-8 bytes.
        const QByteArray bytes = editorBinaryRecord<StringNodePortData>(value);
        LittleEndianReader reader = readerOver(bytes);
        EXPECT_EQ(reader.readInt32(), 3);
        ASSERT_EQ(reader.readUInt32(), text.size());
        EXPECT_EQ(bytes.mid(8).toStdString(), text);
    }
}

} // namespace
