#include <gtest/gtest.h>

#include "base/catalogue/InputDeclaration.h"
#include "model/registry/BrindlewickRegistry.h"
#include "tests/model/registry/RegistryTestNodes.h"

using registrytest::definition;
using registrytest::integerToDecimalNode;

namespace {

class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureParameterTypes();
        registry = makeBrindlewickRegistry();
        registry->registerNode(integerToDecimalNode(QStringLiteral("IntToDec"), QStringLiteral("Int To Dec")),
                               QStringLiteral("Math>Test"), false);
        registry->registerNode(integerToDecimalNode(QStringLiteral("HiddenNode"), QStringLiteral("Hidden")),
                               QStringLiteral("Hidden>Path"), true);
    }

    std::shared_ptr<BrindlewickRegistry> registry;
};

// A stand-in custom node model: a pure node named after the definition, which
// keeps the definition it was given so the test can see it is the shared one.
class DefinitionNode : public NonSequenceNodeDataModel
{
public:
    explicit DefinitionNode(QSharedPointer<CustomNodeInfo> info)
        : NonSequenceNodeDataModel([](BaseNodeDataModel*, int) { return nullptr; }, info->caption, info->name)
        , definition(std::move(info))
    {}
    void createEmbeddedWidget() override { ++widgetBuilds; }

    QSharedPointer<CustomNodeInfo> definition;
    int widgetBuilds = 0;
};

} // namespace

TEST_F(RegistryTest, RegisterNodeFilesPrototypeCaptionAndListedCategory)
{
    EXPECT_EQ(registry->caption(QStringLiteral("IntToDec")), QStringLiteral("Int To Dec"));
    EXPECT_EQ(registry->caption(QStringLiteral("HiddenNode")), QStringLiteral("Hidden"));
    EXPECT_EQ(registry->caption(QStringLiteral("Nothing")), QString());
    EXPECT_EQ(registry->categories(),
              (QSet<QString>{QStringLiteral("Math>Test"), QStringLiteral("Hidden>Path")}));
    // A hidden node type keeps its category path among the categories but is
    // not listed.
    EXPECT_EQ(registry->nodeCategories(),
              (QMap<QString, QString>{{QStringLiteral("IntToDec"), QStringLiteral("Math>Test")}}));
}

TEST_F(RegistryTest, RegisteringAnIdAgainReplacesPrototypeAndCaption)
{
    registry->registerNode(integerToDecimalNode(QStringLiteral("IntToDec"), QStringLiteral("Renamed")),
                           QStringLiteral("Other"), false);
    EXPECT_EQ(registry->caption(QStringLiteral("IntToDec")), QStringLiteral("Renamed"));
    EXPECT_EQ(registry->nodeCategories().value(QStringLiteral("IntToDec")), QStringLiteral("Other"));
    EXPECT_EQ(registry->createNode(false, QStringLiteral("IntToDec"), false)->caption(),
              QStringLiteral("Renamed"));
}

TEST_F(RegistryTest, CreateNodeClonesThePrototype)
{
    auto first = registry->createNode(false, QStringLiteral("IntToDec"), false);
    auto second = registry->createNode(false, QStringLiteral("IntToDec"), false);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->name(), QStringLiteral("IntToDec"));
    EXPECT_EQ(first->parameterCount(), 1);
    EXPECT_EQ(first->parameterSettings(0)->id, QStringLiteral("a"));
    EXPECT_EQ(first->outputCount(), 1);
    EXPECT_TRUE(first->hasPortOfValueType(QtNodes::PortType::In, toInt(NodePortType::Integer)));
}

TEST_F(RegistryTest, CreateNodeLooksOnlyInTheTableItsFlagNames)
{
    registry->registerCustomNode(definition(QStringLiteral("MyCustom")));
    registry->setCustomNodeModelFactory(
        [](bool, QSharedPointer<CustomNodeInfo> info) { return std::make_shared<DefinitionNode>(info); });

    EXPECT_EQ(registry->createNode(false, QStringLiteral("Unregistered"), false), nullptr);
    EXPECT_EQ(registry->createNode(false, QStringLiteral("IntToDec"), true), nullptr);
    EXPECT_EQ(registry->createNode(false, QStringLiteral("MyCustom"), false), nullptr);
    EXPECT_NE(registry->createNode(false, QStringLiteral("MyCustom"), true), nullptr);
}

