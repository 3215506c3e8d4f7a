#pragma once
#include "model/select/BaseOutPortInfo.h"

#include "model/parameters/items/BaseNodeWidgetItem.h"

#include "canvas/StyleSet.h"

// A condition whose value has the forms of Form (IntegerKeyForm or
// StringKeyForm) and whose row is described by Row: the settings class and
// the item class of the row, how the settings are made, and how the item's
// value is read and shown.
template<class Form, class Row> class KeyedOutPortInfo : public BaseOutPortInfo
{
public:
    using Value = typename Form::Type;

    KeyedOutPortInfo(std::int32_t position, const Value& initial)
        : BaseOutPortInfo(position)
        , previousValue(initial)
        , value(initial)
    {}

    QSharedPointer<QtNodes::AbstractNodeWidgetItem> widgetItem() override
    {
        if (!m_item) {
            m_settings = Row::makeSettings(m_position, caption(), value);
            // The row draws a remove button.
            m_settings->removable = true;
            m_item = QSharedPointer<typename Row::Item>::create(
                QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight, m_settings);
            Row::prepareItem(*m_item);
            QObject::connect(m_item.data(), &QtNodes::AbstractNodeWidgetItem::userValueChanged, this,
                             &KeyedOutPortInfo::onIndexValueChanged);
            QObject::connect(m_item.data(), &BaseNodeWidgetItem::removeButtonPressed, this,
                             [this](BaseNodeWidgetItem*) { emit removeButtonPressed(); });
        }
        return m_item;
    }

    void setPosition(std::int32_t p) override
    {
        if (p == m_position)
            return;
        m_position = p;
        if (m_settings)
            m_settings->caption = caption();
    }

    void writeJson(QJsonArray& array) const override { array.append(Form::toJson(value)); }
    void writeBinary(QByteArray& out) const override { Form::appendBinary(out, value); }
    void write(QDataStream& out) const override { out << value; }
    void writePrevious(QDataStream& out) const override { out << previousValue; }

    void readJson(const QJsonArray& array, int i) override { show(Form::fromJson(array, i)); }
    void readBinary(BinaryStreamReader& in) override
    {
        Value read = value;
        Form::readBinary(in, read);
        show(read);
    }
    void read(QDataStream& in) override
    {
        Value read{};
        in >> read;
        show(read);
    }

    // The user edited the row.
    void onIndexValueChanged(QtNodes::AbstractNodeWidgetItem*)
    {
        previousValue = value;
        value = Row::itemValue(*m_item);
        emit indexValueChanged(this);
    }

    QSharedPointer<typename Row::Settings> rowSettings() const { return m_settings; }
    QSharedPointer<typename Row::Item> rowItem() const { return m_item; }

    Value previousValue;
    Value value;

private:
    // The row's settings keep the default they were built with.
    void show(const Value& v)
    {
        value = v;
        if (m_item)
            Row::showValue(*m_item, v);
    }

    QSharedPointer<typename Row::Settings> m_settings;
    QSharedPointer<typename Row::Item> m_item;
};
