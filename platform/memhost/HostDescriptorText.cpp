/*
 * Writes a descriptor or a single value as text by walking its tree into one growing string.
 * appendDescriptor writes the indent and key of each item and hands the value to appendValue,
 * which calls it back for nested objects and calls itself for list items. Every value ends its own
 * line, so callers add no line break after it. The depth passed along counts levels of two spaces.
 */
#include "platform/memhost/HostDescriptorText.h"

#include <cstdio>

#include "platform/memhost/MemHost.h"
#include "platform/photoshop/FourCharCode.h"
#include "platform/photoshop/TextUnits.h"

namespace {

// Without a host, or when the host has no text for the id, a text id is written as a
// four-character code like the others.
std::string idText(std::uint32_t id, const MemHost* host)
{
    if (host && StringIdTable::isStringId(id)) {
        const std::string text = host->textOfId(id);
        if (!text.empty())
            return "\"" + text + "\"";
    }
    return fourCharCodeText(id);
}

std::string numberText(double v)
{
    char buffer[40];
    // Fifteen significant digits hide binary rounding, so 0.1 prints as 0.1 and 2048.0 as 2048.
    // The longest results, such as -1.23456789012345e-308 with 22 characters, fit the buffer.
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

// Declared ahead because the two functions call each other.
void appendDescriptor(std::string& out, const HostDescriptor& d, const MemHost* host, int depth);

void appendValue(std::string& out, const HostValue& v, const MemHost* host, int depth)
{
    // Drops the quotes around the code, so 'long' is written as long and a type stands apart from
    // quoted keys and classes.
    out += fourCharCodeText(v.type).substr(1, 4);
    switch (v.type) {
    case kTypeInteger:
    case kTypeInteger64:
        out += " " + std::to_string(v.integer) + "\n";
        return;
    case kTypeFloat:
        out += " " + numberText(v.number) + "\n";
        return;
    case kTypeUnitFloat:
        out += " " + idText(v.id, host) + " " + numberText(v.number) + "\n";
        return;
    case kTypeText:
        out += " \"" + utf16ToUtf8(v.text) + "\"\n";
        return;
    case kTypeBoolean:
        out += v.boolean ? " true\n" : " false\n";
        return;
    case kTypeEnumerated:
        out += " " + idText(v.id, host) + " " + idText(v.enumValue, host) + "\n";
        return;
    case kTypeClass:
    case kTypeGlobalClass:
        out += " " + idText(v.id, host) + "\n";
        return;
    case kTypeAlias:
    case kTypePath:
        out += std::string(v.cloudAlias ? " cloud" : "") + " \"" + utf16ToUtf8(v.text) + "\"\n";
        return;
    case kTypeObject:
    case kTypeGlobalObject:
        out += " " + idText(v.id, host) + "\n";
        // A null object leaves just the line with its class; null lists and references likewise
        // end after their type.
        if (v.object)
            appendDescriptor(out, *v.object, host, depth + 1);
        return;
    case kTypeValueList:
        out += "\n";
        if (v.list) {
            for (std::size_t i = 0; i < v.list->items.size(); ++i) {
                // For a list at depth 0 the item gets 2 * (0 + 1) = 2 spaces. An object in it is
                // written with depth 1 and its keys with depth 2, so they are indented by 4.
                out += std::string(2 * (depth + 1), ' ') + "[" + std::to_string(i) + "] ";
                appendValue(out, v.list->items[i], host, depth + 1);
            }
        }
        return;
    case kTypeObjectReference:
        out += "\n";
        if (v.reference) {
            // One line for each element, in stored order; a form not tested for below is written
            // as "class".
            for (const ReferenceElement& e : v.reference->elements) {
                out += std::string(2 * (depth + 1), ' ') + idText(e.desiredClass, host) + " ";
                if (e.form == kFormProperty)
                    out += "property " + idText(e.property, host);
                else if (e.form == kFormIndex)
                    out += "index " + std::to_string(e.index);
                else if (e.form == kFormIdentifier)
                    out += "identifier " + std::to_string(e.identifier);
                else if (e.form == kFormOffset)
                    out += "offset " + std::to_string(e.offset);
                else if (e.form == kFormName)
                    out += "name \"" + utf16ToUtf8(e.name) + "\"";
                else if (e.form == kFormEnumerated)
                    out += "enumerated " + idText(e.enumType, host) + " " + idText(e.enumValue, host);
                else
                    out += "class";
                out += "\n";
            }
        }
        return;
    default:
        // Only the size of raw data is written, so two values of equal type and length but
        // different content read the same.
        out += " (" + std::to_string(v.bytes.size()) + " bytes)\n";
        return;
    }
}

void appendDescriptor(std::string& out, const HostDescriptor& d, const MemHost* host, int depth)
{
    // Keys keep the container's order and are not sorted here, so a change of order shows in the
    // text.
    for (const auto& item : d.items) {
        out += std::string(2 * depth, ' ') + idText(item.first, host) + " ";
        appendValue(out, item.second, host, depth);
    }
}

} // namespace

std::string descriptorText(const HostDescriptor& descriptor, const MemHost* host)
{
    std::string out;
    appendDescriptor(out, descriptor, host, 0);
    return out;
}

std::string valueText(const HostValue& value, const MemHost* host)
{
    std::string out;
    // No key or indent comes first, but the text still ends with a line break.
    appendValue(out, value, host, 0);
    return out;
}
