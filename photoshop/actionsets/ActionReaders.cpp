/*
 * Asks the image editor for single properties of actions and action sets. Both readers follow one
 * path: a DescriptorReader sends a reference, the answer lands in a descriptor, and one key is
 * read from it into a local. The caller's variable is assigned only once the reader is ok, and the
 * reader's status is returned either way.
 */
#include "photoshop/actionsets/ActionReaders.h"

#include <algorithm>
#include <limits>

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/ReferenceWriter.h"
#include "photoshop/core/SuiteAccess.h"

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

} // namespace

OSErr PsGetActionName(std::int32_t setIndex, std::int32_t actionIndex, std::string& name)
{
    Auto_PIActionReference reference;
    Auto_PIActionDescriptor result(false);
    std::string read;
    DescriptorReader reader;
    reader
        .get(reference, result,
             [&](ReferenceWriter& r) {
                 // The property comes first, then the action, then the set that contains it; the
                 // reference is read from the inside outwards.
                 r.putProperty(kClassProperty, kKeyName)
                     .putElement(LayerTarget::byIndex(actionIndex), kClassAction)
                     .putElement(LayerTarget::byIndex(setIndex), kClassActionSet);
             })
        .getString(kKeyName, read);
    // On failure the caller's string keeps its old text, even if the local was partly filled.
    if (reader.ok())
        name = read;
    return reader.status();
}

OSErr PsGetActionSetsCount(std::int32_t& count)
{
    Auto_PIActionReference reference;
    Auto_PIActionDescriptor result(false);
    std::int32_t read = 0;
    DescriptorReader reader;
    // The strict read: an answer without 'Cnt ' is kErrParm, not a count.
    reader
        .get(reference, result,
             [&](ReferenceWriter& r) {
                 // Index 0 stands one before the first set, as positions count from 1, which is
                 // why 1 is added to the answer below. An answer of 4 gives 5 sets.
                 r.putProperty(kClassProperty, kKeyCount).putIndex(kClassActionSet, 0);
             })
        .step([&] { return GetDescriptorValue(result.get(), kKeyCount, &read, nullptr); });
    // Computed wide: the largest answer must not overflow.
    if (reader.ok())
        count = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t(read) + 1, kInt32Max));
    return reader.status();
}
