// The CG's trail: broken exactly where the CG jumps instead of flying (the
// static camera's wrap, Stop), 30 s long, thinned in slow motion, and drawn
// so that it runs into the model in both cameras.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "draw/draw_trail.h"
#include "draw/palette.h"
#include "scene/cameras.h"
#include "scene/static_world.h"
#include "sim/flight.h"

namespace airlark {
namespace {

constexpr std::int32_t W = kPictureWidth;
constexpr std::int32_t H = kPictureHeight;

// Full throttle and some up elevator from start-up, running.
Simulation Looping()
{
    Simulation s;
    SetStartupValues(s);
    s.in.ThrottleLever = -50;
    s.par.ElevatorAngle = float(8 * std::numbers::pi / 180);
    StartRun(s);
    return s;
}

void Tick(Simulation& s, Picture& pic, bool staticCamera)
{
    FrameStep(s);
    if (staticCamera) {
        WrapWorld(s.body, StaticWorld(pic.Scale, W, H));
        CalcStaticScreenCoords(s, pic, H);
    } else {
        CalcDynamicScreenCoords(s, pic, W, H, false);
    }
}

TEST(Trail, BreaksWhereTheCgJumpsAndNowhereElse)
{
    Simulation s = Looping();
    Picture pic;
    pic.Scale = 60;
    Trail trail;
    for (int t = 0; t < 4000; ++t) {
        if (t == 2500) {  // Stop and start again: back at the start point
            StopRun(s);
            StartRun(s);
        }
        s.run.Paused = t >= 2000 && t < 2100;   // a pause in full flight: no time, no break
        if (t == 3000) s.run.Dt = 1.0f / 1500;  // slow motion from here on
        Tick(s, pic, true);
        UpdateNU(s);
        trail.Add(s);
    }
    const RecentPast<TrailPoint>& p = trail.points();
    ASSERT_GT(p.size(), 100u);
    int breaks = 0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        SCOPED_TRACE(i);
        // At these speeds a kept point lies well within a metre of the one before, unless the CG jumped.
        const bool jumped = std::hypot(double(p[i].x) - p[i - 1].x, double(p[i].y) - p[i - 1].y) > 1.0;
        EXPECT_EQ(p[i].breakBefore, jumped);
        breaks += jumped;
        EXPECT_GE(p.time_of(i) - p.time_of(i - 1), Trail::kSpacing - 1e-9);
    }
    EXPECT_GE(breaks, 3);  // wraps and the Stop
    EXPECT_LE(p.time_of(p.size() - 1) - p.time_of(0), Trail::kSpan);
    // 29.67 s flown in all (the paused ticks take no time, and leave no point):
    // 2,900 ticks of 10 ms, then 1,000 slow ticks thinned to one point in 15.
    EXPECT_NEAR(double(p.size()), 2900 + 1000 / 15.0, 3);
}

// Only the trail, drawn on black.
struct TrailPicture {
    QImage image{W, H, QImage::Format_RGB32};
    Canvas canvas{image};
    TrailPicture(const Simulation& s, const Picture& pic, const Trail& trail, bool following)
    {
        image.fill(palette::kBlack);
        DrawTrail(canvas, s, pic, trail, following, H);
    }
    // Whether a trail pixel lies within one pixel of (x, y).
    bool Near(int x, int y) const
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == palette::kTrail) return true;
        return false;
    }
};

TEST(Trail, RunsIntoTheModelInBothCameras)
{
    for (const bool following : {true, false}) {
        SCOPED_TRACE(following ? "following" : "static");
        Simulation s = Looping();
        Picture pic;
        pic.Scale = following ? 50 : 60;
        Trail trail;
        int wraps = 0;
        for (int t = 0; t < 3000; ++t) {
            Tick(s, pic, !following);
            // The frame: the model where the camera put its CG, the trail up to it.
            const int x = following ? pic.CenterX : int(std::nearbyint(double(s.body.X1) * 60));
            const int y = following ? pic.CenterY : H - int(std::nearbyint(double(s.body.Y1) * 60));
            const bool wrapped = trail.points().size() > 0 && !trail.ReachesModel(s);
            // A model that moved less than two pixels may hide the trail's last pixel.
            const double moved =
                std::max(std::fabs(double(s.body.X1) - s.body.X0), std::fabs(double(s.body.Y1) - s.body.Y0)) *
                pic.Scale;
            if (t > 0 && t % 97 == 0 && moved >= 2 && !wrapped) {
                EXPECT_TRUE(TrailPicture(s, pic, trail, following).Near(x, y)) << "tick " << t;
            }
            if (wrapped) {
                // No line across the picture from where the CG left to where it came back.
                const TrailPoint& last = trail.points()[trail.points().size() - 1];
                const int lx = int(std::nearbyint(double(last.x) * 60));
                const int ly = H - int(std::nearbyint(double(last.y) * 60));
                const TrailPicture picture(s, pic, trail, following);
                int crossed = 0;
                for (int k = 1; k <= 3; ++k) crossed += picture.Near(lx + (x - lx) * k / 4, ly + (y - ly) * k / 4);
                EXPECT_LT(crossed, 3) << "tick " << t;
            }
            wraps += wrapped;
            UpdateNU(s);
            trail.Add(s);
        }
        EXPECT_EQ(wraps > 0, !following);
    }
}

}  // namespace
}  // namespace airlark
