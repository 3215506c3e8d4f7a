#pragma once
// A ZString made for one call and released when the scope ends.
#include <string>

#include "platform/photoshop/ActionSuites.h"

class ScopedZString
{
public:
    // With a host set, the ZString suite is acquired at once (see
    // AcquireToGiveBack); its refusal is thrown.
    ScopedZString();
    ~ScopedZString();
    ScopedZString(const ScopedZString&) = delete;
    ScopedZString& operator=(const ScopedZString&) = delete;

    // From UTF-8 text, as UTF-16 units through the version-1 suite.
    OSErr makeFromText(const std::string& text);
    ASZString handle = nullptr;
};

// The text of a ZString as UTF-8, through the version-1 suite: its UTF-16
// length (with the terminating zero), a copy, the zero put in the last unit.
// On a copy error text is left unchanged.
OSErr ZStringToText(ASZString zstring, std::string& text);
