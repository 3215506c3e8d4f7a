#include <gtest/gtest.h>

#include <QIODevice>

#include "model/context/ParameterData.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "tests/files/support/SignalLog.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

using filefixtures::SignalLog;

namespace {

class ParameterDataTest : public ::testing::Test
{
protected:
    void SetUp() override { ensureParameterTypes(); }
};

} // namespace

TEST_F(ParameterDataTest, NewInputHasTheDefaultsOfANewInput)
{
    ParameterData input(NodeParameterType::Integer);
    EXPECT_EQ(input.type(), NodeParameterType::Integer);
    EXPECT_EQ(input.id(), QStringLiteral("value"));
    EXPECT_EQ(input.settings()->index, -1);
    EXPECT_EQ(input.caption(), QString());
    EXPECT_EQ(input.tooltip(), QString());
    EXPECT_FALSE(input.isCheckable());
    EXPECT_FALSE(input.isChecked());
    ASSERT_TRUE(input.editor());
    EXPECT_EQ(input.editor()->typeId(), toInt(NodeParameterType::Integer));
}

TEST_F(ParameterDataTest, AnUnknownTypeNeverLeavesTheRecordWithoutSettings)
{
    EXPECT_FALSE(ParameterData::isKnownType(99));
    ParameterData input(static_cast<NodeParameterType>(99));
    ASSERT_TRUE(input.settings());
    EXPECT_EQ(input.type(), NodeParameterType::Boolean);
    EXPECT_FALSE(input.setType(static_cast<NodeParameterType>(99)));
    EXPECT_EQ(input.type(), NodeParameterType::Boolean);
}

TEST_F(ParameterDataTest, SetTypeKeepsCommonFieldsAndResetsTheTypedOnes)
{
    ParameterData input(NodeParameterType::Integer);
    input.setId(QStringLiteral("count"));
    input.setCaption(QStringLiteral("Count"));
    input.setTooltip(QStringLiteral("How many"));
    input.setCheckable(true);
    input.setChecked(true);
    input.settings()->index = 3;
    input.settings().staticCast<IntegerNodeParameterSettings>()->defaultValue = 42;

    EXPECT_FALSE(input.setType(NodeParameterType::Integer));
    EXPECT_EQ(input.settings().staticCast<IntegerNodeParameterSettings>()->defaultValue, 42);

    EXPECT_TRUE(input.setType(NodeParameterType::String));
    EXPECT_EQ(input.type(), NodeParameterType::String);
    EXPECT_EQ(input.id(), QStringLiteral("count"));
    EXPECT_EQ(input.caption(), QStringLiteral("Count"));
    EXPECT_EQ(input.tooltip(), QStringLiteral("How many"));
    EXPECT_TRUE(input.isCheckable());
    EXPECT_TRUE(input.isChecked());
    EXPECT_EQ(input.settings()->index, 3);

    EXPECT_TRUE(input.setType(NodeParameterType::Integer));
    EXPECT_EQ(input.settings().staticCast<IntegerNodeParameterSettings>()->defaultValue,
              IntegerNodeParameterSettings().defaultValue);
}

TEST_F(ParameterDataTest, ChangeTypeAnnouncesOnlyARealChange)
{
    ParameterData input(NodeParameterType::String);
    SignalLog<ParameterData*, NodeParameterType, NodeParameterType> types(&input,
                                                                          &ParameterData::typeChanged);
    EXPECT_FALSE(input.changeType(NodeParameterType::String));
    EXPECT_EQ(types.size(), 0u);
    EXPECT_TRUE(input.changeType(NodeParameterType::FileName));
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types.arg<1>(0), NodeParameterType::String);
    EXPECT_EQ(types.arg<2>(0), NodeParameterType::FileName);
}

TEST_F(ParameterDataTest, SetIdAnnouncesAlsoWithoutChange)
{
    ParameterData input(NodeParameterType::Boolean);
    SignalLog<ParameterData*, QString, QString> ids(&input, &ParameterData::idChanged);
    input.setId(QStringLiteral("value"));
    input.setId(QStringLiteral("flag"));
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids.arg<1>(1), QStringLiteral("value"));
    EXPECT_EQ(ids.arg<2>(1), QStringLiteral("flag"));
}

TEST_F(ParameterDataTest, SetSettingsTakesTypeAndACopy)
{
    ParameterData input(NodeParameterType::Boolean);
    EXPECT_FALSE(input.setSettings({}));
    EXPECT_EQ(input.type(), NodeParameterType::Boolean);

    auto given = QSharedPointer<IntegerNodeParameterSettings>::create();
    given->id = QStringLiteral("n");
    given->caption = QStringLiteral("N");
    given->defaultValue = 17;
    ASSERT_TRUE(input.setSettings(given));
    EXPECT_EQ(input.type(), NodeParameterType::Integer);
    EXPECT_TRUE(input.settings()->equals(*given));
    EXPECT_NE(input.settings().data(), given.data());
}

TEST_F(ParameterDataTest, ReadUndoStateTakesTheRecordedType)
{
    StringNodeParameterSettings recorded;
    recorded.id = QStringLiteral("s");
    recorded.defaultText = QStringLiteral("text");
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        recorded.saveToStream(out, SettingsPart::All);
    }
    ParameterData input(NodeParameterType::Integer);
    QDataStream in(bytes);
    ASSERT_TRUE(input.readUndoState(in, 0, false, 252));
    EXPECT_EQ(input.type(), NodeParameterType::String);
    EXPECT_TRUE(input.settings()->equals(recorded));
}
