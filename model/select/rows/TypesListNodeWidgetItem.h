#pragma once
#include "model/select/rows/PlainRowItem.h"

#include "model/types/NodePortType.h"

// The option type selector of a select node body: shows the current
// parameter type by its editor name. The node sets the type directly
// (setCurrentType, no signal); a pick by the user (chooseType) stores the
// new type and emits userTypeChanged with the new and the old parameter and
// value types. Its size is fixed: width hint 10, height 38.
class TypesListNodeWidgetItem : public PlainRowItem
{
    Q_OBJECT
public:
    TypesListNodeWidgetItem(int parameterType, const QString& toolTip);

    int currentType() const { return m_type; }
    void setCurrentType(int parameterType);
    // The user picked a parameter type in the popup.
    void chooseType(int parameterType);

signals:
    void userTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                         NodeParameterType oldParamType, NodePortType oldPortType);

protected:
    QString leftText() const override;

private:
    int m_type;
};
