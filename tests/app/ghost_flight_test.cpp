// "Вид → Эталон в полёте": the pinned model flies beside the present one with
// the same hands on the flight controls. Its flight is airlark-trace's with
// that model and the shared events, tick for tick, through Stop and Start,
// pause, a replay and its seeks; off, the picture is the design's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include "app/files/flight_recorder.h"
#include "app/files/model_menu.h"
#include "app/session/main_window.h"
#include "app/views/ghost_flight.h"
#include "app/window/picture_box.h"
#include "draw/palette.h"
#include "flightlog/rows.h"
#include "tests/app/window_fixture.h"

namespace airlark::testing {
namespace {

std::string Slurp(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr std::size_t kGlider = 2;  // in the built-in models' menu

class GhostFlightTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        OpenMainWindow();
        menu_ = &main_->models();
        pinned_ = *ModelMenu::BuiltIn(kGlider);
    }

    FlightRecorder& recorder() { return main_->recorder(); }
    GhostView& ghost() { return main_->ghost(); }
    QAction* Action(const char* name) { return Find<QAction>(QString::fromLatin1(name)); }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    void PinAndShow()
    {
        EXPECT_FALSE(Action("actionGhost")->isEnabled());  // nothing pinned yet
        menu_->SetPinned(pinned_);
        ASSERT_TRUE(Action("actionGhost")->isEnabled());
        Action("actionGhost")->trigger();
        ASSERT_NE(ghost().flight(), nullptr);
    }

    // The ghost's row for every tick the window flies, as the runner writes it.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            form().TimerTick();
            if (const ReferenceFlight* g = ghost().flight())
                AppendTraceRow(rows_, recorder().TicksRun(), g->sim(), ',');
        }
    }

    // The hands at their ticks (when so many ticks have run), the flight on to `end`.
    void Fly(const std::multimap<int, std::function<void()>>& hands, int end)
    {
        auto hand = hands.begin();
        while (recorder().TicksRun() < end) {
            for (; hand != hands.end() && hand->first == recorder().TicksRun(); ++hand) hand->second();
            Ticks(1);
        }
    }

    // airlark-trace with the pinned model's file over a script.
    std::string Trace(const std::string& script, std::int64_t ticks)
    {
        std::ofstream(Path("script.txt").toStdString()) << script;
        EXPECT_EQ(WriteModelFile(Path("pinned.json"), pinned_), "");
        const std::string cmd = std::string(AIRLARK_TRACE_EXE) + " --decimal , --ticks " + std::to_string(ticks) +
                                " --model '" + Path("pinned.json").toStdString() + "' '" +
                                Path("script.txt").toStdString() + "' > '" + Path("runner.tsv").toStdString() + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return Slurp(Path("runner.tsv"));
    }

    // The runner's rows from `from` ticks on (the header and the rows before dropped).
    static std::string RowsFrom(const std::string& trace, int from)
    {
        std::size_t at = 0;
        for (int line = 0; line <= from && at != std::string::npos; ++line) at = trace.find('\n', at) + 1;
        return trace.substr(at);
    }

    int GhostPixels()
    {
        const QImage picture = Find<PictureBox>("Image1")->image().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) n += (picture.pixel(x, y) | 0xff000000u) == palette::kGhost;
        return n;
    }

    QTemporaryDir dir_;
    ModelMenu* menu_ = nullptr;
    models::Model pinned_;
    std::string rows_;
};

TEST_F(GhostFlightTest, FliesThePinnedModelAsTheRunnerDoes)
{
    PinAndShow();
    // Every kind of hand; the mass, the stabiliser's x and its reset set the
    // present model's shape and are left out of the pinned model's script.
    Fly(
        {
            {0, [&] { Bar(5)->setValue(-40); }},
            {0, [&] { Click(Button(1)); }},
            {40, [&] { Bar(6)->setValue(6); }},
            {60, [&] { Click(Check(4)); }},
            {70, [&] { Action("actionPause")->trigger(); }},
            {95, [&] { Action("actionPause")->trigger(); }},
            {100, [&] { Bar(17)->setValue(1200); }},
            {101, [&] { Bar(9)->setValue(-300); }},
            {110, [&] { Click(Radio(1)); }},  // each wraps its own world
            {150, [&] { Bar(12)->setValue(400); }},
            {200, [&] { Action("actionStop")->trigger(); }},
            {210, [&] { main_->Press(airlark::Button::ResetStabX); }},
            {220, [&] { Action("actionStartTrimmed")->trigger(); }},
            {260, [&] { main_->Press(airlark::Button::ZeroElevator); }},
            {300, [&] { Click(Radio(2)); }},
            {320, [&] { Click(Check(2)); }},
            {340, [&] { Action("actionStop")->trigger(); }},
            {350, [&] { Click(Button(1)); }},
        },
        420);
    const std::string script =
        "0 ScrollBar5 -40\n0 Button1\n40 ScrollBar6 6\n60 CheckBox4 1\n70 Pause\n95 Pause\n"
        "110 RadioButton1\n150 ScrollBar12 400\n200 Button2\n220 StartTrimmed\n260 Button8\n"
        "300 RadioButton2\n320 CheckBox2 0\n340 Button2\n350 Button1\n";
    const std::string expected = Trace(script, 420);
    EXPECT_TRUE(RowsFrom(expected, 0) == rows_) << "the pinned model's rows differ";

    // Not the present model's flight: the glider flies its own way.
    EXPECT_NE(form().sim().body.X0, ghost().flight()->sim().body.X0);
    EXPECT_GT(GhostPixels(), 0);
}

