// The key table on the real window: each key acts on the flight whatever
// control has the focus, once per press, with auto-repeat for the bars.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "app/controls/key_control.h"
#include "app/controls/key_list.h"
#include "app/files/model_menu.h"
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

// After real clicks on the form's controls the keys still fly the model: no
// click leaves a number box taking them as typing, and no box or model
// changes behind the user's back.
TEST(MainWindowKeys, TheKeysActAfterAnyClick)
{
    MainWindow window(',');
    window.form().HRTimer()->SetEnabled(false);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TForm1& form = window.form();
    const Cockpit& cockpit = form.cockpit();
    const auto find = [&form](const char* name) {
        QWidget* w = form.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    };
    // A key goes where the window system sends it: the focused widget, or the window.
    const auto press = [&window](Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, key);
    };
    const auto boxesAsTheCockpitHoldsThem = [&] {
        for (const BoxOfBar& box : kBoxes) {
            const auto* edit = form.findChild<QLineEdit*>(QString::fromStdString(ObjectName(box.box)));
            EXPECT_EQ(edit->text().toStdString(), cockpit.ui().edit(box.box)) << ObjectName(box.box);
            EXPECT_FALSE(edit->hasFocus()) << ObjectName(box.box);
        }
    };
    bool modelAsOpened = true;
    const auto flightKeysAct = [&](const char* after) {
        SCOPED_TRACE(after);
        const bool paused = cockpit.paused();
        press(Qt::Key_Space);
        EXPECT_NE(cockpit.paused(), paused);
        press(Qt::Key_Space);
        EXPECT_EQ(cockpit.paused(), paused);
        const bool staticCamera = cockpit.staticCamera();
        press(staticCamera ? Qt::Key_2 : Qt::Key_1);
        EXPECT_NE(cockpit.staticCamera(), staticCamera);
        const std::int32_t throttle = cockpit.ui().bar(Bar::Throttle), elevator = cockpit.ui().bar(Bar::Elevator);
        press(Qt::Key_PageUp);
        press(Qt::Key_Up);
        EXPECT_EQ(cockpit.ui().bar(Bar::Throttle), throttle - 5);
        EXPECT_EQ(cockpit.ui().bar(Bar::Elevator), elevator - 1);
        press(Qt::Key_PageDown);
        press(Qt::Key_Down);
        boxesAsTheCockpitHoldsThem();
        QCoreApplication::processEvents();  // the caption follows an edit at once, as a posted call
        EXPECT_EQ(window.windowTitle().contains(QLatin1Char('*')), !modelAsOpened)
            << window.windowTitle().toStdString();
    };

    QTest::mouseClick(find("Button1"), Qt::LeftButton);  // "Пуск"
    ASSERT_TRUE(form.sim().run.Started);
    flightKeysAct("Пуск");
    QTest::mouseClick(find("Button2"), Qt::LeftButton);  // "Стоп"
    ASSERT_FALSE(form.sim().run.Started);
    press(Qt::Key_Space);
    ASSERT_TRUE(form.sim().run.Started);
    flightKeysAct("Стоп");
    QTest::mouseClick(find("ScrollBar5"), Qt::LeftButton);  // the throttle's bar
    flightKeysAct("a bar");
    QTest::mouseClick(find("CheckBox3"), Qt::LeftButton);
    ASSERT_TRUE(cockpit.ui().checked(Check::Osd));
    flightKeysAct("a check box");
    QTest::mouseClick(find("RadioButton1"), Qt::LeftButton);
    ASSERT_TRUE(cockpit.staticCamera());
    flightKeysAct("a radio button");
    QTest::mouseClick(find("Image1"), Qt::LeftButton);
    flightKeysAct("the picture");

    // A box clicked into has the keys until a click elsewhere gives them back;
    // the click applies what was typed.
    auto* incidence = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QTest::mouseClick(incidence, Qt::LeftButton);
    ASSERT_TRUE(incidence->hasFocus());
    incidence->selectAll();
    QTest::keyClicks(incidence, QStringLiteral("5"));
    EXPECT_EQ(incidence->text(), QStringLiteral("5"));
    QTest::mouseClick(find("Image1"), Qt::LeftButton);
    EXPECT_EQ(cockpit.ui().bar(Bar::WingIncidence), 5);
    modelAsOpened = false;
    flightKeysAct("a click out of a box");
}

}  // namespace
}  // namespace airlark::testing
