#pragma once
// The "slices" of a document in the host fixture (HostSlices.h describes
// the member).
#include <rapidjson/document.h>

#include <string>

struct HostDocument;

// Gives the document the described slices when the member is there. False,
// with a message, for a description that is not one.
bool readHostSlices(HostDocument& doc, const rapidjson::Value& document, std::string& error);
