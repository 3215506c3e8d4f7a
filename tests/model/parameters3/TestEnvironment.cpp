// One offscreen application for every widget test, made before the first
// test runs (listing the tests makes none).
#include <QApplication>
#include <gtest/gtest.h>

namespace {
class ApplicationEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "model_parameters3_tests";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
    }
};

testing::Environment* const kApplication = testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
} // namespace
