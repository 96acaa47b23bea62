// What the plots draw of a flight: the height above the start point, carried
// through the static camera's wrap, and curves that break where an angle
// wraps round instead of striking across the plot.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "scene/height_above_start.h"
#include "scene/plot_trace.h"
#include "scene/static_world.h"
#include "sim/flight.h"

namespace airlark {
namespace {

// The same flight twice: under the static camera, which wraps the CG round
// the picture, and under the following one, which never does. The height
// read from the first is the second's y above the start.
TEST(HeightAboveStart, GoesOnThroughTheWrapAndStartsAgainAfterStop)
{
    Simulation wrapped, plain;
    for (Simulation* s : {&wrapped, &plain}) {
        SetStartupValues(*s);
        s->in.ThrottleLever = -50;  // full throttle and the elevator deflected: loops and a long dive
        s->par.ElevatorAngle = float(8 * std::numbers::pi / 180);
        StartRun(*s);
    }
    HeightAboveStart height;
    int wraps = 0;
    for (int t = 0; t < 4000; ++t) {
        SCOPED_TRACE(t);
        if (t == 2500)  // Stop and start again: at the start point
            for (Simulation* s : {&wrapped, &plain}) {
                StopRun(*s);
                StartRun(*s);
            }
        for (Simulation* s : {&wrapped, &plain}) s->run.Paused = t >= 2000 && t < 2100;
        FrameStep(wrapped);
        WrapWorld(wrapped.body, StaticWorld(60));  // the static camera at 60 px/m
        FrameStep(plain);
        wraps += std::fabs(double(wrapped.body.Y1) - wrapped.body.Y0) > 1;
        UpdateNU(wrapped);
        UpdateNU(plain);
        height.Add(wrapped);
        ASSERT_NEAR(height.metres(), double(plain.body.Y0) - kStartY, 0.02);
        if (t == 2500) {
            EXPECT_NEAR(height.metres(), 0, 0.01);
        }
    }
    EXPECT_GE(wraps, 2);
    EXPECT_GT(std::fabs(height.metres()), 20);  // far beyond the picture's 8.3 m
}

// Joined: whether a line joins two values of a quantity wrapping round every period.
TEST(PlotTrace, JoinsValuesUnlessTheyWrap)
{
    struct Case {
        double from, to, period;
        bool joined;
    };
    const Case cases[] = {
        {170, -170, 360, false},                            // pitch over the top: +170 then -170
        {-179.9, 179.9, 360, false}, {10, -10, 360, true},  // through zero: flown
        {90, -89, 360, true},                               // a quick half turn in one step is still flight
        {179, -179, 0, true},                               // a height never wraps
        {-500, 500, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " / " << c.period);
        EXPECT_EQ(Joined(c.from, c.to, c.period), c.joined);
    }
}

// A pitch turning steadily through +180: the line runs up to the top edge,
// goes on from the bottom one, and never crosses the plot in one column.
TEST(PlotTrace, BreaksAtTheWrapInsteadOfCrossingThePlot)
{
    constexpr int kRows = 100;  // row 0 at the top, for -180 .. 180 degrees
    const auto rowOf = [](double degrees) { return int(std::lround((180 - degrees) / 360 * (kRows - 1))); };
    struct Painted {
        int column;
        RowSpan span;
    };
    for (const int perColumn : {1, 4}) {  // samples a pixel column covers
        SCOPED_TRACE(perColumn);
        std::vector<Painted> painted;
        const auto paint = [&](int column, RowSpan span) { painted.push_back({column, span}); };
        PlotTrace trace;
        double before = 150;
        trace.Begin(0, rowOf(before));
        for (int i = 1; i < 60; ++i) {
            const double turned = 150 + i * 1.5;
            const double pitch = turned > 180 ? turned - 360 : turned;
            trace.Add(i / perColumn, rowOf(pitch), Joined(before, pitch, 360), paint);
            before = pitch;
        }
        trace.End(paint);
        bool top = false, bottom = false;
        for (const Painted& p : painted) {
            EXPECT_LE(p.span.hi - p.span.lo, 3) << "column " << p.column;
            top |= p.span.lo == 0;
            bottom |= p.span.hi == kRows - 1;
        }
        EXPECT_TRUE(top && bottom);  // the line reaches both edges
    }
}

}  // namespace
}  // namespace airlark
