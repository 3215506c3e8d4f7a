#include <gtest/gtest.h>

#include <QSharedPointer>

#include "model/context/BaseSceneContext.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/types/BaseNodePortData.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

// Every announcement of a context, as one text each, in order.
struct Announcements
{
    explicit Announcements(BaseSceneContext& context)
    {
        using C = BaseSceneContext;
        QObject::connect(&context, &C::variableIdChanged, [this](NodePortType t, QString o, QString n) {
            log << QStringLiteral("variableIdChanged %1 %2 %3").arg(toInt(t)).arg(o, n);
        });
        QObject::connect(&context, &C::variableRemoved, [this](NodePortType t, QString id) {
            log << QStringLiteral("variableRemoved %1 %2").arg(toInt(t)).arg(id);
        });
        QObject::connect(&context, &C::variablesListChanged, [this](C*, NodePortType t) {
            log << QStringLiteral("variablesListChanged %1").arg(toInt(t));
        });
        QObject::connect(&context, &C::inputIdChanged, [this](NodeParameterType t, QString o, QString n) {
            log << QStringLiteral("inputIdChanged %1 %2 %3").arg(toInt(t)).arg(o, n);
        });
        QObject::connect(&context, &C::inputIdChangedNew, [this](NodePortType t, QString o, QString n) {
            log << QStringLiteral("inputIdChangedNew %1 %2 %3").arg(toInt(t)).arg(o, n);
        });
        QObject::connect(&context, &C::inputRemoved, [this](NodeParameterType t, QString id) {
            log << QStringLiteral("inputRemoved %1 %2").arg(toInt(t)).arg(id);
        });
        QObject::connect(&context, &C::inputRemovedNew, [this](NodePortType t, QString id) {
            log << QStringLiteral("inputRemovedNew %1 %2").arg(toInt(t)).arg(id);
        });
        QObject::connect(&context, &C::inputsListChanged, [this](C*, NodeParameterType t) {
            log << QStringLiteral("inputsListChanged %1").arg(toInt(t));
        });
        QObject::connect(&context, &C::inputsListChangedNew, [this](C*, NodePortType t) {
            log << QStringLiteral("inputsListChangedNew %1").arg(toInt(t));
        });
    }

    QStringList take()
    {
        QStringList taken = log;
        log.clear();
        return taken;
    }

    QStringList log;
};

class BaseSceneContextTest : public ::testing::Test
{
protected:
    void SetUp() override { ensureParameterTypes(); }

    QSharedPointer<VariableData> variable(NodePortType type, const QString& id)
    {
        auto record = QSharedPointer<VariableData>::create(type);
        record->setId(id);
        records.append(record);
        return record;
    }

    QSharedPointer<ParameterData> input(NodeParameterType type, const QString& id)
    {
        auto record = QSharedPointer<ParameterData>::create(type);
        record->setId(id);
        inputs.append(record);
        return record;
    }

    QList<QSharedPointer<VariableData>> records;
    QList<QSharedPointer<ParameterData>> inputs;
};

} // namespace

TEST_F(BaseSceneContextTest, ListsOfTypesWithoutEntriesAreEmpty)
{
    BaseSceneContext context;
    EXPECT_TRUE(context.variableIds(NodePortType::Color).isEmpty());
    EXPECT_TRUE(context.inputIds(NodePortType::Color).isEmpty());
    EXPECT_EQ(context.findVariable(NodePortType::Color, QStringLiteral("x")), nullptr);
    QVariant untouched(7);
    EXPECT_FALSE(context.variableValue(NodePortType::Color, QStringLiteral("x"), untouched));
    EXPECT_EQ(untouched, QVariant(7));
    EXPECT_TRUE(context.inputsAreParameters());
}

TEST_F(BaseSceneContextTest, VariablesAreFiledByTypeInAscendingIdOrder)
{
    BaseSceneContext context;
    Announcements heard(context);
    for (const char* id : {"b", "a", "C"})
        context.addVariable(variable(NodePortType::Integer, QString::fromLatin1(id)).data());
    context.addVariable(variable(NodePortType::String, QStringLiteral("s")).data());
    EXPECT_EQ(context.variableIds(NodePortType::Integer), (QStringList{"C", "a", "b"}));
    EXPECT_EQ(context.variableIds(NodePortType::String), (QStringList{"s"}));
    EXPECT_EQ(context.findVariable(NodePortType::Integer, QStringLiteral("a")), records[1].data());
    EXPECT_EQ(heard.take(), (QStringList{"variablesListChanged 1", "variablesListChanged 1",
                                         "variablesListChanged 1", "variablesListChanged 3"}));
}

