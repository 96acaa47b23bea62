// The number boxes beside the bars on the real window: a value typed and
// applied with Enter or by leaving the box sets the model as the bar would,
// Esc restores, the box says when it took another value or none; while a box
// is typed into, its keys are its own; the value is recorded; every control
// says what it sets in both languages.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QApplication>
#include <QTabWidget>

#include "app/controls/key_control.h"
#include "app/files/flight_recorder.h"
#include "app/window/language.h"
#include "app/window/value_boxes.h"
#include "sim/propulsion.h"
#include "tests/app/window_fixture.h"

namespace airlark::testing {
namespace {

// The conversion runs in double and rounds to float once at the end. Some tests compare the result
// with EXPECT_EQ, so a conversion done in float could fail them by the last bit.
float Degrees(double d)
{
    return float(d * std::numbers::pi / 180.0);
}

// Adds keyboard work to the window fixture. Typing needs an active window and a focused box, so
// each newly opened window has to go through Activate() before TypeInto() is used.
class ValueBoxesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Activate();
    }

    void Activate()
    {
        // With a main window open the form lies inside it, so the main window is the one to
        // activate. The ASSERT below returns from this helper alone; the calling test goes on.
        QWidget* w = &form();
        if (main_) w = main_.get();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // Clicks the box (opening the settings panel at its tab first) and
    // types over its text.
    QLineEdit* TypeInto(int k, const QString& text)
    {
        QLineEdit* box = Edit(k);
        // A box on the settings panel is invisible while the panel is closed or another tab is in
        // front. Button13 toggles the panel, so it is clicked only when the panel is closed;
        // otherwise the click would shut it.
        if (!box->isVisible()) {
            if (!form().cockpit().ui().panelVisible) Click(Button(13));
            Find<QTabWidget>("PageControl1")->setCurrentWidget(box->parentWidget());
        }
        Click(box);
        EXPECT_TRUE(box->hasFocus());
        // The selected old text is replaced by the first typed key. With an empty text no key is
        // sent, and the old value stays in the box, selected, for the caller's own keys to
        // replace.
        box->selectAll();
        QTest::keyClicks(box, text);
        return box;
    }
};

TEST_F(ValueBoxesTest, TypedValuesSetTheModel)
{
    enum Finish { Enter, Leave, Escape };
    struct Row {
        int edit;
        const char* typed;
        Finish finish;
        // A pointer to member lets one table check different model fields. The box shows other
        // units than the model holds: 4000 in Edit13 is 4.0 in Mass, and 7.5 in Edit18 is 15 half
        // steps of 0.0125, or 0.1875.
        float Parameters::*variable;
        float value;
        const char* shown;  // the box afterwards
        const char* note;   // under the box; "" none
    };
    const Row rows[] = {
        {13, "4000", Enter, &Parameters::Mass, 4.0f, "4000", ""},
        {13, "4000", Escape, &Parameters::Mass, 0.7f, "700", ""},
        {13, "1250", Leave, &Parameters::Mass, 1.25f, "1250", ""},
        {13, "99999", Enter, &Parameters::Mass, 4.0f, "4000", "Допустимо от 30 до 4000: взято 4000"},
        {13, "4 kg", Enter, &Parameters::Mass, 0.7f, "700", "«4 kg» — не число; значение не изменено"},
        {1, "3,4", Enter, &Parameters::WingAngle, Degrees(3), "3", "Шаг этого значения — 1: взято 3"},
        {1, "-7.0", Enter, &Parameters::WingAngle, Degrees(-7), "-7", ""},
        {2, "-20", Leave, &Parameters::ThrustAngle, Degrees(-20), "-20", ""},
        {6, "-5", Enter, &Parameters::ElevatorAngle, Degrees(-5), "-5,0", ""},
        {6, "1,2", Enter, &Parameters::ElevatorAngle, Degrees(1), "1,0", "Шаг этого значения — 0,5: взято 1,0"},
        {9, "100", Enter, &Parameters::StabY, 0.1f, "100", ""},
        {10, "-300", Enter, &Parameters::WingY, -0.25f, "-250", "Допустимо от -250 до 250: взято -250"},
        {18, "7.5", Enter, &Parameters::PropPitch, 0.1875f, "7,5", ""},
        {16, "x", Escape, &Parameters::Voltage, 11.0f, "11", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "Edit" << r.edit << " \"" << r.typed << "\"");
        // Each row gets a new form in its design state. The refused and restored rows rely on it:
        // they expect 0.7 and "700" again, although the row before may have set another mass.
        Open();
        Activate();
        QLineEdit* box = TypeInto(r.edit, QString::fromUtf8(r.typed));
        switch (r.finish) {
        case Enter: QTest::keyClick(box, Qt::Key_Return); break;
        // Tab takes the focus to another widget, which applies the text just as Enter does.
        case Leave: QTest::keyClick(box, Qt::Key_Tab); break;
        case Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        }
        EXPECT_FALSE(box->hasFocus());
        // The comparison allows a few units in the last place, as the model reaches its value from
        // a bar position and not through Degrees().
        EXPECT_FLOAT_EQ(sim().par.*r.variable, r.value);
        EXPECT_EQ(box->text(), QString::fromUtf8(r.shown));
        EXPECT_EQ(form().valueBoxes().lastNote(), QString::fromUtf8(r.note));
        // The note is still there once the box is left, and a while after.
        const auto* note = form().findChild<QLabel*>(QStringLiteral("BoxNote"));
        // The note's first character tells whether a note is expected, so "" demands that none is
        // visible. A label that was never created counts as not visible.
        EXPECT_EQ(note && note->isVisible(), *r.note != 0);
        if (*r.note && note) {
            EXPECT_EQ(note->text(), QString::fromUtf8(r.note));
            // The real event loop runs here, so a timer or a posted event that hid the note too
            // early would get its chance to act.
            Spin(std::chrono::milliseconds(300));
            EXPECT_TRUE(note->isVisible());
            EXPECT_TRUE(note->geometry().intersects(form().rect()));
        }
    }
}

TEST_F(ValueBoxesTest, BoxesLookAsTheDesignsReadOnlyBoxesUntilClicked)
{
    // The closed panel comes first because the click below opens it for the second pass. That pass
    // also compares the boxes on the tab in front.
    for (const bool panel : {false, true}) {
        if (panel) Click(Button(13));
        // A focused box would draw its cursor, and its blinking could make the two pictures
        // differ. The cast also gives null when nothing has the focus.
        EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);  // no cursor shows
        const QImage typable = form().grab().toImage();
        for (int k = 1; k <= kEditCount; ++k) Edit(k)->setReadOnly(true);
        EXPECT_TRUE(form().grab().toImage() == typable) << "panel " << panel;
        // Typing is allowed again before the next pass, or its first picture would show read-only
        // boxes and be compared with itself.
        for (int k = 1; k <= kEditCount; ++k) Edit(k)->setReadOnly(false);
    }
}

