#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>

class BaseNodeDataModel;
class BinaryStreamReader;
class QDataStream;
class BaseNodeParameter;
class BaseNodeParameterSettings;
class InOutLabelNodeWidgetItem;
class TypesListNodeWidgetItem;

namespace QtNodes {
class NodeDelegateModel;
}

// What the select nodes (and the value nodes that choose a parameter type in
// their body) share.

// What a select node's propertyChanged reports besides a settings index (0
// and up): its option type changed, or the index value of option k.
constexpr int kOptionTypeProperty = -1;
constexpr int optionIndexProperty(int option)
{
    return -option - 2;
}

// A parameter of the given type on the settings, whose edits reach the node
// as propertyChanged(node, settings index). Throws std::logic_error for a
// type whose classes the registry cannot make (the forms check types read
// from outside before they get here).
QSharedPointer<BaseNodeParameter> createNodeParameter(BaseNodeDataModel* node, int parameterType,
                                                      bool withWidgets,
                                                      QSharedPointer<BaseNodeParameterSettings> settings);

// Settings of an option of the given parameter type with the type's
// defaults: not checkable, tooltip empty, caption empty for a type with a
// constant editor and else the value type's name ("Search"). The type must be
// registered.
QSharedPointer<BaseNodeParameterSettings> makeOptionParameterSettings(int index, int parameterType,
                                                                      const QString& id);

// The value type of a parameter type (-1 when not registered).
int valueTypeOfOptionType(int parameterType);

// The node's one output "result" ("Result") of the value type, replacing
// the outputs it had; with widgets the output label follows.
void resetResultOutput(BaseNodeDataModel& node, int valueType, bool withWidgets);

// The "Selection type:" row and the type selector row, appended to the
// node's parameter column with their redraw requests connected.
struct SelectTypeRows
{
    QSharedPointer<InOutLabelNodeWidgetItem> label;
    QSharedPointer<TypesListNodeWidgetItem> types;
};
SelectTypeRows appendSelectTypeRows(BaseNodeDataModel& node, int optionType);

// The upstream output a parameter is linked to, kept across a rebuild of the
// parameter.
struct InputLink
{
    std::shared_ptr<QtNodes::NodeDelegateModel> source;
    int port = -1;

    static InputLink of(const BaseNodeParameter& parameter);
    void restoreOn(BaseNodeParameter& parameter) const;
};

// The first parameter type of a value type that options can be made of;
// -1 when there is none.
int firstOptionTypeOfValueType(int valueType);

// Step 2 on of a select node's port for a dragged connection, once its own
// selector or index port did not fit: -1 for the flow; the first option port
// (1 on the input side, 0 for the output) when the options already carry the
// value type; else the node is retyped to the first parameter type of that
// value type that options can be made of, or -1 when there is none.
// `retype` changes the option type and shows it in the body.
int optionPortForValueType(bool inputSide, int valueType, int optionValueType,
                           const std::function<void(int parameterType)>& retype);

// A framed part of a select node's stream form: the part written on its own
// QDataStream (default settings), then stored as int32 length and raw bytes.
void writeFramedPart(QDataStream& out, const std::function<void(QDataStream& part)>& write);

// A parameter's binary block preceded by its uint32 byte count.
void appendSizedParameterBlock(QByteArray& out, const BaseNodeParameter& parameter);

// Counted records of a binary or stream form (switch conditions, select
// options), each of which takes at least minimumSize bytes: a count the bytes
// left cannot hold is refused before anything is built for it. The binary
// form throws "Not enough data to read arithmetic type", as a short read
// does; the stream form marks the stream corrupt and gives false (a
// sequential device, whose end is unknown, is not checked).
void requireRoomForRecords(BinaryStreamReader& in, qint64 count, qint64 minimumSize);
bool streamHasRoomForRecords(QDataStream& in, qint64 count, qint64 minimumSize);

// The height of the node-body rows: the default node style's
// "DefaultWidgetHeight".
int bodyRowHeight();
