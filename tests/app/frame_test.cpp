// The frame cycle as the window runs it: readouts, gauge, camera choice,
// layers on screen, Start and Stop, the About dialog, and shutdown.
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

#include <QTimer>

#include "app/about/about_dialog.h"
#include "app/window/picture_box.h"
#include "cockpit/readout_format.h"
#include "scene/readout_marks.h"
#include "scene/trail.h"
#include "tests/app/window_fixture.h"

namespace airlark::testing {
namespace {

using namespace std::chrono_literals;

TEST_F(WindowTest, EveryTickMirrorsTheReadoutsIntoLabelsAndGauge)
{
    EXPECT_EQ(Find("Shape1")->geometry(), QRect(541, 8, 9, 130));  // before the first step
    form().TimerTick();
    EXPECT_EQ(Label(12)->text(), QStringLiteral("0,0 г"));
    EXPECT_EQ(Find("Shape1")->geometry(), QRect(541, 138, 9, 0));

    Bar(5)->setValue(-50);
    for (int i = 0; i < 50; ++i) {
        form().TimerTick();
        const Readouts& r = sim().readout;
        const LabelTexts t = FormatLabels(r, ',');
        ASSERT_EQ(Find("Shape1")->geometry(), QRect(541, GaugeOf(r).Top, 9, GaugeOf(r).Height)) << i;
        ASSERT_EQ(Label(12)->text().toStdString(), t.thrustGrams);
        ASSERT_EQ(Label(16)->text().toStdString(), t.throttle);  // hidden, yet written
        ASSERT_EQ(Label(21)->text().toStdString(), t.thrust);
        ASSERT_EQ(Label(10)->text().toStdString(), t.angleOfAttack);
        ASSERT_EQ(Label(8)->text().toStdString(), t.speed);
        ASSERT_EQ(Label(13)->text().toStdString(), t.climbRate);
        ASSERT_EQ(Label(14)->text().toStdString(), t.glideAngle);
        ASSERT_EQ(Label(8)->width(), Label(8)->sizeHint().width());  // never clipped
    }
    EXPECT_GT(GaugeOf(sim().readout).Height, 0);
    EXPECT_EQ(form().FrameCount(), 51u);
    EXPECT_FALSE(sim().run.Busy);
}

TEST_F(WindowTest, StallLabelShowsOnlyWhileTheWingIsStalled)
{
    // At rest the angle of attack is pitch plus incidence.
    const struct {
        float pitch;
        bool stalled;
    } cases[] = {{0.0f, false}, {0.6f, true}, {-0.2f, false}, {-0.6f, true}, {0.0f, false}};
    for (const auto& c : cases) {
        sim().body.Pitch0 = c.pitch;
        form().TimerTick();
        EXPECT_EQ(sim().readout.Stalled, c.stalled) << c.pitch;
        EXPECT_EQ(!Label(9)->isHidden(), c.stalled) << c.pitch;
    }
}

TEST_F(WindowTest, BusyTickSkipsTheFrameAndClearsTheFlag)
{
    sim().run.Busy = true;
    form().TimerTick();
    EXPECT_EQ(form().FrameCount(), 0u);
    EXPECT_FALSE(sim().run.Busy);
    form().TimerTick();
    EXPECT_EQ(form().FrameCount(), 1u);
}

TEST_F(WindowTest, EachTickProjectsWithTheCheckedCamera)
{
    const struct {
        const char* what;
        int radio;
        bool panel;
        ScreenPoint cg;
    } cases[] = {
        {"following", 2, false, {444, 248}},
        {"following, panel open", 2, true, {300, 300}},
        {"static at 60 px/m", 1, true, {180, 497 - 420}},
        {"static, panel closed", 1, false, {180, 497 - 420}},
    };
    for (const auto& c : cases) {
        Click(Radio(c.radio));
        if (Find("Panel1")->isHidden() == c.panel) Click(Button(13));
        form().TimerTick();
        EXPECT_EQ(form().pic().WingCenter.x, c.cg.x) << c.what;
        EXPECT_EQ(form().pic().WingCenter.y, c.cg.y) << c.what;
    }
}

// What the screen shows over the chart: the background where it is not
// black, else the curves where they are not black, else the flight picture.
TEST_F(WindowTest, ChartLayersLetTheFlightPictureThroughTheirBlack)
{
    Click(Check(3));
    Bar(5)->setValue(-50);
    Click(Button(1));
    for (int i = 0; i < 120; ++i) form().TimerTick();
    QCoreApplication::processEvents();

    const QImage screen = form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage flight = Find<PictureBox>("Image1")->image().convertToFormat(QImage::Format_RGB32);
    const QImage curves = Find<PictureBox>("Image3")->image();
    const QImage background = Find<PictureBox>("Image2")->image();
    const QRect chart(568, 464, 379, 169);
    const QRect label10 = Label(10)->geometry();
    int flightPixels = 0;
    int mismatches = 0;
    for (int y = chart.top(); y <= chart.bottom(); ++y) {
        for (int x = chart.left(); x <= chart.right(); ++x) {
            const QPoint p(x, y);
            QRgb want;
            if (qAlpha(background.pixel(p - chart.topLeft())) != 0) {
                want = background.pixel(p - chart.topLeft());
            } else if (QRect(577, 464, 361, 169).contains(p) && qAlpha(curves.pixel(p - QPoint(577, 464))) != 0) {
                want = curves.pixel(p - QPoint(577, 464));
            } else if (label10.contains(p)) {
                continue;  // silver text beneath both layers
            } else {
                want = flight.pixel(p - QPoint(64, 144));
                if (qGray(want) != 0) ++flightPixels;
            }
            if ((screen.pixel(p) | 0xff000000u) != (want | 0xff000000u)) ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(flightPixels, 0);  // the marker and the dots show through
}

TEST_F(WindowTest, FlightPictureReachesTheScreenWhole)
{
    for (int i = 0; i < 3; ++i) form().TimerTick();
    auto* image1 = Find<PictureBox>("Image1");
    const QImage shown = image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, image1->image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(shown.size(), QSize(889, 497));
}

// The clock's frames paint only the ticks that reach the screen: whatever the
// window shows, picture and readouts, is a frame a window painting every tick
// painted, and some ticks are left unpainted. The display's labels, out of
// sight, show the frame on screen as soon as they are switched on.
TEST_F(WindowTest, TheClocksFramesShowOnlyFramesEveryTickWouldPaint)
{
    TForm1 twin(',');  // painting every tick, one tick behind the clock's
    twin.HRTimer()->SetEnabled(false);
    twin.pic() = form().pic();  // the same background dots
    Trail trail;
    form().SetTrail(&trail);
    twin.SetTrail(&trail);
    const auto both = [&](const std::function<void(TForm1&)>& act) {
        act(form());
        act(twin);
    };
    both([](TForm1& f) {
        f.cockpit().Apply(Bar::Throttle, -50);
        f.cockpit().Apply(Check::Osd, true);
        f.cockpit().Apply(Check::Vectors, true);
        f.cockpit().Apply(Button::Start);
        f.SyncControls();
    });
    struct Shown {
        QImage picture;
        QString speed, thrust;
    };
    std::vector<Shown> painted;
    const auto* image1 = Find<PictureBox>("Image1");
    const auto* twinImage1 = twin.findChild<PictureBox*>("Image1");
    const auto label = [](TForm1& f, const char* name) { return f.findChild<QLabel*>(name)->text(); };
    int fresh = 0, stale = 0, foreign = 0;
    std::size_t onScreen = 0;  // the twin's frame the window shows
    form().AddAfterTick([&] {
        twin.TimerTick();  // the same tick, painted whole
        painted.push_back({twinImage1->image().copy(), label(twin, "Label8"), label(twin, "Label21")});
        std::size_t k = painted.size();
        const auto same = [&](const Shown& p) {
            return p.picture == image1->image() && (!Label(8)->isVisible() || p.speed == Label(8)->text());
        };
        while (k > 0 && !same(painted[k - 1])) --k;
        if (k == 0)
            ++foreign;
        else if (k == painted.size())
            ++fresh;
        else
            ++stale;
        if (k > 0) onScreen = k - 1;
        trail.Add(sim());
    });
    const auto fly = [&](std::size_t ticks) {
        form().HRTimer()->SetEnabled(true);
        QElapsedTimer t;
        t.start();
        const std::size_t end = painted.size() + ticks;
        while (painted.size() < end && t.elapsed() < 10000) Spin(10ms);
        form().HRTimer()->SetEnabled(false);
        return t.elapsed();
    };
    const qint64 ms = fly(100);
    ASSERT_GE(painted.size(), 100u);
    EXPECT_EQ(foreign, 0);
    EXPECT_GT(fresh, 20);
    if (ms < 1500) {
        EXPECT_GT(stale, 20);  // at 10 ms a tick, every other frame is not shown
    }
    EXPECT_EQ(std::memcmp(&sim().body, &twin.sim().body, sizeof(BodyState)), 0);  // the same flight

    both([](TForm1& f) {
        f.cockpit().Apply(Check::Osd, false);
        f.SyncControls();
    });
    fly(30);
    Click(Check(3));
    EXPECT_EQ(foreign, 0);
    ASSERT_TRUE(Label(8)->isVisible());
    EXPECT_EQ(Label(8)->text().toStdString(), painted[onScreen].speed.toStdString());
    EXPECT_EQ(Label(21)->text().toStdString(), painted[onScreen].thrust.toStdString());
}

TEST_F(WindowTest, PausedFramesDrawButHoldTheFlight)
{
    Bar(5)->setValue(-50);
    Click(Button(1));
    for (int i = 0; i < 100; ++i) form().TimerTick();
    form().cockpit().Apply(ControlKind::Pause, 0, 0);
    form().SyncControls();
    EXPECT_TRUE(Find("PauseCaption")->isVisible());

    const BodyState body = sim().body;
    const StepQuantities step = sim().step;
    auto* image1 = Find<PictureBox>("Image1");
    const QImage picture = image1->image().copy();
    const std::uint64_t frames = form().FrameCount();
    for (int i = 0; i < 30; ++i) form().TimerTick();
    EXPECT_EQ(form().FrameCount(), frames + 30);
    // Bit for bit: no step, no commit of anything new, the same picture.
    EXPECT_EQ(std::memcmp(&body, &sim().body, sizeof body), 0);
    EXPECT_EQ(std::memcmp(&step, &sim().step, sizeof step), 0);
    EXPECT_EQ(image1->image(), picture);
    Bar(7)->setValue(200);  // the zoom still answers
    form().TimerTick();
    EXPECT_NE(image1->image(), picture);
    EXPECT_EQ(std::memcmp(&body, &sim().body, sizeof body), 0);

    form().cockpit().Apply(ControlKind::Pause, 0, 0);
    form().SyncControls();
    EXPECT_FALSE(Find("PauseCaption")->isVisible());
    form().TimerTick();
    EXPECT_NE(sim().body.X0, body.X0);
}

// Before Start the model waits at its start point whatever the air does: in
// a gale and turbulence the picture is the one of still air, tick by tick.
TEST_F(WindowTest, TheWaitingModelStandsInMovingAirAsInStillAir)
{
    TForm1 still(',');
    still.HRTimer()->SetEnabled(false);
    still.pic() = form().pic();  // the same background dots
    form().cockpit().Apply(Air::Wind, 150);
    form().cockpit().Apply(Air::Turbulence, 50);
    form().cockpit().Apply(Air::Thermal1Speed, 50);
    form().SyncControls();
    const auto* image1 = Find<PictureBox>("Image1");
    const auto* stillImage1 = still.findChild<PictureBox*>("Image1");
    int differ = 0;
    for (int i = 0; i < 200; ++i) {
        form().TimerTick();
        still.TimerTick();
        differ += image1->image() != stillImage1->image();
    }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(std::memcmp(&sim().body, &still.sim().body, sizeof(BodyState)), 0);
}

TEST_F(WindowTest, StartAndStopThroughTheButtons)
{
    Open(',', true);
    Bar(5)->setValue(0);  // half throttle
    Click(Button(1));
    EXPECT_TRUE(sim().run.Started);
    EXPECT_FALSE(Button(1)->isEnabled());
    EXPECT_TRUE(Button(2)->isEnabled());
    const std::uint64_t before = form().FrameCount();
    Spin(300ms);
    EXPECT_GE(form().FrameCount() - before, 10u);
    EXPECT_NE(sim().body.Y0, 7.0f);  // gravity acts

    Click(Button(2));
    EXPECT_FALSE(sim().run.Started);
    EXPECT_EQ(sim().step.Gravity, 0.0f);
    const BodyState& b = sim().body;
    // Back at the start point, level and at rest.
    EXPECT_EQ(std::tuple(b.X0, b.Y0, b.Pitch0, b.Vx0, b.Vy0, b.Omega0), std::tuple(3.0f, 7.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Button(1)->isEnabled());
    EXPECT_FALSE(Button(2)->isEnabled());
    EXPECT_EQ(Bar(5)->value(), 0);
    EXPECT_EQ(sim().in.ThrottleLever, 0);
}

TEST_F(WindowTest, FlightGoesOnWhileTheAboutDialogIsOpen)
{
    Open(',', true);
    Click(Button(1));
    Spin(50ms);
    bool wasModal = false;
    std::uint64_t framesWhenOpen = 0;
    QTimer::singleShot(400, &form(), [&] {
        TForm2* about = form().AboutWindow();
        ASSERT_NE(about, nullptr);
        wasModal = about->isVisible() && about->isModal();
        about->reject();
    });
    QTimer::singleShot(50, &form(), [&] { framesWhenOpen = form().FrameCount(); });
    const float y = sim().body.Y0;
    Click(Button(3));  // returns when the dialog closes
    EXPECT_TRUE(wasModal);
    EXPECT_GE(form().FrameCount() - framesWhenOpen, 15u);
    EXPECT_NE(sim().body.Y0, y);
    EXPECT_EQ(form().AboutWindow()->windowTitle(), QStringLiteral("О программе"));
}

TEST_F(WindowTest, ClosingWhileTicksArePendingIsSafe)
{
    for (int i = 0; i < 20; ++i) {
        Open(',', true);
        Click(Button(1));
        Spin(std::chrono::milliseconds(i % 4 * 7));
        form_.reset();  // a tick may still be queued
    }
    QCoreApplication::processEvents();
    SUCCEED();
}

}  // namespace
}  // namespace airlark::testing
