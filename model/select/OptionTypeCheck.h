#pragma once

// Checks of what the select and switch nodes read from outside (action
// files, the clipboard): the option type and the option and condition counts.
//
// An option type must be a parameter type whose classes the registry can
// make, and not Sequence (a flow input carries no value to select); any other
// number would leave the node without settings to make its options from.
//
// The binary forms store option and condition counts in 16 bits, so a count
// read from JSON is cut to what a binary file can hold: a node read from one
// format can always be written to the other, and a corrupt count cannot make
// the node build billions of ports.
constexpr int kMaxStoredItemCount = 65535;

bool isUsableOptionType(int parameterType);

// Throws std::runtime_error "Unknown option type: N" unless the type is
// usable; the binary readers call it before they build anything.
void requireUsableOptionType(int parameterType);

// count cut to [0, kMaxStoredItemCount].
int boundedStoredCount(long long count);
