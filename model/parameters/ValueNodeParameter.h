#pragma once
#include "canvas/AbstractNodeWidgetItem.h"
#include "model/parameters/BaseNodeParameter.h"

class QLabel;
class QWidget;


// What every parameter with a value (all types but Sequence) shares: the
// previous-value holder that undo records read, the prompt row's label and
// value widget, the body item that edits the value in the node, and the
// order in which the prompt row is laid out.
class ValueNodeParameter : public BaseNodeParameter, public QtNodes::AbstractNodeWidgetItem::ValueOwner
{
    Q_OBJECT
public:
    // Takes ownership of both holders, which must be of the same value type
    // and already hold the type's default from the settings.
    ValueNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings,
                       BaseNodePortData* value, BaseNodePortData* previousValue);
    // The same with both holders already shared (made with their share
    // count in one allocation); they must not be the same holder. With
    // previousShared the previous-value holder may be held by other
    // parameters too (the default of their type, which many nodes start
    // from): it is only read until the parameter's first change, which
    // gives the parameter a holder of its own.
    ValueNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings,
                       QSharedPointer<BaseNodePortData> value, QSharedPointer<BaseNodePortData> previousValue,
                       bool previousShared = false);
    ~ValueNodeParameter() override;

    void notifyPropertyChanged(int index) override;
    void savePreviousState(QDataStream& out) const override;
    void setValueEnabled(bool on) override;
    QSharedPointer<BaseNodeWidgetItem> bodyItem() override;

    // The value before the last change (the type's default before any).
    QSharedPointer<const BaseNodePortData> previousValue() const { return m_previousValue; }

public slots:
    // The user changed the value in the node body (the body item's value
    // owner).
    void onUserValueChanged(QtNodes::AbstractNodeWidgetItem* item) override;

protected:
    // The type's body item, bound to the settings and showing the value.
    virtual QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) = 0;
    // Stores the body item's value into the value holder.
    virtual void takeItemValue() = 0;

    // Lays the row out: the use-value check box (checkable only), the label
    // (caption, else id) with the tooltip, a stretch (checkable only), and
    // the value widget with the tooltip at a fixed height of 22. A checkable
    // row starts with its value disabled unless the settings are checked
    // and the input is unlinked.
    QHBoxLayout* assembleRow(QLabel* label, QWidget* valueWidget);
    // The previous value becomes the current one (before a change, and
    // after a load that starts the undo history anew).
    void keepValueAsPrevious();

    QPointer<QLabel> m_rowLabel;
    QPointer<QWidget> m_valueWidget;

private:
    QSharedPointer<BaseNodePortData> m_previousValue;
    bool m_previousShared = false;
};
