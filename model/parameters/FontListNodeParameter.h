#pragma once
#include "model/parameters/ValueNodeParameter.h"
#include "model/pickers/FontComboBox.h"

// The live Font List input: a full font name (native type QString), shown
// in the node body and, in the prompt row, in a font combo box. A stored
// font that Photoshop's font list lacks stays the value and shows as
// missing; it is never replaced by a font of the list.
class FontListNodeParameter : public ValueNodeParameter
{
    Q_OBJECT
public:
    FontListNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    QHBoxLayout* createRowWidgets() override;
    // The body item's font, then the combo's.
    void refreshValueWidgets() override;
    QtNodes::NodeDataType dataType() const override;

    QString currentFont() const;
    FontComboBox* comboBox() const { return m_combo; }

public slots:
    // The combo's font becomes the value.
    void onValueChanged(const QString& value);

protected:
    QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) override;
    void takeItemValue() override;

private:
    QPointer<FontComboBox> m_combo;
};
