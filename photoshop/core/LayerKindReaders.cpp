/*
 * Answers what kind of layer a target names by asking the host for one property and checking its
 * type before reading it. getLayerProperty does the asking and sorts the outcome into found,
 * missing or failed; readFoundKey adds the read itself, and the value, flag and object readers
 * build on that. A noErr result alone does not prove that a value was read: where missing keys are
 * tolerated, found must be checked too.
 */
#include "photoshop/core/LayerKindReaders.h"

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/ReferenceWriter.h"
#include "photoshop/core/SuiteAccess.h"

OSErr getLayerProperty(const LayerTarget& target, DescriptorKey keyName, DescriptorTypeID type,
                       MissingKey missing, Auto_PIActionDescriptor& result, DescriptorKeyID& key, bool& found)
{
    // Cleared first, so every early return reports the key as not found.
    found = false;
    DescriptorReader reader;
    if (!reader.resolve(keyName, key).ok())
        return reader.status();
    Auto_PIActionReference reference;
    bool has = false;
    // The property is put into the reference before the layer that holds it. The next step catches
    // an answer without a handle, which HasKey must not be given.
    reader
        .get(reference, result,
             [&](ReferenceWriter& r) { r.putProperty(kClassProperty, key).putElement(target, kClassLayer); })
        .step([&] { return result.handle ? noErr : kErrParm; })
        .step([&] { return GetActionDescriptorSuite()->HasKey(result.get(), key, &has); });
    if (!reader.ok())
        return reader.status();
    // A missing key leaves found false in both cases; missing only decides whether that is a
    // success or kErrParm.
    if (!has)
        return missing == MissingKey::LeavesAnswer ? noErr : kErrParm;
    DescriptorTypeID held = 0;
    return reader.step([&] { return GetActionDescriptorSuite()->GetType(result.get(), key, &held); })
        .step([&] {
            // The type is compared before anyone reads, so a key of the wrong type gives kErrParm
            // even where a missing key would be tolerated.
            found = held == type;
            return found ? noErr : kErrParm;
        })
        .status();
}

MissingKey lenientUnlessNamed(const LayerTarget& target)
{
    return target.kind == 2 ? MissingKey::Fails : MissingKey::LeavesAnswer;
}

namespace {

// The layer's key as getLayerProperty finds it; read reads it out of the
// answer when it was found (key the converted key), and its first error is
// the result.
template<typename Read>
OSErr readFoundKey(const LayerTarget& target, DescriptorKey keyName, DescriptorTypeID type,
                   MissingKey missing, Auto_PIActionDescriptor& answer, DescriptorKeyID& key, bool& found,
                   Read read)
{
    // The reader is made on the still empty answer, which the first step fills; key and found are
    // set by the same step and must not be used before it.
    DescriptorReader reader(answer);
    reader.step([&] { return getLayerProperty(target, keyName, type, missing, answer, key, found); });
    // Both tests are needed: a tolerated missing key leaves the reader ok with nothing to read.
    if (reader.ok() && found)
        read(reader);
    return reader.status();
}

// Shared by the boolean and integer reads: get is the DescriptorReader member that fits T, and it
// must agree with type.
template<typename T, typename Get>
OSErr readLayerValue(const LayerTarget& target, DescriptorKey keyName, DescriptorTypeID type,
                     MissingKey missing, T& out, Get get)
{
    Auto_PIActionDescriptor answer(false);
    DescriptorKeyID key = 0;
    bool found = false;
    return readFoundKey(target, keyName, type, missing, answer, key, found, [&](DescriptorReader& reader) {
        // Read into a local, so a failed read leaves the caller's value alone.
        T value{};
        if ((reader.*get)(key, value).ok())
            out = value;
    });
}

} // namespace

OSErr readLayerBoolean(const LayerTarget& target, DescriptorKey keyName, MissingKey missing, bool& out)
{
    return readLayerValue(target, keyName, kTypeBoolean, missing, out, &DescriptorReader::getBoolean);
}

OSErr PsGetLayerKind(const LayerTarget& target, std::int32_t& kind)
{
    // With a tolerated missing key this returns noErr and kind keeps its old value, so callers
    // should set it beforehand.
    return readLayerValue(target, kIdLayerKind, kTypeInteger, lenientUnlessNamed(target), kind,
                          &DescriptorReader::getInteger);
}

