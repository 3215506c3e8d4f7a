#pragma once
// The host's two-way table of text ids ("contentLayer") and type ids. Ids are
// handed out in the order of first request and stay fixed for the host's
// life. They lie below 0x01000000, so their first byte is never a printable
// character and no id can equal a four-character code.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/photoshop/PITypes.h"

class StringIdTable
{
public:
    static constexpr DescriptorTypeID kFirstId = 0x00010000u;

    // The id of text, made on first request. Empty text has no id (0).
    DescriptorTypeID idFor(const std::string& text);
    // The id of text when it has one already, else 0.
    DescriptorTypeID find(const std::string& text) const;
    // The text of an id; false when the id was never handed out.
    bool textOf(DescriptorTypeID id, std::string& text) const;

    static bool isStringId(DescriptorTypeID id) { return id >= kFirstId && id < 0x01000000u; }

private:
    std::map<std::string, DescriptorTypeID> m_ids;
    std::vector<std::string> m_texts;
};
