#pragma once
// Where the random nodes take their 32-bit draws. The editor draws from its
// system generator (the operating system's secure random source, one source
// shared by every node; see EditorServices);
// the plug-in from a Mersenne Twister (mt19937) seeded afresh from
// std::random_device on every evaluation. Tests replace the source so that
// the draws are known.
#include <cstdint>
#include <functional>
#include <memory>

#include "base/catalogue/CatalogueNode.h"

class RandomDraws
{
public:
    virtual ~RandomDraws() = default;
    virtual std::uint32_t next() = 0;
};

// The draws for one evaluation on the given side.
std::unique_ptr<RandomDraws> randomDrawsFor(NodeSide side);

// Replaces the sources of both sides; an empty function restores them.
using RandomDrawsFactory = std::function<std::unique_ptr<RandomDraws>(NodeSide side)>;
void setRandomDrawsFactory(RandomDrawsFactory factory);
