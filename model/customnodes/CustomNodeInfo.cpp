/*
 * Builds, compares, copies and merges custom node definitions. Inputs and outputs enter their
 * lists through addInput and addOutput, which also fill the type sets, so hasPortOfType need not
 * walk the lists. Copies are written to bytes and read back, so two definitions do not share
 * parameter or variable records. compare gives a mask of the parts that differ, and clone and
 * applyModification take such a mask to copy just those parts. The variables can be parsed records
 * or an unread block, and code that handles them has to deal with both states.
 */
#include "model/customnodes/CustomNodeInfo.h"

#include "files/stream/BinaryStreamReader.h"
#include "model/context/VariableData.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/TypesRegistry.h"

namespace {

// The format version of in-memory copies: the current one.
constexpr int kCopyVersion = 252;

// Inputs know their parameter type, while ports are matched by value type. Input types pass
// through here before they enter inputTypes or a PortInfo, so they compare with output types.
int valueTypeOfParameterType(int parameterType)
{
    return TypesRegistry::instance()->portTypeOfParameterType(parameterType);
}

} // namespace

CustomNodeInfo::CustomNodeInfo() = default;

CustomNodeInfo::~CustomNodeInfo() = default;

// Leaves variablesParsed false with an empty block, which stands for a definition whose variables
// have not been read. viewCenter is not touched either.
void CustomNodeInfo::clear()
{
    name.clear();
    caption.clear();
    description.clear();
    inputTypes.clear();
    outputTypes.clear();
    inputs.clear();
    outputs.clear();
    variables.clear();
    variablesParsed = false;
    variablesBlock.clear();
    algorithm.clear();
}

// Keeps the given object itself, not a copy, and writes the index into it. With two inputs
// present, the new one gets index 2.
void CustomNodeInfo::addInput(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    if (!settings)
        return;
    // An input's index is its position among the inputs. The forms do not
    // carry it back, so numbering here keeps read, copied and edited
    // definitions comparable.
    settings->index = static_cast<std::int32_t>(inputs.size());
    inputs.append(settings);
    // The set holds a type once however many inputs have it, so it cannot tell when the last input
    // of a type goes. Code that replaces the inputs clears both and adds them anew.
    inputTypes.insert(valueTypeOfParameterType(settings->type()));
}

void CustomNodeInfo::addInputFromJson(const QJsonObject& json)
{
    // The type has to be known first, because it decides which settings class the registry
    // creates. An entry whose type yields no object, or that does not load, is skipped.
    const int type = BaseNodeParameterSettings::readJsonTypeId(json);
    QSharedPointer<BaseNodeParameterSettings> settings(
        TypesRegistry::instance()->createParameterSettings(type));
    if (!settings)
        return;
    int typeRead = 0;
    if (settings->loadFromJson(json, SettingsPart::All, typeRead))
        addInput(settings);
}

void CustomNodeInfo::addOutput(const QSharedPointer<VariableData>& output)
{
    if (!output)
        return;
    outputs.append(output);
    outputTypes.insert(toInt(output->type()));
}

void CustomNodeInfo::addOutputFromJson(const QJsonObject& json)
{
    // Boolean is only a starting type. The output is filed after it has been read, so that
    // outputTypes gets the type the record has by then.
    auto output = QSharedPointer<VariableData>::create(NodePortType::Boolean);
    if (output->fromJson(json))
        addOutput(output);
}

void CustomNodeInfo::addVariableFromJson(const QJsonObject& json)
{
    auto variable = QSharedPointer<VariableData>::create(NodePortType::Boolean);
    if (!variable->fromJson(json))
        return;
    variables.append(variable);
    variablesParsed = true;
}

bool CustomNodeInfo::hasPortOfType(QtNodes::PortType kind, int valueType) const
{
    switch (kind) {
    case QtNodes::PortType::In:
        return inputTypes.contains(valueType);
    case QtNodes::PortType::Out:
        return outputTypes.contains(valueType);
    default:
        return false;
    }
}

// Ports come in the order of the inputs, so port 0 is input 0. An empty caption falls back to the
// id, while the port name is the id in either case.
std::vector<PortInfo> CustomNodeInfo::inputPortsInfo() const
{
    std::vector<PortInfo> ports;
    ports.reserve(static_cast<std::size_t>(inputs.size()));
    for (const auto& input : inputs) {
        PortInfo port;
        port.caption = input->caption.isEmpty() ? input->id : input->caption;
        port.name = input->id;
        port.valueType = valueTypeOfParameterType(input->type());
        ports.push_back(port);
    }
    return ports;
}

