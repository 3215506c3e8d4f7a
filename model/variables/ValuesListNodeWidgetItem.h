#pragma once

#include <QString>
#include <QStringList>

#include "model/parameters/items/TextRowNodeWidgetItem.h"
#include "model/variables/GetValueKind.h"

// The node-body row that chooses where a value comes from: the constant,
// one of the variables or one of the inputs (action parameters, or a custom
// node's inputs). It paints its label on the left and the current choice on
// the right ("<Constant>" for the constant, else the id) and keeps its own
// missing mark: a variable or input choice whose id is not in the list of its
// kind. The popup that lists the choices calls chooseValue.
class ValuesListNodeWidgetItem : public TextRowNodeWidgetItem
{
    Q_OBJECT

public:
    ValuesListNodeWidgetItem(int height, const QString& label, const QString& toolTip,
                             const QStringList& variables, const QStringList& inputs, GetValueKind kind,
                             const QString& name);

    // Labels the inputs "Parameters" (set, the default) or "Inputs".
    void setInputsAreParameters(bool on) { m_inputsAreParameters = on; }
    bool inputsAreParameters() const { return m_inputsAreParameters; }
    // Offers only variables: no "<Constant>" entry and no input group.
    void setVariablesOnly(bool on) { m_variablesOnly = on; }
    bool variablesOnly() const { return m_variablesOnly; }

    // Replaces both lists, recomputes the missing mark and asks for a redraw.
    void setSourceLists(const QStringList& variables, const QStringList& inputs);
    // Shows another choice (nothing when it is the current one) and
    // recomputes the missing mark.
    void setCurrentValue(GetValueKind kind, const QString& name);
    // The user picked an entry: stored, then userItemSelected.
    void chooseValue(GetValueKind kind, const QString& name);

    GetValueKind currentKind() const { return m_kind; }
    QString currentName() const { return m_name; }
    bool isMissing() const { return m_missing; }
    const QStringList& variables() const { return m_variables; }
    const QStringList& inputs() const { return m_inputs; }
    // The entries the popup offers, in its order, as (kind, id); the
    // constant's id is empty.
    QList<QPair<GetValueKind, QString>> entries() const;
    // What the row shows for the current choice.
    QString choiceText() const;
    QString label() const { return m_label; }
    QString leftText() const override;
    QString rightText() const override;

    // The choice in red when it is missing, elided to the row.
    void paint(QPainter* painter, QRectF& rect) override;

signals:
    void userItemSelected(GetValueKind valueKind, QString valueName);

private:
    void updateMissing();

    QString m_label;
    QStringList m_variables;
    QStringList m_inputs;
    GetValueKind m_kind;
    QString m_name;
    bool m_inputsAreParameters = true;
    bool m_variablesOnly = false;
    bool m_missing = false;
};
