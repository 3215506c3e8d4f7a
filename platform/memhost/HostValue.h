#pragma once
// The in-memory host's values: what a descriptor key, a list item or a
// reference element holds. Every value keeps its type code and, where it has
// them, its unit, class or enumeration type, so that a test can read back
// exactly what the plug-in put.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/photoshop/PITypes.h"

struct HostDescriptor;
struct HostList;
struct HostReference;

struct HostValue
{
    DescriptorTypeID type = kTypeInteger;
    std::int64_t integer = 0; // 'long', 'comp'
    double number = 0.0;      // 'doub', 'UntF'
    bool boolean = false;     // 'bool'
    // 'UntF': the unit; 'Objc', 'GlbO': the class; 'enum': the enumeration
    // type; 'type', 'GlbC': the class value.
    std::uint32_t id = 0;
    std::uint32_t enumValue = 0;     // 'enum'
    std::u16string text;             // 'TEXT'; 'alis', 'Pth ': the path
    bool cloudAlias = false;         // 'alis' made from a "/cloud-content" path
    std::vector<std::uint8_t> bytes; // raw data of a type the readers do not know
    // Nested values are immutable once stored: putting copies them in, getting
    // copies them out, so sharing them between copies is a deep copy in effect.
    std::shared_ptr<const HostDescriptor> object;
    std::shared_ptr<const HostList> list;
    std::shared_ptr<const HostReference> reference;

    static HostValue integer32(std::int32_t v);
    static HostValue integer64(std::int64_t v);
    static HostValue floating(double v);
    static HostValue unitFloat(DescriptorUnitID unit, double v);
    static HostValue string(const std::u16string& v);
    static HostValue boolValue(bool v);
    static HostValue enumerated(DescriptorEnumTypeID enumType, DescriptorEnumID v);
    static HostValue objectValue(DescriptorClassID cls, const HostDescriptor& v, bool global = false);
    static HostValue listValue(const HostList& v);
    static HostValue referenceValue(const HostReference& v);
    static HostValue classValue(DescriptorClassID cls, bool global = false);
    static HostValue alias(const std::u16string& path, bool cloud);
    static HostValue rawData(std::vector<std::uint8_t> data);

    bool operator==(const HostValue& other) const;
    bool operator!=(const HostValue& other) const { return !(*this == other); }
};

// Keys in the order they were first put; putting an existing key replaces its
// value where it stands.
struct HostDescriptor
{
    std::vector<std::pair<DescriptorKeyID, HostValue>> items;

    const HostValue* find(DescriptorKeyID key) const;
    HostValue* find(DescriptorKeyID key);
    void put(DescriptorKeyID key, HostValue value);
    bool erase(DescriptorKeyID key);
    std::vector<DescriptorKeyID> keys() const;

    bool operator==(const HostDescriptor& other) const { return items == other.items; }
    bool operator!=(const HostDescriptor& other) const { return !(*this == other); }
};

struct HostList
{
    std::vector<HostValue> items;
    bool operator==(const HostList& other) const { return items == other.items; }
};

// One element of a reference: a class and a form with the form's value.
struct ReferenceElement
{
    DescriptorClassID desiredClass = 0;
    DescriptorFormID form = kFormClass;
    std::uint32_t index = 0;           // kFormIndex
    std::uint32_t identifier = 0;      // kFormIdentifier
    std::int32_t offset = 0;           // kFormOffset
    std::u16string name;               // kFormName
    DescriptorEnumTypeID enumType = 0; // kFormEnumerated
    DescriptorEnumID enumValue = 0;    // kFormEnumerated
    DescriptorKeyID property = 0;      // kFormProperty

    bool operator==(const ReferenceElement& other) const;
};

// Elements innermost first: a property or the addressed element, then the
// containers.
struct HostReference
{
    std::vector<ReferenceElement> elements;
    bool operator==(const HostReference& other) const { return elements == other.elements; }
};

// A handle made by the alias utility: the path and its form.
struct HostAliasHandle
{
    std::u16string path;
    bool cloud = false;
};
