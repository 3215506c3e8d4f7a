/*
 * Gets the 'fsel' property of a document and turns the answer into a yes or no, or into one
 * number. Both public functions take the same three routes: the current document, a document by
 * name, or a numbered get for an index or identifier. The bounds are taken from a single
 * rectangle, fetched and checked for its class before an edge is read.
 */
#include "photoshop/selection/SelectionQueries.h"

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/SuiteAccess.h"

namespace {

// Kinds other than 0, 1 and 2 also mean the current document, whatever their number: kind 7 with
// index 3 gives true, kind 1 with identifier 0 gives false.
bool namesCurrent(const LayerTarget& document)
{
    return (document.kind == 0 && document.index < 0) || (document.kind == 1 && document.identifier < 0) ||
           (document.kind != 0 && document.kind != 1 && document.kind != 2);
}

// The document's answer to a get of its 'fsel' by index or identifier.
OSErr getNumbered(const LayerTarget& document, Auto_PIActionDescriptor& result)
{
    // An action reference is built from the inside out, so the property goes in before the
    // document that holds it.
    Auto_PIActionReference reference;
    if (OSErr e = reference.putProperty(kClassProperty, kKeySelection))
        return e;
    // Callers have already sorted out negative numbers and names, so the casts to unsigned keep
    // the value.
    const OSErr put = document.kind == 1
                          ? reference.putIdentifier(kClassDocument, static_cast<std::uint32_t>(document.identifier))
                          : reference.putIndex(kClassDocument, static_cast<std::uint32_t>(document.index));
    if (put)
        return put;
    return GetActionControlSuite()->Get(&result.handle, reference.get());
}

// The 'fsel' object of the document, checked to be a rectangle. A document
// without a selection answers without 'fsel', which the strict read gives as
// 'Parm'; the refusal says so.
OSErr selectionRectangle(const LayerTarget& document, Auto_PIActionDescriptor& rectangle)
{
    std::uint32_t objectClass = 0;
    OSErr e = noErr;
    if (namesCurrent(document)) {
        e = GetPropertyOfTarget(kClassDocument, kKeySelection, &rectangle.handle, &objectClass);
    } else if (document.kind == 2) {
        e = GetPropertyByName(document.name, kClassDocument, kKeySelection, &rectangle.handle, &objectClass);
    } else {
        // This get answers with a descriptor around the property, so the rectangle is taken out in
        // a second read.
        Auto_PIActionDescriptor answer(false);
        e = getNumbered(document, answer);
        if (e == noErr)
            e = GetDescriptorValue(answer.get(), kKeySelection, &rectangle.handle, &objectClass);
    }
    if (e == kErrParm)
        KeepRefusedGetReason("no selection");
    if (e)
        return e;
    if (!rectangle.handle || objectClass != kClassRectangle) {
        KeepRefusedGetReason("the selection is not a rectangle");
        return kErrParm;
    }
    return noErr;
}

OSErr edge(PIActionDescriptor rectangle, DescriptorKeyID key, double& out)
{
    // The suite hands back a unit with the number; it is dropped, so no conversion takes place.
    DescriptorUnitID unit = 0;
    return GetActionDescriptorSuite()->GetUnitFloat(rectangle, key, &unit, &out);
}

} // namespace

OSErr PsHasSelection(const LayerTarget& document, bool& out)
{
    if (namesCurrent(document))
        return PsHasSelectionInTargetDocument(out);
    if (document.kind == 2)
        return PsHasSelectionInDocumentByName(document.name, out);
    Auto_PIActionDescriptor answer(false);
    if (OSErr e = getNumbered(document, answer))
        return e;
    // No answer at all is no document that answered.
    if (!answer.get())
        return kErrBWer;
    // A missing key is a plain false here, while the bounds treat it as an error.
    out = answer.hasKey(kKeySelection);
    return noErr;
}

OSErr PsGetSelectionBound(const LayerTarget& document, SelectionBound bound, double& out)
{
    Auto_PIActionDescriptor rectangle(false);
    if (OSErr e = selectionRectangle(document, rectangle))
        return e;
    // Both edges go to locals first, so a failed second read leaves out untouched. Right 300 and
    // left 120 give a width of 180.
    const auto difference = [&rectangle, &out](DescriptorKeyID high, DescriptorKeyID low) {
        double a = 0.0;
        double b = 0.0;
        if (OSErr e = edge(rectangle.get(), high, a))
            return e;
        if (OSErr e = edge(rectangle.get(), low, b))
            return e;
        out = a - b;
        return noErr;
    };
    switch (bound) {
    case SelectionBound::Top:
        return edge(rectangle.get(), kKeyTop, out);
    case SelectionBound::Right:
        return edge(rectangle.get(), kKeyRight, out);
    case SelectionBound::Bottom:
        return edge(rectangle.get(), kKeyBottom, out);
    case SelectionBound::Width:
        return difference(kKeyRight, kKeyLeft);
    case SelectionBound::Height:
        return difference(kKeyBottom, kKeyTop);
    // Left shares the final return with values outside the enumeration.
    case SelectionBound::Left:
        break;
    }
    return edge(rectangle.get(), kKeyLeft, out);
}
