// The in-memory scene context: lists and values by value type, and the
// signals every context emits for each edit, in order.
#include <gtest/gtest.h>

#include <functional>

#include "model/variables/InMemorySceneContext.h"
#include "tests/model/variables/VariablesTestSupport.h"

namespace {
// The first three are value types, the last three are parameter types, and the two numberings
// differ: 2 is Decimal as a value type but Integer as a parameter type. addVariable, variableIds
// and the signals use value types, while addInput and retypeInput take parameter types.
constexpr int kBoolean = 0;
constexpr int kInteger = 1;
constexpr int kDecimal = 2;
constexpr int kIntegerParameter = 2;
constexpr int kListParameter = 4;
constexpr int kDecimalParameter = 3;

// Records every signal of a context as one text line.
QStringList recordSignals(InMemorySceneContext& context, const std::function<void()>& edit)
{
    // The guard is declared after the list that the lambdas write to, so it is destroyed first and
    // its connections go with it. The context outlives this call and would otherwise still append
    // to a dead list.
    QStringList events;
    QObject guard;
    QObject::connect(&context, &BaseSceneContext::variableIdChanged, &guard,
                     [&](NodePortType t, QString o, QString n) {
                         // The two names go in through one arg call, which replaces both places in
                         // a single pass, so a percent sign inside a name is not taken for a place
                         // marker. Renaming count to n gives "variableIdChanged 1 count n".
                         events << QStringLiteral("variableIdChanged %1 %2 %3").arg(toInt(t)).arg(o, n);
                     });
    QObject::connect(&context, &BaseSceneContext::variableRemoved, &guard, [&](NodePortType t, QString id) {
        events << QStringLiteral("variableRemoved %1 %2").arg(toInt(t)).arg(id);
    });
    QObject::connect(&context, &BaseSceneContext::variablesCleared, &guard,
                     [&] { events << QStringLiteral("variablesCleared"); });
    QObject::connect(&context, &BaseSceneContext::variablesListChanged, &guard,
                     [&](BaseSceneContext* c, NodePortType t) {
                         // The suffix shows up only if the signal carries a pointer to some other
                         // context. No expected line has it, so each comparison also checks the
                         // sender argument.
                         events << QStringLiteral("variablesListChanged %1%2")
                                       .arg(toInt(t))
                                       .arg(c == &context ? QString() : QStringLiteral(" foreign"));
                     });
    QObject::connect(&context, &BaseSceneContext::inputIdChangedNew, &guard,
                     [&](NodePortType t, QString o, QString n) {
                         events << QStringLiteral("inputIdChangedNew %1 %2 %3").arg(toInt(t)).arg(o, n);
                     });
    QObject::connect(&context, &BaseSceneContext::inputRemovedNew, &guard, [&](NodePortType t, QString id) {
        events << QStringLiteral("inputRemovedNew %1 %2").arg(toInt(t)).arg(id);
    });
    QObject::connect(&context, &BaseSceneContext::inputsListChangedNew, &guard,
                     [&](BaseSceneContext*, NodePortType t) {
                         events << QStringLiteral("inputsListChangedNew %1").arg(toInt(t));
                     });
    // The edit runs after all seven connections are made. Everything lives in one thread, so the
    // slots run directly and the lines stand in the order of emission.
    edit();
    return events;
}

struct EditCase
{
    // Becomes the last part of the test name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    std::function<void(InMemorySceneContext&)> edit;
    // Compared as a whole, so an extra, absent or swapped signal fails the case. An empty list
    // means that the edit must be silent.
    QStringList expected;
};

class SceneContextSignals : public ::testing::TestWithParam<EditCase>
{
protected:
    void SetUp() override
    {
        // These additions emit signals too, but recordSignals connects later, so only the edit
        // under test is recorded.
        ensureValueNodeTypes();
        context.addVariable(kInteger, QStringLiteral("count"), 3);
        context.addVariable(kBoolean, QStringLiteral("flag"), true);
        // A List input is reported under value type 1, which is why the input cases expect 1
        // although 4 is passed here.
        context.addInput(kListParameter, QStringLiteral("mode"), 1);
    }

