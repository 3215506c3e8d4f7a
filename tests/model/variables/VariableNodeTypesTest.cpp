// The node types made by identifier: each one's prototype, its forms read
// back into a node made from the identifier the form names, and a setter and
// a getter of every value type run through one variable.
#include <gtest/gtest.h>

#include <QColor>

#include "files/stream/BinaryStreamReader.h"
#include "model/types/Searcher.h"
#include "model/types/TypesRegistry.h"
#include "model/types/ValueMetaTypes.h"
#include "model/variables/BaseGetValueModel.h"
#include "model/variables/BaseSetVariable.h"
#include "tests/model/variables/TestSceneContext.h"
#include "model/variables/VariableNodeTypes.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/model/variables/VariablesTestSupport.h"

namespace {
// An unknown identifier gives a null pointer instead of a failure, so callers assert the result
// before using it. The prototype lives only for the cloning.
std::shared_ptr<BaseNodeDataModel> nodeOf(const QString& identifier)
{
    std::unique_ptr<BaseNodeDataModel> prototype(createVariableNodePrototype(identifier));
    return prototype ? prototype->clone(false) : nullptr;
}

// The cases come from the table of node types itself, so a type added there is tested without a
// change here, provided it follows the naming that the tests below rely on.
class VariableNodeTypes : public ::testing::TestWithParam<VariableNodeType>
{
protected:
    void SetUp() override { ensureValueNodeTypes(); }
};

TEST_P(VariableNodeTypes, PrototypeAnswersItsIdentifier)
{
    const VariableNodeType& type = GetParam();
    std::unique_ptr<BaseNodeDataModel> prototype(type.createPrototype());
    ASSERT_TRUE(prototype);
    EXPECT_EQ(prototype->name(), type.identifier);
    // Only the two general nodes are offered openly; every node with a fixed value type must be
    // marked hidden. The category follows from the prefix of the identifier, so "GetColorValue"
    // belongs under "Get Value", and a name without "Get" counts as a setter.
    const bool visible =
        type.identifier == QStringLiteral("GetValue") || type.identifier == QStringLiteral("SetVariable");
    EXPECT_EQ(type.hidden, !visible);
    EXPECT_EQ(type.category, type.identifier.startsWith(QStringLiteral("Get"))
                                 ? QStringLiteral("Get Value")
                                 : QStringLiteral("Set Variable"));
    EXPECT_TRUE(prototype->helpText().isEmpty());
}

TEST_P(VariableNodeTypes, FormsLoadIntoANodeMadeByTheirIdentifier)
{
    const auto node = nodeOf(GetParam().identifier);
    ASSERT_TRUE(node);
    // A source is chosen first so that the forms carry more than default values. No context is
    // attached, so neither "v" nor "in" has to exist.
    if (auto* setter = dynamic_cast<VariableWriterNodeModel*>(node.get())) {
        setter->onUserValueSelected(kVariableValue, QStringLiteral("v"));
    } else if (auto* getter = dynamic_cast<ValueSourceNodeModel*>(node.get())) {
        getter->onUserValueSelected(kInputValue, QStringLiteral("in"));
    }
    const QJsonObject json = node->save();
    // The identifier is taken from the saved form and not from the test parameter, which proves
    // that a stored node names the type able to load it.
    const auto fromJson = nodeOf(json.value(QStringLiteral("name")).toString());
    ASSERT_TRUE(fromJson);
    ASSERT_TRUE(fromJson->load(json));
    EXPECT_EQ(fromJson->save(), json);

    const QByteArray binary = binaryBlock(*node);
    const auto fromBinary = nodeOf(GetParam().identifier);
    BinaryStreamReader reader(binary);
    ASSERT_TRUE(fromBinary->readBinary(reader, 252));
    // The reader must stop exactly at the end of the block. A field that is written but not read
    // would leave bytes over, and these would shift whatever follows in a longer stream.
    EXPECT_EQ(reader.bytesLeft(), 0);
    EXPECT_EQ(fromBinary->save(), json);

    const auto fromStream = nodeOf(GetParam().identifier);
    QDataStream in(streamBlock(*node));
    ASSERT_TRUE(fromStream->read(in, 252));
    EXPECT_EQ(fromStream->save(), json);
}

// GoogleTest reads this table before any SetUp runs, so building it must not depend on the
// registered value types.
INSTANTIATE_TEST_SUITE_P(Types, VariableNodeTypes, ::testing::ValuesIn(variableNodeTypes()),
                         [](const ::testing::TestParamInfo<VariableNodeType>& info) {
                             return info.param.identifier.toStdString();
                         });

// "SetSequenceVariable" has the form of a setter's name but belongs to no type in the table. It
// gets null just as the empty identifier does, without an exception.
TEST(VariableNodeTypesLookup, AnswersNullForOtherIdentifiers)
{
    ensureValueNodeTypes();
    EXPECT_EQ(createVariableNodePrototype(QStringLiteral("SetSequenceVariable")), nullptr);
    EXPECT_EQ(createVariableNodePrototype(QString()), nullptr);
}

// Every value type: its setter, made by the identifier the types registry
// names, stores a value of the native class; the typed getter of that type
// hands it out as the type's node data.
struct RoundCase
{
    int valueType;
    const char* getter;
    QMetaType stored;
};

class VariableRoundTrips : public ::testing::TestWithParam<RoundCase>
{
protected:
    void SetUp() override { ensureValueNodeTypes(); }
};

TEST_P(VariableRoundTrips, SetterStoresWhatTheGetterHandsOut)
{
    const RoundCase& c = GetParam();
    TestSceneContext context;
    // The variable starts with an invalid QVariant, so the type found after the run can only come
    // from the setter.
    context.addVariable(c.valueType, QStringLiteral("v"), QVariant());
    const auto setter = std::dynamic_pointer_cast<BaseSetVariable>(
        nodeOf(TypesRegistry::instance()->setterNodeId(c.valueType)));
    ASSERT_TRUE(setter);
    setter->attachContext(&context);
    setter->onUserValueSelected(kVariableValue, QStringLiteral("v"));
    QList<OSErr> results;
    QObject::connect(setter.get(), &BaseNodeDataModel::nodeExecuted,
                     [&](BaseNodeDataModel*, OSErr result) { results.append(result); });
    // No value was set and nothing is linked, so the setter stores the default of its parameter.
    // It must still be of the native class: for value type 4 a QColor, not an empty variant.
    setter->execute(0, false);
    EXPECT_EQ(results, QList<OSErr>{noErr});
    QVariant stored;
    ASSERT_TRUE(context.variableValue(c.valueType, QStringLiteral("v"), stored));
    EXPECT_EQ(stored.metaType(), c.stored);

    const auto getter = std::dynamic_pointer_cast<BaseGetValueModel>(nodeOf(QString::fromLatin1(c.getter)));
    ASSERT_TRUE(getter);
    getter->attachContext(&context);
    getter->onUserValueSelected(kVariableValue, QStringLiteral("v"));
    // The getter reads through the same context under the same name, so the two nodes share
    // nothing but the variable.
    const auto data = getter->outData(0);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->type().id, TypesRegistry::instance()->nodeDataType(c.valueType).id);
    setter->detachContext();
    getter->detachContext();
}

// The getter's name is written out because the test asks the registry only for the setter's
// identifier; it also serves as the test name. All eight value types, 0 to 7, have a row.
INSTANTIATE_TEST_SUITE_P(
    ValueTypes, VariableRoundTrips,
    ::testing::Values(RoundCase{0, "GetBooleanValue", QMetaType::fromType<bool>()},
                      RoundCase{1, "GetIntegerValue", QMetaType::fromType<int>()},
                      RoundCase{2, "GetDecimalValue", QMetaType::fromType<double>()},
                      RoundCase{3, "GetStringValue", QMetaType::fromType<QString>()},
                      RoundCase{4, "GetColorValue", QMetaType::fromType<QColor>()},
                      RoundCase{5, "GetGradientValue", QMetaType::fromType<GradientData>()},
                      RoundCase{6, "GetActionValue", QMetaType::fromType<ActionSelector>()},
                      RoundCase{7, "GetSearchValue", QMetaType::fromType<Searcher>()}),
    [](const ::testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.getter); });
} // namespace
