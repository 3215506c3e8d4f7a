#pragma once
// Playing the user's own actions, the entries of the image editor's Actions
// panel grouped in action sets. Each builder plays 'Ply ' silently, its 'null'
// the action inside its set, and reports its outcome to the node exactly
// once; a failing put reports and returns its error and plays nothing, an
// exception reports and returns kErrBWer.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/catalogue/NodeInterface.h"
#include "base/values/ActionSelector.h"

// One action set as the list of sets gives it: its name and its actions'
// names in the image editor's order (UTF-8).
struct ActionSetEntry
{
    std::string name;
    std::vector<std::string> actions;

    bool operator==(const ActionSetEntry& other) const { return name == other.name && actions == other.actions; }
};

// The image editor's action sets as they are now, read again on each call;
// it may throw when they cannot be read.
using ActionSetRefresh = std::function<std::vector<ActionSetEntry>()>;

// The action named actionName inside the set named setName; the names go out
// as they are, and the image editor decides whether they match.
OSErr PsPlayActionByName(const std::string& setName, const std::string& actionName, NodeInterface* node);

// The action at actionIndex inside the set at setIndex, both counted from 0
// (sent counted from 1).
OSErr PsPlayActionByIndex(std::int32_t setIndex, std::int32_t actionIndex, NodeInterface* node);

// The action an Action value names, resolved against the sets refresh gives:
// by its positions while they are set and still hold its names (compared
// ignoring letter case; positions with either name empty are taken
// unchecked), else by its names when both are given. A value that names no
// action this way, or a refresh that throws, reports and returns kErrBWer and
// plays nothing.
OSErr PsPlayAction(ActionSelector selector, const ActionSetRefresh& refresh, NodeInterface* node);
