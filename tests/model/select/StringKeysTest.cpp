/*
 * Checks text keys in the select by string and the switch by string: which texts match, and how
 * keys survive the JSON and binary forms. The select tests start from textOptionsNode, whose
 * constants are derived from the keys, so an output text tells which option was chosen. Most tests
 * save one node and load the result into a fresh one, then look at keys, constants and rows there.
 */
#include "tests/model/select/SelectTestSupport.h"
#include "tests/model/select/SwitchTestSupport.h"

#include "tests/model/parameters/SignalRecorder.h"
#include "tests/model/select/BytesHelpers.h"

#include "files/stream/BinaryStreamReader.h"
#include "model/parameters/items/StringNodeWidgetItem.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<StringSelectNodeModel> newSelectByString(bool withWidgets = false)
{
    return cloneOf<StringSelectNodeModel>(&createSelectByStringNode, withWidgets);
}

StringOptionInfo& stringOption(BaseSelectNodeModel& node, int k)
{
    // The cast is unchecked, so the node must be a select by string and k the index of an existing
    // option.
    return *node.option(k).staticCast<StringOptionInfo>();
}

QString textOf(const std::shared_ptr<QtNodes::NodeData>& data)
{
    const auto typed = std::dynamic_pointer_cast<StringNodeData>(data);
    // The fallback is a visible text because an empty string is a valid value and would hide data
    // of the wrong type.
    return typed ? typed->value() : QStringLiteral("<not a text>");
}

QString textConstant(const BaseNodeParameter& parameter)
{
    QString text = QStringLiteral("<none>");
    parameter.getValue(text);
    return text;
}

// Text options keyed as given, holding "v" + key; the default "def".
std::shared_ptr<StringSelectNodeModel> textOptionsNode(const QStringList& keys)
{
    // For keys {"a", "A"} the options hold "va" and "vA". The option type is set before the
    // constants, since these are texts and need String parameters to hold them.
    auto node = newSelectByString();
    node->changeOptionType(toInt(NodeParameterType::String), toInt(NodePortType::String));
    while (node->optionCount() < keys.size())
        node->onAddOption();
    for (int k = 0; k < keys.size(); ++k) {
        stringOption(*node, k).setIndexValue(keys.at(k));
        node->option(k)->parameter()->setValue(QStringLiteral("v") + keys.at(k));
    }
    node->defaultOptionParameter()->setValue(QStringLiteral("def"));
    node->invalidateLookup();
    return node;
}

TEST(StringKeys, SelectByStringMatchesWholeTextsWithCase)
{
    struct Case
    {
        QString index;
        QString expected;
    };
    // " a" and "a " fall to the default, so keys are compared without trimming. "" does too,
    // because neither option here has an empty key.
    const Case cases[] = {{"A", "vA"}, {"a", "va"}, {" a", "def"}, {"a ", "def"}, {"", "def"}, {"b", "def"}};
    auto node = textOptionsNode({"a", "A"});
    for (const Case& c : cases) {
        node->parameter(0)->setValue(c.index);
        EXPECT_EQ(textOf(node->outData(0)), c.expected) << c.index.toStdString();
    }
    // Here the empty index does match, since option 0 of a new node has an empty key. Its constant
    // is a boolean because changeOptionType() has not been called.
    auto fresh = newSelectByString();
    EXPECT_EQ(stringOption(*fresh, 0).indexValue(), QString());
    // A fresh node passes option0 (empty key, empty index) through.
    fresh->option(0)->parameter()->setValue(true);
    const auto passed = std::dynamic_pointer_cast<BooleanNodeData>(fresh->outData(0));
    ASSERT_TRUE(passed);
    EXPECT_TRUE(passed->value());
    EXPECT_EQ(fresh->parameter(0)->settings()->caption, QStringLiteral("Index:"));
}

TEST(StringKeys, SelectByStringJsonForm)
{
    auto node = textOptionsNode({"a", "b"});
    const QJsonObject json = node->save();
    const QJsonObject parameters = json.value("parameters").toObject();
    EXPECT_EQ(parameters.value("count").toInt(), 2);
    EXPECT_EQ(parameters.value("type").toInt(), 1);
    // Keys are saved beside "parameters", not inside it, in option order; the constants are the
    // "option0" and "option1" entries.
    EXPECT_EQ(json.value("indexes").toArray(), (QJsonArray{"a", "b"}));
    EXPECT_EQ(parameters.keys(), (QStringList{"count", "def_option", "index", "option0", "option1", "type"}));

    // Loaded with widgets so that the selector row exists and can be checked for the loaded key.
    auto back = newSelectByString(true);
    ASSERT_TRUE(back->load(json));
    ASSERT_EQ(back->optionCount(), 2);
    EXPECT_EQ(back->currentOptionType(), 1);
    EXPECT_EQ(stringOption(*back, 1).indexValue(), QStringLiteral("b"));
    EXPECT_EQ(stringOption(*back, 1).selectorRow()->currentText(), QStringLiteral("b"));
    EXPECT_EQ(textConstant(*back->option(1)->parameter()), QStringLiteral("vb"));
    EXPECT_EQ(textConstant(*back->defaultOptionParameter()), QStringLiteral("def"));

    // One key for two options: the count still gives two options and their constants load, but
    // both keys become empty. Even "a", which is present, is not assigned to option 0.
    QJsonObject oneKey = json;
    oneKey.insert("indexes", QJsonArray{"a"});
    auto keysEmpty = newSelectByString();
    ASSERT_TRUE(keysEmpty->load(oneKey));
    ASSERT_EQ(keysEmpty->optionCount(), 2);
    EXPECT_EQ(stringOption(*keysEmpty, 0).indexValue(), QString());
    EXPECT_EQ(stringOption(*keysEmpty, 1).indexValue(), QString());
    EXPECT_EQ(textConstant(*keysEmpty->option(0)->parameter()), QStringLiteral("va"));
}

