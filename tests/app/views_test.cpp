// The trail and the plots beside the design area: off until asked for, fed
// from start-up, and the plots' freeze holds what they show; the plots read
// thrust in grams as the gauge does, break a wrapped angle's line, and keep
// the cursor's time off the axis' labels. The tools live in any host: they
// need the flight's parts and a host, never the main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include "analysis/stability.h"
#include "app/files/model_menu.h"
#include "app/views/flight_plots.h"
#include "app/views/stability_window.h"
#include "app/views/trail_view.h"
#include "app/window/flight_link.h"
#include "app/window/picture_box.h"
#include "app/window/tool_host.h"
#include "app/window/tool_window.h"
#include "cockpit/readout_format.h"
#include "draw/palette.h"
#include "tests/app/window_fixture.h"

namespace airlark::testing {
namespace {

class ViewsTest : public WindowTest {
protected:
    void SetUp() override { OpenMainWindow(); }

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) form().TimerTick();
    }

    int TrailPixels()
    {
        const QImage image = Find<PictureBox>("Image1")->image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == palette::kTrail;
        return n;
    }
};

TEST_F(ViewsTest, TrailShowsOnlyWhenAskedAndAtOnceWithItsPast)
{
    QAction* trail = Find<QAction>("actionTrail");
    EXPECT_FALSE(trail->isChecked());
    Bar(5)->setValue(-50);
    Bar(7)->setValue(50);  // zoomed out: the path stays in the picture
    Click(Button(1));
    Ticks(200);
    EXPECT_EQ(TrailPixels(), 0);
    trail->trigger();
    Ticks(1);
    EXPECT_GT(TrailPixels(), 200);  // the two seconds flown before
    trail->trigger();
    Ticks(1);
    EXPECT_EQ(TrailPixels(), 0);
}

TEST_F(ViewsTest, PlotsSampleEveryTickAndFreezeWhatTheyShow)
{
    FlightPlots& plots = main_->plots();
    EXPECT_FALSE(plots.isVisible());
    Click(Button(1));
    Ticks(150);
    EXPECT_EQ(plots.history().size(), 150u);

    Find<QAction>("actionPlots")->trigger();
    EXPECT_TRUE(plots.isVisible());
    Click(Find<QPushButton>("FreezeButton"));
    ASSERT_TRUE(plots.frozen());
    const PlotHistory* shown = plots.area().history();
    Ticks(50);
    EXPECT_EQ(shown->size(), 150u);
    EXPECT_EQ(plots.history().size(), 200u);
    EXPECT_EQ((*shown)[149][kHeight], plots.history()[149][kHeight]);

    Click(Find<QPushButton>("FreezeButton"));
    EXPECT_FALSE(plots.frozen());
    EXPECT_EQ(plots.area().history(), &plots.history());
    plots.area().SetCursorX(plots.area().width() / 2);
    plots.area().repaint();  // paints with the cursor over the data
    plots.close();
    EXPECT_FALSE(Find<QAction>("actionPlots")->isChecked());
}

TEST_F(ViewsTest, PlotsReadThrustInGramsAsTheGaugeDoes)
{
    Bar(5)->setValue(0);  // half throttle
    Click(Button(1));
    Ticks(300);
    const FlightPlots& plots = main_->plots();
    // The gauge's label: "70,3 г"; the plots' sample rounds to its tenth alike.
    QString gauge = Label(12)->text();
    ASSERT_TRUE(gauge.endsWith(QStringLiteral(" г"))) << gauge.toStdString();
    gauge.chop(2);
    const float thrust = plots.history()[plots.history().size() - 1][kThrust];
    EXPECT_GT(thrust, 10);
    EXPECT_EQ(QString::fromStdString(FormatReadout(thrust, ',')), gauge);
}

// A minute of a model turning over and over: pitch and angle of attack wrap
// round +-180 degrees many times, the other values stand still.
PlotHistory Tumbling()
{
    PlotHistory h(60, 0.0095);
    for (int i = 0; i <= 6000; ++i) {
        PlotSample sample{};
        const double turned = std::fmod(170 + 0.3 * i, 360);  // 30 degrees a second
        sample[kPitch] = float(turned > 180 ? turned - 360 : turned);
        sample[kAlpha] = -sample[kPitch];
        h.Offer(0.01 * i, sample);
    }
    return h;
}

