#include "photoshop/history/HistoryReaders.h"

#include "photoshop/core/DescriptorReaders.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr PsGetHistoryStatesCount(std::int32_t& count)
{
    return GetPropertyOfTarget(kClassHistoryState, kKeyCount, &count, nullptr);
}

OSErr PsGetSnapshotCount(std::int32_t& count)
{
    std::int32_t states = 0;
    if (OSErr e = GetPropertyOfTarget(kClassHistoryState, kKeyCount, &states, nullptr))
        return e;
    std::int32_t snapshots = 0;
    for (std::int32_t i = 1; i <= states; ++i) {
        bool automatic = true;
        if (OSErr e = GetOptionalPropertyByIndex(i, kClassHistoryState, kKeyAutomatic, &automatic, nullptr))
            return e;
        if (automatic)
            break;
        ++snapshots;
    }
    count = snapshots;
    return noErr;
}

OSErr PsGetHistoryStateInfo(const LayerTarget& state, std::int32_t question, bool& answer)
{
    const DescriptorKeyID key = question == 1   ? kKeyHistoryBrushSource
                                : question == 2 ? kKeyCurrentHistoryState
                                                : kKeyAutomatic;
    bool value = false;
    if (OSErr e = GetElementProperty(state, kClassHistoryState, key, &value, nullptr))
        return e;
    answer = key == kKeyAutomatic ? !value : value;
    return noErr;
}
