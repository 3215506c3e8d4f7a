#pragma once

#include <QHash>
#include <QList>

#include "model/variables/BaseSceneContext.h"

// A scene context that keeps its variables and inputs in memory: the context
// of a node tree that no editor window holds (tests, tools), and the place
// where the signal contract of every context is written down once. Each
// mutator emits the signals a real context emits for the same edit, in the
// same order: the specific signal (id changed, removed, cleared) first, the
// list signal after it.
class InMemorySceneContext : public BaseSceneContext
{
    Q_OBJECT

public:
    explicit InMemorySceneContext(QObject* parent = nullptr);

    const QStringList& variableIds(int valueType) const override;
    QStringList inputIds(int valueType) const override;
    bool variableValue(int valueType, const QString& id, QVariant& out) const override;
    bool inputValue(int valueType, const QString& id, QVariant& out) const override;
    void setVariableValue(int valueType, const QString& id, const QVariant& value) override;
    bool inputsAreParameters() const override { return m_inputsAreParameters; }
    void setInputsAreParameters(bool on) { m_inputsAreParameters = on; }

    // Variables. addVariable replaces the value of an entry that exists.
    void addVariable(int valueType, const QString& id, const QVariant& value);
    bool renameVariable(int valueType, const QString& oldId, const QString& newId);
    bool removeVariable(int valueType, const QString& id);
    void clearVariables();

    // Inputs, made from a parameter type; their value type is the registry's
    // value type of it.
    void addInput(int parameterType, const QString& id, const QVariant& value);
    bool renameInput(const QString& oldId, const QString& newId);
    bool removeInput(const QString& id);
    bool retypeInput(const QString& id, int parameterType, const QVariant& value);
    bool setInputValue(const QString& id, const QVariant& value);

private:
    struct Entry
    {
        int valueType;
        int parameterType;
        QString id;
        QVariant value;
    };

    static int findEntry(const QList<Entry>& list, int valueType, const QString& id);
    int findInput(const QString& id) const;
    void announceVariables(int valueType);
    void announceInputs(int valueType, int parameterType);

    QList<Entry> m_variables;
    QList<Entry> m_inputs;
    bool m_inputsAreParameters = true;
    // variableIds hands out references: one list per value type, rebuilt when
    // the variables change.
    mutable QHash<int, QStringList> m_variableIdCache;
};
