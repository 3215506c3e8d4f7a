/*
 * Answers single questions about the host's elements, such as a property of a document, channel or
 * action, or whether a selection exists. Each property query writes a reference, gets the answer
 * descriptor and looks at one key in it. The general getters go through getProperty to readValue,
 * which picks the suite call by the stored type and writes through an untyped pointer; the others
 * run a DescriptorReader chain with a typed result. The strict and optional forms part only at a
 * missing key: kErrParm for the one, noErr for the other.
 */
#include "photoshop/core/DescriptorReaders.h"

#include <functional>

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/ReferenceWriter.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// asked: the class of the element whose answer descriptor is, for the
// words of a key it lacks (0 for none).
OSErr readValue(PIActionDescriptor descriptor, DescriptorKeyID key, void* out, std::uint32_t* extra,
                bool strict, DescriptorClassID asked = 0)
{
    if (!out)
        return kErrParm;
    const ActionDescriptorSuite* s = GetActionDescriptorSuite();
    bool has = false;
    if (OSErr e = s->HasKey(descriptor, key, &has))
        return e;
    // Words are kept for a strict read alone, since for an optional one a missing key is an
    // ordinary outcome.
    if (!has && strict)
        KeepMissingKeyReason(key, asked);
    // An optional read that finds nothing leaves out and extra as they were, so the caller has to
    // set its default beforehand and cannot tell from the result that the key was missing.
    if (!has)
        return strict ? kErrParm : noErr;
    DescriptorTypeID type = 0;
    if (OSErr e = s->GetType(descriptor, key, &type))
        return e;
    // The stored type, not the caller, chooses how out is written, so out must point to matching
    // storage: a 32-bit integer for kTypeInteger, but a double for kTypeFloat.
    switch (type) {
    case kTypeInteger:
        return s->GetInteger(descriptor, key, static_cast<std::int32_t*>(out));
    case kTypeInteger64:
        return s->GetInteger64(descriptor, key, static_cast<std::int64_t*>(out));
    case kTypeFloat:
        return s->GetFloat(descriptor, key, static_cast<double*>(out));
    case kTypeUnitFloat:
        // What extra carries depends on the type: the unit here, the buffer size and then the
        // length for text, the class for objects, the enumeration type for enumerated values.
        // Types that have no use for it accept null.
        if (!extra)
            return kErrParm;
        return s->GetUnitFloat(descriptor, key, extra, static_cast<double*>(out));
    case kTypeText: {
        if (!extra)
            return kErrParm;
        // Saved first, because GetStringLength overwrites extra with the text's length. With a
        // capacity of 8, a text of 7 passes and GetString is given 8 bytes; a text of 8 is refused
        // with kErrParm, and extra then holds 8, from which the caller can size a larger buffer.
        const std::uint32_t capacity = *extra;
        // Room for the terminating zero is needed.
        return DescriptorReader(descriptor)
            .step([&] { return s->GetStringLength(descriptor, key, extra); })
            .step([&] { return capacity <= *extra ? kErrParm : noErr; })
            .step([&] { return s->GetString(descriptor, key, static_cast<char*>(out), *extra + 1); })
            .status();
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
        // Called for its effect alone, as for the list above: if the suite cannot be had, the
        // exception comes before there is a reference to free.
        GetActionReferenceSuite();
        return s->GetReference(descriptor, key, static_cast<PIActionReference*>(out));
    case kTypeClass:
        return s->GetClass(descriptor, key, static_cast<DescriptorClassID*>(out));
    case kTypeGlobalClass:
        return s->GetGlobalClass(descriptor, key, static_cast<DescriptorClassID*>(out));
    case kTypeAlias:
    case kTypePath:
        // An alias comes back as a Handle, so here it is the handle suite that must be held first.
        GetHandleSuite();
        return s->GetAlias(descriptor, key, static_cast<Handle*>(out));
    default:
        return kErrNotImplemented;
    }
}

// How a property getter puts its element.
enum class ElementForm
{
    // Index and Identifier both take getProperty's number.
    Index,
    Identifier,
    // Uses neither the number nor the name.
    Target,
    Name,
};

OSErr getProperty(ElementForm form, std::int32_t number, const std::string& name, DescriptorClassID type,
                  DescriptorKeyID key, void* out, std::uint32_t* extra, bool strict)
{
    // Tested before the host is asked, and needed for key 0 as well, where out is written without
    // readValue.
    if (!out)
        return kErrParm;
    Auto_PIActionReference reference;
    ReferenceWriter writer(reference);
    // The property has to precede its element in the reference. Key 0 leaves it out, which asks
    // for the element's whole descriptor.
    if (key != 0)
        writer.putProperty(kClassProperty, key);
    switch (form) {
    case ElementForm::Index:
        writer.putIndex(type, static_cast<std::uint32_t>(number));
        break;
    case ElementForm::Identifier:
        writer.putIdentifier(type, static_cast<std::uint32_t>(number));
        break;
    case ElementForm::Target:
        writer.putTarget(type);
        break;
    case ElementForm::Name:
        writer.putName(type, name);
        break;
    }
    Auto_PIActionDescriptor result(false);
    // The writer's status enters the chain as its first step, so after a failed put the host is
    // not asked at all.
    if (OSErr e = DescriptorReader().step([&] { return writer.status(); }).get(reference, result).status())
        return e;
    if (key == 0) {
        *static_cast<PIActionDescriptor*>(out) = result.handle;
        // The handle now belongs to the caller, who must free it; without this line result would
        // free it on return. Neither extra nor strict plays a part in this case.
        result.owns = false;
        return noErr;
    }
    // type is passed on only for the words about a missing key.
    return readValue(result.get(), key, out, extra, strict, type);
}

// Reads a reference's answer: text through the ZString suite, or an integer.
template<typename Read>
OSErr readElement(const LayerTarget& target, DescriptorClassID type, DescriptorKeyID key, Read read)
{
    Auto_PIActionReference reference;
    Auto_PIActionDescriptor result(false);
    // The same key names the property in the request and the value in the answer. The read step
    // runs only after a successful get, so a failed request leaves the caller's value alone.
    return DescriptorReader()
        .get(reference, result,
             [&](ReferenceWriter& r) { r.putProperty(kClassProperty, key).putElement(target, type); })
        .step([&] { return read(result); })
        .status();
}

// Whether the document of the reference that fill writes has a selection.
OSErr hasSelection(const std::function<void(ReferenceWriter&)>& fill, bool& out)
{
    Auto_PIActionReference reference;
    Auto_PIActionDescriptor result(false);
    // No answer at all is no document to ask; a document without a
    // selection answers without the key.
    return DescriptorReader()
        .get(reference, result, fill)
        .step([&] { return result.get() ? noErr : kErrBWer; })
        .step([&] {
            // Reached only with an answer in hand: on an error out keeps the value the caller gave
            // it, so the status has to be looked at first.
            out = result.hasKey(kKeySelection);
            return noErr;
        })
        .status();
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
    // The identifier is fetched and dropped; what counts is the status, which tells whether the
    // target document could be asked. Being an integer, it needs no extra.
    std::int32_t identifier = 0;
    return GetPropertyOfTarget(kClassDocument, kKeyDocumentId, &identifier, nullptr);
}

OSErr GetElementProperty(const LayerTarget& target, DescriptorClassID type, DescriptorKeyID key, void* out,
                         std::uint32_t* extra)
{
    // Kind 1 goes by identifier, kind 2 by name and any other kind by index. A negative number
    // means the current target: kind 1 with identifier 42 asks for element 42, with -1 for the
    // target. The name form has no such fallback.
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
    // The suite is called without readValue's checks of key and type, so its own result for a
    // missing key is returned in place of kErrParm.
    return readElement(target, type, key, [&](Auto_PIActionDescriptor& result) {
        return GetActionDescriptorSuite()->GetInteger(result.get(), key, &out);
    });
}

OSErr GetActionIDInActionSet(std::int32_t actionKind, std::int32_t actionIndex, const std::string& actionName,
                             const LayerTarget& set, std::int32_t& out)
{
    Auto_PIActionReference reference;
    Auto_PIActionDescriptor result(false);
    return DescriptorReader()
        .get(reference, result,
             [&](ReferenceWriter& r) {
                 // The reference runs from the inside out: the property, the action that has it,
                 // then the set that holds the action. The identifier is what is being asked for,
                 // so -1 stands in its place.
                 r.putProperty(kClassProperty, kKeyIdentifier)
                     .putElement({actionKind, actionIndex, -1, actionName}, kClassAction)
                     .putElement(set, kClassActionSet);
             })
        .getInteger(kKeyIdentifier, out)
        .status();
}

// With no extra to pass on, this serves only values that need none, such as integers, floats and
// booleans; a text, unit float, object or enumerated value ends in kErrParm.
OSErr GetPropertyOfPredefinedChannel(DescriptorEnumID channel, DescriptorKeyID key, void* out)
{
    if (!out)
        return kErrParm;
    Auto_PIActionReference reference;
    Auto_PIActionDescriptor result(false);
    return DescriptorReader()
        .get(reference, result,
             [&](ReferenceWriter& r) {
                 // The channel class serves twice, as the element's class and as the type of the
                 // enumeration value.
                 r.putProperty(kClassProperty, key).putEnumerated(kClassChannel, kClassChannel, channel);
             })
        .step([&] { return GetDescriptorValue(result.get(), key, out, nullptr); })
        .status();
}

OSErr PsHasSelectionInTargetDocument(bool& out)
{
    return hasSelection(
        [](ReferenceWriter& r) { r.putProperty(kClassProperty, kKeySelection).putTarget(kClassDocument); },
        out);
}

OSErr PsHasSelectionInDocumentByName(const std::string& documentName, bool& out)
{
    return hasSelection(
        [&](ReferenceWriter& r) {
            // Only the element differs from the target form: the document is found by its name,
            // whether or not it is the current one.
            r.putProperty(kClassProperty, kKeySelection).putName(kClassDocument, documentName);
        },
        out);
}

OSErr PsHasBackgroundLayer(bool& hasBackground)
{
    // Cleared before anything can fail, so a caller that ignores the status still reads false.
    hasBackground = false;
    Auto_PIActionReference reference;
    // An exception from the request, such as a suite that cannot be had, becomes kErrBWer here;
    // the other queries let it through to their caller.
    try {
        Auto_PIActionDescriptor result(false);
        return DescriptorReader()
            .get(reference, result,
                 [&](ReferenceWriter& r) {
                     r.putProperty(kClassBackgroundLayer, kKeyBackground).putTarget(kClassDocument);
                 })
            .step([&] {
                // A get that succeeds without a descriptor means no background layer and is
                // reported with noErr, whereas hasSelection takes the same outcome as an error. If
                // the get itself fails, this step is skipped and its error returned.
                hasBackground = result.get() != nullptr;
                return noErr;
            })
            .status();
    } catch (...) {
        hasBackground = false;
        return kErrBWer;
    }
}
