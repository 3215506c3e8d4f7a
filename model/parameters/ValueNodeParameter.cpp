/*
 * Keeps a parameter's current value and the value it had before its last change in two holders,
 * and ties them to the row in the node body and the row in the prompt. Both ways of changing the
 * value, the body item and notifyPropertyChanged, copy the current value into the previous holder
 * before anyone is told. savePreviousState then writes that older value behind the base state. A
 * link on the input overrides any wish to enable the value.
 */
#include "model/parameters/ValueNodeParameter.h"

#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/MethodConnection.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/types/BaseNodePortData.h"
#include "model/types/TypesRegistry.h"
#include "model/widgets/FocusCheckBox.h"

#include <QHBoxLayout>
#include <QLabel>

ValueNodeParameter::ValueNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings,
                                       BaseNodePortData* value, BaseNodePortData* previousValue)
    : BaseNodeParameter(creationFlag, std::move(settings))
    , m_previousValue(previousValue)
{
    // m_value belongs to the base class, so it cannot be set in the initializer list.
    m_value.reset(value);
}

ValueNodeParameter::ValueNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings,
                                       QSharedPointer<BaseNodePortData> value,
                                       QSharedPointer<BaseNodePortData> previousValue, bool previousShared)
    : BaseNodeParameter(creationFlag, std::move(settings))
    , m_previousValue(std::move(previousValue))
    , m_previousShared(previousShared)
{
    m_value = std::move(value);
}

ValueNodeParameter::~ValueNodeParameter()
{
    // The body item may outlive the parameter (the node body's list holds it).
    if (m_bodyItem)
        m_bodyItem->setValueOwner(nullptr);
}

void ValueNodeParameter::keepValueAsPrevious()
{
    if (m_previousShared) {
        // The shared holder stays as the other parameters see it.
        m_previousValue.reset(TypesRegistry::instance()->createPortData(m_previousValue->typeId()));
        // With the flag down, later changes overwrite this holder instead of creating another.
        m_previousShared = false;
    }
    // Copies the contents, not the pointer; otherwise the old value would follow the next write to
    // m_value.
    m_previousValue->copyValueFrom(*m_value);
}

void ValueNodeParameter::notifyPropertyChanged(int index)
{
    // Records m_value as it is now, so a caller has to notify before it stores the new value.
    keepValueAsPrevious();
    BaseNodeParameter::notifyPropertyChanged(index);
}

void ValueNodeParameter::savePreviousState(QDataStream& out) const
{
    BaseNodeParameter::savePreviousState(out);
    m_previousValue->write(out);
}

void ValueNodeParameter::setValueEnabled(bool on)
{
    // A linked input stays disabled even when on is true.
    const bool enabled = on && !isLinked();
    if (m_bodyItem)
        m_bodyItem->setEnabled(enabled);
    if (m_valueWidget)
        m_valueWidget->setEnabled(enabled);
}

QSharedPointer<BaseNodeWidgetItem> ValueNodeParameter::bodyItem()
{
    if (m_bodyItem)
        return m_bodyItem;
    m_bodyItem = createValueItem(bodyItemHeight());
    // A null item is not kept, so the next call tries to create it again.
    if (!m_bodyItem)
        return m_bodyItem;
    m_bodyItem->setValueOwner(this);
    if (m_settings->checkable) {
        // By the methods' indexes: every checkable row of a large action.
        static const int onCheck = methodconnection::slotIndex(staticMetaObject, "onCheckValueChanged()");
        methodconnection::connect(m_bodyItem.data(),
                                  methodconnection::signalIndex<&BaseNodeWidgetItem::checkValueChanged>(), this,
                                  onCheck);
    }
    return m_bodyItem;
}

void ValueNodeParameter::onUserValueChanged(QtNodes::AbstractNodeWidgetItem*)
{
    if (!m_bodyItem)
        return;
    // The order matters: the old value is saved before takeItemValue overwrites it, and the signal
    // comes last, when both holders and previousUseValue are up to date.
    keepValueAsPrevious();
    takeItemValue();
    previousUseValue = useValue;
    connectPendingRelay();
    emit nodePropertyChanged(m_settings->index);
}

QHBoxLayout* ValueNodeParameter::assembleRow(QLabel* label, QWidget* valueWidget)
{
    const bool checkable = m_settings->checkable;
    m_rowLabel = label;
    m_valueWidget = valueWidget;
    label->setText(m_settings->displayCaption());
    label->setToolTip(m_settings->tooltip);
    valueWidget->setToolTip(m_settings->tooltip);
    valueWidget->setMinimumHeight(22);
    valueWidget->setMaximumHeight(22);
    if (checkable)
        valueWidget->setEnabled(false);

    auto* row = new QHBoxLayout();
    if (checkable && m_useValueCheckBox)
        row->addWidget(m_useValueCheckBox);
    row->addWidget(label);
    if (checkable)
        row->addStretch();
    row->addWidget(valueWidget);
    m_rowLayout = row;

    // A body item that already exists gets the same state, so node and prompt agree.
    if (checkable) {
        const bool enabled = m_settings->checked && !isLinked();
        valueWidget->setEnabled(enabled);
        if (m_bodyItem)
            m_bodyItem->setEnabled(enabled);
    }
    return row;
}
