// Live parameters of the Sequence, Boolean and Integer types: the use-value
// check box, linking and the value pull, the typed reads, the three stored
// forms, undo states, body-item edits and the run-parameters rows.
#include "SignalRecorder.h"
#include "UpstreamNode.h"
#include "tests/model/parameters/TestFixtures.h"
#include "tests/support/TestApplication.h"

#include "canvas/StyleSet.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/parameters/BooleanNodeParameter.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameter.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/SequenceNodeParameter.h"
#include "model/parameters/SequenceNodeParameterSettings.h"
#include "model/parameters/items/BooleanNodeWidgetItem.h"
#include "model/parameters/items/IntegerNodeWidgetItem.h"
#include "model/parameters/items/LabelNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/widgets/FocusCheckBox.h"
#include "model/widgets/FocusSpinBox.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>

namespace {

QSharedPointer<BaseNodeParameterSettings> integerSettings(bool checkable, bool checked, std::int32_t def = 5)
{
    return QSharedPointer<BaseNodeParameterSettings>(new IntegerNodeParameterSettings(
        4, "Count:", "count", def, "How many", -1, 100, 1, " items", "Current", checkable, checked));
}

QSharedPointer<BaseNodeParameterSettings> booleanSettings(bool checkable, bool checked, bool def = false,
                                                          const QString& caption = "Flag:")
{
    return QSharedPointer<BaseNodeParameterSettings>(
        new BooleanNodeParameterSettings(2, caption, "flag", def, "Flag tip", checkable, checked));
}

// A parameter shown both in a node body and in a prompt row.
struct ShownParameter
{
    explicit ShownParameter(QSharedPointer<BaseNodeParameterSettings> settings)
        : parameter(false, settings)
    {
        testApplication();
        item = parameter.bodyItem();
        host.setLayout(parameter.createRowWidgets());
        spy = std::make_unique<SignalRecorder<int32_t>>(&parameter, &BaseNodeParameter::nodePropertyChanged);
    }

    FocusCheckBox* useValueBox() const
    {
        return qobject_cast<FocusCheckBox*>(parameter.rowLayout()->itemAt(0)->widget());
    }
    FocusSpinBox* valueBox() const { return host.findChild<FocusSpinBox*>(); }

