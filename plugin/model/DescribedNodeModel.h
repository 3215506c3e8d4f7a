#pragma once
// The plug-in's node models made from the catalogue's neutral descriptions, so
// identifiers, captions, keys and defaults are those of the editor by
// construction: a pure description gives a NonSequenceNodeDataModel, a
// command a SequenceNodeDataModel, a command with results a
// SequenceMultiOutputNodeDataModel, a variable-operand node a
// VariableParamsCountNodeModel. The neutral callbacks run on the model
// through its CatalogueNode interface.
//
// A described value node reports the largest lifetime of the inputs it read,
// and at least KeepForStep: nothing tells which described nodes ask the image
// editor for their values, so none is kept past the step that computed it.
// A compute that withholds its output gives no value. Texts cross to the
// neutral callbacks losslessly: a lone surrogate keeps its value both ways.
#include "base/catalogue/NodeDescription.h"
#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

// Settings of the declaration's value type with its key, check flags and
// default (List: the default entry's value, and the entries' values by
// position).
PortSettingsPtr settingsFromDeclaration(const ParameterDeclaration& declaration);

// The prototype of a node type; throws std::invalid_argument with the fault
// for a description no model can be built from.
NodeModelPtr modelFromDescription(const NodeDescription& description);
// The same from a description that is dropped afterwards: its identifier and
// callbacks move into the prototype instead of being copied.
NodeModelPtr modelFromDescription(NodeDescription&& description);

} // namespace plugin