TEST_F(BaseSceneContextTest, RenamedVariableKeepsItsValueUnderTheOldIdUntilReset)
{
    BaseSceneContext context;
    auto count = variable(NodePortType::Integer, QStringLiteral("count"));
    count->value()->setValue<int32_t>(5);
    context.addVariable(count.data());
    context.resetValues();
    Announcements heard(context);
    count->setId(QStringLiteral("n"));
    EXPECT_EQ(heard.take(), (QStringList{"variableIdChanged 1 count n", "variablesListChanged 1"}));
    EXPECT_EQ(context.variableIds(NodePortType::Integer), (QStringList{"n"}));
    QVariant value;
    EXPECT_TRUE(context.variableValue(NodePortType::Integer, QStringLiteral("count"), value));
    EXPECT_FALSE(context.variableValue(NodePortType::Integer, QStringLiteral("n"), value));
    context.resetValues();
    EXPECT_FALSE(context.variableValue(NodePortType::Integer, QStringLiteral("count"), value));
    ASSERT_TRUE(context.variableValue(NodePortType::Integer, QStringLiteral("n"), value));
    EXPECT_EQ(value.toInt(), 5);
}

TEST_F(BaseSceneContextTest, VariableRetypeAndRemoval)
{
    BaseSceneContext context;
    auto v = variable(NodePortType::Integer, QStringLiteral("v"));
    context.addVariable(v.data());
    Announcements heard(context);
    v->setType(NodePortType::Decimal);
    EXPECT_EQ(heard.take(),
              (QStringList{"variableRemoved 1 v", "variablesListChanged 1", "variablesListChanged 2"}));
    EXPECT_TRUE(context.variableIds(NodePortType::Integer).isEmpty());
    EXPECT_EQ(context.variableIds(NodePortType::Decimal), (QStringList{"v"}));
    emit v->removed(v.data());
    EXPECT_EQ(heard.take(), (QStringList{"variableRemoved 2 v", "variablesListChanged 2"}));
    EXPECT_TRUE(context.variableIds(NodePortType::Decimal).isEmpty());

    // A rename of a record the context does not hold announces nothing.
    auto stranger = variable(NodePortType::Boolean, QStringLiteral("x"));
    context.onVariableIdChanged(stranger.data(), QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_TRUE(heard.take().isEmpty());
}

TEST_F(BaseSceneContextTest, ClearVariablesAnnouncesTypesInAscendingOrder)
{
    BaseSceneContext context;
    context.addVariable(variable(NodePortType::String, QStringLiteral("s")).data());
    context.addVariable(variable(NodePortType::Integer, QStringLiteral("i")).data());
    context.setVariableValue(NodePortType::Integer, QStringLiteral("i"), 3);
    Announcements heard(context);
    context.clearVariables(true);
    EXPECT_EQ(heard.take(), (QStringList{"variablesListChanged 1", "variablesListChanged 3"}));
    EXPECT_TRUE(context.variableIds(NodePortType::Integer).isEmpty());
    EXPECT_TRUE(context.variableIds(NodePortType::String).isEmpty());
    QVariant value;
    EXPECT_TRUE(context.variableValue(NodePortType::Integer, QStringLiteral("i"), value))
        << "values stay until resetValues";
    context.clearVariables(false);
    EXPECT_TRUE(heard.take().isEmpty());
}

TEST_F(BaseSceneContextTest, InputsAreFiledByParameterAndValueType)
{
    BaseSceneContext context;
    Announcements heard(context);
    auto width = input(NodeParameterType::Integer, QStringLiteral("width"));
    auto choice = input(NodeParameterType::List, QStringLiteral("choice"));
    context.addInput(width.data());
    context.addInput(choice.data());
    EXPECT_EQ(heard.take(), (QStringList{"inputsListChanged 2", "inputsListChangedNew 1",
                                         "inputsListChanged 4", "inputsListChangedNew 1"}));
    EXPECT_EQ(context.inputIds(NodePortType::Integer), (QStringList{"choice", "width"}));
    EXPECT_EQ(context.findInput(NodePortType::Integer, QStringLiteral("choice")), choice.data());
    context.setInputValue(NodeParameterType::List, QStringLiteral("choice"), 2);
    QVariant value;
    ASSERT_TRUE(context.inputValue(NodePortType::Integer, QStringLiteral("choice"), value));
    EXPECT_EQ(value.toInt(), 2);
}

TEST_F(BaseSceneContextTest, InputRenames)
{
    BaseSceneContext context;
    auto width = input(NodeParameterType::Integer, QStringLiteral("width"));
    context.addInput(width.data());
    Announcements heard(context);
    width->setId(QStringLiteral("w"));
    EXPECT_EQ(heard.take(), (QStringList{"inputIdChanged 2 width w", "inputIdChangedNew 1 width w",
                                         "inputsListChanged 2", "inputsListChangedNew 1"}));
    EXPECT_EQ(context.inputIds(NodePortType::Integer), (QStringList{"w"}));
    auto stranger = input(NodeParameterType::Integer, QStringLiteral("other"));
    stranger->setId(QStringLiteral("renamed"));
    context.onInputIdChanged(stranger.data(), QStringLiteral("other"), QStringLiteral("renamed"));
    EXPECT_TRUE(heard.take().isEmpty());
}

TEST_F(BaseSceneContextTest, RetypeWithinOneValueTypeMakesNoValueTypeAnnouncements)
{
    BaseSceneContext context;
    auto path = input(NodeParameterType::String, QStringLiteral("path"));
    context.addInput(path.data());
    Announcements heard(context);
    path->changeType(NodeParameterType::FileName);
    EXPECT_EQ(heard.take(),
              (QStringList{"inputRemoved 1 path", "inputsListChanged 1", "inputsListChanged 7"}));
    EXPECT_EQ(context.inputIds(NodePortType::String), (QStringList{"path"}));

    path->changeType(NodeParameterType::Decimal);
    EXPECT_EQ(heard.take(),
              (QStringList{"inputRemoved 7 path", "inputsListChanged 7", "inputsListChanged 3",
                           "inputRemovedNew 3 path", "inputsListChangedNew 3", "inputsListChangedNew 2"}));
    EXPECT_TRUE(context.inputIds(NodePortType::String).isEmpty());
    EXPECT_EQ(context.inputIds(NodePortType::Decimal), (QStringList{"path"}));
}

TEST_F(BaseSceneContextTest, ForgettingAnInputTwiceAnnouncesBothTimes)
{
    BaseSceneContext context;
    auto flag = input(NodeParameterType::Boolean, QStringLiteral("flag"));
    context.addInput(flag.data());
    Announcements heard(context);
    const QStringList once{"inputRemoved 0 flag", "inputRemovedNew 0 flag", "inputsListChanged 0",
                           "inputsListChangedNew 0"};
    context.onInputDeleted(flag.data());
    EXPECT_EQ(heard.take(), once);
    context.onInputDeleted(flag.data());
    EXPECT_EQ(heard.take(), once);
    EXPECT_TRUE(context.inputIds(NodePortType::Boolean).isEmpty());
}

TEST_F(BaseSceneContextTest, ClearInputsStopsListeningAndAnnouncesByBothTypes)
{
    BaseSceneContext context;
    auto text = input(NodeParameterType::String, QStringLiteral("t"));
    auto number = input(NodeParameterType::Integer, QStringLiteral("n"));
    context.addInput(text.data());
    context.addInput(number.data());
    Announcements heard(context);
    context.clearInputs(true);
    EXPECT_EQ(heard.take(), (QStringList{"inputsListChanged 1", "inputsListChanged 2",
                                         "inputsListChangedNew 1", "inputsListChangedNew 3"}));
    text->setId(QStringLiteral("renamed"));
    EXPECT_TRUE(heard.take().isEmpty());
    EXPECT_TRUE(context.inputIds(NodePortType::String).isEmpty());
}
