#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "model/nodes/BaseSequenceNodeDataModel.h"
#include "model/types/NodePortType.h"
#include "model/context/BaseSceneContext.h"
#include "model/types/GetValueKind.h"

class ValuesListNodeWidgetItem;

// What Set Variable and the typed setters share: a command node of the
// sequence flow that stores the value of its value input into a variable of
// the attached scene context, chosen by id among the variables of the node's
// value type.
//
// The missing mark says that the chosen id is not among the context's
// variables of that type, or that no context is attached. It is recomputed
// at every refresh, every choice of a name, every restore of the name and at
// execution; a removal of the chosen variable or a clearing of all variables
// sets it.
//
// Execution stores the value and reports 0; without a context or a variable
// of that id and type nothing is stored, a warning names the node and the
// variable, and the node reports 'Parm' instead of success.
class VariableWriterNodeModel : public BaseSequenceNodeDataModel
{
    Q_OBJECT

public:
    VariableWriterNodeModel(bool withWidgets, bool withSequenceOutput);
    ~VariableWriterNodeModel() override;

    void execute(int entryPort, bool flag) override;
    void attachContext(BaseSceneContext* context) override;
    // Drops every connection from the context to the node and forgets it.
    void detachContext() override;

    virtual int valueType() const = 0;
    // The ids of the attached context's variables of the node's value type
    // (none without a context).
    virtual QStringList variableIds() const;

    QString variableName() const { return m_variableName; }
    void setVariableName(const QString& name) { m_variableName = name; }
    bool isVariableMissing() const { return m_missing; }
    ValuesListNodeWidgetItem* nameItem() const { return m_nameItem.data(); }
    BaseSceneContext* sceneContext() const { return m_context; }
    bool hasWidgets() const { return appliesStyle(); }

public slots:
    void onUserValueSelected(GetValueKind valueKind, QString valueName);
    void onVariableIdChanged(NodePortType type, QString old_id, QString new_id);
    void onVariableRemoved(NodePortType type, QString id);
    void onVariablesCleared();
    void onVariablesListChanged(BaseSceneContext* context, NodePortType type);

protected:
    // The value to store, pulled from the value input when the node runs.
    virtual QVariant pulledValue() = 0;

    // The missing mark from the context's list; with widgets the name row
    // takes the list and shows the name.
    void refreshValuesList();
    void makeNameItem(const QString& caption);
    // The name's part of the "change node" undo records: the short name of
    // the node forms (Latin-1 names as the old files hold them).
    void writeName(QDataStream& out, const QString& name) const;
    void restoreName(QDataStream& in);
    // The name at the end of the file forms: binary, a uint32 byte count and
    // UTF-8 ("Error reading string" when it is cut); stream, the short name
    // (false when it is cut).
    void readBinaryName(BinaryStreamReader& in);
    bool readStreamName(QDataStream& in);
    const QString& previousVariableName() const { return m_previousVariableName; }

private:
    void updateMissing();

    QSharedPointer<ValuesListNodeWidgetItem> m_nameItem;
    bool m_missing = true;
    QString m_variableName;
    QString m_previousVariableName;
    QPointer<BaseSceneContext> m_context;
};
