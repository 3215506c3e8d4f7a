#pragma once
#include "model/select/BaseOptionInfo.h"

#include "model/parameters/items/BaseNodeWidgetItem.h"

// An option info whose key has the forms of Form (IntegerKeyForm or
// StringKeyForm) and whose key editor is a Row (IntegerSelectorNodeWidgetItem
// or StringSelectorNodeWidgetItem).
template<class Form, class Row> class KeyedOptionInfo : public BaseOptionInfo
{
public:
    using Key = typename Form::Type;

    explicit KeyedOptionInfo(QSharedPointer<BaseNodeParameter> parameter)
        : BaseOptionInfo(std::move(parameter))
    {}

    Key indexValue() const { return m_index; }
    Key previousIndexValue() const { return m_previousIndex; }
    // Set by the node (a new Select By Integer option takes its position);
    // shown in the row when it exists.
    void setIndexValue(const Key& value)
    {
        m_index = value;
        showInRow();
    }

    QSharedPointer<QtNodes::AbstractNodeWidgetItem> widgetItem() override
    {
        if (!m_row) {
            QSharedPointer<BaseNodeWidgetItem> parameterRow = wireParameterRow();
            m_row = QSharedPointer<Row>::create(
                rowHeight(), parameterRow,
                QStringLiteral("The value that must be in the Index parameter to return this option."));
            QObject::connect(m_row.data(), &QtNodes::AbstractNodeWidgetItem::userValueChanged, this,
                             &KeyedOptionInfo::onIndexValueChanged);
            QObject::connect(m_row.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
                             &BaseOptionInfo::needUpdateNode);
        }
        return m_row;
    }

    QSharedPointer<Row> selectorRow() const { return m_row; }

    void saveJson(QJsonArray& array) const override { array.append(Form::toJson(m_index)); }
    void writeBinary(QByteArray& out) const override { Form::appendBinary(out, m_index); }
    void write(QDataStream& out) const override { out << m_index; }
    void writePreviousIndex(QDataStream& out) const override { out << m_previousIndex; }

    void loadJson(const QJsonArray& array, int i) override { setIndexValue(Form::fromJson(array, i)); }
    void readBinary(BinaryStreamReader& in) override
    {
        Key value = m_index;
        Form::readBinary(in, value);
        setIndexValue(value);
    }
    void read(QDataStream& in) override
    {
        Key value{};
        in >> value;
        setIndexValue(value);
    }

    // The user edited the key in the row.
    void onIndexValueChanged(QtNodes::AbstractNodeWidgetItem*)
    {
        m_previousIndex = m_index;
        m_index = m_row->key();
        emit indexValueChanged(this);
    }

private:
    void showInRow()
    {
        if (m_row)
            m_row->showKey(m_index);
    }

    Key m_previousIndex{};
    Key m_index{};
    QSharedPointer<Row> m_row;
};
