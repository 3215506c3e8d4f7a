#include "photoshop/core/DescriptorReaders.h"

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

OSErr readValue(PIActionDescriptor descriptor, DescriptorKeyID key, void* out, std::uint32_t* extra,
                bool strict)
{
    if (!out)
        return kErrParm;
    const ActionDescriptorSuite* s = GetActionDescriptorSuite();
    bool has = false;
    if (OSErr e = s->HasKey(descriptor, key, &has))
        return e;
    if (!has)
        return strict ? kErrParm : noErr;
    DescriptorTypeID type = 0;
    if (OSErr e = s->GetType(descriptor, key, &type))
        return e;
    switch (type) {
    case kTypeInteger:
        return s->GetInteger(descriptor, key, static_cast<std::int32_t*>(out));
    case kTypeInteger64:
        return s->GetInteger64(descriptor, key, static_cast<std::int64_t*>(out));
    case kTypeFloat:
        return s->GetFloat(descriptor, key, static_cast<double*>(out));
    case kTypeUnitFloat:
        if (!extra)
            return kErrParm;
        return s->GetUnitFloat(descriptor, key, extra, static_cast<double*>(out));
    case kTypeText: {
        if (!extra)
            return kErrParm;
        const std::uint32_t capacity = *extra;
        if (OSErr e = s->GetStringLength(descriptor, key, extra))
            return e;
        // Room for the terminating zero is needed.
        if (capacity <= *extra)
            return kErrParm;
        return s->GetString(descriptor, key, static_cast<char*>(out), *extra + 1);
    }
    case kTypeBoolean:
        return s->GetBoolean(descriptor, key, static_cast<bool*>(out));
    case kTypeValueList:
        // Each handle the caller owns goes back through its suite, held
        // before the handle is asked for.
        GetActionListSuite();
        return s->GetList(descriptor, key, static_cast<PIActionList*>(out));
    case kTypeObject:
        if (!extra)
            return kErrParm;
        return s->GetObject(descriptor, key, extra, static_cast<PIActionDescriptor*>(out));
    case kTypeGlobalObject:
        if (!extra)
            return kErrParm;
        return s->GetGlobalObject(descriptor, key, extra, static_cast<PIActionDescriptor*>(out));
    case kTypeEnumerated:
        if (!extra)
            return kErrParm;
        return s->GetEnumerated(descriptor, key, extra, static_cast<DescriptorEnumID*>(out));
    case kTypeObjectReference:
        GetActionReferenceSuite();
        return s->GetReference(descriptor, key, static_cast<PIActionReference*>(out));
    case kTypeClass:
        return s->GetClass(descriptor, key, static_cast<DescriptorClassID*>(out));
    case kTypeGlobalClass:
        return s->GetGlobalClass(descriptor, key, static_cast<DescriptorClassID*>(out));
    case kTypeAlias:
    case kTypePath:
        GetHandleSuite();
        return s->GetAlias(descriptor, key, static_cast<Handle*>(out));
    default:
        return kErrNotImplemented;
    }
}

// How a property getter puts its element.
enum class ElementForm
{
    Index,
    Identifier,
    Target,
    Name,
};

OSErr getProperty(ElementForm form, std::int32_t number, const std::string& name, DescriptorClassID type,
                  DescriptorKeyID key, void* out, std::uint32_t* extra, bool strict)
{
    if (!out)
        return kErrParm;
    Auto_PIActionReference reference;
    if (key != 0) {
        if (OSErr e = reference.putProperty(kClassProperty, key))
            return e;
    }
    OSErr e = noErr;
    switch (form) {
    case ElementForm::Index:
        e = reference.putIndex(type, static_cast<std::uint32_t>(number));
        break;
    case ElementForm::Identifier:
        e = reference.putIdentifier(type, static_cast<std::uint32_t>(number));
        break;
    case ElementForm::Target:
        e = reference.putTarget(type);
        break;
    case ElementForm::Name:
        e = reference.putName(type, name);
        break;
    }
    if (e)
        return e;
    Auto_PIActionDescriptor result(false);
    if (OSErr g = GetActionControlSuite()->Get(&result.handle, reference.get()))
        return g;
    if (key == 0) {
        *static_cast<PIActionDescriptor*>(out) = result.handle;
        result.owns = false;
        return noErr;
    }
    return readValue(result.get(), key, out, extra, strict);
}

