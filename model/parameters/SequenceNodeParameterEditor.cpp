#include "model/parameters/SequenceNodeParameterEditor.h"

#include "model/parameters/SequenceNodeParameter.h"
#include "model/types/NodePortType.h"

int SequenceNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::Sequence);
}

void SequenceNodeParameterEditor::writeUndoValues(int, QDataStream&, QDataStream&) {}

void SequenceNodeParameterEditor::readUndoValue(int, QDataStream&, bool) {}

void SequenceNodeParameterEditor::createWidgets(QFormLayout*, int*, QWidget*, bool) {}

void SequenceNodeParameterEditor::destroyWidgets() {}

void SequenceNodeParameterEditor::setWidgetsVisible(bool) {}

void SequenceNodeParameterEditor::insertRows(QFormLayout*, int*) {}

QString SequenceNodeParameterEditor::undoText(int, bool) const
{
    return QString();
}

BaseNodeParameter* SequenceNodeParameterEditor::createParameter(bool creationFlag)
{
    return new SequenceNodeParameter(creationFlag, m_settings);
}