TEST_F(ViewsTest, PlotsBreakAWrappedAngleInsteadOfStrikingAcross)
{
    const PlotHistory history = Tumbling();
    PlotArea area(',');
    area.SetHistory(&history);
    const QSize size(740, 580);  // strips about 60 px tall
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter p(&image);
        area.Paint(p, size);
    }
    // The curves' blue in no column taller than a text's height: a wrap
    // joined across the plot would be a stroke of its whole height.
    const QRgb line = qRgb(20, 60, 160);
    int longest = 0, pixels = 0;
    for (int x = 0; x < image.width(); ++x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            const bool on = image.pixel(x, y) == line;
            run = on ? run + 1 : 0;
            pixels += on;
            longest = std::max(longest, run);
        }
    }
    EXPECT_GT(pixels, 2000);  // the curves are there
    EXPECT_LT(longest, 20);
}

TEST_F(ViewsTest, PlotsCursorTimeNeverCoversAnAxisLabel)
{
    const PlotHistory history = Tumbling();
    PlotArea area(',');
    area.SetHistory(&history);
    const QSize size(740, 580);
    area.resize(size);
    QImage image(size, QImage::Format_RGB32);
    area.SetCursorX(-1);
    {
        QPainter p(&image);
        area.Paint(p, size);
    }
    ASSERT_EQ(area.timeAxis().size(), 7u);  // -60 s .. 0 s
    for (int x = 0; x < size.width(); x += 3) {
        SCOPED_TRACE(x);
        area.SetCursorX(x);
        QPainter p(&image);
        area.Paint(p, size);
        // The cursor's time ("-29,5 с") over the plots, the marks' labels
        // ("-30") that leave it room, none over another.
        const std::vector<PlotArea::AxisText>& axis = area.timeAxis();
        ASSERT_GE(axis.size(), 5u);
        if (x >= 100 && x < 600) {
            EXPECT_TRUE(axis.front().text.contains(QLatin1Char(',')));
        }
        for (std::size_t i = 0; i < axis.size(); ++i) {
            EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(axis[i].box)) << axis[i].text.toStdString();
            for (std::size_t j = i + 1; j < axis.size(); ++j)
                EXPECT_FALSE(axis[i].box.intersects(axis[j].box))
                    << axis[i].text.toStdString() << " over " << axis[j].text.toStdString();
        }
    }
}

// The plots' axes over a flight at a steady 60 % throttle: the throttle's
// over its whole 0 .. 100 %, the thrust's and the speed's from zero, a
// climbing height's fitted to it; over a tumble, the angles' one turn.
TEST_F(ViewsTest, PlotsAxesTakeTheirValuesSensibleLimits)
{
    PlotHistory history(60, 0.0095);
    for (int i = 0; i <= 1000; ++i) {
        PlotSample sample{};
        sample[kThrottle] = 60;
        sample[kThrust] = float(300 + 0.01 * i);
        sample[kHeight] = float(20 + 0.02 * i);
        history.Offer(0.01 * i, sample);
    }
    PlotArea area(',');
    area.SetHistory(&history);
    const QSize size(740, 580);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    area.Paint(p, size);
    EXPECT_EQ(area.ranges()[kThrottle].lo, 0);
    EXPECT_EQ(area.ranges()[kThrottle].hi, 100);
    EXPECT_EQ(area.ranges()[kThrust].lo, 0);
    EXPECT_GT(area.ranges()[kThrust].hi, 310);
    EXPECT_LT(area.ranges()[kHeight].lo, 20);
    EXPECT_GT(area.ranges()[kHeight].lo, 15);  // fitted, not from zero
    EXPECT_GT(area.ranges()[kHeight].hi, 40);
    EXPECT_EQ(area.ranges()[kAirspeed].lo, 0);  // a speed is never below zero

    // Angles wrapping round ±180°: the one turn, no more.
    const PlotHistory tumbling = Tumbling();
    area.SetHistory(&tumbling);
    area.Paint(p, size);
    for (const PlotValue angle : {kPitch, kAlpha}) {
        EXPECT_EQ(area.ranges()[angle].lo, -180);
        EXPECT_EQ(area.ranges()[angle].hi, 180);
    }
}

