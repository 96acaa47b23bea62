// The program's window: the menu bar above an untouched design area.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/session/command_line.h"
#include "app/window/main_window.h"
#include "timer/hr_timer.h"

namespace airlark::testing {
namespace {

// Builds a real window for each window test, with the form's timer off, and checks its geometry,
// its menus and the way menu actions reach the form's buttons. The command line is tested from a
// table, without a window. Actions and buttons are looked up by object name, so renaming one in
// the program breaks these tests at run time, not at compile time.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_.form().HRTimer()->SetEnabled(false);
        window_.show();
    }
    // Gives null when no action bears the name; the callers use the result directly.
    QAction* Action(const char* name) { return window_.findChild<QAction*>(QString::fromLatin1(name)); }

    MainWindow window_{','};
};

TEST_F(MainWindowTest, DesignAreaKeepsItsPlaceUnderTheMenuBar)
{
    // The bar's height depends on font and style, so it is read, not fixed: at 24 pixels the form
    // would start at y = 24 and the window be 743 high.
    const int menuHeight = window_.menuBar()->height();
    EXPECT_GT(menuHeight, 0);
    EXPECT_EQ(window_.form().geometry(), QRect(0, menuHeight, 1016, 719));
    EXPECT_EQ(window_.size(), QSize(1016, 719 + menuHeight));
    // Equal minimum and maximum sizes are what makes a Qt window unresizable.
    EXPECT_EQ(window_.minimumSize(), window_.maximumSize());
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("Airlark v" AIRLARK_VERSION));
    EXPECT_FALSE(window_.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowTest, MenusInTheirOrder)
{
    QStringList titles;
    // Mnemonic marks are stripped from a copy of the text, so "&Файл" compares as "Файл" and the
    // action keeps its own.
    for (QAction* a : window_.menuBar()->actions()) titles << a->text().remove('&');
    EXPECT_EQ(titles, (QStringList{"Файл", "Вид", "Полёт", "Справка"}));
}

TEST_F(MainWindowTest, FlightMenuPressesTheDesignButtons)
{
    QPushButton* start = window_.form().findChild<QPushButton*>("Button1");
    QPushButton* stop = window_.form().findChild<QPushButton*>("Button2");
    Action("actionStart")->trigger();
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(stop->isEnabled());
    Action("actionStart")->trigger();  // a disabled Start ignores the press
    EXPECT_FALSE(start->isEnabled());
    Action("actionStop")->trigger();
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
}

TEST(CommandLine, FaultsAndAnswers)
{
    SetIdentity();
    // An exitCode of -1 means the program goes on to run; 0 and 2 end it, after an answer or a
    // fault. A row leaves out language and scene where it expects the defaults.
    struct Case {
        QStringList arguments;
        int exitCode;
        QString screenshot;
        std::optional<Language> language = std::nullopt;
        Scene scene = Scene::Flight;
    };
    const Case cases[] = {
        {{"airlark"}, -1, ""},
        {{"airlark", "--screenshot", "a.png"}, -1, "a.png"},
        {{"airlark", "--version"}, 0, ""},
        {{"airlark", "--bogus"}, 2, ""},
        {{"airlark", "--screenshot"}, 2, ""},
        {{"airlark", "--lang", "en"}, -1, "", Language::English},
        {{"airlark", "--lang=ru"}, -1, "", Language::Russian},
        {{"airlark", "--lang", "EN_gb"}, -1, "", Language::English},
        {{"airlark", "--lang", "de"}, 2, ""},
        {{"airlark", "--lang"}, 2, ""},
        {{"airlark", "--screenshot", "a.png", "--scene", "settings"}, -1, "a.png", std::nullopt, Scene::Settings},
        {{"airlark", "--scene", "cockpit"}, 2, ""},
    };
    for (const Case& c : cases) {
        // Each row is parsed afresh, and the joined arguments in the messages tell which row
        // failed.
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.screenshot, c.screenshot) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.language, c.language) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.scene, c.scene) << c.arguments.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace airlark::testing
