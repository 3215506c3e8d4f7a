#pragma once
// Custom nodes that reach themselves: a definition whose inner graph holds a
// node of the same definition, directly or through other definitions (two
// library nodes can hold each other by name). Such a node could never finish
// a run, so the editor refuses it when an action holding it is opened or
// saved; a run refuses it as well, never recursing.
#include <QString>

#include "files/actions/ActionFileTables.h"
#include "model/customnodes/CustomNodeInfo.h"

// The caption (or, without one, the name) of a definition that reaches itself, looked for from the custom
// nodes among nodes (their inner graphs read with definitions, never run);
// empty when none does. An inner graph that cannot be read holds nothing.
QString selfReachingCustomNode(const NodesMap& nodes, const CustomNodesMap& definitions);

// What the editor says of such a node.
QString selfReachingCustomNodeText(const QString& caption);
