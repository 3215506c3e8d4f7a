#pragma once
// The drag and clipboard formats of the editor window's docks: node entries
// of the nodes list, and the list docks' entries (each list accepts the
// other's entries where they fit). The graph scene takes nodes-list entries,
// parameters and variables dropped on it.
#include <QString>

inline const QString kNodesListFormat = QStringLiteral("brindlewick/nodeslist");
inline const QString kParametersFormat = QStringLiteral("brindlewick/parameters");
inline const QString kVariablesFormat = QStringLiteral("brindlewick/variables");
inline const QString kOutputsFormat = QStringLiteral("brindlewick/outputs");
