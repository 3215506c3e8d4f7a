// One offscreen application and the parameter factories of the shared type
// registry, made before the first test runs.
#include "tests/model/parameters/TestApplication.h"

#include "model/parameters/ParameterTypeFactories.h"
#include "model/types/TypesRegistry.h"

#include <gtest/gtest.h>

namespace {
class SelectEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        testApplication();
        TypesRegistry& registry = *TypesRegistry::instance();
        // Plugs in every parameter type, String, Decimal, Color, Gradient and List included.
        registerParameterTypeFactories(registry);
    }
};

testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new SelectEnvironment);
} // namespace
