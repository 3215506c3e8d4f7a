#pragma once
// The "history" and the "guides" of a document in the host fixture
// (HostFixture.h):
//
//   "history": {"snapshots": ["Snapshot 1"], "states": ["Open", "New Layer"],
//               "current": "New Layer", "brushSource": "Open"}
//   "guides": [{"position": 120, "vertical": true}, {"position": 40.5, "artboard": true}]
//
// The states follow the snapshots; "current" (a name) defaults to the last
// state and "brushSource" to the first entry. A document without "history"
// has the one state "Open". Identifiers count from 1 in
// that order. A guide is horizontal unless "vertical", on the canvas unless
// "artboard"; its position is in pixels.
#include <rapidjson/document.h>

#include <string>

class MemHost;
struct HostDocument;

// Gives the document the described history (else the one state "Open") and
// the guides where the members are there. False, with a message, for a description that is not one.
bool readHostHistory(MemHost& host, HostDocument& doc, const rapidjson::Value& document, std::string& error);
