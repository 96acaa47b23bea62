// The whole joystick path on the real window, with SDL's virtual joystick:
// plugged, mapped in the dialog, moved, unplugged in flight and plugged again.
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>

#include "app/controls/stick_control.h"
#include "app/controls/stick_dialog.h"
#include "app/controls/stick_settings.h"
#include "input/joystick.h"
#include "tests/app/window_fixture.h"
#include "tests/input/virtual_stick.h"

namespace airlark::testing {
namespace {

// Drives a real StickControl on the fixture's window, with its settings in an INI file inside a
// temporary directory. A test sets axes or buttons on a VirtualStick, then calls Tick(): only at
// the tick does the control pick up devices and readings, move the window's bars and let the same
// step fly with them. A StickDialog shares that control, so a choice in its combo boxes changes
// the mapping the next tick uses, while its own bars and notes follow after Refresh().
class SticksTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        Control(Store());
    }

    QString Store() const { return dir_.filePath("airlark.ini"); }
    void Control(const QString& store)
    {
        // The old control has to be gone before its successor is built. Plain assignment would
        // construct the new one first, leaving two attached to the same form for a moment.
        sticks_.reset();
        sticks_ = std::make_unique<StickControl>(form(), std::make_unique<QSettings>(store, QSettings::IniFormat));
    }
    void Tick() { form().TimerTick(); }
    QString Status() const { return sticks_->statusLines().join('\n'); }

