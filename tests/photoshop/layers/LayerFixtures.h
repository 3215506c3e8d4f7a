#pragma once
// The builder tables' start: each case from the same documents alone.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"

inline std::function<void()> startFrom(MemHost& host, const char* fixture)
{
    return [&host, fixture] {
        auto guard = host.lock();
        host.documents().documents().clear();
        std::string error;
        EXPECT_TRUE(loadHostFixture(host, fixture, error)) << error;
    };
}
