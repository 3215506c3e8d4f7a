#pragma once
// Running one of the image editor's menu commands by the text id of its menu
// item. A builder over the descriptor writer (its 'slct' has a reference to
// the item), so it stands beside the other builders, above the plays.
#include "base/catalogue/NodeInterface.h"

// Plays 'slct' of the menu item the text id names.
OSErr RunMenuCommandByStringID(const char* stringID, NodeInterface* node);
