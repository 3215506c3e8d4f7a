#pragma once
// A failing command's reason on its way to the node: the image editor's
// own words that came back with a failed play, or what a builder found.
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "platform/photoshop/ActionSuites.h"

// Reports result to the node (exactly once, as ReportToNode does); a result
// that is not 0 goes with its reason, where there is one and the node tells
// reasons.
void ReportToNode(NodeInterface* node, OSErr result, const std::string& reason);

// Tells the node why the failing result it hears next failed, where the node
// tells reasons; for a step whose outcome reaches the node by another road.
void TellFailureReason(NodeInterface* node, const std::string& reason);

// The image editor's words for a failed play: the text under 'Msge' in the
// result it handed back with the error; empty when it sent none (or the
// result is null). Never throws.
std::string FailureTextOf(PIActionDescriptor result);

// The image editor's words for the last get of this thread that it refused
// (a get's result handed back with its error, read and freed by the control
// suite GetActionControlSuite gives), handed over once; empty when it said
// nothing or the last get succeeded.
std::string TakeRefusedGetReason();
// Keeps why a get was refused, for TakeRefusedGetReason.
void KeepRefusedGetReason(std::string reason);
// Keeps reason as why a get was refused and gives error: the refusal of a
// reader that found the answer lacking, in words.
OSErr RefusedGet(OSErr error, std::string reason);
// A key as a user reads it: its text id where it has one ("bounds"), else
// its four characters without trailing spaces ("DrSh").
std::string KeyWords(DescriptorKeyID key);
// Keeps, as why a get was refused, that its answer lacks key, in the key's
// words (MissingKeyWords.h): "the layer has no layer style", "the layer's
// style has no satin". A key without words of its own is told by the class
// of the element asked for where given and known, and by the key, after
// kUnwordedKeyMark: `the image editor's answer for the layer came without a
// value the node reads ("bounds")`.
void KeepMissingKeyReason(DescriptorKeyID key, DescriptorClassID asked = 0);
// What the words of a key without words of its own hold.
inline constexpr char kUnwordedKeyMark[] = "came without a value the node reads";
// A layer style's effect in words: its effectWords, else its key.
std::string EffectWordsOf(DescriptorKeyID key);
