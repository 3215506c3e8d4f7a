#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/context/VariableData.h"
#include "tests/files/support/FileFixtures.h"
#include "tests/model/customnodes/CustomNodeTestSupport.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

using customtest::binaryOf;
using customtest::blurDefinition;
using customtest::readBinary;
using filefixtures::hexFile;

namespace {

std::string readError(const QByteArray& bytes)
{
    CustomNodeInfo info;
    BinaryStreamReader reader(bytes);
    try {
        info.readBinary(reader, true, 252);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

// A definition "N" whose inputs part is replaced by the given bytes.
QByteArray withInputsPart(const QByteArray& inputs)
{
    QByteArray bytes;
    binary::appendString(bytes, std::string("N"));
    binary::appendString(bytes, std::string());
    binary::appendString(bytes, std::string());
    bytes += inputs;
    binary::appendUInt16(bytes, 0); // no outputs
    binary::appendUInt32(bytes, 0); // no variables block
    binary::appendUInt32(bytes, 0); // no algorithm
    return bytes;
}

} // namespace

TEST(CustomNodeForms, CurrentBinaryFormMatchesTheLayout)
{
    auto blur = blurDefinition();
    EXPECT_EQ(binaryOf(*blur).toHex(' '), hexFile("customnodes/blur_definition.hex").toHex(' '));

    CustomNodeInfo empty;
    empty.name = QStringLiteral("E");
    empty.variablesParsed = true;
    EXPECT_EQ(binaryOf(empty).toHex(' '), hexFile("customnodes/empty_definition.hex").toHex(' '));
    // Unparsed with an empty block: a zero size instead of the block.
    empty.variablesParsed = false;
    QByteArray expected = hexFile("customnodes/empty_definition.hex");
    expected.replace(expected.size() - 10, 6, QByteArray(4, '\0'));
    EXPECT_EQ(binaryOf(empty).toHex(' '), expected.toHex(' '));
}

TEST(CustomNodeForms, WritersRefuseADefinitionWithoutName)
{
    auto blur = blurDefinition();
    blur->name.clear();
    QByteArray bytes("x");
    EXPECT_FALSE(blur->writeBinary(bytes));
    EXPECT_EQ(bytes, QByteArray("x"));
    QJsonObject json;
    EXPECT_FALSE(blur->toJson(json, {}));
    EXPECT_TRUE(json.isEmpty());
    QByteArray old;
    QDataStream out(&old, QIODevice::WriteOnly);
    EXPECT_FALSE(blur->writeBinaryOld(out));
    EXPECT_TRUE(old.isEmpty());
}

TEST(CustomNodeForms, BinaryRoundTripParsedAndUnparsed)
{
    const QByteArray golden = hexFile("customnodes/blur_definition.hex");
    auto parsed = readBinary(golden, true);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->variablesParsed);
    EXPECT_EQ(int(blurDefinition()->compare(parsed)), 0);
    EXPECT_EQ(binaryOf(*parsed), golden);

    auto unparsed = readBinary(golden, false);
    ASSERT_TRUE(unparsed);
    EXPECT_FALSE(unparsed->variablesParsed);
    EXPECT_TRUE(unparsed->variables.isEmpty());
    EXPECT_EQ(unparsed->variablesBlock.size(), 0x1b);
    // Written back unparsed, the block is reproduced byte for byte.
    EXPECT_EQ(binaryOf(*unparsed), golden);
}

TEST(CustomNodeForms, EveryTruncationOfTheBinaryFormThrows)
{
    const QByteArray golden = hexFile("customnodes/blur_definition.hex");
    for (int length = 0; length < golden.size(); ++length) {
        const std::string error = readError(golden.left(length));
        EXPECT_TRUE(error == BinaryStreamReader::kArithmeticError ||
                    error == BinaryStreamReader::kStringError)
            << "length " << length << ": '" << error << "'";
    }
    EXPECT_EQ(readError(golden.left(6)), BinaryStreamReader::kStringError);
    EXPECT_EQ(readError(golden.left(27)), BinaryStreamReader::kArithmeticError);
}

TEST(CustomNodeForms, InputItemFraming)
{
    struct Case
    {
        const char* what;
        QByteArray inputs;
        int expectedInputs;
    };
    QByteArray sizeZero;
    binary::appendUInt16(sizeZero, 1);
    binary::appendUInt32(sizeZero, 0);
    QByteArray sizeTooLarge;
    binary::appendUInt16(sizeTooLarge, 1);
    binary::appendUInt32(sizeTooLarge, 0x6400000);
    QByteArray countTooLarge;
    binary::appendUInt16(countTooLarge, 1024);
    QByteArray unknownType;
    binary::appendUInt16(unknownType, 1);
    binary::appendUInt32(unknownType, 4);
    binary::appendInt32(unknownType, 77);
    const Case cases[] = {
        {"size 0 consumes only its size", sizeZero, 0},
        {"size 0x6400000 consumes only its size", sizeTooLarge, 0},
        {"count 1024 reads no items", countTooLarge, 0},
        {"unknown parameter type is dropped", unknownType, 0},
    };
    for (const Case& c : cases) {
        auto info = readBinary(withInputsPart(c.inputs), true);
        ASSERT_TRUE(info) << c.what;
        EXPECT_EQ(info->inputs.size(), c.expectedInputs) << c.what;
        EXPECT_EQ(info->name, QStringLiteral("N")) << c.what;
    }
}

TEST(CustomNodeForms, AShortInputItemInsideItsFrameThrows)
{
    QByteArray inputs;
    binary::appendUInt16(inputs, 1);
    binary::appendUInt32(inputs, 2);
    inputs += QByteArray(2, '\x01');
    EXPECT_EQ(readError(withInputsPart(inputs)), BinaryStreamReader::kArithmeticError);
}

TEST(CustomNodeForms, AVariablesBlockIsReadWithinItsStatedSize)
{
    // A block whose records end before its stated size: the reader still
    // takes the algorithm from where the size says.
    auto blur = blurDefinition();
    QByteArray bytes = binaryOf(*blur);
    const int algorithmPart = 4 + int(blur->algorithm.size());
    const int blockSizeAt = bytes.size() - algorithmPart - 27 - 4;
    QByteArray padded = bytes.left(blockSizeAt);
    binary::appendUInt32(padded, 27 + 3);
    padded += bytes.mid(blockSizeAt + 4, 27);
    padded += QByteArray(3, '\x7f');
    padded += bytes.right(algorithmPart);
    auto parsed = readBinary(padded, true);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->variables.size(), 1);
    EXPECT_EQ(parsed->algorithm, blur->algorithm);
}

