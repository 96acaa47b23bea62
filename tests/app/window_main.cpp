#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "fonts.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs this without CTest's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The user's settings store stays out of the tests.
    QStandardPaths::setTestModeEnabled(true);
    airlark::RegisterFontSubstitutes();
    return RUN_ALL_TESTS();
}
