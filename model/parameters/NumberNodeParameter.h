#pragma once
#include "model/parameters/ValueNodeParameter.h"

#include <QPointer>

#include <cstdint>

#include "model/widgets/FocusDoubleSpinBox.h"
#include "model/widgets/FocusSpinBox.h"

// What a number parameter takes from its number type: the spin box of the
// prompt row.
template<typename T> struct NumberParameterForm;

template<> struct NumberParameterForm<std::int32_t>
{
    using SpinBox = FocusSpinBox;
};

template<> struct NumberParameterForm<double>
{
    using SpinBox = FocusDoubleSpinBox;
};

// The live number input (Integer, Decimal): a number in the node body and a
// spin box with the settings' range, step, units and special-value text in
// the prompt row. Values are read unclamped; only a spin box clamps what it
// shows, and reports the clamped number back, which then becomes the value.
template<typename T> class NumberNodeParameter : public ValueNodeParameter
{
public:
    using SpinBox = typename NumberParameterForm<T>::SpinBox;

    NumberNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    QHBoxLayout* createRowWidgets() override;
    void refreshValueWidgets() override;
    QtNodes::NodeDataType dataType() const override;
    // Read as loadFromJson reads them: the base's reading of a number.
    bool readsParsedJson() const override { return m_value->readsParsedJson(); }

    SpinBox* rowSpinBox() const { return m_spinBox; }

protected:
    QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) override;
    void takeItemValue() override;

private:
    NumberNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings,
                        T defaultValue);

    T currentValue() const;
    void storeValue(T value);

    QPointer<SpinBox> m_spinBox;
};

extern template class NumberNodeParameter<std::int32_t>;
extern template class NumberNodeParameter<double>;
