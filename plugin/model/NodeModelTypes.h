#pragma once
// The small types of the plug-in's node model.
#include <any>
#include <cstdint>

#include <rapidjson/document.h>

#include "base/catalogue/TypeIds.h"
#include "plugin/files/bytes/ByteArrayReader.h"

namespace plugin {

// Value type ids as every file form stores them: the catalogue's enum.
using NodePortType = NeutralValueType;

// What port queries give for a port that does not exist, the port type of a
// file type that is not registered, and what peeking a type id gives where
// none can be read: one number for "no port type" everywhere.
constexpr std::int32_t kNoPortTypeId = kNoPortType;

enum class PortType : std::int32_t
{
    In = 0,
    Out = 1,
};

using PortIndex = std::uint32_t;
constexpr PortIndex kNoPortIndex = static_cast<PortIndex>(-1);

// How long a consumer may reuse a value an upstream node computed; a larger
// value is more volatile.
enum NodeOutputCacheLifetime : std::int32_t
{
    KeepUntilReset = 0,
    KeepForStep = 1,
    RecomputeAlways = 2,
};

inline void raiseLifetime(NodeOutputCacheLifetime& running, NodeOutputCacheLifetime value)
{
    if (value > running)
        running = value;
}

// One value of any type, or nothing. Readers ask for the exact type they
// expect: another type (or nothing) throws std::bad_any_cast.
//   Boolean bool · Integer std::int32_t · Decimal double · String
//   std::u16string · Color Color · Gradient GradientData · Action
//   ActionSelector · Search std::shared_ptr<Searcher> from compute callbacks,
//   Searcher from port data. Settings defaults hold a String as std::string.
using ValueHolder = std::any;

using JsonAllocator = rapidjson::Document::AllocatorType;

} // namespace plugin