// A host of a bare widget and four menus, that notes what it is asked.
class BareHost : public ToolHost {
public:
    QWidget& parentWindow() override { return window_; }
    QMenu& menu(Menu menu) override { return menus_[std::size_t(menu)]; }
    QAction& quitAction() override { return *quit_; }
    QString caption() const override { return QStringLiteral("Airlark"); }
    void ShowStatus(const QString& status) override { shownStatus = status; }
    void PlaceBeside(QWidget& tool) override { placed.push_back(&tool); }

    QString shownStatus;
    std::vector<QWidget*> placed;

private:
    QWidget window_;
    std::array<QMenu, 4> menus_;
    QAction* quit_ = menus_[0].addAction(QStringLiteral("quit"));
};

TEST(ToolHostTest, ToolsFlyWithTheFlightsPartsInAnyHost)
{
    TForm1 form(',');
    form.HRTimer()->SetEnabled(false);
    BareHost host;
    const FlightLink flight(form);
    auto* stability = new StabilityWindow(flight, host);
    auto* models = new ModelMenu(flight, host);
    models->ask = [](const QString&) { return ModelMenu::Choice::Discard; };

    // First shown, the window asks the host for a place beside the design area.
    stability->show();
    EXPECT_EQ(host.placed, std::vector<QWidget*>{stability});

    // A bar moved by hand: the figures follow the flight's setup, and the
    // model, edited, says so in the host's status.
    form.cockpit().Apply(Bar::Mass, form.cockpit().ui().bar(Bar::Mass) + 100);
    form.SyncControls();
    form.TimerTick();
    const analysis::Analysis now = analysis::Analyse(analysis::SetupOf(form.sim()));
    EXPECT_EQ(stability->current().neutral.staticMargin, now.neutral.staticMargin);
    EXPECT_EQ(stability->current().trim.speed, now.trim.speed);
    EXPECT_TRUE(host.shownStatus.endsWith(QLatin1Char('*'))) << host.shownStatus.toStdString();
}

// Where a tool window first opens, its frame (4 px borders, a 20 px title)
// beside a main window's frame on a screen's free room: the cases of the
// rule, each with the frame it must get.
TEST(ToolPlaceTest, BesideWhereThereIsRoomElseOverTheMainWindowAndAlwaysOnTheScreen)
{
    const QMargins frame(4, 20, 4, 4);
    struct Case {
        const char* what;
        QRect room, main;
        QSize tool;
        QRect expected;  // the tool's frame
    };
    const Case cases[] = {
        {"room to the right", {0, 0, 3000, 1000}, {992, 115, 1018, 762}, {760, 600}, {2018, 115, 768, 624}},
        {"room to the left only", {0, 0, 2000, 1000}, {1000, 100, 900, 700}, {760, 600}, {224, 100, 768, 624}},
        {"no room: against the roomier right edge",
         {0, 0, 1280, 800},
         {100, 15, 1018, 762},
         {760, 600},
         {512, 15, 768, 624}},
        {"no room: against the roomier left edge",
         {0, 0, 1280, 800},
         {160, 15, 1018, 762},
         {760, 600},
         {0, 15, 768, 624}},
        {"taller than the room: shrunk to it, at its top",
         {0, 0, 1366, 768},
         {175, 0, 1018, 762},
         {760, 900},
         {0, 0, 768, 768}},
        {"low main window: lifted to stay on the screen",
         {0, 0, 3000, 800},
         {900, 500, 1018, 300},
         {760, 600},
         {1926, 176, 768, 624}},
        {"a panel at the top: below it", {0, 30, 3000, 770}, {900, 0, 1018, 300}, {760, 600}, {1926, 30, 768, 624}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect client = PlaceBeside(c.main, frame, c.tool, c.room);
        const QRect outer = client.marginsAdded(frame);
        EXPECT_EQ(outer, c.expected);
        EXPECT_TRUE(c.room.contains(outer));
    }
}

}  // namespace
}  // namespace airlark::testing
