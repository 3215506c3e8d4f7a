// The editing context of a custom node: outputs filed by type and id, and
// the signals their changes give.
#include <gtest/gtest.h>

#include "model/context/VariableData.h"
#include "model/customnodes/CustomNodeContext.h"
#include "model/types/BaseNodePortData.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

// Every signal of the context as one line, in order.
class ContextLog
{
public:
    explicit ContextLog(CustomNodeContext& context)
    {
        QObject::connect(&context, &CustomNodeContext::outputIdChanged, &m_receiver,
                         [this](NodePortType type, QString from, QString to) {
                             lines << QStringLiteral("id %1 %2>%3").arg(int(type)).arg(from, to);
                         });
        QObject::connect(&context, &CustomNodeContext::outputRemoved, &m_receiver,
                         [this](NodePortType type, QString id) {
                             lines << QStringLiteral("removed %1 %2").arg(int(type)).arg(id);
                         });
        QObject::connect(&context, &CustomNodeContext::outputsListChanged, &m_receiver,
                         [this](BaseSceneContext*, NodePortType type) {
                             lines << QStringLiteral("list %1").arg(int(type));
                         });
        QObject::connect(&context, &CustomNodeContext::outputsCleared, &m_receiver,
                         [this] { lines << QStringLiteral("cleared"); });
    }

    QStringList lines;

private:
    QObject m_receiver;
};

std::unique_ptr<VariableData> output(NodePortType type, const QString& id)
{
    auto record = std::make_unique<VariableData>(type);
    record->setId(id);
    return record;
}

constexpr int kInt = static_cast<int>(NodePortType::Integer);
constexpr int kText = static_cast<int>(NodePortType::String);

} // namespace

TEST(CustomNodeContext, OutputsAreFiledByTypeAndFollowTheirChanges)
{
    ensureParameterTypes();
    CustomNodeContext context;
    EXPECT_FALSE(context.inputsAreParameters());
    auto count = output(NodePortType::Integer, QStringLiteral("count"));
    auto total = output(NodePortType::Integer, QStringLiteral("total"));
    ContextLog log(context);
    context.addOutput(count.get());
    context.addOutput(total.get());
    EXPECT_EQ(context.outputIds(NodePortType::Integer), (QStringList{"count", "total"}));

    // An id another output of the type has: one entry, the renamed output.
    count->setId(QStringLiteral("total"));
    EXPECT_EQ(context.outputIds(NodePortType::Integer), (QStringList{"total"}));
    EXPECT_EQ(context.findOutput(NodePortType::Integer, QStringLiteral("total")), count.get());

    log.lines.clear();
    count->setType(NodePortType::String);
    EXPECT_EQ(log.lines,
              (QStringList{QStringLiteral("removed %1 total").arg(kInt), QStringLiteral("list %1").arg(kInt),
                           QStringLiteral("list %1").arg(kText)}));
    EXPECT_EQ(context.outputIds(NodePortType::String), (QStringList{"total"}));

    // A type change of an output the context never had still reports.
    auto stranger = output(NodePortType::Integer, QStringLiteral("x"));
    QObject::connect(stranger.get(), &VariableData::typeChanged, &context,
                     &CustomNodeContext::onOutputTypeChanged);
    log.lines.clear();
    stranger->setType(NodePortType::String);
    EXPECT_EQ(log.lines.first(), QStringLiteral("removed %1 x").arg(kInt));
    EXPECT_EQ(context.outputIds(NodePortType::String), (QStringList{"total"}));

    log.lines.clear();
    context.onOutputDeleted(count.get());
    EXPECT_EQ(log.lines, (QStringList{QStringLiteral("removed %1 total").arg(kText),
                                      QStringLiteral("list %1").arg(kText)}));
    EXPECT_TRUE(context.outputIds(NodePortType::String).isEmpty());
}

TEST(CustomNodeContext, ClearingAndResetting)
{
    ensureParameterTypes();
    {
        CustomNodeContext empty;
        ContextLog log(empty);
        empty.clearOutputs();
        EXPECT_TRUE(log.lines.isEmpty());
    }
    CustomNodeContext context;
    auto count = output(NodePortType::Integer, QStringLiteral("count"));
    count->value()->setFromVariant(QVariant(5));
    context.addOutput(count.get());
    context.resetValues();
    QVariant value;
    ASSERT_TRUE(context.outputValue(NodePortType::Integer, QStringLiteral("count"), value));
    EXPECT_EQ(value.toInt(), 5);

    ContextLog log(context);
    context.clearOutputs();
    // One list change per type that had a list, and no "cleared".
    EXPECT_EQ(log.lines, (QStringList{QStringLiteral("list %1").arg(kInt)}));
    EXPECT_TRUE(context.outputIds(NodePortType::Integer).isEmpty());
    EXPECT_EQ(context.findOutput(NodePortType::Integer, QStringLiteral("count")), nullptr);
}
