#include <QApplication>

#include <gtest/gtest.h>

// The main of test programs that build widgets: every test runs inside one
// offscreen application. Listing the tests (test discovery) runs the program
// without the test environment, hence the platform fallback.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
