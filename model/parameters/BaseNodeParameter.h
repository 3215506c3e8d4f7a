#pragma once
#include "model/types/BaseNodePortData.h"

class JsonTextWriter;

#include <QByteArray>
#include <QDataStream>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <vector>

#include <rapidjson/fwd.h>

class BaseNodeParameterSettings;
class BaseNodeWidgetItem;
class BinaryStreamReader;
class FocusCheckBox;
class QHBoxLayout;

namespace QtNodes {
class NodeDelegateModel;
} // namespace QtNodes

// The live input of one node (or of the run-parameters prompt): the constant
// value, the link to an upstream output, the state of the use-value check box,
// and the widgets that show the value, a node-body item and a prompt row.
//
// Reading the input (getValue) returns the upstream output when the input is
// linked and the constant otherwise. The upstream output must be a node data
// object of exactly the parameter's value class: there is no conversion
// between value types.
//
// Use-value check box of a checkable parameter: `useValue` starts as the
// settings' checked flag; the row box and the body item's box change it; the
// value widgets are enabled exactly when the input is unlinked and, for a
// checkable parameter, `useValue` is set.
class BaseNodeParameter : public QObject
{
    Q_OBJECT
public:
    BaseNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);
    ~BaseNodeParameter() override;

    // While one lives, the upstream nodes that linked inputs going on this
    // thread let go of are handed to it rather than released: whoever lets
    // many nodes go releases those later, a part at a time.
    class UpstreamCollector
    {
    public:
        explicit UpstreamCollector(std::vector<std::shared_ptr<QtNodes::NodeDelegateModel>>& into);
        ~UpstreamCollector();
        UpstreamCollector(const UpstreamCollector&) = delete;
        UpstreamCollector& operator=(const UpstreamCollector&) = delete;

    private:
        std::vector<std::shared_ptr<QtNodes::NodeDelegateModel>>* m_previous;
    };

    // Emits nodePropertyChanged(index); value types first copy the value into
    // their previous-value holder.
    virtual void notifyPropertyChanged(int index);
    virtual QSharedPointer<BaseNodeParameterSettings> settings() const;
    // Builds the prompt row; the base makes only the use-value check box of a
    // checkable parameter. The widgets belong to whatever the row is put into.
    virtual QHBoxLayout* createRowWidgets();
    // Shows the current value in the body item and the row widget.
    virtual void refreshValueWidgets() = 0;
    // The state before the last change: previousUseValue as a stream bool,
    // then (value types) the previous value's stream form.
    virtual void savePreviousState(QDataStream& out) const;
    // uint8 useValue, then the value's binary form.
    virtual void saveToBinData(QByteArray& out) const;
    // bool useValue, then the value's stream form.
    virtual void saveToStream(QDataStream& out) const;
    virtual bool loadFromBinData(BinaryStreamReader& in);
    virtual bool loadFromStream(QDataStream& in);
    // The type description of the value type.
    virtual QtNodes::NodeDataType dataType() const = 0;
    // Inserts {"type", "value"[, "checked"]} under the settings' id.
    virtual void saveToJson(QJsonObject& out) const;
    // Whether writeJson writes the entry saveToJson inserts: a type that
    // keeps the base's saveToJson, with a value that writes its own text.
    // A type that changes saveToJson says no.
    virtual bool writesJsonText() const;
    // The entry saveToJson inserts under the settings' id, as text; only
    // where writesJsonText().
    void writeJson(JsonTextWriter& writer) const;
    // The member name saveToJson inserts the entry under (the settings' id).
    const QString& jsonKey() const;
    virtual bool loadFromJson(const QJsonObject& in);
    // Whether loadFromParsedJson reads a parsed object of parameters exactly
    // as loadFromJson reads Qt's conversion of it: only types that keep the
    // base's loadFromJson and whose value reads parsed JSON say so.
    virtual bool readsParsedJson() const { return false; }
    // loadFromJson of a parsed object; only where readsParsedJson().
    bool loadFromParsedJson(const rapidjson::Value& in);
    // The same for the object's member already found (null when it has none
    // of the settings' id).
    bool loadFromParsedMember(const rapidjson::Value* member);
    // Enables the value widgets when `on` and the input is not linked.
    virtual void setValueEnabled(bool on) = 0;
    virtual void setValueFromVariant(const QVariant& value);
    // The upstream output (followLink and linked) or the constant.
    virtual void valueToVariant(QVariant* out, bool followLink) const;
    // Stores node data of the value type's class; then the value widgets are
    // disabled.
    virtual bool setValueFromNodeData(std::shared_ptr<QtNodes::NodeData> data);
    // Linked: the upstream output as the upstream node gives it; unlinked: a
    // new node data object holding the constant.
    virtual std::shared_ptr<QtNodes::NodeData> nodeData() const;
    virtual QHBoxLayout* rowLayout() const;
    // Created on the first call; the base makes a label item.
    virtual QSharedPointer<BaseNodeWidgetItem> bodyItem();
    // The body item if bodyItem has made it, else null.
    const BaseNodeWidgetItem* existingBodyItem() const { return m_bodyItem.data(); }

    // Linking: a connection reached the input (source set) or was removed
    // (empty source, port -1).
    void setInputSource(std::shared_ptr<QtNodes::NodeDelegateModel> source, int port);
    bool isLinked() const { return m_source != nullptr; }
    std::shared_ptr<QtNodes::NodeDelegateModel> inputSource() const { return m_source; }
    int inputSourcePort() const { return m_sourcePort; }
    // Stored as given and read by nothing here: kept because the node model
    // interface names it.
    bool creationFlag() const { return m_creationFlag; }
    // The value type id of the constant (NodePortType).
    int valueType() const;

    // Relaying to a node (its live parameters): connectChangesTo connects
    // both change signals to receiver's slot of index slot now;
    // relayChangesLater keeps receiver and slot until the parameter first
    // emits one of them itself or connectPendingRelay is called, so that a
    // row nobody edits costs no connections. A pending relay must be
    // connected or dropped before its receiver goes.
    void connectChangesTo(QObject* receiver, int slot);
    void relayChangesLater(QObject* receiver, int slot);
    void connectPendingRelay();
    void dropPendingRelay() { m_pendingRelay = nullptr; }
    bool hasPendingRelay() const { return m_pendingRelay != nullptr; }
    QSharedPointer<BaseNodePortData> value() const { return m_value; }

    // The value pull, typed: T is the native type of the parameter's value
    // type (bool, int32_t, double, QString, QColor, GradientData,
    // ActionSelector, Searcher). Another type of that list throws
    // std::logic_error; a type outside it does not compile. The Sequence
    // parameter has no value, so every typed read of it throws. Linked: the
    // upstream output, false (out untouched) when it is empty or of another
    // value class; unlinked: the constant.
    template<typename T> bool getValue(T& out) const
    {
        if (m_source)
            return m_value->valueFromNodeData(upstreamData(), out);
        return m_value->getValue(out);
    }

    // Stores a constant of the native type (checked as getValue).
    template<typename T> void setValue(const T& value) { m_value->setValue(value); }

    // Read by the execute callbacks of checkable inputs: whether the option
    // is used.
    bool useValue = false;
    bool previousUseValue = false;

signals:
    void nodePropertyChanged(int32_t index);
    void nodePropertyCheckedChanged(int32_t index);
    void parameterWidgetGeometryChanged();

public slots:
    // The row's use-value check box changed (Qt::CheckState as int).
    void onValueUseCheckChanged(int new_state);
    // The body item's check box changed.
    void onCheckValueChanged();

protected:
    // The output of the linked upstream port.
    std::shared_ptr<QtNodes::NodeData> upstreamData() const;
    // After a load: the check boxes follow `useValue` (checkable settings
    // only), then the value widgets show the value.
    void showLoadedState();
    // The default row height of node bodies.
    static int bodyItemHeight();

    QPointer<FocusCheckBox> m_useValueCheckBox;
    QPointer<QHBoxLayout> m_rowLayout;
    bool m_creationFlag = false;
    std::shared_ptr<QtNodes::NodeDelegateModel> m_source;
    int m_sourcePort = -1;
    QSharedPointer<BaseNodeParameterSettings> m_settings;
    QSharedPointer<BaseNodePortData> m_value;
    QSharedPointer<BaseNodeWidgetItem> m_bodyItem;

private:
    QObject* m_pendingRelay = nullptr;
    int m_pendingRelaySlot = -1;
};
