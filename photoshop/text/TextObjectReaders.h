#pragma once
// Reading a text layer's text object: the layer's 'Txt ' property, the style
// range that holds a character, and the typed values inside them. Readers
// play nothing, report nothing and catch nothing; a suite that cannot be had
// throws to the caller.
#include <cstdint>
#include <string>

#include "base/values/OSErr.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/LayerTarget.h"

// The text object of the layer target names ('Txt ' of class 'Lyr '; a
// negative index or identifier the current layer): a failed read is
// returned, as is kErrBWer for a layer that answers without one.
OSErr ReadTextObject(const LayerTarget& target, Auto_PIActionDescriptor& object);
// The same for the style readers, which know only kinds 0, 1 and 2
// (kErrPARM for another kind, nothing read).
OSErr ReadTextObjectOfKind(const LayerTarget& target, Auto_PIActionDescriptor& object);

// The style (styleKey, an object) of the first range of the list under
// listKey that holds the 1-based character position: 'From' <= position - 1
// < 'T   '. found is false, with result 0, when no range holds it (an empty
// list included); a failed read of the list, a range or the style is
// returned.
OSErr FindStyleAt(const Auto_PIActionDescriptor& object, DescriptorKey listKey, DescriptorKey styleKey,
                  std::int32_t position, Auto_PIActionDescriptor& style, bool& found);

// Item 0 of the list under listKey, an object that must be of class wanted:
// kErrBWer for an empty list or another class.
OSErr FirstListObject(const Auto_PIActionDescriptor& d, DescriptorKey listKey, DescriptorKey wanted,
                      Auto_PIActionDescriptor& out);
// The object under key, which must be of class wanted (kErrBWer for another
// class); with classRead given, any class, told there.
OSErr ObjectOf(const Auto_PIActionDescriptor& d, DescriptorKey key, DescriptorKey wanted,
               Auto_PIActionDescriptor& out, DescriptorClassID* classRead = nullptr);
// Typed values of one key; a unit float in any unit, or only in wanted
// (kErrBWer for another).
OSErr IntegerOf(const Auto_PIActionDescriptor& d, DescriptorKey key, std::int32_t& out);
OSErr FloatOf(const Auto_PIActionDescriptor& d, DescriptorKey key, double& out);
OSErr UnitFloatOf(const Auto_PIActionDescriptor& d, DescriptorKey key, double& out, DescriptorUnitID wanted = 0);
OSErr BooleanOf(const Auto_PIActionDescriptor& d, DescriptorKey key, bool& out);
OSErr EnumeratedOf(const Auto_PIActionDescriptor& d, DescriptorKey key, DescriptorEnumID& out);