TEST(CustomNodeForms, JsonForm)
{
    auto blur = blurDefinition();
    QJsonObject graph{{"nodes", QJsonArray()}};
    QJsonObject json;
    ASSERT_TRUE(blur->toJson(json, graph));
    EXPECT_EQ(json.value("info").toObject(),
              (QJsonObject{{"caption", "Blur It"}, {"name", "Blur"}, {"description", ""}}));
    EXPECT_EQ(json.value("inputs").toArray().size(), 1);
    EXPECT_EQ(json.value("outputs").toArray().size(), 1);
    EXPECT_EQ(json.value("variables").toArray().size(), 1);
    EXPECT_EQ(json.value("algorithm").toObject(), graph);

    auto read = QSharedPointer<CustomNodeInfo>::create();
    QJsonObject algorithm;
    ASSERT_TRUE(read->fromJson(json, algorithm));
    EXPECT_EQ(algorithm, graph);
    // The caller converts the graph and stores the block.
    EXPECT_TRUE(read->algorithm.isEmpty());
    read->algorithm = blur->algorithm;
    EXPECT_EQ(int(blur->compare(read)), 0);
}

TEST(CustomNodeForms, JsonWithoutVariablesGivesAnEmptyArrayBack)
{
    CustomNodeInfo info;
    QJsonObject algorithm;
    ASSERT_TRUE(info.fromJson(QJsonObject{{"info", QJsonObject{{"name", "X"}}}}, algorithm));
    EXPECT_FALSE(info.variablesParsed);
    QJsonObject json;
    ASSERT_TRUE(info.toJson(json, {}));
    EXPECT_EQ(json.value("variables"), QJsonValue(QJsonArray()));
}

TEST(CustomNodeForms, JsonRefusals)
{
    const char* refused[] = {
        R"({"info": "Blur"})",
        R"({"info": {"caption": "No name"}})",
        R"({"info": {"name": ""}})",
        R"({})",
    };
    for (const char* text : refused) {
        CustomNodeInfo info;
        info.caption = QStringLiteral("left over");
        QJsonObject algorithm;
        EXPECT_FALSE(info.fromJson(QJsonDocument::fromJson(text).object(), algorithm)) << text;
        EXPECT_TRUE(info.caption.isEmpty()) << text;
    }
    // Bad items are skipped; the rest stays.
    CustomNodeInfo info;
    QJsonObject algorithm;
    ASSERT_TRUE(info.fromJson(QJsonDocument::fromJson(R"({"info": {"name": "N"},
        "inputs": [5, {"type": 99, "id": "x"}, {"type": 2, "id": "n", "int_def": 4}],
        "outputs": [{"id": "no type"}, {"type": 1, "id": "o"}],
        "variables": [[], {"type": 3, "id": "s"}]})")
                                  .object(),
                              algorithm));
    EXPECT_EQ(info.inputs.size(), 1);
    EXPECT_EQ(info.outputs.size(), 1);
    EXPECT_EQ(info.variables.size(), 1);
}

TEST(CustomNodeForms, OldFormRoundTripAndVariablesBlock)
{
    auto blur = blurDefinition();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ASSERT_TRUE(blur->writeBinaryOld(out));
    }
    auto read = QSharedPointer<CustomNodeInfo>::create();
    QDataStream in(bytes);
    ASSERT_TRUE(read->readBinaryOld(in, 252));
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(read->variablesParsed);
    EXPECT_EQ(int(blur->compare(read)), 0);

    // Every truncation fails.
    for (int length = 0; length < bytes.size(); ++length) {
        CustomNodeInfo cut;
        QDataStream shortIn(bytes.left(length));
        EXPECT_FALSE(cut.readBinaryOld(shortIn, 252)) << length;
    }
}

TEST(CustomNodeForms, OldFormBlockSizeOfOneReadsNoVariables)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint16(1);
    out.writeRawData("N", 1);
    out << QString() << QString();
    out << quint16(0) << quint16(0);
    out << qint32(1); // a block size of 1: no block follows
    out << QByteArray("ALG0");
    CustomNodeInfo info;
    QDataStream in(bytes);
    ASSERT_TRUE(info.readBinaryOld(in, 252));
    EXPECT_TRUE(info.variablesParsed);
    EXPECT_TRUE(info.variables.isEmpty());
    EXPECT_EQ(info.algorithm, QByteArray("ALG0"));
}
