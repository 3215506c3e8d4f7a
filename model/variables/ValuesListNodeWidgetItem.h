#pragma once

#include <QString>
#include <QStringList>

#include "model/typepickers/BasePickerNodeWidgetItem.h"
#include "model/types/GetValueKind.h"

class ValuesComboBox;

// The node-body row that chooses where a value comes from: the constant,
// one of the variables or one of the inputs (action parameters, or a custom
// node's inputs). It paints its caption and a drop-down look-alike with the
// current choice ("<Constant>" for the constant, else the id) and keeps its
// own missing mark: a variable or input choice whose id is not in the list of
// its kind, shown in red. A press opens the value-source picker
// (ValuesComboBox) in its place; a choice there emits userItemSelected.
class ValuesListNodeWidgetItem : public BasePickerNodeWidgetItem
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
    // The user picked an entry, as a choice in the picker does: stored, the
    // picker closed, then userItemSelected.
    void chooseValue(GetValueKind kind, const QString& name);
    // The open picker, null while none is open.
    ValuesComboBox* valuesPicker() const;

    GetValueKind currentKind() const { return m_kind; }
    QString currentName() const { return m_name; }
    bool isMissing() const { return m_missing; }
    const QStringList& variables() const { return m_variables; }
    const QStringList& inputs() const { return m_inputs; }
    // What the row shows for the current choice.
    QString choiceText() const;
    QString label() const { return m_label; }
    // The choice text as the last paint showed it.
    QString elidedText() const { return m_elidedText; }

    int fixedWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    // A combo-box look-alike with the kind's icon and the choice, in red
    // when it is missing.
    void paint(QPainter* painter, QRectF& rect) override;

signals:
    void userItemSelected(GetValueKind valueKind, QString valueName);

protected:
    TreePopupComboBox* makePicker(QWidget* container) override;

private:
    void updateMissing();
    void updateElision(const QFontMetrics& metrics);

    QString m_label;
    QStringList m_variables;
    QStringList m_inputs;
    GetValueKind m_kind;
    QString m_name;
    bool m_inputsAreParameters = true;
    bool m_variablesOnly = false;
    bool m_missing = false;
    bool m_elideDirty = true;
    QString m_elidedText;
    qreal m_lastBoxWidth = -1;
    mutable bool m_preferredDirty = true;
    mutable int m_preferredWidth = 10;
};
