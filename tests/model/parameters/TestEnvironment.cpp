// One offscreen application for every widget test, made before the first
// test runs (listing the tests makes none).
#include "TestApplication.h"

#include <gtest/gtest.h>

namespace {
class ApplicationEnvironment : public testing::Environment
{
public:
    void SetUp() override { testApplication(); }
};

testing::Environment* const kApplication = testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
} // namespace
