#pragma once
// How the value nodes choose and check the parameter type of the value they
// hand out or store, and the settings of that value.

#include <QByteArray>
#include <QDataStream>
#include <QSharedPointer>
#include <QString>

class BaseNodeParameter;
class BaseNodeParameterSettings;

namespace valuechoice {

// Files, the clipboard and undo records are outside input: every parameter
// type they name passes one of these checks before it reaches the
// registry's checked lookups, which throw std::out_of_range for types they
// do not know.
//
// A parameter type whose own classes are registered, other than Sequence
// (which carries no value): a node can hold a value of it.
bool hasValueClasses(int parameterType);
// A parameter type a getter can hand out: a registered type other than
// Sequence whose value editor (valueEditorTypeFor) has its classes.
bool isValueParameterType(int parameterType);

// The value type of a parameter type; -1 when the registry does not know it.
int valueTypeOf(int parameterType);

// The parameter type that edits a constant for a choice of parameterType:
// parameterType itself when it can serve as a value editor, else the first
// value editor of valueType (List becomes Integer). -1 for Sequence, for a
// type the registry does not know and when that editor has no classes.
int valueEditorTypeFor(int parameterType, int valueType);

// Settings of the registry's class for parameterType with its defaults, not
// checkable, with the given place, key and tooltip. The caption is
// constantCaption when the type edits a constant in the node body, else the
// display name of valueType ("Search"). Null for a type without classes.
QSharedPointer<BaseNodeParameterSettings> makeValueSettings(int parameterType, int valueType, int index,
                                                            const QString& id, const QString& constantCaption,
                                                            const QString& tooltip);

// The type part of the undo records of a type change: int32 parameter type,
// bool whether the value's stream form follows, then that form (when value
// is given).
void writeTypeState(QDataStream& out, int parameterType, const BaseNodeParameter* value);
// False when the stream ran short.
bool readTypeState(QDataStream& in, int& parameterType, bool& withValue);

// A "modify node" state of a change of value type: int32 2 (ports changed
// their value type), then the type part above, written by a QDataStream in
// Qt's default settings.
QByteArray typeChangeState(int parameterType, const BaseNodeParameter* value);
// Reads the head of such a state; false for another tag or a short state.
bool readTypeChangeState(QDataStream& in, int& parameterType, bool& withValue);

} // namespace valuechoice
