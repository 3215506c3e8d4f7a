// One offscreen application and the parameter factories of the shared type
// registry, made before the first test runs.
#include "tests/model/parameters/TestApplication.h"

#include "model/parameters/FileNameNodeParameterEditor.h"
#include "model/parameters/ParameterTypeFactories.h"
#include "model/parameters/PathNodeParameterEditor.h"
#include "model/types/TypesRegistry.h"

#include <gtest/gtest.h>

namespace {
class SelectEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        testApplication();
        registerParameterTypeFactories(*TypesRegistry::instance());
        // Two parameter types of one value type (String), for type changes
        // that keep the links.
        registerFileNameParameterFactories(*TypesRegistry::instance());
        registerPathParameterFactories(*TypesRegistry::instance());
    }
};

testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new SelectEnvironment);
} // namespace