// airlark-trace --reference flies the very reference the window flies: over
// the window's own saved flight, with hands of every kind, the flown model's
// shape and wheels among them, its reference rows are the window's, tick for
// tick.
TEST_F(GhostFlightTest, TheRunnersReferenceIsTheWindows)
{
    PinAndShow();
    Cockpit& cockpit = form().cockpit();
    Fly(
        {
            {0, [&] { Action("actionAirfield")->trigger(); }},
            {0, [&] { cockpit.Apply(Field::MainWheelX, 40); }},
            {0, [&] { Bar(5)->setValue(-50); }},
            {0, [&] { Bar(17)->setValue(1400); }},
            {1, [&] { Action("actionHandLaunch")->trigger(); }},
            {30, [&] { cockpit.Apply(Air::Wind, 30); }},
            {40, [&] { cockpit.Apply(Field::TailWheelY, -90); }},
            {50, [&] { Bar(6)->setValue(6); }},
            {60, [&] { Bar(8)->setValue(20); }},
            {70, [&] { Action("actionGust")->trigger(); }},
            {90, [&] { Action("actionPause")->trigger(); }},
            {100, [&] { Action("actionPause")->trigger(); }},
            {120, [&] { main_->Press(airlark::Button::ZeroWingX); }},
            {160, [&] { Action("actionStop")->trigger(); }},
            {180, [&] { Action("actionAirfield")->trigger(); }},
            {190, [&] { Action("actionStartTrimmed")->trigger(); }},
        },
        300);
    ASSERT_EQ(recorder().SaveTo(Path("flown.txt")), "");
    EXPECT_EQ(WriteModelFile(Path("pinned.json"), pinned_), "");
    const std::string cmd = std::string(AIRLARK_TRACE_EXE) + " --decimal , --ticks 300 --reference '" +
                            Path("pinned.json").toStdString() + "' --reference-rows '" +
                            Path("reference.tsv").toStdString() + "' '" + Path("flown.txt").toStdString() +
                            "' > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::string runner = Slurp(Path("reference.tsv"));
    EXPECT_TRUE(RowsFrom(runner, 0) == rows_) << "the reference's rows differ";
    EXPECT_EQ(ghost().flight()->ticks(), 300);
}

TEST_F(GhostFlightTest, ShownMidFlightAndThroughAReplayAndItsSeeks)
{
    const std::string script =
        "0 ScrollBar5 -50\n0 Button1\n80 ScrollBar6 -12\n150 Pause\n170 Pause\n"
        "200 ScrollBar17 2000\n260 Button2\n280 Button1\n395 CheckBox1 1\n";
    std::ofstream(Path("replay.txt").toStdString()) << script;
    ASSERT_EQ(recorder().ReplayFile(Path("replay.txt")), "");
    Ticks(100);
    // Switched on at tick 100: the pinned model has flown those ticks too.
    PinAndShow();
    const std::string expected = Trace(
        "0 ScrollBar5 -50\n0 Button1\n80 ScrollBar6 -12\n150 Pause\n170 Pause\n"
        "260 Button2\n280 Button1\n395 CheckBox1 1\n",
        400);
    Ticks(200);
    EXPECT_TRUE(RowsFrom(expected, 100).substr(0, rows_.size()) == rows_) << "the pinned model's rows differ";

    // A seek back re-flies both from the start, a seek on flies both on.
    for (const std::int64_t tick : {std::int64_t(120), std::int64_t(290), std::int64_t(30)}) {
        recorder().SeekReplay(tick);
        rows_.clear();
        AppendTraceRow(rows_, recorder().TicksRun(), ghost().flight()->sim(), ',');
        Ticks(20);
        EXPECT_TRUE(RowsFrom(expected, int(tick) - 1).substr(0, rows_.size()) == rows_) << "after a seek to " << tick;
    }

    // Off: no ghost left in the picture.
    Action("actionGhost")->trigger();
    EXPECT_EQ(ghost().flight(), nullptr);
    EXPECT_EQ(GhostPixels(), 0);
}