    InMemorySceneContext context;
};

TEST_P(SceneContextSignals, EmitsTheSpecificSignalThenTheListSignal)
{
    const EditCase& c = GetParam();
    EXPECT_EQ(recordSignals(context, [&] { c.edit(context); }), c.expected);
}

// A store into an existing variable is silent, while one that creates a variable changes the list.
// Clearing gives one list signal for each value type in use, here 1 and then 0. Retyping mode from
// List to Decimal leaves value type 1 and enters 2, so it reads as a removal followed by both
// lists. Retyping it to Integer stays within 1 and signals just that list.
INSTANTIATE_TEST_SUITE_P(
    Edits, SceneContextSignals,
    ::testing::Values(
        EditCase{"AddVariable",
                 [](InMemorySceneContext& c) { c.addVariable(kDecimal, QStringLiteral("ratio"), 0.5); },
                 {QStringLiteral("variablesListChanged 2")}},
        EditCase{"StoreIntoExistingVariable",
                 [](InMemorySceneContext& c) { c.setVariableValue(kInteger, QStringLiteral("count"), 4); },
                 {}},
        EditCase{"StoreCreatesVariable",
                 [](InMemorySceneContext& c) { c.setVariableValue(kInteger, QStringLiteral("total"), 4); },
                 {QStringLiteral("variablesListChanged 1")}},
        EditCase{"RenameVariable",
                 [](InMemorySceneContext& c) {
                     c.renameVariable(kInteger, QStringLiteral("count"), QStringLiteral("n"));
                 },
                 {QStringLiteral("variableIdChanged 1 count n"), QStringLiteral("variablesListChanged 1")}},
        EditCase{"RenameVariableOfAnotherType",
                 [](InMemorySceneContext& c) {
                     // The only count is an Integer, so this finds nothing: a rename must match
                     // the value type as well as the id.
                     c.renameVariable(kDecimal, QStringLiteral("count"), QStringLiteral("n"));
                 },
                 {}},
        EditCase{"RemoveVariable",
                 [](InMemorySceneContext& c) { c.removeVariable(kBoolean, QStringLiteral("flag")); },
                 {QStringLiteral("variableRemoved 0 flag"), QStringLiteral("variablesListChanged 0")}},
        EditCase{"ClearVariables",
                 [](InMemorySceneContext& c) { c.clearVariables(); },
                 {QStringLiteral("variablesCleared"), QStringLiteral("variablesListChanged 1"),
                  QStringLiteral("variablesListChanged 0")}},
        EditCase{"RenameInput",
                 [](InMemorySceneContext& c) { c.renameInput(QStringLiteral("mode"), QStringLiteral("m")); },
                 {QStringLiteral("inputIdChangedNew 1 mode m"), QStringLiteral("inputsListChangedNew 1")}},
        EditCase{"RemoveInput",
                 [](InMemorySceneContext& c) { c.removeInput(QStringLiteral("mode")); },
                 {QStringLiteral("inputRemovedNew 1 mode"), QStringLiteral("inputsListChangedNew 1")}},
        EditCase{
            "RetypeInputToAnotherValueType",
            [](InMemorySceneContext& c) { c.retypeInput(QStringLiteral("mode"), kDecimalParameter, 1.5); },
            {QStringLiteral("inputRemovedNew 1 mode"), QStringLiteral("inputsListChangedNew 1"),
             QStringLiteral("inputsListChangedNew 2")}},
        EditCase{"RetypeInputWithinItsValueType",
                 [](InMemorySceneContext& c) { c.retypeInput(QStringLiteral("mode"), kIntegerParameter, 2); },
                 {QStringLiteral("inputsListChangedNew 1")}}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(SceneContext, ListsAndValuesAreKeptByValueType)
{
    ensureValueNodeTypes();
    InMemorySceneContext context;
    // The id a is used under two value types on purpose. The two variables must not share a list
    // entry or a value.
    context.addVariable(kInteger, QStringLiteral("a"), 1);
    context.addVariable(kDecimal, QStringLiteral("a"), 2.5);
    context.addVariable(kInteger, QStringLiteral("b"), 2);
    context.addInput(kListParameter, QStringLiteral("mode"), 7);

    EXPECT_EQ(context.variableIds(kInteger), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(context.variableIds(kDecimal), QStringList{QStringLiteral("a")});
    EXPECT_TRUE(context.variableIds(kBoolean).isEmpty());
    // A List input carries Integer values.
    EXPECT_EQ(context.inputIds(kInteger), QStringList{QStringLiteral("mode")});

    QVariant value = QStringLiteral("untouched");
    // No Boolean a exists. A failed lookup returns false and must leave the caller's value as it
    // was.
    EXPECT_FALSE(context.variableValue(kBoolean, QStringLiteral("a"), value));
    EXPECT_EQ(value.toString(), QStringLiteral("untouched"));
    ASSERT_TRUE(context.variableValue(kDecimal, QStringLiteral("a"), value));
    EXPECT_DOUBLE_EQ(value.toDouble(), 2.5);
    // Inputs are looked up by value type, so the List input answers to Integer.
    ASSERT_TRUE(context.inputValue(kInteger, QStringLiteral("mode"), value));
    EXPECT_EQ(value.toInt(), 7);

    // The cached list follows a removal.
    context.removeVariable(kInteger, QStringLiteral("a"));
    // The Integer list was already asked for above, so a list kept from that call would still hold
    // both a and b.
    EXPECT_EQ(context.variableIds(kInteger), QStringList{QStringLiteral("b")});
}
} // namespace
