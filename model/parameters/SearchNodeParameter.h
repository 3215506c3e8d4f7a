#pragma once
#include "model/parameters/BaseNodeParameter.h"

#include <QLabel>

// The input of the search nodes through which a running folder search
// arrives from Start Search or Search Next. Its value only ever comes from a
// link: the prompt row shows the caption alone, and there is no previous
// value to record. Native value type: Searcher.
class SearchNodeParameter : public BaseNodeParameter
{
    Q_OBJECT
public:
    SearchNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    // The use-value check box (checkable only), the label, and a stretch
    // after it (checkable only).
    QHBoxLayout* createRowWidgets() override;
    void refreshValueWidgets() override;
    QtNodes::NodeDataType dataType() const override;
    // Enables the body item and the label when `on` and the input is not
    // linked.
    void setValueEnabled(bool on) override;

    QLabel* rowLabel() const { return m_rowLabel; }

private:
    QPointer<QLabel> m_rowLabel;
};
