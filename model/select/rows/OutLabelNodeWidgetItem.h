#pragma once
#include "model/select/rows/PlainRowItem.h"

#include <QSharedPointer>

class BaseOutPortSettings;

// The label of one output port in the output column of a node body.
class OutLabelNodeWidgetItem : public PlainRowItem
{
    Q_OBJECT
public:
    OutLabelNodeWidgetItem(int height, QSharedPointer<BaseOutPortSettings> settings);

    QSharedPointer<BaseOutPortSettings> settings() const { return m_settings; }

protected:
    QString rightText() const override;

private:
    QSharedPointer<BaseOutPortSettings> m_settings;
};
