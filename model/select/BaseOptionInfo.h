#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QJsonArray>
#include <QObject>
#include <QSharedPointer>

class BaseNodeParameter;
class BaseNodeWidgetItem;
class BinaryStreamReader;

namespace QtNodes {
class AbstractNodeWidgetItem;
}

// One option of a keyed select node: the option's value input, shared with
// the node, and the option's key (its index value), which the node compares
// with its index input. It builds the option's body row (the key editor in
// front of the parameter's own row) on first request and writes and reads the
// key in the node's JSON, binary and stream forms.
class BaseOptionInfo : public QObject
{
    Q_OBJECT
public:
    explicit BaseOptionInfo(QSharedPointer<BaseNodeParameter> parameter);
    ~BaseOptionInfo() override;

    QSharedPointer<BaseNodeParameter> parameter() const { return m_parameter; }

    // The row, built and connected on the first call; the same row after.
    virtual QSharedPointer<QtNodes::AbstractNodeWidgetItem> widgetItem() = 0;
    virtual void saveJson(QJsonArray& array) const = 0;
    virtual void writeBinary(QByteArray& out) const = 0;
    virtual void write(QDataStream& out) const = 0;
    // The readers store the key and show it in the row when the row exists;
    // the previous key stays as it was.
    virtual void loadJson(const QJsonArray& array, int i) = 0;
    virtual void readBinary(BinaryStreamReader& in) = 0;
    virtual void read(QDataStream& in) = 0;
    virtual void writePreviousIndex(QDataStream& out) const = 0;

signals:
    void indexValueChanged(BaseOptionInfo* opInfo);
    void delButtonPressed(BaseOptionInfo* opInfo);
    void needUpdateNode();

public slots:
    void onDelButtonPressed(BaseNodeWidgetItem* widgetItem);

protected:
    // The parameter's own row, wired to this option: its redraw requests go
    // out as needUpdateNode and its remove button ("Remove this option.") as
    // delButtonPressed.
    QSharedPointer<BaseNodeWidgetItem> wireParameterRow();
    static int rowHeight();

    QSharedPointer<BaseNodeParameter> m_parameter;
};
