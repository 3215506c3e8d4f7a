#include <gtest/gtest.h>

#include <QJsonDocument>

#include "files/stream/BinaryStreamReader.h"
#include "model/context/VariableData.h"
#include "model/types/BaseNodePortData.h"
#include "tests/files/support/FileFixtures.h"
#include "tests/files/support/SignalLog.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

using filefixtures::hexFile;
using filefixtures::rawFile;
using filefixtures::SignalLog;
using TypeLog = SignalLog<VariableData*, NodePortType, NodePortType>;
using TextLog = SignalLog<VariableData*, QString, QString>;

namespace {

class VariableDataTest : public ::testing::Test
{
protected:
    void SetUp() override { ensureParameterTypes(); }
};

QSharedPointer<VariableData> integerA(int value)
{
    auto variable = QSharedPointer<VariableData>::create(NodePortType::Integer);
    variable->setId(QStringLiteral("a"));
    variable->value()->setValue<int32_t>(value);
    return variable;
}

QByteArray binaryOf(const VariableData& variable)
{
    QByteArray bytes;
    variable.writeBinary(bytes);
    return bytes;
}

QByteArray streamOf(const VariableData& variable)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    variable.writeToStream(out);
    return bytes;
}

std::string thrownBy(const QByteArray& bytes)
{
    BinaryStreamReader reader(bytes);
    VariableData variable(NodePortType::Boolean);
    try {
        variable.readBinary(reader);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST_F(VariableDataTest, NewRecordHasTheDefaults)
{
    VariableData variable(NodePortType::Integer);
    EXPECT_EQ(variable.caption(), QString());
    EXPECT_EQ(variable.id(), QStringLiteral("value"));
    EXPECT_EQ(variable.type(), NodePortType::Integer);
    ASSERT_NE(variable.value(), nullptr);
    EXPECT_EQ(variable.value()->typeId(), 1);
}

TEST_F(VariableDataTest, JsonOfANewIntegerVariable)
{
    QJsonObject json;
    VariableData(NodePortType::Integer).toJson(json);
    EXPECT_EQ(json.value("caption"), QJsonValue(QString()));
    EXPECT_EQ(json.value("type"), QJsonValue(1));
    EXPECT_EQ(json.value("id"), QJsonValue(QStringLiteral("value")));
    EXPECT_EQ(json.value("value"), QJsonValue(0));
}

TEST_F(VariableDataTest, GoldenBinaryAndJsonForms)
{
    auto variable = integerA(5);
    EXPECT_EQ(binaryOf(*variable).toHex(' '), hexFile("records/integer_variable_a.hex").toHex(' '));
    QJsonObject json;
    variable->toJson(json);
    EXPECT_EQ(json, QJsonDocument::fromJson(rawFile("records/integer_variable_a.json")).object());

    auto output = QSharedPointer<VariableData>::create(NodePortType::String);
    output->setId(QStringLiteral("out"));
    output->setCaption(QStringLiteral("Résumé"));
    output->value()->setValue<QString>(QStringLiteral("hi"));
    EXPECT_EQ(binaryOf(*output).toHex(' '), hexFile("records/string_output_caption.hex").toHex(' '));
}

TEST_F(VariableDataTest, EveryFormRoundTripsEveryValueType)
{
    for (NodePortType type : {NodePortType::Sequence, NodePortType::Boolean, NodePortType::Integer,
                              NodePortType::Decimal, NodePortType::String, NodePortType::Color,
                              NodePortType::Gradient, NodePortType::Action, NodePortType::Search}) {
        VariableData source(type);
        source.setId(QStringLiteral("v"));
        source.setCaption(QStringLiteral("Caption"));

        VariableData fromBinary(NodePortType::Boolean);
        const QByteArray bytes = binaryOf(source);
        BinaryStreamReader reader(bytes);
        EXPECT_TRUE(fromBinary.readBinary(reader)) << toInt(type);
        EXPECT_EQ(reader.bytesLeft(), 0) << toInt(type);
        EXPECT_TRUE(fromBinary.equals(source)) << toInt(type);

        VariableData fromStream(NodePortType::Boolean);
        QDataStream in(streamOf(source));
        EXPECT_TRUE(fromStream.readFromStream(in)) << toInt(type);
        EXPECT_TRUE(fromStream.equals(source)) << toInt(type);

        QJsonObject json;
        source.toJson(json);
        VariableData fromJson(NodePortType::Boolean);
        EXPECT_TRUE(fromJson.fromJson(json)) << toInt(type);
        EXPECT_TRUE(fromJson.equals(source)) << toInt(type);
    }
}

TEST_F(VariableDataTest, JsonRefusesMissingOrUnknownTypes)
{
    const char* refused[] = {
        R"({"id": "x"})",
        R"({"type": 1})",
        R"({"type": "1", "id": "x"})",
        R"({"type": 8, "id": "x"})",
        R"({"type": -2, "id": "x"})",
    };
    for (const char* text : refused) {
        VariableData variable(NodePortType::Decimal);
        TypeLog typeChanges(&variable, &VariableData::typeChanged);
        EXPECT_FALSE(variable.fromJson(QJsonDocument::fromJson(text).object())) << text;
        EXPECT_EQ(variable.type(), NodePortType::Decimal) << text;
        EXPECT_EQ(variable.id(), QStringLiteral("value")) << text;
        EXPECT_EQ(typeChanges.size(), 0u) << text;
    }
}

TEST_F(VariableDataTest, UnknownTypeInBinaryLeavesRecordAndValueBytes)
{
    QByteArray bytes = hexFile("records/integer_variable_a.hex");
    bytes[0] = 9; // value type 9 does not exist
    BinaryStreamReader reader(bytes);
    VariableData variable(NodePortType::Boolean);
    EXPECT_FALSE(variable.readBinary(reader));
    EXPECT_EQ(variable.type(), NodePortType::Boolean);
    EXPECT_EQ(variable.id(), QStringLiteral("value"));
    // Type, id and caption consumed; the value's 8 bytes are not.
    EXPECT_EQ(reader.bytesLeft(), 8);
}

TEST_F(VariableDataTest, MismatchedValueTypeIsRefusedAfterTheHeader)
{
    QByteArray bytes = hexFile("records/integer_variable_a.hex");
    bytes[13] = 2; // the value claims to be a Decimal
    BinaryStreamReader reader(bytes);
    VariableData variable(NodePortType::Boolean);
    EXPECT_FALSE(variable.readBinary(reader));
    EXPECT_EQ(variable.id(), QStringLiteral("a"));
}

TEST_F(VariableDataTest, TruncatedBinaryThrowsTheReadersMessages)
{
    const QByteArray whole = hexFile("records/string_output_caption.hex");
    struct Case
    {
        int length;
        const char* message;
    };
    const Case cases[] = {
        {0, BinaryStreamReader::kArithmeticError},  // no type
        {3, BinaryStreamReader::kArithmeticError},  // type cut short
        {6, BinaryStreamReader::kArithmeticError},  // id length cut short
        {9, BinaryStreamReader::kStringError},      // id bytes cut short
        {12, BinaryStreamReader::kArithmeticError}, // caption length cut short
        {20, BinaryStreamReader::kStringError},     // caption bytes cut short
        {26, BinaryStreamReader::kArithmeticError}, // value type cut short
    };
    for (const Case& c : cases)
        EXPECT_EQ(thrownBy(whole.left(c.length)), c.message) << c.length;
}

TEST_F(VariableDataTest, NonLatin1IdsSurviveJsonAndBinaryButNotTheStream)
{
    VariableData source(NodePortType::Boolean);
    source.setId(QStringLiteral("знач"));

    VariableData fromBinary(NodePortType::Boolean);
    const QByteArray bytes = binaryOf(source);
    BinaryStreamReader reader(bytes);
    ASSERT_TRUE(fromBinary.readBinary(reader));
    EXPECT_EQ(fromBinary.id(), source.id());

    QJsonObject json;
    source.toJson(json);
    VariableData fromJson(NodePortType::Boolean);
    ASSERT_TRUE(fromJson.fromJson(json));
    EXPECT_EQ(fromJson.id(), source.id());

    VariableData fromStream(NodePortType::Boolean);
    QDataStream in(streamOf(source));
    ASSERT_TRUE(fromStream.readFromStream(in));
    EXPECT_NE(fromStream.id(), source.id());
    EXPECT_EQ(fromStream.id().size(), source.id().size());
}

TEST_F(VariableDataTest, ShortStreamIsRefused)
{
    const QByteArray whole = streamOf(*integerA(3));
    for (int length = 0; length < whole.size(); ++length) {
        VariableData variable(NodePortType::Boolean);
        QDataStream in(whole.left(length));
        EXPECT_FALSE(variable.readFromStream(in)) << length;
    }
}

TEST_F(VariableDataTest, SettersAnnounceEvenWithoutChange)
{
    auto variable = integerA(9);
    TextLog ids(variable.data(), &VariableData::idChanged);
    TextLog captions(variable.data(), &VariableData::captionChanged);
    TypeLog types(variable.data(), &VariableData::typeChanged);
    variable->setId(QStringLiteral("a"));
    variable->setCaption(QString());
    variable->setType(NodePortType::Integer);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids.arg<1>(0), QStringLiteral("a"));
    EXPECT_EQ(ids.arg<2>(0), QStringLiteral("a"));
    EXPECT_EQ(captions.size(), 1u);
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types.arg<1>(0), NodePortType::Integer);
    // The same type still resets the value to the type's default.
    int32_t value = -1;
    variable->value()->getValue(value);
    EXPECT_EQ(value, 0);
}

TEST_F(VariableDataTest, TypeChangedIsAnnouncedBeforeTheTypeIsStored)
{
    VariableData variable(NodePortType::Integer);
    NodePortType seen = NodePortType::Search;
    QObject::connect(&variable, &VariableData::typeChanged,
                     [&](VariableData* v, NodePortType, NodePortType) { seen = v->type(); });
    variable.setType(NodePortType::String);
    EXPECT_EQ(seen, NodePortType::Integer);
    EXPECT_EQ(variable.value()->typeId(), toInt(NodePortType::String));
}

TEST_F(VariableDataTest, EqualityIsCaseSensitiveAndComparesValues)
{
    auto lower = integerA(1);
    auto upper = integerA(1);
    upper->setId(QStringLiteral("A"));
    EXPECT_FALSE(lower->equals(*upper));
    EXPECT_TRUE(lower->equals(*integerA(1)));
    EXPECT_FALSE(lower->equals(*integerA(2)));
}
