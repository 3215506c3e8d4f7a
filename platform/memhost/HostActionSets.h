#pragma once
// The user's action sets and their actions as the in-memory host answers
// them (the sets live in HostApplication).
//
// 'ASet' is found by index from 1, by identifier or by name; inside a set,
// 'Actn' by index from 1, by identifier or by name; an action alone (no set
// around it) by identifier. A set answers 'Nm  ', 'Idnt', 'ItmI' (from 1) and
// 'NmbC' (its number of actions); an action 'Nm  ', 'Idnt' and 'ItmI'. Names
// match exactly. 'ASet' by index 0 names the list of sets: it answers 'Cnt '
// with the number of sets after the first (the count getter adds the first
// back), or nothing when the application's actionSetsAnswerCount is false.
// Identifiers not given are numbered on first use, each above every one
// given, sets and actions alike.
//
// 'Ply ' plays the action its 'null' names (by name or index, inside a set
// named by name or index) and records it in playedActions; one the host
// does not hold fails with kHostErrNoSuchElement and is not recorded.
//
// In the document fixture (HostFixture.h):
//
//   "actionSets": [{"name": "Default Actions", "id": 4,
//                   "actions": ["Vignette", {"name": "Frame", "id": 9}]}],
//   "actionSetsAnswerCount": false
#include <rapidjson/document.h>

#include <string>

class MemHost;

void registerActionSets(MemHost& host);

// Appends the described sets to the host's where root has "actionSets", and
// reads "actionSetsAnswerCount". False, with a message, for a description
// that is not one.
bool readHostActionSets(MemHost& host, const rapidjson::Value& root, std::string& error);
