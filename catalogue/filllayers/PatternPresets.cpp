#include "catalogue/filllayers/PatternPresets.h"

#include <algorithm>
#include <mutex>

namespace {

std::mutex& sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

PatternNamesSource& installedSource()
{
    static PatternNamesSource source;
    return source;
}

} // namespace

void setPatternNamesSource(PatternNamesSource source)
{
    std::lock_guard<std::mutex> lock(sourceMutex());
    installedSource() = std::move(source);
}

std::vector<std::string> patternPresetNames()
{
    PatternNamesSource source;
    {
        std::lock_guard<std::mutex> lock(sourceMutex());
        source = installedSource();
    }
    if (!source)
        return {};
    try {
        return source();
    } catch (...) {
        return {};
    }
}

std::string patternNameAt(std::int32_t value)
{
    const std::vector<std::string> names = patternPresetNames();
    if (names.empty())
        return {};
    const auto last = static_cast<std::int32_t>(names.size()) - 1;
    return names[static_cast<std::size_t>(std::clamp(value, 0, last))];
}
