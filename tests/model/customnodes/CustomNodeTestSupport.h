#pragma once
// Definitions shared by the custom-node tests.
#include <QByteArray>
#include <QSharedPointer>

#include "model/customnodes/CustomNodeInfo.h"

namespace customtest {

// The definition that tests/data/files/customnodes/blur_definition.hex holds:
// String input "text", Integer output "n" (3), Boolean variable "flag"
// (true), algorithm an empty graph block. Variables parsed.
QSharedPointer<CustomNodeInfo> blurDefinition();
QByteArray binaryOf(CustomNodeInfo& info);
// Reads the current binary form; null when the read threw or refused.
QSharedPointer<CustomNodeInfo> readBinary(const QByteArray& bytes, bool parseVariables);

} // namespace customtest