// What a ghost shares is what leaves the model as it is: every event that
// changes nothing a model file keeps (its bars, its wheels) is shared, every
// one that does is not; every kind of control, the air's and the airfield's too.
TEST(GhostSharing, ExactlyTheEventsThatLeaveTheModelAlone)
{
    const auto changesTheModel = [](ControlKind kind, int number, std::int64_t value) {
        Simulation sim;
        Cockpit cockpit(sim, ',');
        cockpit.FormCreate();
        // Every bar off its design place, so that a reset shows.
        for (const BarRange& b : kBars) cockpit.Apply(b.id, b.design == b.min ? b.max : b.min);
        const models::Model before = models::ModelFromCockpit(cockpit, "", "");
        cockpit.Apply(kind, number, value);
        return models::ModelFromCockpit(cockpit, "", "") != before;
    };
    for (const BarRange& b : kBars) {
        const std::int64_t elsewhere = b.design == b.min ? b.max - 1 : b.min + 1;
        EXPECT_EQ(ReferenceFlight::Shared(ControlKind::ScrollBar, Number(b.id)),
                  !changesTheModel(ControlKind::ScrollBar, Number(b.id), elsewhere))
            << ObjectName(b.id);
    }
    for (int k = 1; k <= kButtonCount; ++k) {
        EXPECT_EQ(ReferenceFlight::Shared(ControlKind::Button, k), !changesTheModel(ControlKind::Button, k, 0))
            << ObjectName(Button(k));
    }
    // The air's and the airfield's: a value off its start-up one, or a click.
    for (const auto& [kind, count] :
         {std::pair{ControlKind::Air, kAirCount}, std::pair{ControlKind::Field, kFieldCount}}) {
        for (int k = 1; k <= count; ++k) {
            const AirRange* range = ValueRangeOf(kind, k);
            const std::int64_t elsewhere = !range ? 0 : range->design == range->min ? range->max : range->min;
            EXPECT_EQ(ReferenceFlight::Shared(kind, k), !changesTheModel(kind, k, elsewhere))
                << (kind == ControlKind::Air ? "Air" : "Field") << k;
        }
    }
    for (const ControlKind kind :
         {ControlKind::CheckBox, ControlKind::RadioButton, ControlKind::Pause, ControlKind::StartTrimmed})
        EXPECT_TRUE(ReferenceFlight::Shared(kind, 1));
}

// Off, a pinned model changes no pixel: the frames are those of a window
// without one, tick for tick, before the ghost was ever shown and after.
TEST_F(GhostFlightTest, OffTheFramesAreTheDesigns)
{
    MainWindow plain(',');
    plain.form().HRTimer()->SetEnabled(false);
    plain.show();
    plain.form().pic() = form().pic();  // the same background dots
    const auto image = [](MainWindow& w) { return w.findChild<PictureBox*>("Image1")->image(); };
    const auto both = [&](const std::function<void(TForm1&)>& act) {
        act(form());
        act(plain.form());
    };
    const auto tick = [&](int n) {
        for (int i = 0; i < n; ++i) both([](TForm1& f) { f.TimerTick(); });
    };
    both([](TForm1& f) {
        f.cockpit().Apply(Radio::StaticCamera);  // both models in the picture
        f.cockpit().Apply(Bar::Throttle, -50);
        f.cockpit().Apply(Button::Start);
    });
    menu_->SetPinned(pinned_);  // pinned, not shown
    tick(50);
    EXPECT_TRUE(image(*main_) == image(plain));

    Action("actionGhost")->trigger();
    tick(50);
    EXPECT_GT(GhostPixels(), 0);
    EXPECT_FALSE(image(*main_) == image(plain));
    Action("actionGhost")->trigger();  // off again: gone with the next frame
    for (int i = 0; i < 60; ++i) {
        tick(1);
        EXPECT_TRUE(image(*main_) == image(plain)) << "tick " << i;
        if (i == 20) both([](TForm1& f) { f.cockpit().Apply(Radio::FollowingCamera); });
    }
}

}  // namespace
}  // namespace airlark::testing