    template <typename T>
    static T* In(QWidget& w, const char* name)
    {
        T* child = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Declared before sticks_ so that it is destroyed after it: the control's QSettings can still
    // write its file while the directory exists.
    QTemporaryDir dir_;
    std::unique_ptr<StickControl> sticks_;
};

TEST_F(SticksTest, MappedInTheDialogThenUnpluggedAndPluggedInFlight)
{
    // Held by pointer because destroying the stick is how the test unplugs it in flight.
    auto stick = std::make_unique<VirtualStick>(4, 4);
    ASSERT_TRUE(stick->ok());
    Tick();
    EXPECT_TRUE(Status().contains(QStringLiteral("назначьте оси")));
    EXPECT_TRUE(Find("StickStatus")->isVisible());

    StickDialog dialog(*sticks_);
    dialog.show();
    auto* devices = In<QListWidget>(dialog, "Devices");
    ASSERT_EQ(devices->count(), 1);
    EXPECT_TRUE(devices->item(0)->text().contains(QStringLiteral("осей 4, кнопок 4 — не настроено")));
    // Entry 0 stands for no axis, so entry 3 is the axis the virtual stick numbers 2. The store
    // keeps the same one-based number, hence the 3 read back below.
    In<QComboBox>(dialog, "ThrottleAxis")->setCurrentIndex(3);
    In<QComboBox>(dialog, "ElevatorAxis")->setCurrentIndex(4);
    In<QComboBox>(dialog, "StartPauseButton")->setCurrentIndex(1);
    const std::string guid = sticks_->joysticks().devices().at(0).guid;
    const QString group = QStringLiteral("joystick/%1/").arg(QString::fromStdString(guid));
    // Read right after the choice, with no save step in between: selecting an entry is enough to
    // store it.
    EXPECT_EQ(QSettings(Store(), QSettings::IniFormat).value(group + "throttle/axis").toInt(), 3);

    // The lever up: full throttle; the stick half back beyond the 2 % dead
    // band: 20 degrees nose up.
    stick->Axis(2, -32768);
    // 16711 of 32767 is 0.51 of the travel; less the dead band, (0.51 - 0.02) / 0.98 = 0.5. Half
    // of the bar's 80 is 40, and the edit shows minus half the bar's value, -20,0.
    stick->Axis(3, 16711);
    Tick();
    // The throttle bar runs backwards: the edit shows 50 minus its value, so -50 reads as 100 %.
    EXPECT_EQ(Bar(5)->value(), -50);
    EXPECT_EQ(Edit(5)->text(), QStringLiteral("100"));
    EXPECT_EQ(Bar(6)->value(), 40);
    EXPECT_EQ(Edit(6)->text(), QStringLiteral("-20,0"));
    EXPECT_GT(sim().step.Throttle, 0.0f);  // this very tick's step saw the lever
    dialog.Refresh();
    EXPECT_EQ(In<QProgressBar>(dialog, "ThrottleOut")->value(), 100);
    EXPECT_EQ(In<QProgressBar>(dialog, "ElevatorOut")->text(), QStringLiteral("-20,0°"));
    EXPECT_EQ(In<QProgressBar>(dialog, "RawAxis4")->value(), 16711);

    stick->Button(0, true);
    Tick();
    EXPECT_TRUE(sim().run.Started);
    // Letting the button go must not count as another press; the run is checked to be still
    // started further down.
    stick->Button(0, false);
    for (int i = 0; i < 20; ++i) Tick();

    stick.reset();  // unplugged in flight
    // Taken after the unplugging, so the later comparison shows that the model flew on without the
    // device.
    const float x = sim().body.X0;
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_TRUE(Status().contains(QStringLiteral("отключён: ручки остаются на местах")));
    EXPECT_TRUE(Find("StickStatus")->isVisible());
    EXPECT_EQ(Bar(5)->value(), -50);
    EXPECT_EQ(Bar(6)->value(), 40);
    EXPECT_TRUE(sim().run.Started);
    EXPECT_NE(sim().body.X0, x);
    dialog.Refresh();
    EXPECT_TRUE(devices->item(0)->text().startsWith(QStringLiteral("Нет устройств")));

    // Plugged again: the stored mapping acts at the first tick.
    stick = std::make_unique<VirtualStick>(4, 4);
    // A quarter of throttle: (32767 - 16384) / 65535 = 0.25, and 50 - 25 puts the bar at 25. It
    // differs from the -50 held since the unplugging, so the bar must have followed the new
    // device.
    stick->Axis(2, 16384);
    stick->Axis(3, 0);
    Tick();
    EXPECT_EQ(Bar(5)->value(), 25);
    EXPECT_EQ(Bar(6)->value(), 0);
    dialog.Refresh();
    EXPECT_TRUE(devices->item(0)->text().endsWith(QStringLiteral("— настроено")));
}

TEST_F(SticksTest, TheTestAreaShowsOnlyWhatADeviceReallyGives)
{
    StickDialog dialog(*sticks_);
    dialog.show();
    auto* throttle = In<QProgressBar>(dialog, "ThrottleOut");
    auto* elevator = In<QProgressBar>(dialog, "ElevatorOut");
    auto* note = In<QLabel>(dialog, "StickTestNote");
    // Nothing as if live: no figure on either bar, and the note says why.
    const auto expectNothing = [&](const char* when, const char* says) {
        SCOPED_TRACE(when);
        EXPECT_EQ(throttle->text(), QString());
        EXPECT_EQ(elevator->text(), QString());
        // A value below the minimum is how QProgressBar shows no progress and no text. Zero would
        // not do here, since it is a valid elevator reading: the stick at its centre.
        EXPECT_LT(elevator->value(), elevator->minimum());
        EXPECT_TRUE(note->text().startsWith(QString::fromUtf8(says))) << note->text().toStdString();
        EXPECT_FALSE(note->text().contains(QStringLiteral("слушается ручек")));
    };

    Tick();
    dialog.Refresh();
    expectNothing("no device", "Нет устройства");

    auto stick = std::make_unique<VirtualStick>(2, 0);
    // Off centre before any axis is assigned, so that a reading leaking into the test area would
    // be visible.
    stick->Axis(1, -8192);
    Tick();
    dialog.Refresh();
    expectNothing("plugged, nothing assigned", "Устройство не настроено");

    In<QComboBox>(dialog, "ElevatorAxis")->setCurrentIndex(2);
    Tick();
    dialog.Refresh();
    // 8192 / 32768 = 0.25, and (0.25 - 0.02) / 0.98 = 0.235 of 80 is 18.8. The bar takes whole
    // steps of half a degree, so 19 steps give 9,5°.
    EXPECT_EQ(elevator->text(), QStringLiteral("9,5°"));  // a quarter forward, past the dead band
    EXPECT_EQ(throttle->text(), QString());               // the throttle has no axis yet
    EXPECT_EQ(note->text(), QStringLiteral("Модель в окне слушается ручек и сейчас."));

    stick.reset();
    Tick();
    dialog.Refresh();
    expectNothing("unplugged", "Нет устройства");
}

TEST_F(SticksTest, CalibrationStepsLearnTheEndsAndTheCentre)
{
    VirtualStick stick(2, 0);
    Tick();
    StickDialog dialog(*sticks_);
    dialog.show();
    In<QComboBox>(dialog, "ElevatorAxis")->setCurrentIndex(2);
    auto* step = In<QPushButton>(dialog, "StepButton");
    const auto show = [&](std::int16_t reading) {
        stick.Axis(1, reading);
        Tick();
        dialog.Refresh();
    };

    step->click();
    EXPECT_TRUE(In<QLabel>(dialog, "StepText")->text().startsWith(QStringLiteral("Шаг 1 из 2")));
    show(1000);  // at rest, off the middle
    step->click();
    EXPECT_TRUE(In<QLabel>(dialog, "StepText")->text().startsWith(QStringLiteral("Шаг 2 из 2")));
    // The ends come in the middle of the sweep and the last reading is 0, so the step has to keep
    // the extremes it saw and not the final position. Each reading needs its own tick and refresh
    // to be noticed.
    for (std::int16_t r : {-12000, -20000, 5000, 21000, 0}) show(r);
    step->click();
    EXPECT_EQ(In<QLabel>(dialog, "StickMessage")->text(), QStringLiteral("Калибровка сохранена."));

    show(21000);
    // With the full range of the axis 21000 would give only about 51; reaching 80 proves that the
    // new calibration already acts.
    EXPECT_EQ(Bar(6)->value(), 80);  // the learnt end: full nose up
    show(-9710);
    // (1000 + 9710) / (1000 + 20000) = 0.51, which the dead band turns into exactly one half. The
    // low side is scaled by its own length, 21000, and the high side by 20000.
    EXPECT_EQ(Bar(6)->value(), -40);  // 51 % from the learnt centre to the low end, 2 % dead band
    QString problem;
    const auto stored = sticks_->StoredMapping(sticks_->joysticks().devices().at(0).guid, problem);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->elevator.cal.min, -20000);
    EXPECT_EQ(stored->elevator.cal.centre, 1000);
    EXPECT_EQ(stored->elevator.cal.max, 21000);