// Reads a reference's answer: text through the ZString suite, or an integer.
template<typename Read>
OSErr readElement(const LayerTarget& target, DescriptorClassID type, DescriptorKeyID key, Read read)
{
    Auto_PIActionReference reference;
    if (OSErr e = reference.putProperty(kClassProperty, key))
        return e;
    if (OSErr e = PutLayerTarget(reference, target, type))
        return e;
    Auto_PIActionDescriptor result(false);
    if (OSErr e = GetActionControlSuite()->Get(&result.handle, reference.get()))
        return e;
    return read(result);
}

OSErr hasSelection(Auto_PIActionReference& reference, bool& out)
{
    Auto_PIActionDescriptor result(false);
    if (OSErr e = GetActionControlSuite()->Get(&result.handle, reference.get()))
        return e;
    // No answer at all is no document to ask; a document without a
    // selection answers without the key.
    if (!result.get())
        return kErrBWer;
    out = result.hasKey(kKeySelection);
    return noErr;
}

} // namespace

OSErr GetDescriptorValue(PIActionDescriptor descriptor, DescriptorKeyID key, void* out, std::uint32_t* extra)
{
    return readValue(descriptor, key, out, extra, true);
}

OSErr GetOptionalDescriptorValue(PIActionDescriptor descriptor, DescriptorKeyID key, void* out,
                                 std::uint32_t* extra)
{
    return readValue(descriptor, key, out, extra, false);
}

OSErr GetPropertyByIndex(std::int32_t index, DescriptorClassID type, DescriptorKeyID key, void* out,
                         std::uint32_t* extra)
{
    return getProperty(ElementForm::Index, index, {}, type, key, out, extra, true);
}

OSErr GetPropertyByID(std::int32_t identifier, DescriptorClassID type, DescriptorKeyID key, void* out,
                      std::uint32_t* extra)
{
    return getProperty(ElementForm::Identifier, identifier, {}, type, key, out, extra, true);
}

OSErr GetPropertyOfTarget(DescriptorClassID type, DescriptorKeyID key, void* out, std::uint32_t* extra)
{
    return getProperty(ElementForm::Target, 0, {}, type, key, out, extra, true);
}

OSErr GetPropertyByName(const std::string& name, DescriptorClassID type, DescriptorKeyID key, void* out,
                        std::uint32_t* extra)
{
    return getProperty(ElementForm::Name, 0, name, type, key, out, extra, true);
}

OSErr GetOptionalPropertyByIndex(std::int32_t index, DescriptorClassID type, DescriptorKeyID key, void* out,
                                 std::uint32_t* extra)
{
    return getProperty(ElementForm::Index, index, {}, type, key, out, extra, false);
}

OSErr GetOptionalPropertyByID(std::int32_t identifier, DescriptorClassID type, DescriptorKeyID key, void* out,
                              std::uint32_t* extra)
{
    return getProperty(ElementForm::Identifier, identifier, {}, type, key, out, extra, false);
}

OSErr GetOptionalPropertyOfTarget(DescriptorClassID type, DescriptorKeyID key, void* out,
                                  std::uint32_t* extra)
{
    return getProperty(ElementForm::Target, 0, {}, type, key, out, extra, false);
}

OSErr AskTargetDocument()
{
    std::int32_t identifier = 0;
    return GetPropertyOfTarget(kClassDocument, kKeyDocumentId, &identifier, nullptr);
}