TEST_F(ValueBoxesTest, TheThrottleBoxTakesPercent)
{
    // The lever runs against the percent, from 50 at 0 % to -50 at 100 %. Typing 60 therefore puts
    // it at -10, and 120 is held at 100, which is -50.
    QTest::keyClick(TypeInto(5, QStringLiteral("60")), Qt::Key_Return);
    EXPECT_EQ(LeverTarget(sim().in.ThrottleLever), 60);  // the flight's own reading of the lever
    QTest::keyClick(TypeInto(5, QStringLiteral("120")), Qt::Key_Return);
    EXPECT_EQ(LeverTarget(sim().in.ThrottleLever), 100);
    EXPECT_EQ(Edit(5)->text(), QStringLiteral("100"));
}

TEST_F(ValueBoxesTest, EitherSeparatorReadsAsTheDecimalInEitherLocale)
{
    for (const char decimal : {'.', ','}) {
        SCOPED_TRACE(decimal);
        // The separator is given to the form when it is built, so each one needs a new form, and
        // the new form needs activating.
        Open(decimal);
        Activate();
        const QString shown = QStringLiteral("2") + QLatin1Char(decimal) + QStringLiteral("5");
        // The comma is typed in both passes and the point further down, so each pass reads its own
        // separator and the foreign one. The box then shows the form's own.
        QTest::keyClick(TypeInto(6, QStringLiteral("2,5")), Qt::Key_Return);
        EXPECT_FLOAT_EQ(sim().par.ElevatorAngle, Degrees(2.5));
        EXPECT_EQ(Edit(6)->text(), shown);
        QTest::keyClick(TypeInto(6, QStringLiteral("-1.5")), Qt::Key_Return);
        EXPECT_FLOAT_EQ(sim().par.ElevatorAngle, Degrees(-1.5));
        // -1.5 lies on the half-degree step and within the range, so nothing was adjusted and no
        // note is due.
        EXPECT_EQ(form().valueBoxes().lastNote(), QString());
    }
}

