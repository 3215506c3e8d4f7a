#pragma once
#include "model/parameters/ValueNodeParameter.h"
#include "model/widgets/FocusLineEdit.h"

class QAction;

// What the File Name and Path inputs share: a text value (native type
// QString) shown in a text row of the node body and, in the prompt row, in a
// line edit with a trailing button that opens the type's dialog. Text typed
// into the prompt row becomes the value at once and is no undo step.
class FileNameTextParameter : public ValueNodeParameter
{
    Q_OBJECT
public:
    FileNameTextParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings,
                          const QString& initialText);

    // The node body item's text, then the line edit's.
    void refreshValueWidgets() override;
    QtNodes::NodeDataType dataType() const override;

    QString currentText() const;
    FocusLineEdit* lineEdit() const { return m_lineEdit; }

public slots:
    void onValueTextEdited(const QString& value);

protected:
    // The prompt row with the line edit showing `text` and a trailing action
    // with the icon; the caller connects the action.
    QHBoxLayout* createTextRow(const QString& text, const QString& iconPath, QAction** trailingAction);
    // The line edit's tooltip: the settings' tooltip for an empty value, the
    // value for an empty settings' tooltip, else "tooltip\nValue: value".
    void updateValueToolTip();
    // A dialog chose `text`: it becomes the value when it differs, and the
    // line edit shows it.
    void takeChosenText(const QString& text);
    void takeItemValue() override;

    QPointer<FocusLineEdit> m_lineEdit;
};
