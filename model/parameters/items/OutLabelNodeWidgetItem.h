#pragma once
#include "model/parameters/items/TextRowNodeWidgetItem.h"

#include <QSharedPointer>

class BaseOutPortSettings;

// The label of one output port in the output column of a node body: the
// output's caption, right-aligned next to its port.
class OutLabelNodeWidgetItem : public TextRowNodeWidgetItem
{
    Q_OBJECT
public:
    OutLabelNodeWidgetItem(int height, QSharedPointer<BaseOutPortSettings> settings);

    QSharedPointer<BaseOutPortSettings> settings() const { return m_settings; }
    QString rightText() const override;

private:
    QSharedPointer<BaseOutPortSettings> m_settings;
};
