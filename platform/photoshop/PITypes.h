#pragma once
// Basic types of the image editor's plug-in interface as this system uses
// them: four-character ids, opaque handles of the action suites, dialog
// options and the type codes that describe a descriptor value.
#include <cstdint>

#include "base/values/OSErr.h"

// Every key, class, type, enumeration value, unit and event travels as a
// 32-bit id: either a four-character code (first character in the most
// significant byte, trailing blanks belong to the code) or an id that the
// host gave for a text id ("contentLayer").
using DescriptorKeyID = std::uint32_t;
using DescriptorTypeID = std::uint32_t;
using DescriptorClassID = std::uint32_t;
using DescriptorEnumTypeID = std::uint32_t;
using DescriptorEnumID = std::uint32_t;
using DescriptorUnitID = std::uint32_t;
using DescriptorEventID = std::uint32_t;
using DescriptorFormID = std::uint32_t;

// Opaque objects made and owned by the host. The plug-in never looks inside.
struct PIActionDescriptorOpaque;
struct PIActionReferenceOpaque;
struct PIActionListOpaque;
struct ASZStringOpaque;
struct PIHandleOpaque;
struct SPPluginOpaque;
struct SPBasicSuite;

using PIActionDescriptor = PIActionDescriptorOpaque*;
using PIActionReference = PIActionReferenceOpaque*;
using PIActionList = PIActionListOpaque*;
using ASZString = ASZStringOpaque*;
using Handle = PIHandleOpaque*;
using SPPluginRef = SPPluginOpaque*;

// Text crosses the interface as UTF-16 code units or as UTF-8 bytes.
using UTF16Unit = std::uint16_t;

// How a play treats the command's dialog.
using PIDialogPlayOptions = std::int32_t;
// Shows the command's dialog (the node's dialog check is on).
constexpr PIDialogPlayOptions kDialogDisplay = 1;
// Plays without any dialog.
constexpr PIDialogPlayOptions kDialogSilent = 2;

// Value types reported by the descriptor and list suites' get-type operations.
constexpr DescriptorTypeID kTypeInteger = fourCharCode("long");
constexpr DescriptorTypeID kTypeInteger64 = fourCharCode("comp");
constexpr DescriptorTypeID kTypeFloat = fourCharCode("doub");
constexpr DescriptorTypeID kTypeUnitFloat = fourCharCode("UntF");
constexpr DescriptorTypeID kTypeText = fourCharCode("TEXT");
constexpr DescriptorTypeID kTypeBoolean = fourCharCode("bool");
constexpr DescriptorTypeID kTypeValueList = fourCharCode("VlLs");
constexpr DescriptorTypeID kTypeObject = fourCharCode("Objc");
constexpr DescriptorTypeID kTypeGlobalObject = fourCharCode("GlbO");
constexpr DescriptorTypeID kTypeEnumerated = fourCharCode("enum");
constexpr DescriptorTypeID kTypeObjectReference = fourCharCode("obj ");
constexpr DescriptorTypeID kTypeClass = fourCharCode("type");
constexpr DescriptorTypeID kTypeGlobalClass = fourCharCode("GlbC");
constexpr DescriptorTypeID kTypeAlias = fourCharCode("alis");
constexpr DescriptorTypeID kTypePath = fourCharCode("Pth ");
// The empty type (an event without a reply) and a reference to an image, as
// a scripting terminology names them.
constexpr DescriptorTypeID kTypeNull = fourCharCode("null");
constexpr DescriptorTypeID kTypeImageReference = fourCharCode("#ImR");
// Raw bytes: a type the readers do not support.
constexpr DescriptorTypeID kTypeRawData = fourCharCode("tdta");

// Forms of one element of a reference.
constexpr DescriptorFormID kFormClass = fourCharCode("Clss");
constexpr DescriptorFormID kFormEnumerated = fourCharCode("Enmr");
constexpr DescriptorFormID kFormIdentifier = fourCharCode("Idnt");
constexpr DescriptorFormID kFormIndex = fourCharCode("indx");
constexpr DescriptorFormID kFormOffset = fourCharCode("rele");
constexpr DescriptorFormID kFormProperty = fourCharCode("prop");
constexpr DescriptorFormID kFormName = fourCharCode("name");

// Units of unit floats.
constexpr DescriptorUnitID kUnitPercent = fourCharCode("#Prc");
constexpr DescriptorUnitID kUnitAngle = fourCharCode("#Ang");
constexpr DescriptorUnitID kUnitPixels = fourCharCode("#Pxl");
constexpr DescriptorUnitID kUnitPoints = fourCharCode("#Rlt");  // 72 per inch
constexpr DescriptorUnitID kUnitDensity = fourCharCode("#Rsl"); // pixels per inch
constexpr DescriptorUnitID kUnitTypePoints = fourCharCode("#Pnt"); // the sizes and distances of type
constexpr DescriptorUnitID kUnitNone = fourCharCode("#Nne");

// The handle-sized marker that alias readers leave in a handle variable
// before they ask for an alias; it stands for "no handle" and is never
// disposed.
inline Handle noAliasMarkerHandle()
{
    return reinterpret_cast<Handle>(static_cast<std::uintptr_t>(fourCharCode("utxt")));
}
