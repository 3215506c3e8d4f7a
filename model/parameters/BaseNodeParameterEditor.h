#pragma once
#include "model/parameters/SettingsPart.h"

#include <QDataStream>
#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <cstdint>

class BaseNodeParameter;
class BaseNodeParameterSettings;
class BinaryStreamReader;
class QFormLayout;
class QWidget;

// Edits one parameter definition in the action editor: a node parameter in
// the Parameters list of an action, or an input of a custom node or action in
// its Inputs list. It forwards serialising, copying and comparing to the
// shared settings, builds the form rows of the type's own fields, and turns
// each finished edit of a field into undo data.
//
// Order of use by the list that holds the editor:
//  1. hasTypeData; when true createWidgets, then setWidgetsVisible(false) and
//     setWidgetsVisible(true).
//  2. On editorSizeChanged: hide the rows, take them out of the form, show
//     them again and put them back with insertRows from the first row.
//  3. On parameterTypeDataChanged(editor, id): an undo command with two byte
//     buffers filled by writeUndoValues, its text from undoText; undo calls
//     readUndoValue(id, before, true), redo readUndoValue(id, after, false).
//  4. createParameter(true) for the run-parameters prompt.
//  5. Removing an entry records saveToStream(All); undoing it reads it back
//     into a new editor with loadFromStream(All).
//
// Field protocol of the typed editors: a widget change writes the settings at
// once; on focus-in the editor remembers the field's settings value; on
// focus-out it reports parameterTypeDataChanged only when the value differs.
class BaseNodeParameterEditor : public QObject
{
    Q_OBJECT
public:
    explicit BaseNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);
    ~BaseNodeParameterEditor() override;

    // The NodeParameterType of the editor.
    virtual int typeId() const = 0;

    virtual void saveToBinData(QByteArray& out, SettingsPart part) const;
    virtual void saveToStream(QDataStream& out, SettingsPart part) const;
    virtual void saveToJson(QJsonObject& out, SettingsPart part) const;
    // Forwarded to the settings; on success and with `updateWidgets` set the
    // widgets show the new state.
    virtual bool loadFromBinData(BinaryStreamReader& in, SettingsPart part, int& typeRead, bool updateWidgets,
                                 int version);
    virtual bool loadFromStream(QDataStream& in, SettingsPart part, int& typeRead, bool updateWidgets,
                                int version);
    virtual bool loadFromJson(const QJsonObject& in, SettingsPart part, int& typeRead, bool updateWidgets);
    // The settings copy the other editor's settings; the widgets follow.
    virtual void copyFrom(const BaseNodeParameterEditor& other);
    virtual bool equals(const BaseNodeParameterEditor& other) const;

    // `before` receives the field's value as it was when the field took
    // focus, `after` its current value, both in their QDataStream form.
    virtual void writeUndoValues(int changesId, QDataStream& before, QDataStream& after) = 0;
    // Reads one such value into the settings field, the remembered copy and
    // the widget. `undo` tells undoing (true) from redoing (false).
    virtual void readUndoValue(int changesId, QDataStream& in, bool undo) = 0;
    virtual bool hasTypeData() const;
    virtual void updateWidgets();
    virtual void createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput) = 0;
    virtual void destroyWidgets() = 0;
    virtual void setWidgetsVisible(bool visible) = 0;
    virtual void insertRows(QFormLayout* form, int* row) = 0;
    virtual QString undoText(int changesId, bool isInput) const = 0;
    // A new live parameter of the type on the shared settings; the caller
    // owns it.
    virtual BaseNodeParameter* createParameter(bool creationFlag) = 0;

    QSharedPointer<BaseNodeParameterSettings> settings() const { return m_settings; }

signals:
    // A change of the definition is finished and already in the settings;
    // `changes_id` names the field.
    void parameterTypeDataChanged(BaseNodeParameterEditor* typeData, int32_t changes_id);
    // The editor's rows changed height; the list lays them out again.
    void editorSizeChanged(BaseNodeParameterEditor* typeData);

protected:
    QSharedPointer<BaseNodeParameterSettings> m_settings;
};