std::vector<PortInfo> CustomNodeInfo::outputPortsInfo() const
{
    std::vector<PortInfo> ports;
    ports.reserve(static_cast<std::size_t>(outputs.size()));
    for (const auto& output : outputs) {
        PortInfo port;
        port.caption = output->caption().isEmpty() ? output->id() : output->caption();
        port.name = output->id();
        port.valueType = toInt(output->type());
        ports.push_back(port);
    }
    return ports;
}

// Each differing part sets its own bit: if only caption and algorithm differ, the result is 0x02 |
// 0x40 = 0x42. A null other counts as different in all parts. Library membership and viewCenter
// are not compared.
CustomNodeInfo::ModificationTypes CustomNodeInfo::compare(const QSharedPointer<CustomNodeInfo>& other) const
{
    ModificationTypes mask;
    if (!other)
        return ModificationTypes(kAllParts);
    if (name != other->name)
        mask |= NameModified;
    if (caption != other->caption)
        mask |= CaptionModified;
    if (description != other->description)
        mask |= DescriptionModified;
    if (inputs.size() != other->inputs.size()) {
        mask |= InputsModified;
    } else {
        // Items are compared by position, so the same inputs in another order count as modified.
        // The size check above keeps the index valid for both lists.
        for (qsizetype i = 0; i < inputs.size(); ++i) {
            if (!inputs[i]->equals(*other->inputs[i])) {
                mask |= InputsModified;
                break;
            }
        }
    }
    if (outputs.size() != other->outputs.size()) {
        mask |= OutputsModified;
    } else {
        for (qsizetype i = 0; i < outputs.size(); ++i) {
            if (!outputs[i]->equals(*other->outputs[i])) {
                mask |= OutputsModified;
                break;
            }
        }
    }
    if (!variablesEqual(*other))
        mask |= VariablesModified;
    if (algorithm != other->algorithm)
        mask |= AlgorithmModified;
    return mask;
}

// Saves the source to a stream and loads it into a new object of the same type. The load is told
// kCopyVersion because saveToStream has just written the bytes in the current format.
QSharedPointer<BaseNodeParameterSettings> CustomNodeInfo::copySettings(const BaseNodeParameterSettings& source)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        source.saveToStream(out, SettingsPart::All);
    }
    QSharedPointer<BaseNodeParameterSettings> copy(
        TypesRegistry::instance()->createParameterSettings(source.type()));
    if (!copy)
        return {};
    QDataStream in(bytes);
    int typeRead = 0;
    if (!copy->loadFromStream(in, SettingsPart::All, typeRead, kCopyVersion))
        return {};
    return copy;
}

// A copy that cannot be made is left out, and addInput numbers the rest without a gap: if the
// second of three fails, the others get 0 and 1.
void CustomNodeInfo::addInputCopy(const BaseNodeParameterSettings& source)
{
    if (QSharedPointer<BaseNodeParameterSettings> copy = copySettings(source))
        addInput(copy);
}

QSharedPointer<VariableData> CustomNodeInfo::copyVariable(const VariableData& source)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        source.writeToStream(out);
    }
    auto copy = QSharedPointer<VariableData>::create(NodePortType::Boolean);
    QDataStream in(bytes);
    return copy->readFromStream(in) ? copy : QSharedPointer<VariableData>();
}

void CustomNodeInfo::copyVariablesFrom(const CustomNodeInfo& other)
{
    variables.clear();
    for (const auto& variable : other.variables) {
        if (auto copy = copyVariable(*variable))
            variables.append(copy);
    }
    variablesParsed = true;
}

