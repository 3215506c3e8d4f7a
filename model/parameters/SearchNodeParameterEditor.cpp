#include "model/parameters/SearchNodeParameterEditor.h"

#include "model/parameters/SearchNodeParameter.h"
#include "model/parameters/SearchNodeParameterSettings.h"
#include "model/types/NodePortType.h"

SearchNodeParameterEditor::SearchNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameterEditor(settings)
{
    settingsAs<SearchNodeParameterSettings>(settings);
}

int SearchNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::Search);
}

void SearchNodeParameterEditor::writeUndoValues(int, QDataStream&, QDataStream&) {}

void SearchNodeParameterEditor::readUndoValue(int, QDataStream&, bool) {}

bool SearchNodeParameterEditor::hasTypeData() const
{
    return false;
}

void SearchNodeParameterEditor::createWidgets(QFormLayout*, int*, QWidget*, bool) {}

void SearchNodeParameterEditor::destroyWidgets() {}

void SearchNodeParameterEditor::setWidgetsVisible(bool) {}

void SearchNodeParameterEditor::insertRows(QFormLayout*, int*) {}

QString SearchNodeParameterEditor::undoText(int, bool) const
{
    return QString();
}

BaseNodeParameter* SearchNodeParameterEditor::createParameter(bool creationFlag)
{
    return new SearchNodeParameter(creationFlag, m_settings);
}
