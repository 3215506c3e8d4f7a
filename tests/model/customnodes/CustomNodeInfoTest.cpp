#include <gtest/gtest.h>

#include "model/context/VariableData.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/types/BaseNodePortData.h"
#include "model/types/TypesRegistry.h"
#include "tests/model/customnodes/CustomNodeTestSupport.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

using customtest::binaryOf;
using customtest::blurDefinition;
using customtest::readBinary;

namespace {

QSharedPointer<CustomNodeInfo> share(CustomNodeInfo* info)
{
    return QSharedPointer<CustomNodeInfo>(info);
}

// The same definition with its variables kept as the block it was read with.
QSharedPointer<CustomNodeInfo> unparsedBlur()
{
    auto source = blurDefinition();
    return readBinary(binaryOf(*source), false);
}

} // namespace

TEST(CustomNodeInfo, NewDefinitionIsEmpty)
{
    CustomNodeInfo info;
    EXPECT_TRUE(info.name.isEmpty() && info.caption.isEmpty() && info.description.isEmpty());
    EXPECT_TRUE(info.inputs.isEmpty() && info.outputs.isEmpty() && info.variables.isEmpty());
    EXPECT_FALSE(info.isLibraryNode);
    EXPECT_FALSE(info.variablesParsed);
    EXPECT_TRUE(info.algorithm.isEmpty() && info.variablesBlock.isEmpty());
}

TEST(CustomNodeInfo, PortTypesFollowInputsAndOutputs)
{
    auto info = blurDefinition();
    info->addInput(QSharedPointer<BaseNodeParameterSettings>(
        TypesRegistry::instance()->createParameterSettings(toInt(NodeParameterType::Sequence))));
    EXPECT_TRUE(info->hasPortOfType(QtNodes::PortType::In, -1));
    EXPECT_TRUE(info->hasPortOfType(QtNodes::PortType::In, toInt(NodePortType::String)));
    EXPECT_FALSE(info->hasPortOfType(QtNodes::PortType::Out, toInt(NodePortType::String)));
    EXPECT_TRUE(info->hasPortOfType(QtNodes::PortType::Out, toInt(NodePortType::Integer)));
    EXPECT_FALSE(info->hasPortOfType(QtNodes::PortType::None, toInt(NodePortType::Integer)));
}

TEST(CustomNodeInfo, PortInfosFallBackToTheIdForAnEmptyCaption)
{
    auto info = blurDefinition();
    auto bare = QSharedPointer<StringNodeParameterSettings>::create();
    bare->id = QStringLiteral("raw");
    info->addInput(bare);
    const std::vector<PortInfo> inputs = info->inputPortsInfo();
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].caption, QStringLiteral("Text:"));
    EXPECT_EQ(inputs[1].caption, QStringLiteral("raw"));
    EXPECT_EQ(inputs[1].name, QStringLiteral("raw"));
    EXPECT_EQ(inputs[1].valueType, toInt(NodePortType::String));
    const std::vector<PortInfo> outputs = info->outputPortsInfo();
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].caption, QStringLiteral("n"));
    EXPECT_EQ(outputs[0].valueType, toInt(NodePortType::Integer));
}

TEST(CustomNodeInfo, CloneCopiesExactlyTheMaskedParts)
{
    auto source = blurDefinition();
    source->isLibraryNode = true;
    source->libraryId = QStringLiteral("lib");

    auto none = share(source->clone({}));
    // Every part but the description, which is empty in both.
    EXPECT_EQ(int(source->compare(none)), 0x7f & ~CustomNodeInfo::DescriptionModified);
    EXPECT_TRUE(none->name.isEmpty());
    EXPECT_TRUE(none->inputs.isEmpty());

    auto all = share(source->clone(CustomNodeInfo::ModificationTypes(CustomNodeInfo::kAllParts)));
    EXPECT_EQ(int(source->compare(all)), 0);
    EXPECT_FALSE(all->isLibraryNode);
    EXPECT_TRUE(all->libraryId.isEmpty());
    // Copies share no record with the source.
    EXPECT_NE(all->inputs[0].data(), source->inputs[0].data());
    EXPECT_NE(all->outputs[0].data(), source->outputs[0].data());
    EXPECT_NE(all->variables[0].data(), source->variables[0].data());

    auto texts = share(source->clone(CustomNodeInfo::NameModified | CustomNodeInfo::AlgorithmModified));
    EXPECT_EQ(int(source->compare(texts)), CustomNodeInfo::CaptionModified | CustomNodeInfo::InputsModified |
                                               CustomNodeInfo::OutputsModified |
                                               CustomNodeInfo::VariablesModified);
}

TEST(CustomNodeInfo, CloneKeepsUnparsedVariablesAsTheirBlock)
{
    auto unparsed = unparsedBlur();
    ASSERT_TRUE(unparsed);
    auto copy = share(unparsed->clone(CustomNodeInfo::VariablesModified));
    EXPECT_FALSE(copy->variablesParsed);
    EXPECT_EQ(copy->variablesBlock, unparsed->variablesBlock);
}