OSErr PsGetLayerFlag(const LayerTarget& target, LayerFlag flag, bool& out)
{
    switch (flag) {
    case LayerFlag::Background:
        return readLayerBoolean(target, kKeyBackground, lenientUnlessNamed(target), out);
    case LayerFlag::Artboard:
        return readLayerBoolean(target, kIdArtboardEnabled, lenientUnlessNamed(target), out);
    case LayerFlag::ClippingMask:
        // Leaves the switch for the read below, where a missing key is an error for every way of
        // naming the layer, unlike the two flags above.
        break;
    }
    return readLayerBoolean(target, kKeyGroup, MissingKey::Fails, out);
}

OSErr readLayerObject(const LayerTarget& target, DescriptorKey keyName, Auto_PIActionDescriptor& object,
                      DescriptorClassID& objectClass, DescriptorKeyID& key, bool& found)
{
    Auto_PIActionDescriptor answer(false);
    found = false;
    // The answer lives only for this call; the object is read out of it into the caller's
    // descriptor, and the caller must check found before using that.
    return readFoundKey(target, keyName, kTypeObject, MissingKey::LeavesAnswer, answer, key, found,
                        [&](DescriptorReader& reader) { reader.getObject(key, object, objectClass); });
}

OSErr readLayerObject(const LayerTarget& target, DescriptorKey keyName, Auto_PIActionDescriptor& object,
                      bool& found)
{
    DescriptorClassID objectClass = 0;
    DescriptorKeyID key = 0;
    return readLayerObject(target, keyName, object, objectClass, key, found);
}

OSErr PsIsLayerLinkedSmartObject(const LayerTarget& target, bool& out)
{
    Auto_PIActionDescriptor object(false);
    DescriptorClassID objectClass = 0;
    DescriptorKeyID key = 0;
    bool found = false;
    bool linked = false;
    DescriptorReader reader(object);
    if (!reader.step([&] { return readLayerObject(target, kIdSmartObject, object, objectClass, key, found); })
             .ok())
        return reader.status();
    // A layer that answers without a smart object is none: a "no"; and the
    // class must be the key's own id, an object of another class is no smart
    // object.
    if (!found || objectClass != key) {
        out = false;
        return noErr;
    }
    // Runs only for a real smart object. The reader was made on object before it was filled, so it
    // now reads the flag from the smart object and not from the layer.
    if (reader.getBoolean(kKeyLinked, linked).ok())
        out = linked;
    return reader.status();
}

// Goes from the layer's adjustment list to its first element and compares that element's class
// with the wanted one. A result of false with noErr means "not of this class"; an error means the
// question could not be answered.
OSErr PsIsLayerAdjustmentOfClass(const LayerTarget& target, DescriptorKey adjustmentClass, bool& out)
{
    Auto_PIActionDescriptor result(false);
    DescriptorKeyID key = 0;
    bool found = false;
    DescriptorReader reader(result);
    if (!reader
             .step([&] {
                 return getLayerProperty(target, kKeyAdjustments, kTypeValueList, MissingKey::LeavesAnswer,
                                         result, key, found);
             })
             .ok())
        return reader.status();
    // A layer that answers without adjustments, or with an empty list or a
    // first element that is no adjustment object, is no adjustment layer of
    // any class: a "no".
    out = false;
    if (!found)
        return noErr;
    Auto_PIActionList adjustments(false);
    std::uint32_t count = 0;
    // An empty list ends here with the reader still ok, so the caller gets false and noErr.
    // Stopping also keeps element 0 from being asked for when there is none.
    if (!reader.getList(key, adjustments).getCount(adjustments, count).ok() || count == 0)
        return reader.status();
    DescriptorTypeID type = 0;
    // Asking for the type first makes an element that is no object a plain "no"; reading it as an
    // object straight away could give an error instead.
    if (!reader.step([&] { return GetActionListSuite()->GetType(adjustments.get(), 0, &type); }).ok() ||
        type != kTypeObject)
        return reader.status();
    DescriptorClassID firstClass = 0;
    DescriptorClassID wanted = 0;
    Auto_PIActionDescriptor first(false);
    // The wanted class is resolved in the same chain, so the classes are compared only when both
    // are known, and a failed conversion is returned as an error, not as a "no".
    if (reader.getListObject(adjustments, 0, first, firstClass).resolve(adjustmentClass, wanted).ok())
        out = firstClass == wanted;
    return reader.status();
}