TEST(StringKeys, SelectByStringBinaryKeys)
{
    // A non-ASCII key shows that the stored length counts UTF-8 bytes, not characters: the two
    // characters take c3 84 62, so the length is 3, low byte first. The empty key is just a zero
    // length. The keys close the stream.
    auto node = textOptionsNode({"\u00C4b", ""});
    QByteArray bytes;
    node->writeBinary(bytes);
    EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("03000000"
                                                   "c38462"
                                                   "00000000")));
    auto back = newSelectByString();
    BinaryStreamReader reader(bytes);
    ASSERT_TRUE(back->readBinary(reader, 252));
    EXPECT_EQ(reader.bytesLeft(), 0);
    EXPECT_EQ(stringOption(*back, 0).indexValue(), QStringLiteral("\u00C4b"));
    back->parameter(0)->setValue(QStringLiteral("\u00C4b"));
    EXPECT_EQ(textOf(back->outData(0)), QStringLiteral("v\u00C4b"));

    // Five bytes are the four-byte length of the empty key plus the last byte of the first key.
    // The reader thus still finds length 3 but has two bytes left, which makes the text itself
    // fail, not its length.
    const QByteArray cut = bytes.left(bytes.size() - 5);
    BinaryStreamReader shortReader(cut);
    try {
        newSelectByString()->readBinary(shortReader, 252);
        ADD_FAILURE() << "a key cut inside its bytes must not read";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Error reading string");
    }
}

TEST(StringKeys, TextConditionsOfSwitchByString)
{
    auto node = newStringSwitch(true);
    EXPECT_EQ(node->name(), QStringLiteral("StringSwitch"));
    EXPECT_EQ(node->caption(), QStringLiteral("Switch by String"));
    EXPECT_EQ(node->portValueType(QtNodes::PortType::Out, 1), 3);
    EXPECT_TRUE(node->helpText().contains(QStringLiteral("matches the string <b>Index</b>")));
    node->onAddCondition();
    node->onAddCondition();
    // Conditions count from 0 while captions count from 1, so index 1 is "Cond. 2".
    auto& second = *node->condition(1).staticCast<StringOutPortInfo>();
    EXPECT_EQ(second.value, QString());
    ASSERT_TRUE(second.rowSettings());
    EXPECT_TRUE(second.rowSettings()->removable);
    EXPECT_EQ(second.rowSettings()->textType, 0);
    EXPECT_EQ(second.rowSettings()->caption, QStringLiteral("Cond. 2"));

    // Connected after the conditions are added, so the count covers the user's edit alone.
    SignalRecorder<BaseNodeDataModel*, qint32> property(node.get(), &BaseNodeDataModel::propertyChanged);
    second.rowItem()->userSetText(QStringLiteral("go"));
    ASSERT_EQ(property.count(), 1);
    // The edited condition is reported by a negative number, -2 for the one at index 1.
    EXPECT_EQ(property.arg<1>(0), -2);
    EXPECT_EQ(second.value, QStringLiteral("go"));
    EXPECT_EQ(second.previousValue, QString());

    auto target = newIntegerSwitch();
    // Output 3 belongs to the condition at index 1, which now holds "go". With that text as the
    // index, execute() has to pick this connection; the next node and its in-port are read after
    // it has run.
    node->outputConnected(3, target, 4);
    node->parameter(1)->setValue(QStringLiteral("go"));
    node->execute(-1, false);
    EXPECT_EQ(node->nextNodeToRun().lock(), target);
    EXPECT_EQ(node->nextNodeInPort(), 4);

    QByteArray bytes;
    node->writeBinary(bytes);
    // A two-byte count of 2 comes first, then each key as a four-byte length and its bytes:
    // nothing for the empty key, 67 6f for "go".
    EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("0200"
                                                   "00000000"
                                                   "02000000"
                                                   "676f")));
    const QJsonObject json = node->save();
    EXPECT_EQ(json.value("indexes").toArray(), (QJsonArray{"", "go"}));
    EXPECT_EQ(json.value("parameters").toObject().value("index").toObject().value("value").toString(),
              QStringLiteral("go"));

    auto back = newStringSwitch(true);
    BinaryStreamReader reader(bytes);
    ASSERT_TRUE(back->readBinary(reader, 252));
    ASSERT_EQ(back->conditionCount(), 2);
    EXPECT_EQ(back->condition(1).staticCast<StringOutPortInfo>()->rowItem()->text(), QStringLiteral("go"));
    auto fromJson = newStringSwitch();
    // With "parameters" empty, the two conditions come from the length of "indexes". The 5 is not
    // turned into the text "5".
    ASSERT_TRUE(fromJson->load(QJsonObject{{"parameters", QJsonObject{}}, {"indexes", QJsonArray{5, "x"}}}));
    ASSERT_EQ(fromJson->conditionCount(), 2);
    EXPECT_EQ(fromJson->condition(0).staticCast<StringOutPortInfo>()->value, QString())
        << "a number reads empty";
    EXPECT_EQ(fromJson->condition(1).staticCast<StringOutPortInfo>()->value, QStringLiteral("x"));
}

} // namespace
