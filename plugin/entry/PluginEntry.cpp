// Exported entry points of the plug-in. Photoshop (or our pshost) looks them
// up by name. The automation entries join this file with the plug-in's link
// and script runner; until then the library exports only its ABI version, by
// which pshost recognises it.
#include <cstdint>

#define BW_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

BW_PLUGIN_EXPORT std::int32_t BrindlewickPluginAbiVersion()
{
    return 1;
}
