#pragma once
#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include <memory>

class BaseNodeDataModel;
class BaseNodeParameter;
class BaseNodeParameterSettings;
class InOutLabelNodeWidgetItem;
class TypesListNodeWidgetItem;

namespace QtNodes {
class NodeDelegateModel;
}

// What the select nodes (and the value nodes that choose a parameter type in
// their body) share.

// A parameter of the given type on the settings, whose edits reach the node
// as propertyChanged(node, settings index). Throws std::logic_error for a
// type whose classes the registry cannot make (the forms check types read
// from outside before they get here).
QSharedPointer<BaseNodeParameter> createNodeParameter(BaseNodeDataModel* node, int parameterType,
                                                      bool withWidgets,
                                                      QSharedPointer<BaseNodeParameterSettings> settings);

// Settings of an option of the given parameter type with the type's
// defaults: not checkable, tooltip empty, caption empty for a type with a
// constant editor and else the value type's name ("Search"). The type must be
// registered.
QSharedPointer<BaseNodeParameterSettings> makeOptionParameterSettings(int index, int parameterType,
                                                                      const QString& id);

// The value type of a parameter type (-1 when not registered).
int valueTypeOfOptionType(int parameterType);

// The node's one output "result" ("Result") of the value type, replacing
// the outputs it had; with widgets the output label follows.
void resetResultOutput(BaseNodeDataModel& node, int valueType, bool withWidgets);

// The "Selection type:" row and the type selector row, appended to the
// node's parameter column with their redraw requests connected.
struct SelectTypeRows
{
    QSharedPointer<InOutLabelNodeWidgetItem> label;
    QSharedPointer<TypesListNodeWidgetItem> types;
};
SelectTypeRows appendSelectTypeRows(BaseNodeDataModel& node, int optionType);

// The upstream output a parameter is linked to, kept across a rebuild of the
// parameter.
struct InputLink
{
    std::shared_ptr<QtNodes::NodeDelegateModel> source;
    int port = -1;

    static InputLink of(const BaseNodeParameter& parameter);
    void restoreOn(BaseNodeParameter& parameter) const;
};

// The first parameter type of a value type that options can be made of;
// -1 when there is none.
int firstOptionTypeOfValueType(int valueType);
