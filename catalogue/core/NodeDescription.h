#pragma once
// The neutral description of a node type, as every catalogue factory returns
// it: identifier, caption, kind, flags, parameter declarations, outputs, help
// text and the execute or compute callback. Each program's registry turns a
// description into a prototype of its own node model, so identifiers,
// captions, keys and defaults are the same on both sides by construction.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/core/CatalogueNode.h"
#include "catalogue/core/InputDeclaration.h"
#include "catalogue/core/ParameterDeclaration.h"

enum class NodeKind
{
    // A value node: no flow ports; its outputs are computed when read.
    Pure,
    // A command node in the flow: executing it runs its execute callback.
    Command,
    // A command node whose value outputs come from its last execution.
    CommandWithResults,
    // A value node whose inputs, after its fixed parameters, are a variable
    // number of operands made from one template declaration.
    VariableOperands,
};

// Runs the node's work and reports exactly once through reportExecuted, now
// or later. flag is the run's skip request: node types whose description has
// flag false do not play their command when it is true and report 0.
using ExecuteCallback = std::function<void(CatalogueNode& node, bool flag)>;
// Computes output (a declared output index) and sets it with setOutput.
// Value nodes: called on every read of an output (nothing is cached); an
// output it does not set reads as the empty value of its type. Commands with
// results: optional; their outputs hold what the execute callback (or this
// callback, called before each read, typically from the result object) set
// last, the empty value before any.
using ComputeCallback = std::function<void(CatalogueNode& node, int output)>;
// Port name, row caption or tool tip of operand i (0-based).
using OperandTextFunction = std::function<std::string(int operand)>;

struct OutputDeclaration
{
    NeutralValueType type = NeutralValueType::Integer;
    std::string key;
    std::string caption;
};

// Reads the value of one output of a query from the image editor (or from
// the lists read from it) into value, which holds the output type's empty
// value going in: noErr when the host answered (false, 0 and empty are
// answers), an error when it could not (no document, no such object).
using QueryReader = std::function<OSErr(CatalogueNode& node, NodeValue& value)>;

// What a query asks the host for.
enum class QueryScope
{
    // The content of a document: with no document open it cannot answer.
    Document,
    // The application itself (its preset and font lists, its action sets,
    // the number of open documents): it answers with no document open.
    Application,
};

struct QueriedOutput
{
    NeutralValueType type = NeutralValueType::Integer;
    QueryReader read;
};

// A value node that asks the host: one reader per declared output, in port
// order. The command kit makes such descriptions (describeQueryNode) and
// their compute callback, which applies the output rule of every query.
struct QueryDeclaration
{
    QueryScope scope = QueryScope::Document;
    std::vector<QueriedOutput> outputs;
};

struct OperandDeclaration
{
    // The declaration every operand is cloned from; its index, key, caption
    // and tool tip are replaced per operand.
    ParameterDeclaration operandTemplate;
    OperandTextFunction portName;
    OperandTextFunction caption;
    OperandTextFunction tooltip;
    // Operands a new node starts with, and the count at which the remove
    // buttons stop removing.
    int minimumCount = 1;
    std::string addButtonText;
    // Old operand port names (as older files stored them) to current ones.
    std::vector<std::pair<std::string, std::string>> aliases;
};

struct NodeDescription
{
    std::string identifier;
    std::string caption;
    NodeKind kind = NodeKind::Pure;
    // Command kinds: the node has the caption check box and the
    // "checkStatus" input (its command can show a dialog).
    bool hasCheckStatus = false;
    // Command kinds: the node has the "sequence" output.
    bool withSequenceOutput = true;
    // false for the node types that skip their command when executed with
    // the flag set (nodeTypeFlag); true for all others.
    bool flag = true;
    std::vector<ParameterDeclaration> parameters;
    std::vector<OutputDeclaration> outputs;
    std::string helpText;
    ExecuteCallback execute;
    ComputeCallback compute;
    // VariableOperands only.
    OperandDeclaration operands;
    // Set for a query only (isQuery); shared by the compute callback, which
    // reads through it.
    std::shared_ptr<QueryDeclaration> query;

    NodeDescription& addParameter(ParameterDeclaration declaration);
    NodeDescription& addOutput(NeutralValueType type, const std::string& key, const std::string& caption);
    // The output most value nodes have: key "result", caption "Result".
    NodeDescription& addResult(NeutralValueType type) { return addOutput(type, "result", "Result"); }
    // helpText = makeHelpText(title, body).
    NodeDescription& setHelp(const std::string& title, const std::string& body);

    bool isCommand() const { return kind == NodeKind::Command || kind == NodeKind::CommandWithResults; }
    bool isQuery() const { return query != nullptr; }
};

NodeDescription describePureNode(ComputeCallback compute, const std::string& caption,
                                 const std::string& identifier);
// flag from nodeTypeFlag(identifier); with the "sequence" output.
NodeDescription describeCommandNode(ExecuteCallback execute, const std::string& caption,
                                    const std::string& identifier, bool hasCheckStatus);
NodeDescription describeCommandWithResultsNode(ExecuteCallback execute, ComputeCallback compute,
                                               const std::string& caption, const std::string& identifier,
                                               bool hasCheckStatus);
NodeDescription describeVariableOperandsNode(ComputeCallback compute, const std::string& caption,
                                             const std::string& identifier,
                                             ParameterDeclaration operandTemplate,
                                             OperandTextFunction portName, OperandTextFunction operandCaption,
                                             OperandTextFunction operandTooltip);

// The declaration of operand i of a variable-operand node type: the template
// with index = fixed parameter count + i and the key, caption and tool tip of
// position i.
ParameterDeclaration operandDeclaration(const NodeDescription& description, int operand);

// Empty when the description is one a node model can be built from;
// otherwise what is wrong with it (first fault found).
std::string descriptionFault(const NodeDescription& description);
