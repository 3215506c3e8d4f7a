// One offscreen application for every widget test, made before the first
// test runs.
#include "Parameters2Support.h"

#include <gtest/gtest.h>

namespace {
class ApplicationEnvironment : public testing::Environment
{
public:
    void SetUp() override { parameters2Application(); }
};

testing::Environment* const kApplication = testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
} // namespace
