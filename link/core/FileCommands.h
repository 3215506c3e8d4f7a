#pragma once
// Requests 768 to 782: folders, files, masks and paths.
#include "link/core/CommandTable.h"

void registerFileCommands(CommandTable& table);
