/*
 * Binds the common number editor to double: the constructor hands it the Decimal settings and
 * UnitsChange as the id of the units field, and created parameters use the same settings pointer.
 */
#include "model/parameters/DecimalNodeParameterEditor.h"

#include "model/parameters/DecimalNodeParameter.h"
#include "model/types/NodePortType.h"

DecimalNodeParameterEditor::DecimalNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : NumberNodeParameterEditor(settings, settingsAs<DecimalNodeParameterSettings>(settings), UnitsChange)
{}

int DecimalNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::Decimal);
}

BaseNodeParameter* DecimalNodeParameterEditor::createParameter(bool creationFlag)
{
    return new DecimalNodeParameter(creationFlag, m_settings);
}
