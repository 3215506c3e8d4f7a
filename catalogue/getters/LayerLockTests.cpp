// Whether one lock of one layer is set: transparent pixels, image pixels,
// position, artboard auto-nesting, or the whole layer, each in the three
// forms. Each test reads all five flags of the layer's "layerLocking" and
// reports its own: an unlocked layer answers false; any failed step, a flag
// the object lacks included (even another lock's), and a layer that is not
// there refuse the value.
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/Getters.h"
#include "catalogue/getters/GetterNodeTypes.h"
#include "photoshop/core/LayerInfoReaders.h"

inline namespace layerLockFamily {

namespace {

// The values index the flags that PsGetLayerLocking fills in, so their order is fixed:
// Transparency is 0 and All is 4. LayerInfoGetter.cpp passes the same positions as plain numbers,
// 0 to 4, and reordering the enumerators would make the two getters report different locks.
enum Lock
{
    Transparency,
    Composite,
    Position,
    ArtboardAutonest,
    All,
};

// Builds the query for one lock. The lock is captured by value because the returned function runs
// long after this call has ended.
GetterQuery lockQuery(Lock lock)
{
    return [lock](const LayerTarget& target, NodeValue& value) {
        LayerLocks locks;
        const OSErr result = PsGetLayerLocking(target, locks);
        // The value is written only after a successful read. On an error it keeps what it held,
        // and the code returned tells the caller to refuse it.
        if (result == noErr)
            value = locks.at(lock);
        return result;
    };
}

// Fills in what the five rows share, so that a row gives only its names, predicate and lock. The
// lock name serves twice: "Locked Position" is the output's caption, and with " status" added it
// becomes "Locked Position status". The predicate is given without a leading space, which is added
// here, and brings its own full stop.
GetterRow lockRow(const char* stem, const char* caption, const char* key, const char* lockName,
                  const char* predicate, Lock lock)
{
    return {stem,
            caption,
            kLayerTargets,
            std::string(lockName) + " status",
            {NeutralValueType::Boolean, key, lockName},
            "Returns whether the layer specified by ",
            std::string(" ") + predicate,
            lockQuery(lock)};
}

// The last argument alone decides which flag a row reports; the texts beside it are not checked
// against it. A row with the wrong enumerator would compile and answer for another lock.
const GetterRow kRows[] = {
    lockRow("IsLayerLockedTranspPix", "Is Layer Locked Transparent Pixels", "lock_transp",
            "Locked Transparent Pixels", "has its transparent pixels locked.", Transparency),
    lockRow("IsLayerLockedImagePix", "Is Layer Locked Image Pixels", "lock_image", "Locked Image Pixels",
            "has its image pixels locked.", Composite),
    lockRow("IsLayerLockedPos", "Is Layer Locked Position", "lock_pos", "Locked Position",
            "is locked from being moved.", Position),
    lockRow("IsLayerLockedAutonest", "Is Layer Locked Auto-nesting", "lock_auto_nest", "Locked Auto-nesting",
            "has the Auto-nesting Lock status.", ArtboardAutonest),
    lockRow("IsLayerLockedAll", "Is Layer Locked All", "lock_all", "Locked All", "is fully locked.", All),
};

} // namespace

// Five locks in three forms give fifteen descriptions.
std::vector<NodeDescription> layerLockTestNodeTypes()
{
    return describeRows(kRows, describeGetter);
}

// The function names and the identifiers differ here: GetLayerLockTransp looks up
// IsLayerLockedTranspPix. The string has to match the stem in kRows plus ByIndex, ByID or ByName,
// not the name of the function.
NodeDescription Instantiate_GetLayerLockTranspByIndexNode() { return describedRow(kRows, describeGetter, "IsLayerLockedTranspPixByIndex"); }
NodeDescription Instantiate_GetLayerLockTranspByIDNode() { return describedRow(kRows, describeGetter, "IsLayerLockedTranspPixByID"); }
NodeDescription Instantiate_GetLayerLockTranspByNameNode() { return describedRow(kRows, describeGetter, "IsLayerLockedTranspPixByName"); }
NodeDescription Instantiate_GetLayerLockImageByIndexNode() { return describedRow(kRows, describeGetter, "IsLayerLockedImagePixByIndex"); }
NodeDescription Instantiate_GetLayerLockImageByIDNode() { return describedRow(kRows, describeGetter, "IsLayerLockedImagePixByID"); }
NodeDescription Instantiate_GetLayerLockImageByNameNode() { return describedRow(kRows, describeGetter, "IsLayerLockedImagePixByName"); }
NodeDescription Instantiate_GetLayerLockPosByIndexNode() { return describedRow(kRows, describeGetter, "IsLayerLockedPosByIndex"); }
NodeDescription Instantiate_GetLayerLockPosByIDNode() { return describedRow(kRows, describeGetter, "IsLayerLockedPosByID"); }
NodeDescription Instantiate_GetLayerLockPosByNameNode() { return describedRow(kRows, describeGetter, "IsLayerLockedPosByName"); }
NodeDescription Instantiate_GetLayerLockAutonestByIndexNode() { return describedRow(kRows, describeGetter, "IsLayerLockedAutonestByIndex"); }
NodeDescription Instantiate_GetLayerLockAutonestByIDNode() { return describedRow(kRows, describeGetter, "IsLayerLockedAutonestByID"); }
NodeDescription Instantiate_GetLayerLockAutonestByNameNode() { return describedRow(kRows, describeGetter, "IsLayerLockedAutonestByName"); }
// These read the flag at position 4, the lock on the whole layer, and do not combine the other
// four flags.
NodeDescription Instantiate_GetLayerLockAllByIndexNode() { return describedRow(kRows, describeGetter, "IsLayerLockedAllByIndex"); }
NodeDescription Instantiate_GetLayerLockAllByIDNode() { return describedRow(kRows, describeGetter, "IsLayerLockedAllByID"); }
NodeDescription Instantiate_GetLayerLockAllByNameNode() { return describedRow(kRows, describeGetter, "IsLayerLockedAllByName"); }

} // namespace layerLockFamily
