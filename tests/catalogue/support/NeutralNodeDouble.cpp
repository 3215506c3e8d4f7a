/*
 * Runs a description's callbacks against inputs and outputs held in plain vectors. A read of a
 * linked input calls output() on the source, which runs that node's compute in turn, so values are
 * pulled through a chain anew on each read. Links are plain pointers: a source must outlive the
 * nodes linked to it and stay at its address, and links must not form a cycle, or the reads would
 * never end.
 */
#include "tests/catalogue/support/NeutralNodeDouble.h"

#include <algorithm>

NeutralNodeDouble::NeutralNodeDouble(NodeDescription description, int operandCount)
    : description_(std::move(description))
{
    for (const ParameterDeclaration& declaration : description_.parameters) {
        inputs_.push_back(Input{declaration, declaration.defaultValue(), declaration.checked, nullptr, -1});
    }
    if (description_.kind == NodeKind::VariableOperands) {
        // Operands follow the fixed parameters in inputs_. With a minimum of 2, a requested count
        // of 0 gives two operands and 5 gives five.
        const int count = std::max(operandCount, description_.operands.minimumCount);
        for (int i = 0; i < count; ++i) {
            const ParameterDeclaration declaration = operandDeclaration(description_, i);
            inputs_.push_back(
                Input{declaration, declaration.defaultValue(), declaration.checked, nullptr, -1});
        }
    }
    for (const OutputDeclaration& output : description_.outputs) {
        outputs_.push_back(emptyValueOf(output.type));
    }
}

// The type the caller's value already has is the type asked for. On failure the value is left
// untouched.
bool NeutralNodeDouble::readInput(int index, NodeValue& value)
{
    if (!validInput(index)) {
        return false;
    }
    const Input& input = inputs_[index];
    const NeutralValueType wanted = valueTypeOf(value);
    if (wanted != input.declaration.valueType()) {
        return false;
    }
    NodeValue read = input.source ? input.source->output(input.sourceOutput) : input.constant;
    if (valueTypeOf(read) != wanted) {
        return false;
    }
    // Both programs take a linked Integer as the position of a List input's
    // item, clamped to the items, and yield that item's value.
    if (input.source && input.declaration.type == NeutralParameterType::List) {
        read = listItemValueAt(input.declaration.listItemValues(), std::get<std::int32_t>(read));
    }
    value = std::move(read);
    return true;
}

bool NeutralNodeDouble::isInputChecked(int index) const
{
    return validInput(index) && inputs_[index].checked;
}

bool NeutralNodeDouble::setOutput(int index, const NodeValue& value)
{
    // The range test comes first, as it guards the index into the declared outputs.
    if (index < 0 || index >= declaredOutputCount() ||
        valueTypeOf(value) != description_.outputs[index].type) {
        return false;
    }
    outputs_[index] = value;
    return true;
}

bool NeutralNodeDouble::setConstant(int input, const NodeValue& value)
{
    if (!validInput(input) || valueTypeOf(value) != inputs_[input].declaration.valueType()) {
        return false;
    }
    inputs_[input].constant = value;
    return true;
}

void NeutralNodeDouble::setChecked(int input, bool checked)
{
    if (validInput(input)) {
        inputs_[input].checked = checked;
    }
}

void NeutralNodeDouble::linkInput(int input, NeutralNodeDouble& source, int sourceOutput)
{
    if (validInput(input)) {
        inputs_[input].source = &source;
        inputs_[input].sourceOutput = sourceOutput;
    }
}

NodeValue NeutralNodeDouble::output(int index)
{
    if (index < 0 || index >= declaredOutputCount()) {
        return std::monostate();
    }
    // These kinds start each read from an empty value, so nothing from an earlier read shows when
    // compute sets no output. Commands keep what was set before.
    const bool valueNode =
        description_.kind == NodeKind::Pure || description_.kind == NodeKind::VariableOperands;
    if (valueNode) {
        outputs_[index] = emptyValueOf(description_.outputs[index].type);
    }
    // Cleared before compute runs, so that refusal() and recomputedOnEveryRead() speak of the
    // latest read only.
    withheld_ = false;
    refusal_ = noErr;
    everyRead_ = false;
    if (description_.compute) {
        description_.compute(*this, index);
    }
    if (withheld_) {
        return std::monostate();
    }
    return outputs_[index];
}

void NeutralNodeDouble::execute(bool flag)
{
    if (description_.execute) {
        description_.execute(*this, flag);
    }
}
