#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/session/command_line.h"
#include "app/window/fonts.h"
#include "app/window/language.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs this without CTest's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A settings store of the tests' own, never the user's.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    airlark::SetIdentity();
    airlark::RegisterFontSubstitutes();
    // As the program starts: Qt's own translations with the design's language.
    airlark::SetLanguage(airlark::Language::Russian);
    return RUN_ALL_TESTS();
}
