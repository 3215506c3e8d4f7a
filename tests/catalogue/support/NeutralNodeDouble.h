#pragma once
// A Qt-free node built straight from a neutral description, for testing
// catalogue callbacks without either program's node model. Inputs start at
// their declared defaults; tests set constants, tick check boxes, link inputs
// to other doubles' outputs, execute, and read what the callbacks reported.
#include <vector>

#include "base/catalogue/NodeDescription.h"

class NeutralNodeDouble : public CatalogueNode
{
public:
    // operandCount: operands of a variable-operand node, at least the
    // description's minimum (ignored for other kinds).
    explicit NeutralNodeDouble(NodeDescription description, int operandCount = 0);

    NodeSide side() const override { return side_; }
    std::string identifier() const override { return description_.identifier; }
    std::string captionText() const override { return description_.caption; }
    int inputCount() const override { return static_cast<int>(inputs_.size()); }
    bool readInput(int index, NodeValue& value) override;
    bool isInputChecked(int index) const override;
    int dialogValue() const override { return dialogValue_; }
    int declaredOutputCount() const override { return static_cast<int>(outputs_.size()); }
    bool setOutput(int index, const NodeValue& value) override;
    void setResultObject(std::shared_ptr<NodeResultObject> result) override { result_ = std::move(result); }
    std::shared_ptr<NodeResultObject> resultObject() const override { return result_; }
    void withholdOutput() override { withheld_ = true; }
    void refuseOutput(OSErr error) override
    {
        withheld_ = true;
        refusal_ = error;
    }
    void recomputeOnEveryRead() override { everyRead_ = true; }
    void reportExecuted(OSErr result) override { reports_.push_back(result); }
    std::int32_t requestId() const override { return requestId_; }
    void setRequestId(std::int32_t id) override { requestId_ = id; }

    // Test controls. setConstant fails for a value of another type.
    bool setConstant(int input, const NodeValue& value);
    void setChecked(int input, bool checked);
    void setDialogValue(int value) { dialogValue_ = value; }
    void setSide(NodeSide side) { side_ = side; }
    // A linked List input reads as both programs read it: the linked
    // Integer is the clamped position of an item.
    void linkInput(int input, NeutralNodeDouble& source, int sourceOutput);

    // The value of output index as a downstream read sees it: std::monostate
    // when the compute withheld it.
    NodeValue output(int index);
    // Whether the last output read asked to be computed on every read.
    bool recomputedOnEveryRead() const { return everyRead_; }
    // The error with which the last output read refused its value; noErr
    // when it did not.
    OSErr refusal() const { return refusal_; }
    void execute(bool flag);
    const std::vector<OSErr>& reports() const { return reports_; }
    const NodeDescription& description() const { return description_; }

private:
    struct Input
    {
        ParameterDeclaration declaration;
        NodeValue constant;
        bool checked = false;
        NeutralNodeDouble* source = nullptr;
        int sourceOutput = -1;
    };

    bool validInput(int index) const { return index >= 0 && index < inputCount(); }

    NodeDescription description_;
    std::vector<Input> inputs_;
    std::vector<NodeValue> outputs_;
    std::shared_ptr<NodeResultObject> result_;
    std::vector<OSErr> reports_;
    std::int32_t requestId_ = 0;
    int dialogValue_ = 0;
    bool withheld_ = false;
    OSErr refusal_ = noErr;
    bool everyRead_ = false;
    NodeSide side_ = NodeSide::Editor;
};
