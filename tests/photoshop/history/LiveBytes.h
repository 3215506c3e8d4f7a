#pragma once
// What the history's memory test and benchmark share: every allocation of
// the program counted while it lives (operator new, each block as the
// allocator gives it out: its usable bytes and its header), a node that
// keeps nothing of what it hears, and a document of text layers. Include it
// in one source file of a program only: it replaces the program's operator
// new and delete.
#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "base/catalogue/NodeInterface.h"

namespace livebytes {

// The bytes of every block allocated and not yet freed.
inline std::atomic<std::int64_t> g_live{0};

inline std::int64_t blockBytes(void* block)
{
    return static_cast<std::int64_t>(malloc_usable_size(block) + sizeof(std::size_t));
}

class SilentNode : public NodeInterface
{
public:
    void reportExecuted(OSErr) override {}
    std::int32_t requestId() const override { return 0; }
    void setRequestId(std::int32_t) override {}
};

// layers text layers, each with a text of characters, the top one selected;
// preferences ("historyStates": 1000, ...) go first in the fixture.
inline std::string textLayersDocument(int layers, std::size_t characters, const std::string& preferences)
{
    const std::string text(characters, 'w');
    std::string json = "{" + preferences + R"("documents": [{"name": "Big", "layers": [)";
    for (int i = 0; i < layers; ++i)
        json += std::string(i ? ", " : "") + R"({"name": "Layer )" + std::to_string(i) + R"(", "kind": 3, "text": ")" +
                text + "\"}";
    return json + R"(], "selected": ["Layer )" + std::to_string(layers - 1) + R"("]}]})";
}

} // namespace livebytes

// Never inlined: inlined into a caller, the optimiser would see a block from
// malloc given to operator delete and warn of a mismatch that is none, the
// two being the same pair.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (void* block = std::malloc(size ? size : 1)) {
        livebytes::g_live.fetch_add(livebytes::blockBytes(block), std::memory_order_relaxed);
        return block;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    if (block)
        livebytes::g_live.fetch_sub(livebytes::blockBytes(block), std::memory_order_relaxed);
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}
