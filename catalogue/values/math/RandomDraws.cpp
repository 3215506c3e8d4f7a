/*
 * Chooses where a random node's 32-bit draws come from. randomDrawsFor asks an installed factory
 * first and otherwise picks by side, handing the caller a new object that it owns. The factory is
 * shared by the whole process, and setting it affects later calls, not sources already handed out.
 */
#include "catalogue/values/math/RandomDraws.h"

#include "base/catalogue/EditorServices.h"

#include <mutex>
#include <random>

namespace {
// The editor's system generator when installed; otherwise std::random_device,
// which reads the system's entropy source: one instance for the whole
// process, behind a lock.
class SystemDraws : public RandomDraws
{
public:
    std::uint32_t next() override
    {
        if (editorServices().systemRandom) {
            return editorServices().systemRandom();
        }
        static std::mutex lock;
        static std::random_device device;
        const std::lock_guard<std::mutex> guard(lock);
        return static_cast<std::uint32_t>(device());
    }
};

class TwisterDraws : public RandomDraws
{
public:
    TwisterDraws()
        : m_engine(std::random_device()())
    {}
    std::uint32_t next() override { return static_cast<std::uint32_t>(m_engine()); }

private:
    std::mt19937 m_engine;
};

RandomDrawsFactory& replacement()
{
    // Built on first use, so a factory set during another file's static initialization is kept.
    static RandomDrawsFactory factory;
    return factory;
}
} // namespace

std::unique_ptr<RandomDraws> randomDrawsFor(NodeSide side)
{
    if (replacement()) {
        return replacement()(side);
    }
    if (side == NodeSide::Plugin) {
        return std::make_unique<TwisterDraws>();
    }
    return std::make_unique<SystemDraws>();
}

void setRandomDrawsFactory(RandomDrawsFactory factory)
{
    replacement() = std::move(factory);
}
