#pragma once
// The "saving" object of the document fixture (HostFixture.h):
//
//   "saving": {"outcome": "write" | "nothing" | "fail" | "partial",
//              "error": -30050, "cancelInDialog": true}
//
// "outcome" is what 'save' does (HostSaving.h), "error" the code of a failed
// save, "cancelInDialog" whether a save played with its dialog is cancelled.
#include <string>

#include <rapidjson/document.h>

class MemHost;

// False, with a message, for a "saving" value that is not such an object.
bool readSavingFixture(MemHost& host, const rapidjson::Value& root, std::string& error);
