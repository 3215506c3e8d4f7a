#pragma once
#include "model/parameters/ValueNodeParameter.h"

#include <QRect>

#include "model/widgets/FocusLineEdit.h"

// The live String input: the text in the node body and, in the prompt row, a
// line edit whose trailing button opens the text in a multi-line editor.
// Native value type: QString.
class StringNodeParameter : public ValueNodeParameter
{
    Q_OBJECT
public:
    StringNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    QHBoxLayout* createRowWidgets() override;
    void refreshValueWidgets() override;
    QtNodes::NodeDataType dataType() const override;

    FocusLineEdit* rowLineEdit() const { return m_lineEdit; }
    std::int32_t textType() const { return m_textType; }
    // Where the multi-line editor stood when it was last closed; invalid
    // until then.
    QRect dialogGeometry() const { return m_dialogGeometry; }

public slots:
    // Opens the multi-line editor on the row's text; an accepted edit
    // replaces the row's text (and so the value).
    void onShowEditDialog(bool checked = false);
    void onValueTextEdited(const QString& value);

protected:
    QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) override;
    void takeItemValue() override;

private:
    QString currentValue() const;

    QPointer<FocusLineEdit> m_lineEdit;
    QRect m_dialogGeometry;
    std::int32_t m_textType = 0;
};
