#pragma once
// The play of a command whose options are one table, a field a node input
// from input 0 on in table order, and whose builder takes the table's values
// as they are: the inputs are read into values of the table (each field
// starting from its record's start value, which an input that cannot be read
// leaves), then the builder is called once with the dialog input.
//
//     {"ImageTrim", "Trim", true, addOptionInputsOf<TrimOptions>, playOptions<TrimOptions, PsTrim>, ...}
#include "base/catalogue/CatalogueNode.h"
#include "base/catalogue/NodeDescription.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "photoshop/core/OptionFields.h"

// The dialog input goes as the builder takes it: non-zero is true.
template<class Dialog>
void playOptionValues(CatalogueNode& node, const OptionTable& table,
                      OSErr (*build)(Dialog dialog, const OptionValues& values, NodeInterface* node))
{
    OptionValues values(table);
    readOptionInputs(node, values, OptionLayout(0));
    build(static_cast<Dialog>(node.dialogValue()), values, &node);
}

// The same as an execute function of a row: Options::table() and build.
template<class Options, auto build> void playOptions(CatalogueNode& node, bool)
{
    playOptionValues(node, Options::table(), build);
}

// The same for a command without a dialog.
template<class Options, auto build> void playOptionsWithoutDialog(CatalogueNode& node, bool)
{
    OptionValues values(Options::table());
    readOptionInputs(node, values, OptionLayout(0));
    build(values, &node);
}

// The play of a command without a dialog whose builder takes one options
// type, an OptionValues over its own table, read as the node's layout says:
//
//     describeCommandNode(playLaidOptions<ShapeBounds, kTickedInputs, PsSetShapeBounds>, ...)
//
// A node whose inputs are read in parts, each with a layout of its own, names
// the later layouts after the builder; they are read in turn after the first.
template<class Values, const OptionLayout& layout, auto build, const OptionLayout&... laterLayouts>
void playLaidOptions(CatalogueNode& node, bool)
{
    Values values;
    readOptionInputs(node, values, layout);
    (readOptionInputs(node, values, laterLayouts), ...);
    build(values, &node);
}

// The same with the dialog input, which goes as the builder takes it.
template<class Dialog, class Values>
void buildWithDialog(CatalogueNode& node, const Values& values,
                     OSErr (*build)(Dialog dialog, const Values& values, NodeInterface* node))
{
    build(static_cast<Dialog>(node.dialogValue()), values, &node);
}

template<class Values, const OptionLayout& layout, auto build>
void playLaidDialogOptions(CatalogueNode& node, bool)
{
    Values values;
    readOptionInputs(node, values, layout);
    buildWithDialog(node, values, build);
}

// The table's fields as the node's inputs, from input 0 on.
template<class Options> void addOptionInputsOf(NodeDescription& d)
{
    addOptionInputs(d, Options::table(), OptionLayout(0));
}

// The laid-out play with the dialog input for a node whose inputs are read in
// parts, each with a layout of its own, in turn:
//
//     describeCommandNode(playLaidDialogOptionsInTurn<FootageInterpretation, PsInterpretFootage,
//                                                     kBeforeFrameRate, kTicked, kAfterProfile>, ...)
template<class Values, auto build, const OptionLayout&... layouts>
void playLaidDialogOptionsInTurn(CatalogueNode& node, bool)
{
    Values values;
    (readOptionInputs(node, values, layouts), ...);
    buildWithDialog(node, values, build);
}

// The play of a command without a dialog on the layer whose identifier input
// 0 holds (-1, the current layer, where it cannot be read), with one options
// type read from the later inputs as the node's layout says:
//
//     describeCommandNode(playLayerIdentifierOptions<TextBoxOptions, kOptionInputs, PsSetTextLayerOptions>, ...)
template<class Values, const OptionLayout& layout, auto build>
void playLayerIdentifierOptions(CatalogueNode& node, bool)
{
    const std::int32_t identifier = node.inputOr(0, std::int32_t(-1));
    Values values;
    readOptionInputs(node, values, layout);
    build(identifier, values, &node);
}