TEST_F(RegistryTest, CustomNodeModelsShareTheStoredDefinition)
{
    auto info = definition(QStringLiteral("Shared"), QStringLiteral("Cap"));
    registry->registerCustomNode(info);
    registry->setCustomNodeModelFactory(
        [](bool, QSharedPointer<CustomNodeInfo> d) { return std::make_shared<DefinitionNode>(d); });

    auto plain = std::dynamic_pointer_cast<DefinitionNode>(
        registry->createNode(false, QStringLiteral("Shared"), true));
    auto shown =
        std::dynamic_pointer_cast<DefinitionNode>(registry->createNode(true, QStringLiteral("Shared"), true));
    ASSERT_TRUE(plain);
    ASSERT_TRUE(shown);
    EXPECT_EQ(plain->definition.data(), info.data());
    EXPECT_EQ(plain->widgetBuilds, 0);
    EXPECT_EQ(shown->widgetBuilds, 1);
}

TEST_F(RegistryTest, CustomNodesCannotBeCreatedWithoutAModelFactory)
{
    registry->registerCustomNode(definition(QStringLiteral("MyCustom")));
    EXPECT_EQ(registry->createNode(false, QStringLiteral("MyCustom"), true), nullptr);
}

TEST_F(RegistryTest, RegisterCustomNodeNumbersInputsAndReplacesByName)
{
    auto first = definition(QStringLiteral("Node"));
    auto extra = QSharedPointer<BaseNodeParameterSettings>(new StringNodeParameterSettings());
    first->addInput(extra);
    first->inputs[0]->index = 42;
    first->inputs[1]->index = 42;
    registry->registerCustomNode(first);
    EXPECT_EQ(first->inputs[0]->index, 0);
    EXPECT_EQ(first->inputs[1]->index, 1);

    auto second = definition(QStringLiteral("Node"));
    registry->registerCustomNode(second);
    EXPECT_EQ(registry->customNodes().size(), 1);
    EXPECT_EQ(registry->customNodes().value(QStringLiteral("Node")).data(), second.data());
}

