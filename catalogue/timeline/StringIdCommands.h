#pragma once
// The timeline's command node types that read nothing and play one image
// editor command by its text id: an event without descriptor, or an item of
// the Timeline panel menu ('slct' of the 'Mn  ' item), both without dialog.
// Each family lists its own as rows.
#include "base/catalogue/NodeDescription.h"

enum class StringIdPlay
{
    Event,
    MenuItem,
};

struct StringIdCommand
{
    const char* identifier;
    const char* caption;
    StringIdPlay play;
    const char* stringId;
    const char* help;
};

NodeDescription describeStringIdCommand(const StringIdCommand& row);
