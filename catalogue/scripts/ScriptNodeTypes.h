#pragma once
// The script node types (ScriptNodes.cpp): Run CEP Script, Run CEP Script
// From File, Run UPX Script from File and Run UPX Script. The catalogue
// table keeps them in the editor's registry only. The node types are
// declared nowhere else (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

inline namespace scriptFamily {
std::vector<NodeDescription> scriptNodeTypes();
} // namespace scriptFamily
