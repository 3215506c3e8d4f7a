#pragma once
// The clipboard formats of the list docks' entries, shared by the parameters
// and the variables docks (each accepts the other's entries where they fit).
#include <QString>

inline const QString kParametersFormat = QStringLiteral("brindlewick/parameters");
inline const QString kVariablesFormat = QStringLiteral("brindlewick/variables");
inline const QString kOutputsFormat = QStringLiteral("brindlewick/outputs");
