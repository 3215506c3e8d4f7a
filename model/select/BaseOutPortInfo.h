#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QJsonArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <cstdint>
#include <memory>

class BaseNodeDataModel;
class BinaryStreamReader;

namespace QtNodes {
class AbstractNodeWidgetItem;
}

// One condition of a switch node: the case value of one extra sequence
// output, the link to the node on that output, the condition's place in the
// switch, its body row (a value editor with a remove button) and the forms
// of its value. The switch owns its conditions through shared pointers; a
// condition reports user edits and remove requests through its signals.
class BaseOutPortInfo : public QObject
{
    Q_OBJECT
public:
    explicit BaseOutPortInfo(std::int32_t position);
    ~BaseOutPortInfo() override;

    // "Cond. " and the 1-based position.
    virtual QString caption() const;
    // Built and connected on the first call; the same row after.
    virtual QSharedPointer<QtNodes::AbstractNodeWidgetItem> widgetItem() = 0;
    // Stores p and recaptions the row when it exists.
    virtual void setPosition(std::int32_t p) = 0;
    virtual void writeJson(QJsonArray& array) const = 0;
    virtual void writeBinary(QByteArray& out) const = 0;
    virtual void write(QDataStream& out) const = 0;
    // The readers store the value (not the previous value) and show it in the
    // row when it exists. The binary reader throws on short data and then
    // leaves the value as it was.
    virtual void readJson(const QJsonArray& array, int i) = 0;
    virtual void readBinary(BinaryStreamReader& in) = 0;
    virtual void read(QDataStream& in) = 0;
    virtual void writePrevious(QDataStream& out) const = 0;

    // An empty reference unlinks; the switch sets targetInPort itself.
    void setNextNode(std::weak_ptr<BaseNodeDataModel> node) { target = std::move(node); }
    std::int32_t currentPosition() const { return m_position; }

    std::weak_ptr<BaseNodeDataModel> target;
    std::int32_t targetInPort = -1;

signals:
    void indexValueChanged(BaseOutPortInfo* opInfo);
    void removeButtonPressed();

protected:
    std::int32_t m_position;
};