TEST_F(ValueBoxesTest, ABoxBeingTypedIntoKeepsItsKeys)
{
    // The shortcuts work as long as this object lives, so the box has to hold its keys against
    // them. The end of the test proves that they do act once no box is being typed into.
    KeyControl keys(form(), {});
    QLineEdit* box = TypeInto(1, QString());
    // The selected "3" gives way to "1", and the text grows to "12 3". Home puts the 4 in front,
    // PageUp moves nothing, so 5 follows it: "4512 3". Right steps over the 1, and 6 lands behind
    // it.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Space, Qt::Key_3, Qt::Key_Home, Qt::Key_4, Qt::Key_PageUp,
                        Qt::Key_5, Qt::Key_Right, Qt::Key_6})
        QTest::keyClick(box, key);
    EXPECT_EQ(box->text(), QStringLiteral("45162 3"));
    // None of the shortcuts acted: the camera, the flight, the display, the
    // throttle, the vectors and gravity are as they were.
    EXPECT_TRUE(Radio(2)->isChecked());
    EXPECT_FALSE(sim().run.Started);
    EXPECT_FALSE(Check(3)->isChecked());
    EXPECT_EQ(Bar(5)->value(), 50);
    EXPECT_FALSE(Check(4)->isChecked());
    EXPECT_TRUE(Check(2)->isChecked());
    QTest::keyClick(box, Qt::Key_Return);  // not a number: refused
    EXPECT_EQ(box->text(), QStringLiteral("3"));

    // Up and Down step the box's value, from what was typed, not the elevator.
    box = TypeInto(1, QStringLiteral("12"));
    // The typed 12 has not been applied yet, so a step from the model's 3 would give 4 instead of
    // 13.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(sim().par.WingAngle, Degrees(13));
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(sim().par.WingAngle, Degrees(11));
    EXPECT_EQ(box->text(), QStringLiteral("11"));
    EXPECT_EQ(Bar(6)->value(), 0);
    // No text is typed, so the step starts from the 0 shown. One percent more means a lever
    // position one lower, 49.
    QTest::keyClick(TypeInto(5, QString()), Qt::Key_Up);  // the lever's bar counts the other way
    EXPECT_EQ(LeverTarget(sim().in.ThrottleLever), 1);
    QTest::keyClick(Edit(5), Qt::Key_Escape);

    // What the other hands do meanwhile leaves the typed text alone.
    box = TypeInto(8, QStringLiteral("7"));
    // Position 0 is half throttle, hence "50" in Edit5. SyncControls() brings the widgets up to
    // date but has to pass over the box with the unfinished text.
    form().cockpit().Apply(ControlKind::ScrollBar, 5, 0);
    form().SyncControls();
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    EXPECT_EQ(Edit(5)->text(), QStringLiteral("50"));
    QTest::keyClick(box, Qt::Key_Escape);
    // Escape brings back the model's value, and WingX below shows that the typed 7 never reached
    // it.
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_EQ(sim().par.WingX, 0.0f);

    // The boxes done with, the keys are the shortcuts' again.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &form();
    QTest::keyClick(focus, Qt::Key_1);
    EXPECT_TRUE(Radio(1)->isChecked());
    QTest::keyClick(focus, Qt::Key_3);
    EXPECT_TRUE(Check(3)->isChecked());
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_TRUE(sim().run.Started);
}

