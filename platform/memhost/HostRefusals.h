#pragma once
// The words of the host's refusals: what a reference named that the host
// does not have.
#include <cstddef>
#include <string>

#include "base/values/OSErr.h"
#include "platform/memhost/HostValue.h"

class MemHost;

// `no layer named "Title"`, `no channel at index 9`, `no guide with ID 4`,
// `no action "Resize" in "Default Actions"`, `no history state "Snap 9"`:
// element at of reference, which names nothing, in the words of its class
// and form, with its container where the reference names it by name.
std::string notFoundText(MemHost& host, const HostReference& reference, std::size_t at);

// The words of a refusal whose handler gave none: the command by the name
// its history state takes ("Gaussian Blur", "Layer Properties") and what the
// error says was wrong with it; empty where the error's meaning says it
// whole (no document open).
std::string unsaidRefusalText(MemHost& host, DescriptorEventID event, const HostDescriptor* descriptor, OSErr error);

struct HostLayer;

// `the layer "Title"`, for texts about a layer that is there.
std::string layerWords(const HostLayer& layer);

// The class of an element in words ("layer", "history state"); idWords of
// a class without words here.
std::string classWords(MemHost& host, DescriptorClassID elementClass);

// An id as a user may read it: its text id ("placedLayerEditContents"), else
// its four-character code without the trailing spaces ("GsnB", "Mk").
std::string idWords(const MemHost& host, DescriptorTypeID id);

// The id a table row names: its text id's when it has one (the host's
// runtime id of "contentLayer"), else its four-character code.
DescriptorTypeID rowId(MemHost& host, DescriptorTypeID code, const char* stringId);

// A row of the host's word tables: an id, by its code or its text id, in
// words.
struct IdWords
{
    DescriptorTypeID code;
    const char* stringId;
    const char* words;
};

// The words of the first row of table that names id; null where none does.
template<std::size_t N> const char* wordsOf(MemHost& host, const IdWords (&table)[N], DescriptorTypeID id)
{
    for (const IdWords& row : table)
        if (rowId(host, row.code, row.stringId) == id)
            return row.words;
    return nullptr;
}
