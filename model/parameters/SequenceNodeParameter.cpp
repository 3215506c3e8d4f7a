#include "model/parameters/SequenceNodeParameter.h"

#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"

#include <QHBoxLayout>
#include <QLabel>

SequenceNodeParameter::SequenceNodeParameter(bool creationFlag,
                                             QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameter(creationFlag, std::move(settings))
{
    m_value.reset(new SequenceNodePortData());
}

// A label alone; the use-value check box of checkable settings is made by
// the base but not shown.
QHBoxLayout* SequenceNodeParameter::createRowWidgets()
{
    BaseNodeParameter::createRowWidgets();
    m_rowLabel = new QLabel(m_settings->displayCaption());
    m_rowLabel->setToolTip(m_settings->tooltip);
    m_rowLabel->setFixedHeight(22);
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    policy.setHorizontalStretch(1);
    m_rowLabel->setSizePolicy(policy);
    auto* row = new QHBoxLayout();
    row->addWidget(m_rowLabel);
    m_rowLayout = row;
    return row;
}

void SequenceNodeParameter::refreshValueWidgets() {}

void SequenceNodeParameter::savePreviousState(QDataStream&) const {}

void SequenceNodeParameter::saveToBinData(QByteArray&) const {}

void SequenceNodeParameter::saveToStream(QDataStream&) const {}

bool SequenceNodeParameter::loadFromBinData(BinaryStreamReader&)
{
    return true;
}

bool SequenceNodeParameter::loadFromStream(QDataStream&)
{
    return true;
}

QtNodes::NodeDataType SequenceNodeParameter::dataType() const
{
    return SequenceNodeData::nodeDataType();
}

void SequenceNodeParameter::saveToJson(QJsonObject&) const {}

bool SequenceNodeParameter::loadFromJson(const QJsonObject&)
{
    return true;
}

void SequenceNodeParameter::setValueEnabled(bool) {}

void SequenceNodeParameter::setValueFromVariant(const QVariant&) {}

void SequenceNodeParameter::valueToVariant(QVariant*, bool) const {}

bool SequenceNodeParameter::setValueFromNodeData(std::shared_ptr<QtNodes::NodeData>)
{
    return true;
}
