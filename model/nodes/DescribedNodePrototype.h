#pragma once
// The editor's prototypes of node types described in the catalogue's neutral
// form: the description's kind picks the node model kind, its declarations
// become parameter settings through the registry row of their type (each
// settings class's applyDeclaration), and its callbacks run on the node model
// through the neutral interface.
#include <QSharedPointer>

#include <memory>

#include "base/catalogue/NodeDescription.h"

class BaseNodeDataModel;
class BaseNodeParameterSettings;

// The settings of one declaration (TypesRegistry::createParameterSettings);
// null for a parameter type without settings class.
QSharedPointer<BaseNodeParameterSettings> settingsFromDeclaration(const ParameterDeclaration& declaration);

// Gives a node model the description's parameters (in declaration order),
// outputs and help text, as every prototype of a description has them; for
// node types whose model is built by their own program (a value the neutral
// interface does not carry) from a shared description. Throws
// std::logic_error for a parameter type without settings class.
void addDescribedPorts(const NodeDescription& description, BaseNodeDataModel& node);

// A prototype (built without widgets) of the described node type; the
// registry clones nodes from it. Throws std::logic_error for a description
// with a fault (descriptionFault).
std::shared_ptr<BaseNodeDataModel> prototypeFromDescription(const NodeDescription& description);
// The same from a description that is dropped afterwards: its callbacks move
// into the prototype instead of being copied.
std::shared_ptr<BaseNodeDataModel> prototypeFromDescription(NodeDescription&& description);