    // A second round in which the stick stays put keeps what was learnt.
    step->click();
    // Ends step 1 with the stick still at -9710. Step 2 then sees nothing beyond 0, and the round
    // is refused as a whole: the earlier minimum of -20000 must survive.
    step->click();
    show(0);
    step->click();
    EXPECT_TRUE(In<QLabel>(dialog, "StickMessage")->text().contains(QStringLiteral("почти не двигалась")));
    EXPECT_EQ(sticks_->StoredMapping(sticks_->joysticks().devices().at(0).guid, problem)->elevator.cal.min, -20000);
}

TEST_F(SticksTest, BrokenStoreIsToldAndNothingBreaks)
{
    {
        QFile f(Store());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[joystick\nthrottle=\x01\x02\n");
    }
    // A new control is needed to meet the damage, as the one from SetUp was created before the
    // file existed.
    Control(Store());
    VirtualStick stick(4, 4);
    stick.Axis(1, 30000);
    Tick();
    EXPECT_TRUE(Status().contains(QStringLiteral("хранилище настроек испорчено")));
    ASSERT_EQ(sticks_->joysticks().devices().size(), 1u);
    // The device is still listed, but without a readable mapping nothing drives the bars.
    EXPECT_FALSE(sticks_->joysticks().devices()[0].driver);

    // A mapping chosen anyway acts for this run; the store's fault is told again.
    StickDialog dialog(*sticks_);
    dialog.show();
    In<QComboBox>(dialog, "ElevatorAxis")->setCurrentIndex(2);
    EXPECT_TRUE(In<QLabel>(dialog, "StickMessage")->text().contains(QStringLiteral("не сохранена")));
    Tick();
    // 30000 / 32767 = 0.916, less the dead band 0.914, times 80 is 73.
    EXPECT_EQ(Bar(6)->value(), 73);
    // Opened as a plain file, because QSettings would show its parsed view and not the bytes on
    // disk.
    QFile f(Store());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("[joystick\nthrottle="));  // the user's file as it was
}

