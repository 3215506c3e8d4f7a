#pragma once
#include "model/parameters/items/TextRowNodeWidgetItem.h"

#include "model/types/NodePortType.h"

// The option type selector of a select node body: shows the current
// parameter type by its editor name. The node sets the type directly
// (setCurrentType, no signal); a pick by the user (chooseType) stores the
// new type and emits userTypeChanged with the new and the old parameter and
// value types. Its size is fixed: width hint 10, height 38.
class TypesListNodeWidgetItem : public TextRowNodeWidgetItem
{
    Q_OBJECT
public:
    TypesListNodeWidgetItem(int parameterType, const QString& toolTip);

    int currentType() const { return m_type; }
    void setCurrentType(int parameterType);
    // The user picked a parameter type in the popup.
    void chooseType(int parameterType);
    QString leftText() const override;

signals:
    void userTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                         NodeParameterType oldParamType, NodePortType oldPortType);

private:
    int m_type;
};
