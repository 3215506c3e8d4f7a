/*
 * Builds, compares and looks up the typed values of the in-memory host. The factories set the type
 * code and the fields that type uses and leave the others at their defaults; equality relies on
 * this, because it compares every field whatever the type. Nested descriptors, lists and
 * references are copied once into shared constant objects, which copies of the value then share. A
 * descriptor is a plain list searched from the front, and put keeps each key in it once.
 */
#include "platform/memhost/HostValue.h"

#include <algorithm>

HostValue HostValue::integer32(std::int32_t v)
{
    HostValue h;
    h.type = kTypeInteger;
    h.integer = v;
    return h;
}

// Uses the same field as integer32, so only the type code separates them: integer64(5) and
// integer32(5) are not equal.
HostValue HostValue::integer64(std::int64_t v)
{
    HostValue h;
    h.type = kTypeInteger64;
    h.integer = v;
    return h;
}

HostValue HostValue::floating(double v)
{
    HostValue h;
    h.type = kTypeFloat;
    h.number = v;
    return h;
}

HostValue HostValue::unitFloat(DescriptorUnitID unit, double v)
{
    HostValue h;
    h.type = kTypeUnitFloat;
    h.id = unit;
    h.number = v;
    return h;
}

HostValue HostValue::string(const std::u16string& v)
{
    HostValue h;
    h.type = kTypeText;
    h.text = v;
    return h;
}

HostValue HostValue::boolValue(bool v)
{
    HostValue h;
    h.type = kTypeBoolean;
    h.boolean = v;
    return h;
}

HostValue HostValue::enumerated(DescriptorEnumTypeID enumType, DescriptorEnumID v)
{
    HostValue h;
    h.type = kTypeEnumerated;
    h.id = enumType;
    h.enumValue = v;
    return h;
}

// The nested descriptor is copied, so later changes to v do not reach the value. The global flag
// changes nothing but the type code, yet that alone makes two values unequal.
HostValue HostValue::objectValue(DescriptorClassID cls, const HostDescriptor& v, bool global)
{
    HostValue h;
    h.type = global ? kTypeGlobalObject : kTypeObject;
    h.id = cls;
    h.object = std::make_shared<const HostDescriptor>(v);
    return h;
}

HostValue HostValue::listValue(const HostList& v)
{
    HostValue h;
    h.type = kTypeValueList;
    h.list = std::make_shared<const HostList>(v);
    return h;
}

HostValue HostValue::referenceValue(const HostReference& v)
{
    HostValue h;
    h.type = kTypeObjectReference;
    h.reference = std::make_shared<const HostReference>(v);
    return h;
}

HostValue HostValue::classValue(DescriptorClassID cls, bool global)
{
    HostValue h;
    h.type = global ? kTypeGlobalClass : kTypeClass;
    h.id = cls;
    return h;
}

HostValue HostValue::alias(const std::u16string& path, bool cloud)
{
    HostValue h;
    h.type = kTypeAlias;
    h.text = path;
    h.cloudAlias = cloud;
    return h;
}

HostValue HostValue::rawData(std::vector<std::uint8_t> data)
{
    HostValue h;
    h.type = kTypeRawData;
    h.bytes = std::move(data);
    return h;
}

namespace {

// Compares contents, not addresses: two separately built but equal descriptors match. Two null
// pointers are equal, and one null pointer differs from any object.
template<typename T> bool sameNested(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

} // namespace

// Nested values are compared all the way down. A NaN number makes a value unequal even to itself.
bool HostValue::operator==(const HostValue& o) const
{
    return type == o.type && integer == o.integer && number == o.number && boolean == o.boolean &&
           id == o.id && enumValue == o.enumValue && text == o.text && cloudAlias == o.cloudAlias &&
           bytes == o.bytes && sameNested(object, o.object) && sameNested(list, o.list) &&
           sameNested(reference, o.reference);
}

const HostValue* HostDescriptor::find(DescriptorKeyID key) const
{
    for (const auto& item : items)
        if (item.first == key)
            return &item.second;
    return nullptr;
}

// The pointer leads into items, so adding a new key or erasing one can invalidate it.
HostValue* HostDescriptor::find(DescriptorKeyID key)
{
    for (auto& item : items)
        if (item.first == key)
            return &item.second;
    return nullptr;
}

void HostDescriptor::put(DescriptorKeyID key, HostValue value)
{
    if (HostValue* existing = find(key))
        *existing = std::move(value);
    else
        items.emplace_back(key, std::move(value));
}

// The remaining keys keep their order. A key erased and put again goes to the end, whereas put on
// a key still present keeps its place.
bool HostDescriptor::erase(DescriptorKeyID key)
{
    const auto it =
        std::find_if(items.begin(), items.end(), [key](const auto& item) { return item.first == key; });
    if (it == items.end())
        return false;
    items.erase(it);
    return true;
}

// A separate copy, so a caller can change the descriptor while walking the keys.
std::vector<DescriptorKeyID> HostDescriptor::keys() const
{
    std::vector<DescriptorKeyID> out;
    for (const auto& item : items)
        out.push_back(item.first);
    return out;
}

// Fields that the form does not use count too: an index left on an element addressed by name makes
// it differ from one without.
bool ReferenceElement::operator==(const ReferenceElement& o) const
{
    return desiredClass == o.desiredClass && form == o.form && index == o.index &&
           identifier == o.identifier && offset == o.offset && name == o.name && enumType == o.enumType &&
           enumValue == o.enumValue && property == o.property;
}
