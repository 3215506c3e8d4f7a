#pragma once
// What a catalogue callback may ask of the node it runs for. The editor's node
// models and the plug-in's node models implement it, so one callback source
// serves both programs.
//
// Numbering: input i is the i-th parameter the node type declared (neither the
// "checkStatus" nor the "sequence" input counts; a variable-operand node's
// operands follow its fixed parameters). Output i is the i-th output the node
// type declared (the "sequence" output of a command node does not count).
#include <memory>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/catalogue/NodeValue.h"

// Base of the result records a command node with value outputs may keep
// between its execution and the reads of its outputs (a file operation's
// outcome, a running search). The node holds it; callbacks cast it back.
class NodeResultObject
{
public:
    virtual ~NodeResultObject() = default;
};

// The program a node runs in. Callbacks whose behaviour the two programs
// specify differently ask it instead of being written twice.
enum class NodeSide
{
    Editor,
    Plugin,
};

class CatalogueNode : public NodeInterface
{
public:
    virtual NodeSide side() const = 0;

    // The node type identifier ("FiltersBlurLensBlur") and caption, UTF-8.
    virtual std::string identifier() const = 0;
    virtual std::string captionText() const = 0;

    // Number of inputs (declared parameters, operands included).
    virtual int inputCount() const = 0;

    // Reads input index into value. The alternative value holds on entry is
    // the type asked for: the read succeeds only when the input exists and
    // carries that value type; it then replaces value with the linked
    // upstream output (when the input is linked) or with the input's constant.
    // On failure value is left exactly as it was. There is no conversion
    // between value types.
    virtual bool readInput(int index, NodeValue& value) = 0;

    // Whether the use-value check box of input index is ticked (false for an
    // input that does not exist).
    virtual bool isInputChecked(int index) const = 0;

    // The text of the chosen item of List input index, for a list that keeps
    // its item's text (a name a saved action must keep, not its position):
    // the caption saved with the node, also when the list no longer holds
    // it. False for any other input, for a linked one (the link carries a
    // position) and for a node saved before the text was kept, whose position
    // is all there is.
    virtual bool readInputItemText(int index, std::string& text) const
    {
        (void)index;
        (void)text;
        return false;
    }

    // The dialog choice of a command node: the Integer linked to its
    // "checkStatus" input, else its caption check box (0 or 1).
    virtual int dialogValue() const = 0;

    // Number of declared outputs.
    virtual int declaredOutputCount() const = 0;

    // Gives output index a value; false when the output does not exist or
    // does not carry that value type. A pure node's output callback sets the
    // output it was asked for; a command node with value outputs sets them
    // while it executes and they stay until its next execution.
    virtual bool setOutput(int index, const NodeValue& value) = 0;

    // A text literal is a String value (without this overload it would
    // convert to bool).
    bool setOutput(int index, const char* text) { return setOutput(index, NodeValue(std::string(text))); }

    // A value node's compute that has no value for the output it was asked
    // for: the input that asked keeps the value it held before the read. Only
    // the plug-in's value nodes can give no value; the editor's always give
    // one, so its models ignore this.
    virtual void withholdOutput() {}
    // A query node's compute that could not get the value it exists to read
    // (the query failed with error): its output holds the fallback, but a
    // node that reads it is refused the value (ValueRefused, PullDepth.h)
    // and does not run on it, in both programs.
    virtual void refuseOutput(OSErr error) = 0;
    // A value node whose value can change between two reads of one step (the
    // clipboard's): the plug-in computes it again on every read instead of
    // keeping it for the step. The editor never keeps a value node's value.
    virtual void recomputeOnEveryRead() {}

    // The result record of a command node with value outputs.
    virtual void setResultObject(std::shared_ptr<NodeResultObject> result) = 0;
    virtual std::shared_ptr<NodeResultObject> resultObject() const = 0;

    // Typed reads over readInput: input(0, someInt) reads an Integer input.
    template<class T> bool input(int index, T& out)
    {
        NodeValue value{out};
        if (!readInput(index, value)) {
            return false;
        }
        out = std::get<T>(std::move(value));
        return true;
    }

    // The typed read with a fallback: the value of input index, or fallback
    // when it cannot be read.
    template<class T> T inputOr(int index, T fallback)
    {
        input(index, fallback);
        return fallback;
    }
};
