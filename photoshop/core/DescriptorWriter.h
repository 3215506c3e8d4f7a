#pragma once
// The writer a builder fills its descriptor with, and the one way a builder
// plays one event with one descriptor.
//
// The writer keeps its first error, as a QDataStream keeps its status: each
// put converts its text ids, puts, and records the result; once a put has
// failed every later put does nothing, and status() gives that first error
// (0 while every put succeeded). So a builder writes one put per line, in the
// order of the command's keys, and looks at the outcome once. Exceptions (a
// suite getter without a host) pass through the writer to the guard of
// PlayWritten.
#include <cstdint>
#include <functional>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/LayerTarget.h"

class Auto_PIActionList;
class Auto_PIActionReference;
class Color;

class DescriptorWriter
{
public:
    explicit DescriptorWriter(Auto_PIActionDescriptor& descriptor)
        : m_descriptor(descriptor)
    {}

    // The first error of a put, a conversion or a step; 0 while all succeeded.
    OSErr status() const { return m_status; }

    DescriptorWriter& putInteger(DescriptorKey key, std::int32_t value);
    DescriptorWriter& putFloat(DescriptorKey key, double value);
    DescriptorWriter& putUnitFloat(DescriptorKey key, DescriptorUnitID unit, double value);
    DescriptorWriter& putBoolean(DescriptorKey key, bool value);
    // Key, type and value are converted in that order.
    DescriptorWriter& putEnumerated(DescriptorKey key, DescriptorKey type, DescriptorKey value);
    // UTF-8 text; it goes to the host as UTF-16.
    DescriptorWriter& putString(DescriptorKey key, const std::string& text);
    // An object of class type that fill writes with a writer of its own; the
    // object's first error becomes this writer's.
    DescriptorWriter& putObject(DescriptorKey key, DescriptorKey type,
                                const std::function<void(DescriptorWriter&)>& fill);
    DescriptorWriter& putObject(DescriptorKey key, DescriptorKey type, const Auto_PIActionDescriptor& object);
    DescriptorWriter& putList(DescriptorKey key, const Auto_PIActionList& list);
    // A class value (no object): 'Type' = class 'Invr'.
    DescriptorWriter& putClass(DescriptorKey key, DescriptorKey type);
    // A reference that fill builds, returning the first error of its puts.
    DescriptorWriter& putReference(DescriptorKey key,
                                   const std::function<OSErr(Auto_PIActionReference&)>& fill);
    // A reference to the element target names, of class type.
    DescriptorWriter& putReference(DescriptorKey key, const LayerTarget& target,
                                   DescriptorClassID type = kClassLayer);
    // An alias of the file at path (UTF-8). A path that gives no alias is the
    // writer's error (that of the conversion, else kErrParm): no null alias
    // is ever put.
    DescriptorWriter& putAlias(DescriptorKey key, const std::string& path);
    // The same for a path the command cannot do without (a map or texture
    // file): an empty path, or one that gives no alias, stops the writer with
    // the conversion's error, or kErrBWer where there is none, and nothing is
    // put, so that no command plays with a null alias.
    DescriptorWriter& putCheckedAlias(DescriptorKey key, const std::string& path);
    // An 'RGBC' object of 'Rd  ', 'Grn ' and 'Bl  ' as doubles 0 to 255.
    DescriptorWriter& putRgbColor(DescriptorKey key, const Color& color);
    // A step that is not a put (a read the keys depend on, a conversion): it
    // runs only while everything before it succeeded, and its error counts as
    // a put's.
    DescriptorWriter& step(const std::function<OSErr()>& step);

private:
    // Converts key into id while the writer is sound; false once it is not.
    bool resolve(const DescriptorKey& key, DescriptorTypeID& id);
    // One key converted, then put(id) while the writer is sound.
    template<typename Put> DescriptorWriter& put(const DescriptorKey& key, Put put);
    DescriptorWriter& putAliasOf(const DescriptorKey& key, const std::string& path, bool checked);

    Auto_PIActionDescriptor& m_descriptor;
    OSErr m_status = noErr;
};

namespace detail {
OSErr playWritten(BuilderGuard guard, DescriptorKey event, PIDialogPlayOptions options, NodeInterface* node,
                  const std::function<void(DescriptorWriter&)>& fill);
}

// The whole of a builder that plays one event with one descriptor: makes the
// descriptor, lets fill write it, converts the event (a code or a text id)
// and plays it with the dialog options. A failed put, conversion or step is
// reported and returned, and nothing is played; an exception while writing is
// reported and returned as kErrBWer; guard says whether the making of the
// descriptor and the play are guarded too. The node hears every outcome
// exactly once: the play reports for itself.
template<BuilderGuard guard = BuilderGuard::Writing>
OSErr PlayWritten(DescriptorKey event, PIDialogPlayOptions options, NodeInterface* node,
                  const std::function<void(DescriptorWriter&)>& fill)
{
    return detail::playWritten(guard, event, options, node, fill);
}
