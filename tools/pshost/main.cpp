// pshost: plays Photoshop's side for BrindlewickPSPlugin on machines without
// Photoshop. It loads the plug-in as a shared library, as Photoshop would, and
// calls its exported entries.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>

int main(int argc, char* argv[])
{
    const char* path = argc > 1 ? argv[1] : BW_DEFAULT_PLUGIN;
    void* plugin = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
        std::fprintf(stderr, "pshost: cannot load %s: %s\n", path, dlerror());
        return 1;
    }
    using AbiVersionProc = std::int32_t (*)();
    auto abiVersion = reinterpret_cast<AbiVersionProc>(dlsym(plugin, "BrindlewickPluginAbiVersion"));
    if (!abiVersion) {
        std::fprintf(stderr, "pshost: %s is not a Brindlewick plug-in\n", path);
        dlclose(plugin);
        return 1;
    }
    std::printf("pshost: loaded %s (ABI %d)\n", path, static_cast<int>(abiVersion()));
    dlclose(plugin);
    return 0;
}