OSErr GetElementProperty(const LayerTarget& target, DescriptorClassID type, DescriptorKeyID key, void* out,
                         std::uint32_t* extra)
{
    if (target.kind == 1)
        return target.identifier < 0 ? GetPropertyOfTarget(type, key, out, extra)
                                     : GetPropertyByID(target.identifier, type, key, out, extra);
    if (target.kind == 2)
        return GetPropertyByName(target.name, type, key, out, extra);
    return target.index < 0 ? GetPropertyOfTarget(type, key, out, extra)
                            : GetPropertyByIndex(target.index, type, key, out, extra);
}

OSErr GetStringPropertyOfElement(const LayerTarget& target, DescriptorClassID type, DescriptorKeyID key,
                                 std::string& out)
{
    return readElement(target, type, key,
                       [&](Auto_PIActionDescriptor& result) { return result.getString(key, out); });
}

OSErr GetIntegerPropertyOfElement(const LayerTarget& target, DescriptorClassID type, DescriptorKeyID key,
                                  std::int32_t& out)
{
    return readElement(target, type, key, [&](Auto_PIActionDescriptor& result) {
        return GetActionDescriptorSuite()->GetInteger(result.get(), key, &out);
    });
}

OSErr GetActionIDInActionSet(std::int32_t actionKind, std::int32_t actionIndex, const std::string& actionName,
                             const LayerTarget& set, std::int32_t& out)
{
    Auto_PIActionReference reference;
    if (OSErr e = reference.putProperty(kClassProperty, kKeyIdentifier))
        return e;
    if (OSErr e = PutLayerTarget(reference, {actionKind, actionIndex, -1, actionName}, kClassAction))
        return e;
    if (OSErr e = PutLayerTarget(reference, set, kClassActionSet))
        return e;
    Auto_PIActionDescriptor result(false);
    if (OSErr e = GetActionControlSuite()->Get(&result.handle, reference.get()))
        return e;
    return GetActionDescriptorSuite()->GetInteger(result.get(), kKeyIdentifier, &out);
}

OSErr GetPropertyOfPredefinedChannel(DescriptorEnumID channel, DescriptorKeyID key, void* out)
{
    if (!out)
        return kErrParm;
    Auto_PIActionReference reference;
    if (OSErr e = reference.putProperty(kClassProperty, key))
        return e;
    if (OSErr e = reference.putEnumerated(kClassChannel, kClassChannel, channel))
        return e;
    Auto_PIActionDescriptor result(false);
    if (OSErr e = GetActionControlSuite()->Get(&result.handle, reference.get()))
        return e;
    return GetDescriptorValue(result.get(), key, out, nullptr);
}

OSErr PsHasSelectionInTargetDocument(bool& out)
{
    Auto_PIActionReference reference;
    if (OSErr e = reference.putProperty(kClassProperty, kKeySelection))
        return e;
    if (OSErr e = reference.putTarget(kClassDocument))
        return e;
    return hasSelection(reference, out);
}

OSErr PsHasSelectionInDocumentByName(const std::string& documentName, bool& out)
{
    Auto_PIActionReference reference;
    if (OSErr e = reference.putProperty(kClassProperty, kKeySelection))
        return e;
    if (OSErr e = reference.putName(kClassDocument, documentName))
        return e;
    return hasSelection(reference, out);
}

OSErr PsHasBackgroundLayer(bool& hasBackground)
{
    hasBackground = false;
    Auto_PIActionReference reference;
    try {
        if (OSErr e = reference.putProperty(kClassBackgroundLayer, kKeyBackground))
            return e;
        if (OSErr e = reference.putTarget(kClassDocument))
            return e;
        Auto_PIActionDescriptor result(false);
        if (OSErr e = GetActionControlSuite()->Get(&result.handle, reference.get()))
            return e;
        hasBackground = result.get() != nullptr;
        return noErr;
    } catch (...) {
        hasBackground = false;
        return kErrBWer;
    }
}
