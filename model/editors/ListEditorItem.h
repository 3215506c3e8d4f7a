#pragma once
#include <QFrame>
#include <QString>
#include <cstdint>

class ListEditor;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;

// One row of the list editor: drag handle, sequence number, default radio
// button, value spin box, separator check box, caption line edit and delete
// button. The row reports user edits through its signals; the editor keeps
// the list's bookkeeping.
class ListEditorItem : public QFrame
{
    Q_OBJECT
public:
    ListEditorItem(ListEditor* editor, std::int32_t number, std::int32_t index, std::int32_t value);

    std::int32_t number() const { return m_number; }
    std::int32_t index() const { return m_index; }
    bool isDefault() const { return m_isDefault; }
    bool isDuplicate() const { return m_isDuplicate; }
    bool isSeparator() const { return m_isSeparator; }
    std::int32_t value() const { return m_value; }
    // Kept while the row is a separator.
    QString caption() const { return m_caption; }

    // The number among the value items; a value item shows "%1.".
    void setNumber(std::int32_t number);
    void setIndex(std::int32_t index) { m_index = index; }
    // Stores the mark and shows it in the radio button check state.
    void setDefault(bool isDefault);
    // The warning icon shows only for a duplicate value item.
    void setDuplicate(bool duplicate);
    // Applies the look of a separator or of a value item; the check box is
    // set under the updating guard.
    void setSeparator(bool separator);
    // Sets the spin box, which runs the user's value-change path.
    void setValueBySpinBox(std::int32_t value);
    // Stores the caption and shows it unless the row is a separator.
    void setCaption(const QString& caption);

    QLabel* labelNumber = nullptr;
    QRadioButton* radioButtonDefault = nullptr;
    QSpinBox* spinBoxValue = nullptr;
    QCheckBox* checkBoxSeparator = nullptr;
    QLineEdit* lineEditCaption = nullptr;
    QToolButton* buttonDelete = nullptr;

signals:
    void dragEntered(ListEditorItem* item);
    void dragEnteredExternal();
    void defaultValueChanged(ListEditorItem* item, bool value);
    void valueChanged(ListEditorItem* item, int32_t old_value, int32_t new_value);
    void captionChanged(ListEditorItem* item, QString old_value, QString new_value);
    void separatorValueChanged(ListEditorItem* item, bool value);
    void buttonDeleteClicked(ListEditorItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private slots:
    void onRadioButtonDefaultClicked(bool checked = false);
    void onSpinBoxValueChanged(int value);
    void onCheckBoxSeparatorClicked(bool checked = false);
    void onLineEditCaptionEditFinished();
    void onButtonDeleteClicked(bool checked = false);

private:
    void showRadioState();
    void showNumber();

    ListEditor* m_editor;
    std::int32_t m_number;
    std::int32_t m_index;
    bool m_isDefault = false;
    bool m_isDuplicate = false;
    bool m_isSeparator = false;
    std::int32_t m_value;
    QString m_caption;
    bool m_updating = false;
    QHBoxLayout* m_layout = nullptr;
};