TEST_F(RegistryTest, NodeHasPortOfType)
{
    registry->registerCustomNode(definition(QStringLiteral("Custom")));
    struct Case
    {
        const char* id;
        bool custom;
        QtNodes::PortType port;
        int valueType;
        bool expected;
    };
    const Case cases[] = {
        // No filter: every id passes, registered or not.
        {"Unregistered", false, QtNodes::PortType::None, 1, true},
        {"Unregistered", true, QtNodes::PortType::In, kNoPortValueType, true},
        {"Unregistered", false, QtNodes::PortType::In, 1, false},
        {"Unregistered", true, QtNodes::PortType::Out, 1, false},
        // Catalogue types answer from the prototype.
        {"IntToDec", false, QtNodes::PortType::In, toInt(NodePortType::Integer), true},
        {"IntToDec", false, QtNodes::PortType::In, toInt(NodePortType::Decimal), false},
        {"IntToDec", false, QtNodes::PortType::Out, toInt(NodePortType::Decimal), true},
        {"IntToDec", true, QtNodes::PortType::In, toInt(NodePortType::Integer), false},
        // Custom nodes answer from their definition: String in, Integer out.
        {"Custom", true, QtNodes::PortType::In, toInt(NodePortType::String), true},
        {"Custom", true, QtNodes::PortType::In, toInt(NodePortType::Integer), false},
        {"Custom", true, QtNodes::PortType::Out, toInt(NodePortType::Integer), true},
        {"Custom", false, QtNodes::PortType::Out, toInt(NodePortType::Integer), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(registry->nodeHasPortOfType(QString::fromLatin1(c.id), c.custom, c.port, c.valueType),
                  c.expected)
            << c.id << " custom " << c.custom << " port " << int(c.port) << " type " << c.valueType;
    }
}

TEST_F(RegistryTest, CustomNodeHelpText)
{
    registry->registerCustomNode(definition(QStringLiteral("Described"), QStringLiteral("My Node"),
                                            QStringLiteral("  Does things \n")));
    registry->registerCustomNode(
        definition(QStringLiteral("Blank"), QStringLiteral("Blank"), QStringLiteral(" \t\n ")));
    EXPECT_EQ(registry->customNodeHelpText(QStringLiteral("Described")),
              QStringLiteral("<b><font color='#6ab4ff'>&#8505;&nbsp;&nbsp;My Node</font></b>"
                             "<hr color='#4272a8'><font color='#c8cdd8'>Does things</font>"));
    EXPECT_EQ(registry->customNodeHelpText(QStringLiteral("Blank")), QString());
    EXPECT_EQ(registry->customNodeHelpText(QStringLiteral("Absent")), QString());
}

namespace {

// A described pure node type "id" with one Integer input "a" and a Decimal result.
std::unique_ptr<NodeDescription> describedIntegerNode(const std::string& id, const std::string& caption)
{
    auto description = std::make_unique<NodeDescription>();
    description->identifier = id;
    description->caption = caption;
    description->addParameter(integerInput(0, "A", "a").range(-100, 100));
    description->addResult(NeutralValueType::Decimal);
    description->compute = [](CatalogueNode&, int) {};
    return description;
}

} // namespace

// A described type is filed with its caption and category at once, and a
// node made from it, when first asked for, is the description's node type.
TEST_F(RegistryTest, DescribedTypeIsFiledAtOnceAndMadeWhenFirstNeeded)
{
    registry->registerDescribed(describedIntegerNode("Described", "Described Node"),
                                QStringLiteral("Math>Test"), false);
    registry->registerDescribed(describedIntegerNode("HiddenDescribed", "Hidden Described"),
                                QStringLiteral("Hidden>Described"), true);
    EXPECT_EQ(registry->caption(QStringLiteral("Described")), QStringLiteral("Described Node"));
    EXPECT_EQ(registry->nodeCategories().value(QStringLiteral("Described")), QStringLiteral("Math>Test"));
    EXPECT_FALSE(registry->nodeCategories().contains(QStringLiteral("HiddenDescribed")));
    EXPECT_TRUE(registry->categories().contains(QStringLiteral("Hidden>Described")));

    // The port filter makes the prototype as well as createNode does.
    EXPECT_TRUE(registry->nodeHasPortOfType(QStringLiteral("HiddenDescribed"), false, QtNodes::PortType::Out,
                                            toInt(NodePortType::Decimal)));
    EXPECT_FALSE(registry->nodeHasPortOfType(QStringLiteral("Described"), false, QtNodes::PortType::In,
                                             toInt(NodePortType::String)));
    for (int round = 0; round < 2; ++round) {
        auto node = registry->createNode(false, QStringLiteral("Described"), false);
        ASSERT_TRUE(node) << round;
        EXPECT_EQ(node->name(), QStringLiteral("Described"));
        EXPECT_EQ(node->caption(), QStringLiteral("Described Node"));
        ASSERT_EQ(node->parameterCount(), 1);
        EXPECT_EQ(node->parameterSettings(0)->id, QStringLiteral("a"));
        EXPECT_TRUE(node->hasPortOfValueType(QtNodes::PortType::In, toInt(NodePortType::Integer)));
    }
    EXPECT_TRUE(registry->createNode(false, QStringLiteral("HiddenDescribed"), false));
}

// Either way of registering an id replaces what the other registered.
TEST_F(RegistryTest, DescribedAndMadeRegistrationsOfOneIdReplaceEachOther)
{
    registry->registerDescribed(describedIntegerNode("IntToDec", "Described Int To Dec"),
                                QStringLiteral("Math>Described"), false);
    EXPECT_EQ(registry->caption(QStringLiteral("IntToDec")), QStringLiteral("Described Int To Dec"));
    EXPECT_EQ(registry->createNode(false, QStringLiteral("IntToDec"), false)->caption(),
              QStringLiteral("Described Int To Dec"));

    registry->registerDescribed(describedIntegerNode("Pending", "Pending Described"),
                                QStringLiteral("Math>Test"), false);
    registry->registerNode(integerToDecimalNode(QStringLiteral("Pending"), QStringLiteral("Made")),
                           QStringLiteral("Math>Test"), false);
    EXPECT_EQ(registry->caption(QStringLiteral("Pending")), QStringLiteral("Made"));
    EXPECT_EQ(registry->createNode(false, QStringLiteral("Pending"), false)->caption(),
              QStringLiteral("Made"));
}
