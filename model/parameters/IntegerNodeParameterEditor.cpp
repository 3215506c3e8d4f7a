/*
 * Supplies what is specific to integers, the type id and the live parameter, and leaves the field
 * handling to the number editor base.
 */
#include "model/parameters/IntegerNodeParameterEditor.h"

#include "model/parameters/IntegerNodeParameter.h"
#include "model/types/NodePortType.h"

IntegerNodeParameterEditor::IntegerNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : NumberNodeParameterEditor(settings, settingsAs<IntegerNodeParameterSettings>(settings), UnitsChange)
{}

int IntegerNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::Integer);
}

BaseNodeParameter* IntegerNodeParameterEditor::createParameter(bool creationFlag)
{
    // The new parameter shares this editor's settings object and does not get a copy.
    return new IntegerNodeParameter(creationFlag, m_settings);
}
