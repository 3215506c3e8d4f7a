#pragma once

#include "base/values/ActionSelector.h"
#include "base/values/GradientData.h"

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QJsonObject>

class BinaryStreamReader;

// The editor's forms of the shared value classes: Qt JSON objects, the
// little-endian binary form through BinaryStreamReader, and QDataStream. The
// JSON and binary layouts are the shared classes' own; these functions only
// move them between Qt's containers and the shared core.

// Gradient: "smoothness", "color_points", "opacity_points".
void gradientToJson(const GradientData& gradient, QJsonObject& json);
// Never fails (wrong kinds fall back, numbers are clamped, incomplete stops
// are dropped); the gradient is emptied first.
bool gradientFromJson(const QJsonObject& json, GradientData& gradient);
void appendGradientBinary(QByteArray& out, const GradientData& gradient);
// Takes the values as stored; short data throws "Not enough data to read
// arithmetic type" and keeps the stops read before.
void readGradientBinary(BinaryStreamReader& in, GradientData& gradient);

// Action: "actionSetName", "actionSetIndex", "actionName", "actionIndex".
void actionSelectorToJson(const ActionSelector& action, QJsonObject& json);
// Missing keys give empty names and index 0.
ActionSelector actionSelectorFromJson(const QJsonObject& json);
void appendActionSelectorBinary(QByteArray& out, const ActionSelector& action);
// "Error reading string" for a short name, "Not enough data to read
// arithmetic type" for a short index; assigns only after all four fields.
void readActionSelectorBinary(BinaryStreamReader& in, ActionSelector& action);

// The editor's colour conversions of the shared colour value (red, green and
// blue; the alpha the gradient forms never keep is 255).
QColor toQColor(const Color& color);
Color toColor(const QColor& color);

// QDataStream forms, in the stream's byte order and version.
// Gradient: float64 smoothness; int64 colour stop count, then per stop int32
// type, QColor, float64 location, int32 midpoint; int64 opacity stop count,
// then per stop float64 opacity, float64 location, int32 midpoint.
QDataStream& operator<<(QDataStream& out, const GradientData& gradient);
// Empties the gradient, then appends the stops as read (no clamping, no
// sorting; a NaN or an infinity reads as its field's default). Stops at the
// first failed field, never believing a count the bytes left cannot hold.
QDataStream& operator>>(QDataStream& in, GradientData& gradient);
// Action: QString set name, QString action name, qint32 set index, qint32
// action index; >> assigns after reading all four.
QDataStream& operator<<(QDataStream& out, const ActionSelector& action);
QDataStream& operator>>(QDataStream& in, ActionSelector& action);
