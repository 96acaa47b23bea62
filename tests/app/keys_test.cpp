// The key table on the real window: each key acts on the flight whatever
// control has the focus, once per press, with auto-repeat for the bars.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "app/controls/key_control.h"
#include "app/controls/key_list.h"
#include "app/session/main_window.h"
#include "tests/app/window_fixture.h"

namespace airlark::testing {
namespace {

class KeysTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        keys_ = std::make_unique<KeyControl>(form(), [this] { ++keyLists_; });
    }

    // A held key's repeated press, as the window system sends it.
    static void Repeat(QWidget* w, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w, &press);
    }

    std::unique_ptr<KeyControl> keys_;
    int keyLists_ = 0;
};

TEST_F(KeysTest, EachKeyActsWhateverControlHasTheFocus)
{
    const char* focused[] = {"ScrollBar9", "Button4", "CheckBox1"};  // a number box keeps its keys
    for (const char* name : focused) {
        SCOPED_TRACE(name);
        Open();
        keys_ = std::make_unique<KeyControl>(form(), [this] { ++keyLists_; });
        QWidget* w = Find(QString::fromLatin1(name));
        w->setFocus();

        QTest::keyClick(w, Qt::Key_Up);
        EXPECT_EQ(Bar(6)->value(), -1);  // stick forward: the elevator bar up
        EXPECT_EQ(Edit(6)->text(), QStringLiteral("0,5"));
        QTest::keyClick(w, Qt::Key_Down);
        QTest::keyClick(w, Qt::Key_Down);
        EXPECT_EQ(Edit(6)->text(), QStringLiteral("-0,5"));
        QTest::keyClick(w, Qt::Key_PageUp);
        QTest::keyClick(w, Qt::Key_PageUp);
        QTest::keyClick(w, Qt::Key_PageDown);
        EXPECT_EQ(Edit(5)->text(), QStringLiteral("5"));

        QTest::keyClick(w, Qt::Key_Space);
        EXPECT_TRUE(sim().run.Started);
        EXPECT_FALSE(Button(1)->isEnabled());
        QTest::keyClick(w, Qt::Key_Space);
        EXPECT_TRUE(sim().run.Paused);
        EXPECT_TRUE(Find("PauseCaption")->isVisible());
        QTest::keyClick(w, Qt::Key_Space);
        EXPECT_FALSE(sim().run.Paused);
        EXPECT_FALSE(Find("PauseCaption")->isVisible());
        QTest::keyClick(w, Qt::Key_Space);
        QTest::keyClick(w, Qt::Key_Home);
        EXPECT_FALSE(sim().run.Started);
        EXPECT_FALSE(Find("PauseCaption")->isVisible());  // Stop clears the pause

        QTest::keyClick(w, Qt::Key_1);
        EXPECT_TRUE(Radio(1)->isChecked());
        QTest::keyClick(w, Qt::Key_2);
        EXPECT_TRUE(Radio(2)->isChecked());
        QTest::keyClick(w, Qt::Key_3);
        EXPECT_TRUE(Check(3)->isChecked());
        EXPECT_TRUE(Label(8)->isVisible());  // the display is on
        QTest::keyClick(w, Qt::Key_5);
        EXPECT_FALSE(Check(2)->isChecked());
        QTest::keyClick(w, Qt::Key_F1);
        EXPECT_EQ(keyLists_, 1);

        // The focused control itself saw none of it.
        EXPECT_EQ(Bar(9)->value(), -510);
        EXPECT_EQ(Bar(3)->value(), 3);  // Button4 would reset it to 0
        EXPECT_FALSE(Check(1)->isChecked());
        keyLists_ = 0;
    }
}

TEST_F(KeysTest, HeldKeysRepeatForTheBarsOnly)
{
    QWidget* w = Button(4);
    QTest::keyPress(w, Qt::Key_Up);
    for (int i = 0; i < 5; ++i) Repeat(w, Qt::Key_Up);
    QTest::keyRelease(w, Qt::Key_Up);
    EXPECT_EQ(Bar(6)->value(), -6);
    EXPECT_EQ(Edit(6)->text(), QStringLiteral("3,0"));
    QTest::keyPress(w, Qt::Key_PageUp);
    for (int i = 0; i < 30; ++i) Repeat(w, Qt::Key_PageUp);
    EXPECT_EQ(Edit(5)->text(), QStringLiteral("100"));  // held to the top, and no further

    QTest::keyPress(w, Qt::Key_Space);
    for (int i = 0; i < 3; ++i) Repeat(w, Qt::Key_Space);
    QTest::keyRelease(w, Qt::Key_Space);
    EXPECT_TRUE(sim().run.Started);
    EXPECT_FALSE(sim().run.Paused);  // one press: started, not paused by the repeats
    QTest::keyPress(w, Qt::Key_3);
    Repeat(w, Qt::Key_3);
    EXPECT_TRUE(Check(3)->isChecked());
}

TEST_F(KeysTest, OtherWindowsAndModifiedKeysAreLeftAlone)
{
    KeyListDialog list(&form());
    list.show();
    QTest::keyClick(&list, Qt::Key_Space);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_FALSE(sim().run.Started);
    EXPECT_EQ(Bar(6)->value(), 0);

    // With a modifier a key belongs to the menus and the focused control.
    Button(4)->setFocus();
    QTest::keyClick(Button(4), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(Button(4), Qt::Key_PageUp, Qt::ShiftModifier);
    QTest::keyClick(Button(4), Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(Bar(6)->value(), 0);
    EXPECT_EQ(Bar(5)->value(), 50);
    EXPECT_FALSE(Check(3)->isChecked());
}

TEST(MainWindowKeys, F1AndTheMenusShowTheKeys)
{
    MainWindow window(',');
    window.form().HRTimer()->SetEnabled(false);
    window.show();
    QWidget* bar = window.form().findChild<QWidget*>("ScrollBar6");
    QTest::keyClick(bar, Qt::Key_F1);
    auto* list = window.findChild<KeyListDialog*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    // The guide's key is named there too.
    bool guide = false;
    for (const QLabel* l : list->findChildren<QLabel*>()) guide = guide || l->text() == QStringLiteral("Shift+F1");
    EXPECT_TRUE(guide);
    list->close();

    QTest::keyClick(bar, Qt::Key_Space);
    QAction* pause = window.findChild<QAction*>("actionPause");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->text().endsWith(QStringLiteral("\tПробел")))
        << pause->text().toStdString();  // Qt's Russian key name
    pause->trigger();
    EXPECT_TRUE(window.form().sim().run.Paused);
    window.findChild<QAction*>("actionStop")->trigger();
    EXPECT_FALSE(window.form().sim().run.Paused);
}

}  // namespace
}  // namespace airlark::testing
