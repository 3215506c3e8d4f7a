#include "platform/filesystem/CaseFolding.h"

#include <algorithm>

#include "platform/filesystem/CaseFoldingTable.h"

namespace unicode {

char32_t simpleCaseFold(char32_t c)
{
    // Letters of ASCII need no search.
    if (c < 0x80)
        return c >= U'A' && c <= U'Z' ? c + 0x20 : c;
    const FoldRun* begin = kFoldRuns;
    const FoldRun* end = kFoldRuns + kFoldRunCount;
    // The last run that starts at or before c.
    const FoldRun* run =
        std::upper_bound(begin, end, c, [](char32_t value, const FoldRun& r) { return value < r.first; });
    if (run == begin)
        return c;
    --run;
    const char32_t offset = c - run->first;
    if (offset % run->step != 0 || offset / run->step >= run->count)
        return c;
    return static_cast<char32_t>(static_cast<std::int64_t>(c) + run->delta);
}

} // namespace unicode