TEST_F(SticksTest, WithoutAStoreMappingsActButAreNotKept)
{
    sticks_->UseStore(nullptr);  // --fresh and the screenshots
    VirtualStick stick(2, 0);
    stick.Axis(1, 32767);
    Tick();
    StickDialog dialog(*sticks_);
    dialog.show();
    In<QComboBox>(dialog, "ElevatorAxis")->setCurrentIndex(2);
    EXPECT_TRUE(In<QLabel>(dialog, "StickMessage")->text().contains(QStringLiteral("не сохраняется")));
    Tick();
    EXPECT_EQ(Bar(6)->value(), 80);
    // Holds for SetUp's control too: opening a store does not create the file, only saving a
    // mapping does.
    EXPECT_FALSE(QFile::exists(Store()));
}

TEST(StickSettings, RoundTripAndDamagedEntries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("s.ini");
    QSettings store(path, QSettings::IniFormat);
    StickSettings settings(store);
    QString problem;
    // An unknown device is no error: Load gives nothing and leaves the problem empty. The damaged
    // entries below also give nothing, but name the key at fault.
    EXPECT_FALSE(settings.Load("0300aa", problem));
    EXPECT_TRUE(problem.isEmpty());

    input::StickMapping m;
    // Values differ from one another and from the full range, so a field swapped or dropped on the
    // way through the store shows up. startPauseButton is left unset to check that "no button"
    // survives as well.
    m.throttle = {.axis = 2, .invert = true, .centred = false, .cal = {-30000, 5, 31000}, .deadBand = 4};
    m.elevator = {.axis = 0, .cal = {-32768, -100, 32767}, .deadBand = 3, .expo = 40, .rate = 70};
    m.stopButton = 7;
    ASSERT_TRUE(settings.Save("0300aa", "Transmitter", m, problem));
    const std::optional<input::StickMapping> back = settings.Load("0300aa", problem);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->throttle.axis, 2);
    EXPECT_TRUE(back->throttle.invert);
    EXPECT_FALSE(back->throttle.centred);
    EXPECT_EQ(back->throttle.cal.max, 31000);
    EXPECT_EQ(back->elevator.cal.centre, -100);
    EXPECT_EQ(back->elevator.expo, 40);
    EXPECT_EQ(back->elevator.rate, 70);
    EXPECT_EQ(back->startPauseButton, input::kNoButton);
    EXPECT_EQ(back->stopButton, 7);
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("joystick/0300aa/stopButton").toInt(), 8);  // as shown

    // One kind of damage each: a flag that is neither 0 nor 1, text in place of a number, a button
    // number below the range, and a missing key, marked by an invalid QVariant.
    const std::pair<const char*, QVariant> damage[] = {
        {"throttle/invert", 2},
        {"elevator/min", "abc"},
        {"stopButton", -1},
        {"elevator/rate", QVariant()},
    };
    for (const auto& [key, value] : damage) {
        SCOPED_TRACE(key);
        // Saving afresh repairs the key damaged in the previous round, so each round has a single
        // fault and the problem must name that one.
        ASSERT_TRUE(settings.Save("0300aa", "Transmitter", m, problem));
        if (value.isValid()) {
            store.setValue(QStringLiteral("joystick/0300aa/") + key, value);
        } else {
            store.remove(QStringLiteral("joystick/0300aa/") + key);
        }
        EXPECT_FALSE(settings.Load("0300aa", problem));
        EXPECT_TRUE(problem.contains(QString::fromLatin1(key))) << problem.toStdString();
    }
}

}  // namespace
}  // namespace airlark::testing
