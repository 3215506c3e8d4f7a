#include "tests/model/customnodes/CustomNodeTestSupport.h"

#include <gtest/gtest.h>

#include "files/stream/BinaryStreamReader.h"
#include "model/context/VariableData.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/types/BaseNodePortData.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace customtest {

QSharedPointer<CustomNodeInfo> blurDefinition()
{
    ensureParameterTypes();
    auto info = QSharedPointer<CustomNodeInfo>::create();
    info->name = QStringLiteral("Blur");
    info->caption = QStringLiteral("Blur It");
    auto input = QSharedPointer<StringNodeParameterSettings>::create();
    input->index = 0;
    input->id = QStringLiteral("text");
    input->caption = QStringLiteral("Text:");
    input->defaultText = QStringLiteral("hi");
    info->addInput(input);
    auto output = QSharedPointer<VariableData>::create(NodePortType::Integer);
    output->setId(QStringLiteral("n"));
    output->value()->setValue<int32_t>(3);
    info->addOutput(output);
    auto flag = QSharedPointer<VariableData>::create(NodePortType::Boolean);
    flag->setId(QStringLiteral("flag"));
    flag->value()->setValue(true);
    info->variables.append(flag);
    info->variablesParsed = true;
    info->algorithm = QByteArray("ALG0\xfc\x00\x00\x00", 8) + QByteArray(22, '\0');
    return info;
}

QByteArray binaryOf(CustomNodeInfo& info)
{
    QByteArray bytes;
    info.writeBinary(bytes);
    return bytes;
}

QSharedPointer<CustomNodeInfo> readBinary(const QByteArray& bytes, bool parseVariables)
{
    auto info = QSharedPointer<CustomNodeInfo>::create();
    BinaryStreamReader reader(bytes);
    try {
        if (!info->readBinary(reader, parseVariables, 252))
            return {};
    } catch (const std::runtime_error&) {
        return {};
    }
    return info;
}

} // namespace customtest

namespace {

// Every test of the program finds the parameter types registered, also one
// that reads a definition before it builds one.
class ParameterTypesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { ensureParameterTypes(); }
};

const auto* const kParameterTypes = ::testing::AddGlobalTestEnvironment(new ParameterTypesEnvironment);

} // namespace
