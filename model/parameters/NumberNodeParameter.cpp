#include "model/parameters/NumberNodeParameter.h"

#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/NumberNodeParameterSettings.h"
#include "model/parameters/items/DecimalNodeWidgetItem.h"
#include "model/parameters/items/IntegerNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"

#include <QHBoxLayout>
#include <QLabel>

#include <array>
#include <cmath>
#include <cstring>
#include <typeinfo>

namespace {
template<typename T> struct NumberTypes;

template<> struct NumberTypes<std::int32_t>
{
    using Settings = IntegerNodeParameterSettings;
    using PortData = IntegerNodePortData;
    using NodeData = IntegerNodeData;
    using Item = IntegerNodeWidgetItem;
    static void configure(FocusSpinBox* box)
    {
        box->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        box->setStyleSheet(QStringLiteral("QSpinBox { padding-right: 0px; }"));
    }
    static bool differ(std::int32_t a, std::int32_t b) { return a != b; }
};

template<> struct NumberTypes<double>
{
    using Settings = DecimalNodeParameterSettings;
    using PortData = DecimalNodePortData;
    using NodeData = DecimalNodeData;
    using Item = DecimalNodeWidgetItem;
    static void configure(FocusDoubleSpinBox* box)
    {
        box->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        box->setDecimals(6);
        box->setStyleSheet(QStringLiteral("QDoubleSpinBox { padding-right: 0px; }"));
    }
    // A NaN on either side always shows again.
    static bool differ(double a, double b) { return a != b || std::isnan(a) || std::isnan(b); }
};

// The default of number settings; settings of another type throw before any
// holder is made, so that they leave nothing behind.
// Settings of the type's own class, as nearly all are, are known by their
// class alone, without the walk of the class tree a cast to the number
// settings takes.
template<typename T> T defaultOf(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    using Own = typename NumberTypes<T>::Settings;
    if (settings && typeid(*settings) == typeid(Own))
        return static_cast<const Own&>(*settings).defaultValue;
    return settingsRefAs<NumberNodeParameterSettings<T>>(settings).defaultValue;
}

// A holder of the number type's class holding value (assigned through its own
// class: no lookup of the value class), made with its share count.
template<typename T> QSharedPointer<BaseNodePortData> numberHolder(T value)
{
    auto holder = QSharedPointer<typename NumberTypes<T>::PortData>::create();
    holder->assign(value);
    return holder;
}

// A holder of value that parameters made on this thread share as their
// previous value until their first change (ValueNodeParameter): the nodes
// of a type start from the same defaults, and each would otherwise make a
// holder of its own that nothing writes before the node is edited. The
// last few defaults asked for are kept (a node's inputs may have several);
// a value of other bits (another default, or -0.0 for 0.0) takes the place
// of the oldest.
template<typename T> QSharedPointer<BaseNodePortData> sharedDefaultHolder(T value)
{
    struct Kept
    {
        T value{};
        QSharedPointer<BaseNodePortData> holder;
    };
    constexpr int kKept = 4;
    thread_local std::array<Kept, kKept> kept;
    thread_local int oldest = 0;
    for (const Kept& entry : kept)
        if (entry.holder && std::memcmp(&entry.value, &value, sizeof(T)) == 0)
            return entry.holder;
    Kept& entry = kept[oldest];
    oldest = (oldest + 1) % kKept;
    entry.value = value;
    entry.holder = numberHolder(value);
    return entry.holder;
}
} // namespace

template<typename T>
NumberNodeParameter<T>::NumberNodeParameter(bool creationFlag,
                                            QSharedPointer<BaseNodeParameterSettings> settings)
    : NumberNodeParameter(creationFlag, settings, defaultOf<T>(settings))
{}

template<typename T>
NumberNodeParameter<T>::NumberNodeParameter(bool creationFlag,
                                            QSharedPointer<BaseNodeParameterSettings> settings,
                                            T defaultValue)
    : ValueNodeParameter(creationFlag, std::move(settings), numberHolder(defaultValue),
                         sharedDefaultHolder(defaultValue), true)
{}

template<typename T> T NumberNodeParameter<T>::currentValue() const
{
    T value = 0;
    m_value->getValue(value);
    return value;
}

template<typename T> void NumberNodeParameter<T>::storeValue(T value)
{
    m_value->setValue(value);
}

template<typename T> QHBoxLayout* NumberNodeParameter<T>::createRowWidgets()
{
    BaseNodeParameter::createRowWidgets();
    const auto typed = settingsAs<NumberNodeParameterSettings<T>>(settings());
    m_spinBox = new SpinBox(nullptr);
    NumberTypes<T>::configure(m_spinBox);
    m_spinBox->setMinimum(typed->minimum);
    m_spinBox->setMaximum(typed->maximum);
    m_spinBox->setValue(typed->defaultValue);
    m_spinBox->setSingleStep(typed->step);
    m_spinBox->setSuffix(typed->units);
    // Shown in place of the minimum ("Current Layer" for -1).
    m_spinBox->setSpecialValueText(typed->specialValueText);
    QObject::connect(m_spinBox, qOverload<T>(&SpinBox::valueChanged), this, &NumberNodeParameter::storeValue);
    return assembleRow(new QLabel(), m_spinBox);
}

template<typename T> void NumberNodeParameter<T>::refreshValueWidgets()
{
    if (!m_bodyItem && !m_spinBox)
        return;
    const T value = currentValue();
    if (auto* item = static_cast<NumberNodeWidgetItem<T>*>(m_bodyItem.data());
        item && NumberTypes<T>::differ(item->value(), value))
        item->setValue(value);
    if (m_spinBox)
        m_spinBox->setValue(value);
}

template<typename T> QtNodes::NodeDataType NumberNodeParameter<T>::dataType() const
{
    return NumberTypes<T>::NodeData::nodeDataType();
}

template<typename T> QSharedPointer<BaseNodeWidgetItem> NumberNodeParameter<T>::createValueItem(int height)
{
    auto item = QSharedPointer<typename NumberTypes<T>::Item>::create(height, m_settings);
    item->setValue(currentValue());
    return item;
}

template<typename T> void NumberNodeParameter<T>::takeItemValue()
{
    storeValue(static_cast<NumberNodeWidgetItem<T>*>(m_bodyItem.data())->value());
}

template class NumberNodeParameter<std::int32_t>;
template class NumberNodeParameter<double>;