// Parts outside the mask stay as the constructor leaves them, so the result is a partial
// definition unless the mask is kAllParts.
CustomNodeInfo* CustomNodeInfo::clone(ModificationTypes mask) const
{
    auto* copy = new CustomNodeInfo();
    if (mask & NameModified)
        copy->name = name;
    if (mask & CaptionModified)
        copy->caption = caption;
    if (mask & DescriptionModified)
        copy->description = description;
    if (mask & InputsModified) {
        for (const auto& input : inputs)
            copy->addInputCopy(*input);
    }
    if (mask & OutputsModified) {
        for (const auto& output : outputs) {
            if (auto outputCopy = copyVariable(*output))
                copy->addOutput(outputCopy);
        }
    }
    if (mask & VariablesModified) {
        if (variablesParsed) {
            copy->copyVariablesFrom(*this);
        } else {
            // An unread block is handed on as bytes, so cloning does not force a parse.
            copy->variablesBlock = variablesBlock;
            copy->variablesParsed = false;
            copy->variables.clear();
        }
    }
    if (mask & AlgorithmModified)
        copy->algorithm = algorithm;
    return copy;
}

void CustomNodeInfo::applyModification(const QSharedPointer<CustomNodeInfo>& other, ModificationTypes mask)
{
    // Applying a definition to itself would clear the lists before they are copied.
    if (!other || other.data() == this)
        return;
    if (mask & NameModified)
        name = other->name;
    if (mask & CaptionModified)
        caption = other->caption;
    if (mask & DescriptionModified)
        description = other->description;
    if (mask & InputsModified) {
        inputs.clear();
        inputTypes.clear();
        for (const auto& input : other->inputs)
            addInputCopy(*input);
    }
    if (mask & OutputsModified) {
        outputs.clear();
        outputTypes.clear();
        for (const auto& output : other->outputs) {
            if (auto copy = copyVariable(*output))
                addOutput(copy);
        }
    }
    // This definition keeps its own state, parsed or not, and the variables of other are converted
    // to it. If both are parsed the records are copied, if neither is the block is taken over, and
    // in the mixed cases the records are written to a block or the block is read into records.
    if (mask & VariablesModified) {
        variables.clear();
        if (variablesParsed && other->variablesParsed) {
            copyVariablesFrom(*other);
        } else if (!variablesParsed && !other->variablesParsed) {
            variablesBlock = other->variablesBlock;
        } else if (!variablesParsed) {
            variablesBlock = other->variablesToBlock();
        } else if (!other->variablesBlock.isEmpty()) {
            // other stays unparsed, since its block is read into the variables of this definition.
            // An empty block leaves the list cleared above.
            const QByteArray block = other->variablesBlock;
            BinaryStreamReader reader(block);
            try {
                readVariables(reader);
            } catch (const std::exception&) {
                // A damaged block gives the variables read before the damage.
            }
        }
    }
    if (mask & AlgorithmModified)
        algorithm = other->algorithm;
}

// Records are compared in order when both sides are parsed, blocks byte by byte when neither is.
// In the mixed case the parsed side is serialised, so neither definition changes its state.
bool CustomNodeInfo::variablesEqual(const CustomNodeInfo& other) const
{
    if (variablesParsed && other.variablesParsed) {
        if (variables.size() != other.variables.size())
            return false;
        for (qsizetype i = 0; i < variables.size(); ++i) {
            if (!variables[i]->equals(*other.variables[i]))
                return false;
        }
        return true;
    }
    if (!variablesParsed && !other.variablesParsed)
        return variablesBlock == other.variablesBlock;
    const CustomNodeInfo& parsed = variablesParsed ? *this : other;
    const CustomNodeInfo& unparsed = variablesParsed ? other : *this;
    return parsed.variablesToBlock() == unparsed.variablesBlock;
}

// Qt lets an object be pushed to another thread only from the thread it lives on, so this has to
// run there, before the receiving thread uses the records.
void CustomNodeInfo::moveRecordsToThread(QThread* thread)
{
    moveToThread(thread);
    for (const QSharedPointer<VariableData>& output : outputs)
        output->moveToThread(thread);
    for (const QSharedPointer<VariableData>& variable : variables)
        variable->moveToThread(thread);
}

void CustomNodeInfo::ensureVariablesParsed()
{
    if (variablesParsed)
        return;
    const QByteArray block = variablesBlock;
    variables.clear();
    if (!block.isEmpty()) {
        BinaryStreamReader reader(block);
        try {
            readVariables(reader);
        } catch (const std::exception&) {
            // Keeps the variables read before the damage.
        }
    }
    variablesBlock.clear();
    // readVariables does not reach its own assignment of this flag when it throws. Setting it here
    // makes later calls return at once, and the cleared block is not needed again.
    variablesParsed = true;
}
