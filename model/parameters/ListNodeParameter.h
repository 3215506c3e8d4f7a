#pragma once
#include "model/parameters/ValueNodeParameter.h"

#include "model/widgets/FocusComboBox.h"
class ListNodeParameterSettings;

// The live List input. It stores the option index of the chosen entry (its
// position among the non-separator entries), never a row; reading it for a
// run gives that option's value. An upstream Integer output linked to the
// input is read as an option index.
//
// The typed read (getValue) goes through the value holder, which maps the
// option index to the entry value; the holder's forms (JSON, binary, stream)
// keep the option index.
class ListNodeParameter : public ValueNodeParameter
{
    Q_OBJECT
public:
    ListNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    QHBoxLayout* createRowWidgets() override;
    void refreshValueWidgets() override;
    QtNodes::NodeDataType dataType() const override;
    // A list that keeps its item's text saves it as "text" beside the
    // position and, read again, chooses the option of that caption; a text
    // the list lacks is kept for the run and the next save while the option
    // stays as read.
    void saveToJson(QJsonObject& out) const override;
    bool writesJsonText() const override { return false; }
    bool loadFromJson(const QJsonObject& in) override;
    void valueToVariant(QVariant* out, bool followLink) const override;
    std::shared_ptr<QtNodes::NodeData> nodeData() const override;

    // The stored option index (not followed through a link).
    std::int32_t optionIndex() const;
    void setOptionIndex(std::int32_t option);
    FocusComboBox* rowComboBox() const { return m_comboBox; }
    // The chosen item's text of a list that keeps it: the text read that
    // the list lacks while its option is still chosen, else the option's
    // caption. False for other lists, when linked, or without options.
    bool itemText(QString& text) const;

public slots:
    // A row chosen in the prompt's combo box: stored as its option index.
    void onValueIndexChanged(int index);

protected:
    QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) override;
    void takeItemValue() override;

private:
    QSharedPointer<ListNodeParameterSettings> typedSettings() const;
    // The stored option's text, linked or not.
    bool storedItemText(QString& text) const;
    // The option index read from the link (when linked) or the stored one;
    // false when a link carries no Integer value.
    bool linkedOrStoredOption(std::int32_t& option) const;

    QPointer<FocusComboBox> m_comboBox;
    // A text read that no option has, and the option it was read with: it
    // names the item until another option is chosen.
    QString m_keptText;
    std::int32_t m_keptOption = -1;
};
