#pragma once
// The items of a List input as the plug-in knows them: their values by option
// position (separators take none). An Integer linked into a List input is a
// position among them, clamped to the list, and turns into that item's value,
// as the editor reads it; the input's own stored value is the item's value
// already and is handed on as the file holds it.
#include <cstdint>
#include <memory>
#include <vector>

#include "plugin/files/bytes/ByteArrayReader.h"
#include "plugin/model/NodeModelTypes.h"

namespace plugin {

// Shared by the settings of a prototype and of its clones; null for an input
// that is no list.
using ListItemValues = std::shared_ptr<const std::vector<std::int32_t>>;

// The "list_items" of a List settings record: the "int_val" of each option
// (0 when it has none), separators left out; an element that is no object
// takes no position, and one marked "separator" or without any option key is
// a separator, as the editor reads them. Null without a "list_items" array.
ListItemValues listItemValuesFromJson(const rapidjson::Value& record);

// The typed part of a List settings record in binary (uint16 item count, the
// default item's int32 value, then per item an int32 value, a uint32-counted
// text and a uint8 separator flag): the options' values. Null when the part is
// cut short; reader is a copy and may be left anywhere.
ListItemValues listItemValuesFromBinData(ByteArrayReader reader);

} // namespace plugin