    IntegerNodeParameter parameter;
    QSharedPointer<BaseNodeWidgetItem> item;
    QWidget host;
    std::unique_ptr<SignalRecorder<int32_t>> spy;
};

enum class Step
{
    None,
    RowCheck,
    RowUncheck,
    ItemToggle,
    Link,
    Unlink,
    JsonChecked,
    JsonUnchecked,
    JsonWithoutChecked,
    BinaryUseByte1,
    BinaryUseByte0,
};

struct Expect
{
    Step step;
    bool useValue;
    bool previousUseValue;
    bool valueEnabled; // body item and row value widget alike
    int propertySignals;
};

struct CheckCase
{
    const char* name;
    bool checkable;
    bool checked;
    std::vector<Expect> steps; // the first entry (Step::None) is the state after construction
};

void apply(ShownParameter& p, Step step, const std::shared_ptr<UpstreamNode>& upstream)
{
    switch (step) {
    case Step::None:
        break;
    case Step::RowCheck:
        p.useValueBox()->setChecked(true);
        break;
    case Step::RowUncheck:
        p.useValueBox()->setChecked(false);
        break;
    case Step::ItemToggle:
        p.item->toggleCheck();
        break;
    case Step::Link:
        p.parameter.setInputSource(upstream, 1);
        break;
    case Step::Unlink:
        p.parameter.setInputSource(nullptr, -1);
        break;
    case Step::JsonChecked:
    case Step::JsonUnchecked:
    case Step::JsonWithoutChecked: {
        QJsonObject entry{{"type", 1}, {"value", 7}};
        if (step != Step::JsonWithoutChecked)
            entry.insert("checked", step == Step::JsonChecked);
        ASSERT_TRUE(p.parameter.loadFromJson(QJsonObject{{"count", entry}}));
        break;
    }
    case Step::BinaryUseByte1:
    case Step::BinaryUseByte0: {
        const QByteArray bytes =
            QByteArray::fromHex(step == Step::BinaryUseByte1 ? "010100000007000000" : "000100000007000000");
        BinaryStreamReader reader(bytes);
        ASSERT_TRUE(p.parameter.loadFromBinData(reader));
        break;
    }
    }
}

const CheckCase kCheckCases[] = {
    {"RowBoxChangesUseValueWithoutNotifying",
     true,
     false,
     {{Step::None, false, false, false, 0},
      {Step::RowCheck, true, false, true, 0},
      {Step::RowUncheck, false, true, false, 0}}},
    {"BodyBoxChangesUseValueAndNotifiesOncePerToggle",
     true,
     true,
     {{Step::None, true, true, true, 0},
      {Step::ItemToggle, false, true, false, 1},
      {Step::ItemToggle, true, false, true, 2}}},
    {"LinkedInputStaysDisabledAndUnlinkFollowsTheBox",
     true,
     true,
     {{Step::None, true, true, true, 0},
      {Step::Link, true, true, false, 0},
      {Step::Unlink, true, true, true, 0},
      {Step::Link, true, true, false, 0},
      {Step::ItemToggle, false, true, false, 1},
      {Step::Unlink, false, true, false, 1}}},
    {"JsonLoadTakesCheckedAndAnAbsentKeyMeansOff",
     true,
     true,
     {{Step::None, true, true, true, 0},
      {Step::JsonWithoutChecked, false, false, false, 0},
      {Step::JsonChecked, true, true, true, 0},
      {Step::JsonUnchecked, false, false, false, 0}}},
    {"BinaryLoadTakesTheStoredByte",
     true,
     false,
     {{Step::None, false, false, false, 0},
      {Step::BinaryUseByte1, true, true, true, 0},
      {Step::BinaryUseByte0, false, false, false, 0}}},
    {"NonCheckableInputFollowsOnlyItsLink",
     false,
     false,
     {{Step::None, false, false, true, 0},
      {Step::Link, false, false, false, 0},
      {Step::Unlink, false, false, true, 0},
      {Step::JsonChecked, false, false, true, 0}}},
};

class UseValueStateMachine : public testing::TestWithParam<CheckCase>
{
};

TEST_P(UseValueStateMachine, FollowsTheBoxesTheLinkAndTheLoads)
{
    const CheckCase& c = GetParam();
    ShownParameter p(integerSettings(c.checkable, c.checked));
    auto upstream = std::make_shared<UpstreamNode>(std::make_shared<IntegerNodeData>(3));
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const Expect& e = c.steps[i];
        apply(p, e.step, upstream);
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(p.parameter.useValue, e.useValue);
        EXPECT_EQ(p.parameter.previousUseValue, e.previousUseValue);
        EXPECT_EQ(p.item->isEnabled(), e.valueEnabled);
        EXPECT_EQ(p.valueBox()->isEnabled(), e.valueEnabled);
        ASSERT_EQ(p.spy->count(), e.propertySignals);
        for (const auto& args : p.spy->calls)
            EXPECT_EQ(std::get<0>(args), 4) << "always the settings' index";
        // The row box and the body item are not tied to each other (they are
        // never shown together); a load sets both.
        const bool loaded = e.step >= Step::JsonChecked || e.step == Step::None;
        if (c.checkable && loaded) {
            EXPECT_EQ(p.useValueBox()->isChecked(), e.useValue);
            EXPECT_EQ(p.item->isChecked(), e.useValue);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, UseValueStateMachine, testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PullCase
{
    const char* name;
    std::function<BaseNodeParameter*()> make;
    std::shared_ptr<QtNodes::NodeData> upstream;
    bool linked;
    bool expectedResult;
    // The variable's value after the read (it starts at the sentinel).
    QVariant expectedValue;
};

template<typename T> QVariant pull(const BaseNodeParameter& parameter, T sentinel, bool& result)
{
    T value = sentinel;
    result = parameter.getValue(value);
    return QVariant::fromValue(value);
}

const PullCase kPullCases[] = {
    {"IntegerConstant", [] { return new IntegerNodeParameter(false, integerSettings(false, false, 5)); },
     nullptr, false, true, 5},
    {"IntegerFromUpstreamInteger",
     [] { return new IntegerNodeParameter(false, integerSettings(false, false)); },
     std::make_shared<IntegerNodeData>(9), true, true, 9},
    {"IntegerUnclampedFromUpstream",
     [] { return new IntegerNodeParameter(false, integerSettings(false, false)); },
     std::make_shared<IntegerNodeData>(100000), true, true, 100000},
    {"IntegerFromEmptyUpstream",
     [] { return new IntegerNodeParameter(false, integerSettings(false, false)); }, nullptr, true, false, 77},
    {"IntegerFromUpstreamDecimal",
     [] { return new IntegerNodeParameter(false, integerSettings(false, false)); },
     std::make_shared<DecimalNodeData>(2.0), true, false, 77},
    {"BooleanFromUpstreamInteger",
     [] { return new BooleanNodeParameter(false, booleanSettings(false, false)); },
     std::make_shared<IntegerNodeData>(1), true, false, true},
    {"BooleanFromUpstreamBoolean",
     [] { return new BooleanNodeParameter(false, booleanSettings(false, false)); },
     std::make_shared<BooleanNodeData>(false), true, true, false},
    {"BooleanConstantIgnoresTheUseValueBox",
     [] { return new BooleanNodeParameter(false, booleanSettings(true, false, true)); }, nullptr, false, true,
     true},
};

class ValuePull : public testing::TestWithParam<PullCase>
{
};

TEST_P(ValuePull, ReturnsTheConstantOrExactlyTheUpstreamClass)
{
    const PullCase& c = GetParam();
    std::unique_ptr<BaseNodeParameter> parameter(c.make());
    auto upstream = std::make_shared<UpstreamNode>(c.upstream);
    if (c.linked)
        parameter->setInputSource(upstream, 1);
    bool result = false;
    QVariant value = parameter->valueType() == 0 ? pull<bool>(*parameter, true, result)
                                                 : pull<std::int32_t>(*parameter, 77, result);
    EXPECT_EQ(result, c.expectedResult);
    EXPECT_EQ(value, c.expectedValue);
    if (c.linked) {
        EXPECT_EQ(upstream->askedPort, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, ValuePull, testing::ValuesIn(kPullCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParameterTypedAccess, AReadOrWriteOfAnotherValueTypeThrows)
{
    IntegerNodeParameter integer(false, integerSettings(false, false));
    double decimal = 1.5;
    EXPECT_THROW(integer.getValue(decimal), std::logic_error);
    EXPECT_EQ(decimal, 1.5);
    EXPECT_THROW(integer.setValue(true), std::logic_error);
    QString text;
    EXPECT_THROW(integer.getValue(text), std::logic_error);

    BooleanNodeParameter boolean(false, booleanSettings(false, false));
    std::int32_t number = 0;
    EXPECT_THROW(boolean.getValue(number), std::logic_error);

    SequenceNodeParameter sequence(
        false, QSharedPointer<BaseNodeParameterSettings>(new SequenceNodeParameterSettings()));
    EXPECT_THROW(sequence.getValue(number), std::logic_error) << "the sequence input has no value to read";

    integer.setValue(std::int32_t(-8));
    ASSERT_TRUE(integer.getValue(number));
    EXPECT_EQ(number, -8);
}

TEST(ParameterForms, BinaryBlocksFollowTheLayout)
{
    IntegerNodeParameter integer(false, integerSettings(true, true, 5));
    QByteArray bytes;
    integer.saveToBinData(bytes);
    EXPECT_EQ(bytes.toHex(' '), fixtures::readHex("integer_parameter_block.hex").toHex(' '));

    BooleanNodeParameter boolean(false, booleanSettings(false, false, true));
    bytes.clear();
    boolean.saveToBinData(bytes);
    EXPECT_EQ(bytes.toHex(' '), fixtures::readHex("boolean_parameter_block.hex").toHex(' '));

    // Read back into parameters that start elsewhere.
    IntegerNodeParameter integerBack(false, integerSettings(true, false, 0));
    const QByteArray integerBlock = fixtures::readHex("integer_parameter_block.hex");
    BinaryStreamReader reader(integerBlock);
    ASSERT_TRUE(integerBack.loadFromBinData(reader));
    EXPECT_EQ(reader.bytesLeft(), 0);
    std::int32_t number = 0;
    integerBack.getValue(number);
    EXPECT_EQ(number, 5);
    EXPECT_TRUE(integerBack.useValue);
}

TEST(ParameterForms, BinaryBlockOfAnotherValueTypeIsRefusedAfterTakingTheUseByte)
{
    IntegerNodeParameter integer(false, integerSettings(true, false, 5));
    const QByteArray block =
        fixtures::readHex("boolean_parameter_block.hex").replace(0, 1, QByteArray(1, '\x01'));
    BinaryStreamReader reader(block);
    EXPECT_FALSE(integer.loadFromBinData(reader));
    EXPECT_TRUE(integer.useValue) << "the stored byte was already taken";
    std::int32_t number = 0;
    integer.getValue(number);
    EXPECT_EQ(number, 5);
}

TEST(ParameterForms, ShortBinaryBlockThrows)
{
    IntegerNodeParameter integer(false, integerSettings(false, false));
    const QByteArray empty;
    BinaryStreamReader reader(empty);
    try {
        integer.loadFromBinData(reader);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not enough data to read bool type");
    }
}

TEST(ParameterForms, JsonIsTheIdMappedToTypeValueAndChecked)
{
    BooleanNodeParameter checkable(false, booleanSettings(true, false, true));
    QJsonObject json;
    checkable.saveToJson(json);
    EXPECT_EQ(json, fixtures::readJson("boolean_parameter_checkable.json"));

    IntegerNodeParameter plain(false, integerSettings(false, false, 12));
    json = QJsonObject();
    plain.saveToJson(json);
    EXPECT_EQ(json, (QJsonObject{{"count", QJsonObject{{"type", 1}, {"value", 12}}}}));
}

TEST(ParameterForms, JsonWithoutAnObjectUnderTheIdIsRefused)
{
    IntegerNodeParameter integer(false, integerSettings(true, true, 5));
    EXPECT_FALSE(integer.loadFromJson(QJsonObject{{"other", QJsonObject{{"type", 1}, {"value", 2}}}}));
    EXPECT_FALSE(integer.loadFromJson(QJsonObject{{"count", 2}}));
    EXPECT_TRUE(integer.useValue);
    std::int32_t number = 0;
    integer.getValue(number);
    EXPECT_EQ(number, 5);
}

TEST(ParameterForms, StreamRoundTripCarriesValueAndUseValue)
{
    IntegerNodeParameter source(false, integerSettings(true, false, 5));
    source.setValue(std::int32_t(-1));
    source.useValue = true;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        source.saveToStream(out);
    }
    EXPECT_EQ(bytes.toHex(), "0100000001ffffffff") << "bool, qint32 type 1, qint32 -1 (big-endian stream)";
    ShownParameter target(integerSettings(true, false, 0));
    QDataStream in(bytes);
    ASSERT_TRUE(target.parameter.loadFromStream(in));
    std::int32_t number = 0;
    target.parameter.getValue(number);
    EXPECT_EQ(number, -1);
    EXPECT_TRUE(target.parameter.useValue);
    EXPECT_EQ(static_cast<IntegerNodeWidgetItem*>(target.item.data())->value(), -1);
    EXPECT_EQ(target.valueBox()->value(), -1);
    EXPECT_EQ(target.valueBox()->text(), "Current") << "the minimum shows the special-value text";
}

TEST(ParameterBodyItem, UserEditRecordsTheStateBeforeAndNotifiesOnce)
{
    ShownParameter p(integerSettings(true, true, 5));
    static_cast<IntegerNodeWidgetItem*>(p.item.data())->userSetValue(12);
    ASSERT_EQ(p.spy->count(), 1);
    EXPECT_EQ(p.spy->arg<0>(0), 4);
    std::int32_t number = 0;
    p.parameter.getValue(number);
    EXPECT_EQ(number, 12);

    QByteArray before, after;
    {
        QDataStream b(&before, QIODevice::WriteOnly), a(&after, QIODevice::WriteOnly);
        p.parameter.savePreviousState(b);
        p.parameter.saveToStream(a);
    }
    EXPECT_EQ(before.toHex(), "010000000100000005") << "previous use value, previous value 5";
    EXPECT_EQ(after.toHex(), "01000000010000000c");

    // The undo of the edit replays the state before.
    QDataStream undo(before);
    ASSERT_TRUE(p.parameter.loadFromStream(undo));
    p.parameter.getValue(number);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(static_cast<IntegerNodeWidgetItem*>(p.item.data())->value(), 5);
}

TEST(ParameterBodyItem, BooleanItemStartsAtTheDefaultAndItsToggleNotifies)
{
    BooleanNodeParameter boolean(false, booleanSettings(false, false, true));
    SignalRecorder<int32_t> spy(&boolean, &BaseNodeParameter::nodePropertyChanged);
    auto item = boolean.bodyItem().staticCast<BooleanNodeWidgetItem>();
    EXPECT_EQ(boolean.bodyItem(), item) << "made once";
    EXPECT_TRUE(item->value());
    EXPECT_EQ(item->size(), QSize(18, std::max(QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight, 14)));
    item->userSetValue(!item->value());
    EXPECT_EQ(spy.count(), 1);
    bool value = true;
    boolean.getValue(value);
    EXPECT_FALSE(value);
    QByteArray before;
    QDataStream b(&before, QIODevice::WriteOnly);
    boolean.savePreviousState(b);
    EXPECT_EQ(before.toHex(), "000000000001") << "previous use value false, Boolean true";

    // notifyPropertyChanged makes the current value the previous one.
    boolean.notifyPropertyChanged(2);
    before.clear();
    QDataStream b2(&before, QIODevice::WriteOnly);
    boolean.savePreviousState(b2);
    EXPECT_EQ(before.toHex(), "000000000000");
}

TEST(ParameterRows, CheckableIntegerRowOrderAndSpecialValue)
{
    testApplication();
    IntegerNodeParameter p(true, QSharedPointer<BaseNodeParameterSettings>(new IntegerNodeParameterSettings(
                                     0, "Layer Index:", "layer", -1, "Index", -1, 2147483647, 1, "",
                                     "Current Layer", true, false)));
    QWidget host;
    QHBoxLayout* row = p.createRowWidgets();
    ASSERT_NE(row, nullptr);
    host.setLayout(row);
    EXPECT_EQ(p.rowLayout(), row);
    ASSERT_EQ(row->count(), 4);
    EXPECT_NE(qobject_cast<FocusCheckBox*>(row->itemAt(0)->widget()), nullptr);
    auto* label = qobject_cast<QLabel*>(row->itemAt(1)->widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Layer Index:");
    EXPECT_EQ(label->toolTip(), "Index");
    EXPECT_NE(row->itemAt(2)->spacerItem(), nullptr);
    auto* box = qobject_cast<FocusSpinBox*>(row->itemAt(3)->widget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Current Layer");
    EXPECT_EQ(box->minimumHeight(), 22);
    EXPECT_EQ(box->maximumHeight(), 22);
    EXPECT_EQ(box->styleSheet(), "QSpinBox { padding-right: 0px; }");
    EXPECT_FALSE(box->isEnabled()) << "settings not checked";

    SignalRecorder<int32_t> spy(&p, &BaseNodeParameter::nodePropertyChanged);
    box->setValue(3);
    EXPECT_EQ(spy.count(), 0);
    QVariant v;
    p.valueToVariant(&v, false);
    EXPECT_EQ(v.toInt(), 3);
    // The prompt writes the answers with saveToJson.
    QJsonObject answers;
    p.saveToJson(answers);
    EXPECT_EQ(answers.value("layer").toObject().value("value").toInt(), 3);
}

TEST(ParameterRows, BooleanRowShowsTheIdForAnEmptyCaptionAndStoresClicksQuietly)
{
    testApplication();
    BooleanNodeParameter p(true, booleanSettings(false, false, true, QString()));
    QWidget host;
    host.setLayout(p.createRowWidgets());
    QHBoxLayout* row = p.rowLayout();
    ASSERT_EQ(row->count(), 2) << "label and box, no stretch for a plain input";
    EXPECT_EQ(qobject_cast<QLabel*>(row->itemAt(0)->widget())->text(), "flag");
    auto* box = qobject_cast<FocusCheckBox*>(row->itemAt(1)->widget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
    SignalRecorder<int32_t> spy(&p, &BaseNodeParameter::nodePropertyChanged);
    box->setChecked(false);
    EXPECT_EQ(spy.count(), 0);
    bool value = true;
    p.getValue(value);
    EXPECT_FALSE(value);
}

TEST(ParameterRows, ValueOutsideTheRangeIsClampedOnceTheRowShowsIt)
{
    testApplication();
    IntegerNodeParameter p(true, integerSettings(false, false, 5));
    p.setValue(std::int32_t(500));
    std::int32_t number = 0;
    p.getValue(number);
    EXPECT_EQ(number, 500) << "stored values are read unclamped";
    QWidget host;
    host.setLayout(p.createRowWidgets());
    p.refreshValueWidgets();
    p.getValue(number);
    EXPECT_EQ(number, 100);
}

TEST(ParameterRows, LinkedVariantFollowsTheUpstreamOutput)
{
    IntegerNodeParameter p(false, integerSettings(false, false, 5));
    p.setInputSource(std::make_shared<UpstreamNode>(std::make_shared<IntegerNodeData>(31)), 0);
    QVariant v;
    p.valueToVariant(&v, true);
    EXPECT_EQ(v.toInt(), 31);
    p.valueToVariant(&v, false);
    EXPECT_EQ(v.toInt(), 5);
}

TEST(ParameterNodeData, UnlinkedGivesTheConstantLinkedTheUpstreamObject)
{
    IntegerNodeParameter p(false, integerSettings(false, false, 6));
    auto constant = std::dynamic_pointer_cast<IntegerNodeData>(p.nodeData());
    ASSERT_NE(constant, nullptr);
    EXPECT_EQ(constant->value(), 6);
    auto upstreamData = std::make_shared<IntegerNodeData>(2);
    p.setInputSource(std::make_shared<UpstreamNode>(upstreamData), 0);
    EXPECT_EQ(p.nodeData(), upstreamData);
    EXPECT_EQ(p.dataType(), IntegerNodeData::nodeDataType());
}

TEST(ParameterNodeData, SetFromNodeDataTakesOnlyTheValueClassAndDisablesTheValue)
{
    ShownParameter p(integerSettings(false, false, 6));
    EXPECT_FALSE(p.parameter.setValueFromNodeData(std::make_shared<BooleanNodeData>(true)));
    EXPECT_TRUE(p.item->isEnabled());
    EXPECT_TRUE(p.parameter.setValueFromNodeData(std::make_shared<IntegerNodeData>(44)));
    std::int32_t number = 0;
    p.parameter.getValue(number);
    EXPECT_EQ(number, 44);
    EXPECT_FALSE(p.item->isEnabled());
    EXPECT_FALSE(p.valueBox()->isEnabled());
}

TEST(SequenceParameter, SavesNothingLoadsEverythingAndShowsALabel)
{
    testApplication();
    QSharedPointer<BaseNodeParameterSettings> settings(
        new SequenceNodeParameterSettings(0, "", "sequence", "flow", true, true));
    SequenceNodeParameter p(false, settings);
    QByteArray bytes;
    p.saveToBinData(bytes);
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        p.saveToStream(out);
        p.savePreviousState(out);
    }
    EXPECT_TRUE(bytes.isEmpty());
    QJsonObject json;
    p.saveToJson(json);
    EXPECT_TRUE(json.isEmpty());

    const QByteArray junk = QByteArray::fromHex("0700000001");
    BinaryStreamReader reader(junk);
    EXPECT_TRUE(p.loadFromBinData(reader));
    EXPECT_EQ(reader.pos(), 0);
    QDataStream in(junk);
    EXPECT_TRUE(p.loadFromStream(in));
    EXPECT_EQ(in.device()->pos(), 0);
    EXPECT_TRUE(p.loadFromJson(QJsonObject{{"sequence", 3}}));
    EXPECT_TRUE(p.setValueFromNodeData(std::make_shared<IntegerNodeData>(1)));

    EXPECT_NE(std::dynamic_pointer_cast<SequenceNodeData>(p.nodeData()), nullptr);
    EXPECT_EQ(p.dataType(), SequenceNodeData::nodeDataType());
    EXPECT_NE(p.bodyItem().dynamicCast<LabelNodeWidgetItem>(), nullptr);
    EXPECT_EQ(p.bodyItem()->width(), 10);

    QWidget host;
    QHBoxLayout* row = p.createRowWidgets();
    host.setLayout(row);
    ASSERT_EQ(row->count(), 1) << "the label alone, even for checkable settings";
    auto* label = qobject_cast<QLabel*>(row->itemAt(0)->widget());
    EXPECT_EQ(label->text(), "sequence");
    EXPECT_EQ(label->height(), 22);
    EXPECT_EQ(label->sizePolicy().horizontalStretch(), 1);
}

} // namespace
