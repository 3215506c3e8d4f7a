#include "model/select/rows/TypesListNodeWidgetItem.h"

#include "model/types/TypesRegistry.h"

TypesListNodeWidgetItem::TypesListNodeWidgetItem(int parameterType, const QString& toolTip)
    : TextRowNodeWidgetItem(QSize(10, 38), toolTip)
    , m_type(parameterType)
{}

void TypesListNodeWidgetItem::setCurrentType(int parameterType)
{
    m_type = parameterType;
    emit needUpdateNode();
}

void TypesListNodeWidgetItem::chooseType(int parameterType)
{
    const auto registry = TypesRegistry::instance();
    const int oldType = m_type;
    m_type = parameterType;
    emit userTypeChanged(static_cast<NodeParameterType>(parameterType),
                         static_cast<NodePortType>(registry->portTypeOfParameterType(parameterType)),
                         static_cast<NodeParameterType>(oldType),
                         static_cast<NodePortType>(registry->portTypeOfParameterType(oldType)));
}

QString TypesListNodeWidgetItem::leftText() const
{
    return TypesRegistry::instance()->parameterEditorName(m_type);
}
