#pragma once
// The pattern preset names the pattern fill nodes offer in their "Pattern:"
// list and map its value to. Each program installs where its names come
// from: the editor the list its link keeps (cached from the plug-in and
// "CachedPhotoshopInfo.json"), the plug-in the list it reads from the image
// editor. A source gives the list it holds at once and never waits for the
// image editor, so describing the node types never blocks or throws; without
// a source the list is empty.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using PatternNamesSource = std::function<std::vector<std::string>()>;

// Replaces the source (an empty function removes it). Thread-safe.
void setPatternNamesSource(PatternNamesSource source);
// The names the source gives now; empty when there is none or it throws.
std::vector<std::string> patternPresetNames();
// The name at a "pattern" value, clamped to the list (past the end the last
// name, below 0 the first); the empty text when the list is empty.
std::string patternNameAt(std::int32_t value);
