#pragma once
// The node types of this library as the node registry registers them: the
// identifier, the category of the add-node menu, whether the type is hidden
// (made by identifier only, never offered in the menu) and the factory of
// its prototype (no widgets; the caller owns it).

#include <QList>
#include <QString>

#include <functional>

class BaseNodeDataModel;

struct VariableNodeType
{
    QString identifier;
    QString category;
    bool hidden;
    std::function<BaseNodeDataModel*()> createPrototype;
};

// Get Value and its eight typed getters, then Set Variable and its eight
// typed setters, in the registry's order.
const QList<VariableNodeType>& variableNodeTypes();

// The prototype of the type with that identifier; null for an identifier
// that is not one of them.
BaseNodeDataModel* createVariableNodePrototype(const QString& identifier);