TEST(CustomNodeInfo, CompareNamesEachDifferingPart)
{
    struct Case
    {
        const char* what;
        std::function<void(CustomNodeInfo&)> change;
        int expected;
    };
    const Case cases[] = {
        {"name", [](CustomNodeInfo& i) { i.name = "Other"; }, 0x01},
        {"caption", [](CustomNodeInfo& i) { i.caption = "Other"; }, 0x02},
        {"description", [](CustomNodeInfo& i) { i.description = "d"; }, 0x04},
        {"input field", [](CustomNodeInfo& i) { i.inputs[0]->caption = "Other"; }, 0x08},
        {"input count", [](CustomNodeInfo& i) { i.inputs.clear(); }, 0x08},
        {"output value", [](CustomNodeInfo& i) { i.outputs[0]->value()->setValue<int32_t>(4); }, 0x10},
        {"output count", [](CustomNodeInfo& i) { i.outputs.clear(); }, 0x10},
        {"variable id", [](CustomNodeInfo& i) { i.variables[0]->setId("Flag"); }, 0x20},
        {"algorithm", [](CustomNodeInfo& i) { i.algorithm.append('\0'); }, 0x40},
    };
    for (const Case& c : cases) {
        auto original = blurDefinition();
        auto changed = blurDefinition();
        c.change(*changed);
        EXPECT_EQ(int(original->compare(changed)), c.expected) << c.what;
    }
}

TEST(CustomNodeInfo, CompareAcrossParsedAndUnparsedVariables)
{
    auto parsed = blurDefinition();
    auto unparsed = unparsedBlur();
    ASSERT_TRUE(unparsed);
    ASSERT_FALSE(unparsed->variablesParsed);
    EXPECT_EQ(int(unparsed->compare(unparsed)), 0);
    EXPECT_EQ(int(parsed->compare(unparsed)), 0);
    EXPECT_EQ(int(unparsed->compare(parsed)), 0);
    EXPECT_TRUE(parsed->variablesEqual(*unparsed));

    parsed->variables[0]->value()->setValue(false);
    EXPECT_EQ(int(parsed->compare(unparsed)), CustomNodeInfo::VariablesModified);
}

TEST(CustomNodeInfo, ApplyModificationOfVariablesAcrossTheParsedStates)
{
    auto edited = blurDefinition();
    auto extra = QSharedPointer<VariableData>::create(NodePortType::Decimal);
    extra->setId(QStringLiteral("ratio"));
    edited->variables.append(extra);

    // Parsed into unparsed: stored as a block, still unparsed; written and
    // read back it gives the edited variables.
    auto target = unparsedBlur();
    target->applyModification(edited, CustomNodeInfo::VariablesModified);
    EXPECT_FALSE(target->variablesParsed);
    auto reread = readBinary(binaryOf(*target), true);
    ASSERT_TRUE(reread);
    ASSERT_EQ(reread->variables.size(), 2);
    EXPECT_TRUE(reread->variables[1]->equals(*extra));

    // Unparsed into parsed: the block is parsed into the target.
    auto parsedTarget = QSharedPointer<CustomNodeInfo>::create();
    parsedTarget->variablesParsed = true;
    parsedTarget->applyModification(target, CustomNodeInfo::VariablesModified);
    EXPECT_TRUE(parsedTarget->variablesParsed);
    EXPECT_EQ(parsedTarget->variables.size(), 2);

    // Unparsed into unparsed: the block is copied.
    auto blockTarget = unparsedBlur();
    blockTarget->applyModification(target, CustomNodeInfo::VariablesModified);
    EXPECT_EQ(blockTarget->variablesBlock, target->variablesBlock);
}

TEST(CustomNodeInfo, ApplyModificationReplacesInputsAndOutputsWithCopies)
{
    auto target = QSharedPointer<CustomNodeInfo>::create();
    auto source = blurDefinition();
    target->applyModification(source, CustomNodeInfo::InputsModified | CustomNodeInfo::OutputsModified |
                                          CustomNodeInfo::CaptionModified);
    EXPECT_EQ(target->caption, source->caption);
    EXPECT_TRUE(target->name.isEmpty());
    ASSERT_EQ(target->inputs.size(), 1);
    EXPECT_TRUE(target->inputs[0]->equals(*source->inputs[0]));
    EXPECT_NE(target->inputs[0].data(), source->inputs[0].data());
    EXPECT_TRUE(target->hasPortOfType(QtNodes::PortType::In, toInt(NodePortType::String)));
    EXPECT_TRUE(target->hasPortOfType(QtNodes::PortType::Out, toInt(NodePortType::Integer)));

    // Replacing the inputs drops the old types.
    target->applyModification(QSharedPointer<CustomNodeInfo>::create(), CustomNodeInfo::InputsModified);
    EXPECT_FALSE(target->hasPortOfType(QtNodes::PortType::In, toInt(NodePortType::String)));
}
