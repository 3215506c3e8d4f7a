#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

// One row of a sequence node whose only output is the flow output: the flow
// input's caption on the left and the flow output's caption on the right.
class SequenceInOutLabelNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    SequenceInOutLabelNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings, int height,
                                     const QString& outputCaption);

    QString outputCaption() const { return m_outputCaption; }

    int fixedWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;

private:
    mutable bool m_widthDirty = true;
    mutable int m_width = 10;
    QString m_outputCaption;
};
