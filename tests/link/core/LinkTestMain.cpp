#include <QGuiApplication>

#include <gtest/gtest.h>

// Every test of the editor's link runs inside one offscreen application: the
// clipboard services need it, and signals cross threads through it.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
