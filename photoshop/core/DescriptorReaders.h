#pragma once
// Typed key readers and the property getters built on them: a reference to
// one element (by index, identifier, name or as the current target) is asked
// for with the action-control get, and one key of the answer is read by its
// type.
//
// What out receives, by the key's type ('long' int32, 'comp' int64, 'doub'
// double, 'UntF' double, 'TEXT' the zero-terminated C string, 'bool' bool,
// 'VlLs' a list handle, 'Objc' and 'GlbO' a descriptor handle, 'enum' the
// value, 'obj ' a reference handle, 'type' and 'GlbC' the class id, 'alis'
// and 'Pth ' an alias handle; handles belong to the caller, and the suite each
// goes back through is held before it is asked for), and extra: the
// unit ('UntF'), the class ('Objc', 'GlbO') or the enumeration type ('enum'),
// required for those; for 'TEXT' the capacity of out in bytes going in and the
// string's length coming out, required.
//
// Results: kErrParm for no out, a missing required extra, a text buffer too
// small or (strict readers) a missing key; kErrNotImplemented for a type the
// readers do not support; any suite error unchanged. Nothing is reported to a
// node, and exceptions of the suite getters pass to the caller.
#include <cstdint>
#include <string>

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/LayerTarget.h"

OSErr GetDescriptorValue(PIActionDescriptor descriptor, DescriptorKeyID key, void* out, std::uint32_t* extra);
// A missing key returns 0 and leaves out and extra untouched.
OSErr GetOptionalDescriptorValue(PIActionDescriptor descriptor, DescriptorKeyID key, void* out,
                                 std::uint32_t* extra);

// Property getters. With key 0 out receives the whole answer (a descriptor
// handle the caller frees).
OSErr GetPropertyByIndex(std::int32_t index, DescriptorClassID type, DescriptorKeyID key, void* out,
                         std::uint32_t* extra);
OSErr GetPropertyByID(std::int32_t identifier, DescriptorClassID type, DescriptorKeyID key, void* out,
                      std::uint32_t* extra);
OSErr GetPropertyOfTarget(DescriptorClassID type, DescriptorKeyID key, void* out, std::uint32_t* extra);
OSErr GetPropertyByName(const std::string& name, DescriptorClassID type, DescriptorKeyID key, void* out,
                        std::uint32_t* extra);
OSErr GetOptionalPropertyByIndex(std::int32_t index, DescriptorClassID type, DescriptorKeyID key, void* out,
                                 std::uint32_t* extra);
OSErr GetOptionalPropertyByID(std::int32_t identifier, DescriptorClassID type, DescriptorKeyID key, void* out,
                              std::uint32_t* extra);
OSErr GetOptionalPropertyOfTarget(DescriptorClassID type, DescriptorKeyID key, void* out,
                                  std::uint32_t* extra);

// Whether there is a current document to answer: noErr when its ID is
// answered, the image editor's error (no document open) otherwise. A query
// whose object is not found asks it to tell an answered "none" (no such
// channel, no guides: no or 0) from a question nobody could answer.
OSErr AskTargetDocument();

// The element of target (LayerTarget.h), of class type. GetElementProperty
// reads by identifier for kind 1, by name for kind 2 and by index for any other
// kind, a negative index or identifier reading the current element; the two
// typed readers put the element with PutLayerTarget.
OSErr GetElementProperty(const LayerTarget& target, DescriptorClassID type, DescriptorKeyID key, void* out,
                         std::uint32_t* extra);
OSErr GetStringPropertyOfElement(const LayerTarget& target, DescriptorClassID type, DescriptorKeyID key,
                                 std::string& out);
OSErr GetIntegerPropertyOfElement(const LayerTarget& target, DescriptorClassID type, DescriptorKeyID key,
                                  std::int32_t& out);
// The action (kind 0 by index, 2 by name, any other kind the current action)
// inside the set.
OSErr GetActionIDInActionSet(std::int32_t actionKind, std::int32_t actionIndex, const std::string& actionName,
                             const LayerTarget& set, std::int32_t& out);
OSErr GetPropertyOfPredefinedChannel(DescriptorEnumID channel, DescriptorKeyID key, void* out);
OSErr PsHasSelectionInTargetDocument(bool& out);
OSErr PsHasSelectionInDocumentByName(const std::string& documentName, bool& out);
// Whether the target document has a background layer: the get of 'Bckg' of
// 'BckL' succeeds with an answer. A get that succeeds without one gives 0
// and false; a failing get gives its error and false. An exception after the
// reference is made gives kErrBWer and false (making the reference throws).
OSErr PsHasBackgroundLayer(bool& hasBackground);