TEST_F(ValueBoxesTest, ATypedValueIsRecordedAndReplayed)
{
    OpenMainWindow();
    // The fixture's SetUp() activated the plain form, so the main window opened since then needs
    // activating too.
    Activate();
    FlightRecorder& recorder = main_->recorder();
    for (int i = 0; i < 10; ++i) form().TimerTick();
    QTest::keyClick(TypeInto(13, QStringLiteral("4000")), Qt::Key_Return);
    QTest::keyClick(TypeInto(6, QStringLiteral("-2,5")), Qt::Key_Return);
    std::string script;
    recorder.recording().AppendScript(script);
    // A script line holds the tick, the control and its position. The box is recorded as its bar:
    // -2.5 degrees is five half-degree steps, positive because the elevator's bar counts
    // downwards.
    EXPECT_NE(script.find("10 ScrollBar17 4000\n"), std::string::npos) << script;
    EXPECT_NE(script.find("10 ScrollBar6 5\n"), std::string::npos) << script;

    recorder.Replay(recorder.recording().Events());
    EXPECT_EQ(sim().par.Mass, 0.7f);  // a new flight from the design state
    // The events are stamped with tick 10, so eleven ticks carry the replay past them.
    for (int i = 0; i < 11; ++i) form().TimerTick();
    EXPECT_EQ(sim().par.Mass, 4.0f);
    EXPECT_FLOAT_EQ(sim().par.ElevatorAngle, Degrees(-2.5));
    EXPECT_EQ(Edit(13)->text(), QStringLiteral("4000"));
}

TEST_F(ValueBoxesTest, EveryControlSaysWhatItSetsInBothLanguages)
{
    const auto controls = [this] {
        QList<QWidget*> all;
        for (QWidget* w : form().findChildren<QWidget*>()) {
            const QString name = w->objectName();
            // The digit after the kind leaves out widgets whose names merely begin alike.
            // RadioButton does not start with Button, so no widget is listed twice.
            for (const char* kind : {"ScrollBar", "Edit", "Button", "CheckBox", "RadioButton"})
                if (name.startsWith(QLatin1String(kind)) && name.size() > int(qstrlen(kind)) &&
                    name[qstrlen(kind)].isDigit())
                    all << w;
        }
        return all;
    };
    const auto cyrillic = [](const QString& text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4ff; });
    };
    // The three are the radio buttons. Without this count the loops below would pass on an empty
    // or shortened list.
    EXPECT_EQ(controls().size(), kBarCount + kEditCount + kButtonCount + kCheckBoxCount + 3);
    for (QWidget* w : controls()) EXPECT_TRUE(cyrillic(w->toolTip())) << w->objectName().toStdString();
    // The unlabelled bars at the left, and their boxes, say whose height they set.
    EXPECT_EQ(Button(11)->toolTip(), QStringLiteral("Установить в 0\n") + Bar(10)->toolTip());
    EXPECT_EQ(Button(12)->toolTip(), QStringLiteral("Установить в 0\n") + Bar(11)->toolTip());
    for (const char* name : {"ScrollBar10", "Edit9"})
        EXPECT_TRUE(Find(QString::fromLatin1(name))->toolTip().startsWith(QStringLiteral("Высота стабилизатора")))
            << name;
    for (const char* name : {"ScrollBar11", "Edit10"})
        EXPECT_TRUE(Find(QString::fromLatin1(name))->toolTip().startsWith(QStringLiteral("Высота крыла"))) << name;
    EXPECT_TRUE(Edit(13)->toolTip().contains(QStringLiteral(", г\n")));

    SetLanguage(Language::English);
    QCoreApplication::processEvents();
    for (QWidget* w : controls()) {
        // An empty hint holds no Cyrillic either, so it has to be ruled out separately.
        EXPECT_FALSE(w->toolTip().isEmpty()) << w->objectName().toStdString();
        EXPECT_FALSE(cyrillic(w->toolTip())) << w->objectName().toStdString() << ": " << w->toolTip().toStdString();
    }
    EXPECT_TRUE(Bar(10)->toolTip().startsWith(QStringLiteral("Stabiliser height")));
    EXPECT_TRUE(Bar(11)->toolTip().startsWith(QStringLiteral("Wing height")));
    // The language belongs to the whole process, and later tests expect Russian captions.
    SetLanguage(Language::Russian);
    QCoreApplication::processEvents();
    EXPECT_TRUE(cyrillic(Bar(1)->toolTip()));
}

}  // namespace
}  // namespace airlark::testing
