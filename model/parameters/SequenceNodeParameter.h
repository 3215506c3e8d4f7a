#pragma once
#include "model/parameters/BaseNodeParameter.h"

class QLabel;

// The sequence input of command nodes: carries no value, saves nothing and
// loads everything successfully; it exists so that the flow input has a
// label row, a link and node data like any other input.
class SequenceNodeParameter : public BaseNodeParameter
{
    Q_OBJECT
public:
    SequenceNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    QHBoxLayout* createRowWidgets() override;
    void refreshValueWidgets() override;
    void savePreviousState(QDataStream& out) const override;
    void saveToBinData(QByteArray& out) const override;
    void saveToStream(QDataStream& out) const override;
    bool loadFromBinData(BinaryStreamReader& in) override;
    bool loadFromStream(QDataStream& in) override;
    QtNodes::NodeDataType dataType() const override;
    void saveToJson(QJsonObject& out) const override;
    bool writesJsonText() const override { return false; }
    bool loadFromJson(const QJsonObject& in) override;
    void setValueEnabled(bool on) override;
    void setValueFromVariant(const QVariant& value) override;
    void valueToVariant(QVariant* out, bool followLink) const override;
    bool setValueFromNodeData(std::shared_ptr<QtNodes::NodeData> data) override;

private:
    QPointer<QLabel> m_rowLabel;
};
