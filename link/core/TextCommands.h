#pragma once
// Requests 513 to 529: character classes and string operations.
#include "link/core/CommandTable.h"

void registerTextCommands(CommandTable& table);
