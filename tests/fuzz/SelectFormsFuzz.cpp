// The binary and stream forms of the Switch and Select nodes: the first byte
// picks the node type, the second the form, the third whether the node has
// its body rows (bit 0); the rest is the form. Any input reads or is refused
// without building what its counts ask for before the bytes are there; the
// node keeps one port per condition or option; a binary form that was read
// writes bytes that read back to the same bytes.
#include <QByteArray>
#include <QDataStream>

#include <memory>
#include <stdexcept>

#include "files/stream/BinaryStreamReader.h"
#include "model/select/BaseSelectNodeModel.h"
#include "model/select/BaseSwitchNode.h"
#include "model/select/BooleanSelectNodeModel.h"
#include "model/select/IntegerSelectNodeModel.h"
#include "model/select/IntegerSwitchNode.h"
#include "model/select/StringSelectNodeModel.h"
#include "model/select/StringSwitchNode.h"
#include "tests/fuzz/FuzzApplication.h"
#include "tests/fuzz/FuzzTarget.h"

namespace selectFormsFuzz {

namespace {

constexpr int kCurrentVersion = 252;
using Factory = std::shared_ptr<BaseNodeDataModel> (*)();
const Factory kNodeTypes[] = {&Instantiate_SwitchByIntegerNode, &Instantiate_SwitchByStringNode,
                              &createSelectByIntegerNode, &createSelectByStringNode, &createSelectByBooleanNode};
constexpr std::size_t kNodeTypeCount = sizeof kNodeTypes / sizeof kNodeTypes[0];
constexpr std::size_t kLayoutSize = 3;

std::shared_ptr<BaseNodeDataModel> newNode(std::size_t type, bool withWidgets)
{
    static std::shared_ptr<BaseNodeDataModel> prototypes[kNodeTypeCount];
    if (!prototypes[type])
        prototypes[type] = kNodeTypes[type]();
    return prototypes[type]->clone(withWidgets);
}

void checkPorts(BaseNodeDataModel& node)
{
    if (auto* switchNode = dynamic_cast<BaseSwitchNode*>(&node))
        fuzzCheck(switchNode->outputCount() == switchNode->conditionCount() + 2,
                  "a switch's outputs differ from its conditions");
    if (auto* select = dynamic_cast<BaseSelectNodeModel*>(&node))
        fuzzCheck(static_cast<int>(select->nPorts(QtNodes::PortType::In)) == select->optionCount() + 2,
                  "a select's inputs differ from its options");
}

QByteArray writtenBinary(BaseNodeDataModel& node)
{
    QByteArray bytes;
    node.writeBinary(bytes);
    return bytes;
}

void read(const std::uint8_t* data, std::size_t size)
{
    if (size < kLayoutSize)
        return;
    ensureFuzzApplication();
    const std::size_t type = data[0] % kNodeTypeCount;
    const bool binary = data[1] % 2 == 0;
    const bool withWidgets = (data[2] & 1) != 0;
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data + kLayoutSize),
                                                     static_cast<qsizetype>(size - kLayoutSize));
    const std::shared_ptr<BaseNodeDataModel> node = newNode(type, withWidgets);
    bool accepted = false;
    try {
        if (binary) {
            BinaryStreamReader in(input);
            accepted = node->readBinary(in, kCurrentVersion);
        } else {
            QDataStream in(input);
            accepted = node->read(in, kCurrentVersion);
        }
    } catch (const std::runtime_error&) {
        // The binary form's documented errors; also for an option type
        // that is not known.
    }
    checkPorts(*node);
    if (!accepted || !binary)
        return;
    const QByteArray first = writtenBinary(*node);
    const std::shared_ptr<BaseNodeDataModel> again = newNode(type, false);
    BinaryStreamReader back(first);
    try {
        fuzzCheck(again->readBinary(back, kCurrentVersion), "a written binary form is refused");
    } catch (const std::runtime_error&) {
        fuzzCheck(false, "a written binary form cannot be read back");
    }
    fuzzCheck(writtenBinary(*again) == first, "a binary form does not read back to the same bytes");
}

std::vector<std::string> writtenForms()
{
    ensureFuzzApplication();
    std::vector<std::string> seeds;
    for (std::size_t type = 0; type < kNodeTypeCount; ++type) {
        const std::shared_ptr<BaseNodeDataModel> node = newNode(type, false);
        const QByteArray binary = writtenBinary(*node);
        seeds.push_back(std::string{static_cast<char>(type), 0, 0} + binary.toStdString());
        QByteArray stream;
        {
            QDataStream out(&stream, QIODevice::WriteOnly);
            node->write(out);
        }
        seeds.push_back(std::string{static_cast<char>(type), 1, 1} + stream.toStdString());
    }
    return seeds;
}

} // namespace

BW_FUZZ_TARGET("select_forms", read, writtenForms);

} // namespace selectFormsFuzz
