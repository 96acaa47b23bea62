#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "scene/cameras.h"
#include "scene/outlines.h"
#include "scene/static_world.h"
#include "sim/flight.h"

namespace airlark {
namespace {

constexpr std::int32_t W = 889;
constexpr std::int32_t H = 497;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

using PointOf = ScreenPoint (*)(const Picture&);

struct NamedPoint {
    const char* name;
    PointOf point;
    std::int32_t x, y;
};

// Start-up values, the model at rest where the step left it.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetStartupValues(s);
        pic.Scale = 351;  // the start-up's zoom
        FillOutlineTables(pic);
        s.body.X1 = s.body.X0;
        s.body.Y1 = s.body.Y0;
    }

    void ExpectPoints(const NamedPoint* begin, const NamedPoint* end, std::int32_t dx = 0, std::int32_t dy = 0)
    {
        for (const NamedPoint* p = begin; p != end; ++p) {
            const ScreenPoint got = p->point(pic);
            EXPECT_EQ(got.x, p->x + dx) << p->name;
            EXPECT_EQ(got.y, p->y + dy) << p->name;
        }
    }

    // The static camera as a frame runs it: the flight's wrap, then the projection.
    void StaticFrame()
    {
        WrapWorld(s.body, StaticWorld(pic.Scale, W, H));
        CalcStaticScreenCoords(s, pic, H);
    }

    Simulation s;
    Picture pic;
};

const NamedPoint kLevelAt351[] = {
    {"fuselage 1", [](const Picture& p) { return p.FuselageScr[0]; }, 541, 248},
    {"fuselage 10", [](const Picture& p) { return p.FuselageScr[9]; }, 235, 253},
    {"wing 11, turned 3 degrees", [](const Picture& p) { return p.WingScr[10]; }, 395, 251},
    {"propeller 2", [](const Picture& p) { return p.PropScr[1]; }, 532, 217},
    {"axis 1", [](const Picture& p) { return p.AxisScr[0]; }, 409, 248},
    {"axis 2", [](const Picture& p) { return p.AxisScr[1]; }, 795, 248},
    {"wing centre", [](const Picture& p) { return p.WingCenter; }, 444, 248},
    {"stabiliser centre", [](const Picture& p) { return p.StabCenter; }, 265, 192},
    {"wing lift tip, 3 N up", [](const Picture& p) { return p.WingLiftTip; }, 444, 213},
    {"stabiliser velocity tip, 3 m/s", [](const Picture& p) { return p.StabVelTip; }, 300, 192},
};

TEST_F(CameraTest, FollowingCameraPlacesNamedPointsAroundTheCentre)
{
    s.step.WingLiftY = 3;
    s.step.StabVx = 3;
    CalcDynamicScreenCoords(s, pic, W, H, false);
    EXPECT_EQ(pic.CenterX, 444);
    EXPECT_EQ(pic.CenterY, 248);
    ExpectPoints(std::begin(kLevelAt351), std::end(kLevelAt351));

    // The settings panel moves the CG to (300, 300).
    CalcDynamicScreenCoords(s, pic, W, H, true);
    EXPECT_EQ(pic.CenterX, 300);
    EXPECT_EQ(pic.CenterY, 300);
    ExpectPoints(std::begin(kLevelAt351), std::end(kLevelAt351), -144, 52);
}

TEST_F(CameraTest, FollowingCameraTurnsTheNoseWithThePitch)
{
    const struct {
        double pitch;
        std::int32_t x, y;
    } cases[] = {
        {std::numbers::pi / 2, 444, 151},   // nose straight up the picture
        {-std::numbers::pi / 2, 444, 345},  // and straight down
    };
    for (const auto& c : cases) {
        s.body.Pitch1 = float(c.pitch);
        CalcDynamicScreenCoords(s, pic, W, H, false);
        EXPECT_EQ(pic.FuselageScr[0].x, c.x) << c.pitch;
        EXPECT_EQ(pic.FuselageScr[0].y, c.y) << c.pitch;
    }
}

// With an odd centre (445, 249) rounding the sum would differ from rounding
// the scaled offset first.
TEST_F(CameraTest, ScaledOffsetIsRoundedHalfToEvenBeforeTheCentreIsAdded)
{
    const struct {
        float u, v;
        std::int32_t x, y;
    } cases[] = {
        {2.5f, 2.5f, 447, 247},
        {-2.5f, -2.5f, 443, 251},
        {3.5f, 0.5f, 449, 249},
        {1.5f, -1.5f, 447, 251},
    };
    pic.Scale = 1;
    for (const auto& c : cases) {
        pic.FuselagePts[0] = {c.u, c.v};
        CalcDynamicScreenCoords(s, pic, 891, 499, false);
        EXPECT_EQ(pic.FuselageScr[0].x, c.x) << c.u;
        EXPECT_EQ(pic.FuselageScr[0].y, c.y) << c.v;
    }
}

// Scale 1 px/m so that the step's displacement is the dots' shift in pixels.
TEST_F(CameraTest, DotsScrollAgainstTheMotionAndWrapOncePerAxis)
{
    const struct {
        const char* what;
        float x, y, dx, dy;  // start (px) and the step's displacement (m)
        float endX, endY;
        std::int32_t scrX, scrY;
    } cases[] = {
        {"at rest", 100.25f, 50.75f, 0, 0, 100.25f, 50.75f, 100, 51},
        {"left past 0 by 3.5", 0.5f, 10, 4, 0, 885.5f, 10, 886, 10},
        {"exactly W stays", 888, 10, -1, 0, 889, 10, 889, 10},
        {"exactly 0 stays", 1, 10, 1, 0, 0, 10, 0, 10},
        {"1000 px jump, one width back", 100, 10, 1000, 0, -11, 10, -11, 10},
        {"right past W", 880, 10, -20, 0, 11, 10, 11, 10},
        {"climb moves dots down", 10, 10, 0, 5, 10, 15, 10, 15},
        {"down past H", 10, 495, 0, 5, 10, 3, 10, 3},
        {"up past 0 by 2.5", 10, 2, 0, -4.5f, 10, 494.5f, 10, 494},
    };
    pic.Scale = 1;
    for (const auto& c : cases) {
        s.body.X0 = 0;
        s.body.Y0 = 0;
        s.body.X1 = c.dx;
        s.body.Y1 = c.dy;
        for (DotPos& d : pic.DotPts) d = {c.x, c.y};
        CalcDynamicScreenCoords(s, pic, W, H, false);
        for (std::size_t i = 0; i < pic.DotPts.size(); ++i) {
            ASSERT_EQ(pic.DotPts[i].x, c.endX) << c.what;
            ASSERT_EQ(pic.DotPts[i].y, c.endY) << c.what;
            ASSERT_EQ(pic.DotScr[i].x, c.scrX) << c.what;
            ASSERT_EQ(pic.DotScr[i].y, c.scrY) << c.what;
        }
    }
}

TEST_F(CameraTest, StaticCameraPlacesTheWorldPositionFromTheBottomLeft)
{
    s.body.X1 = 3;
    s.body.Y1 = 7;
    pic.Scale = 60;
    CalcStaticScreenCoords(s, pic, H);
    EXPECT_EQ(pic.FuselageScr[0].x, 197);
    EXPECT_EQ(pic.FuselageScr[0].y, 77);
    EXPECT_EQ(pic.FuselageScr[9].x, 144);
    EXPECT_EQ(pic.FuselageScr[9].y, 78);
    EXPECT_EQ(pic.WingCenter.x, 180);
    EXPECT_EQ(pic.WingCenter.y, 77);
}

// 889 = 7 x 127 and 497 = 7 x 71: positions exactly on the far edges.
TEST_F(CameraTest, StaticCameraWrapsOnlyPastTheEdges)
{
    const float justPast7 = std::nextafter(7.0f, 8.0f);
    const struct {
        const char* what;
        float scale, x, y, endX, endY;
    } cases[] = {
        {"x on the right edge", 127, 7, 1, 7, 1},
        {"x past the right edge", 127, justPast7, 1, 0, 1},
        {"origin", 60, 0, 0, 0, 0},
        {"x left of 0", 60, -1e-3f, 1, float(888.0 / 60.0), 1},
        {"y below 0", 60, 1, -1e-3f, 1, float(496.0 / 60.0)},
        {"y on the top edge", 71, 1, 7, 1, 7},
        {"y past the top edge", 71, 1, justPast7, 1, 0},
    };
    for (const auto& c : cases) {
        pic.Scale = c.scale;
        s.body.X1 = c.x;
        s.body.Y1 = c.y;
        WrapWorld(s.body, StaticWorld(pic.Scale, W, H));
        EXPECT_EQ(s.body.X1, c.endX) << c.what;
        EXPECT_EQ(s.body.Y1, c.endY) << c.what;
    }
}

TEST_F(CameraTest, StaticCameraLeavesDotsAndCentreFrozen)
{
    CalcDynamicScreenCoords(s, pic, W, H, false);
    for (std::size_t i = 0; i < pic.DotPts.size(); ++i) pic.DotPts[i] = {float(i), 3.25f};
    const Picture before = pic;
    pic.Scale = 60;
    s.body.X0 = 14;
    s.body.X1 = 20;  // flies out on the right and wraps
    StaticFrame();
    EXPECT_EQ(s.body.X1, 0.0f);
    EXPECT_EQ(pic.CenterX, 444);
    EXPECT_EQ(pic.CenterY, 248);
    for (std::size_t i = 0; i < pic.DotPts.size(); ++i) {
        EXPECT_EQ(pic.DotPts[i].x, before.DotPts[i].x);
        EXPECT_EQ(pic.DotPts[i].y, before.DotPts[i].y);
        EXPECT_EQ(pic.DotScr[i].x, before.DotScr[i].x);
        EXPECT_EQ(pic.DotScr[i].y, before.DotScr[i].y);
    }
}

TEST_F(CameraTest, ProjectedCoordinatesSaturateAtTheIntRange)
{
    // A far world position (wrapped back) with huge force vectors.
    pic.Scale = 60;
    s.body.X1 = 1e30f;
    s.body.Y1 = 1e30f;
    s.step.WingLiftX = 3e38f;
    s.step.WingLiftY = -3e38f;
    s.step.WingDragX = -3e38f;
    s.step.WingDragY = 3e38f;
    StaticFrame();
    EXPECT_EQ(pic.WingLiftTip.x, kMax);
    EXPECT_EQ(pic.WingLiftTip.y, kMax);  // H - (most negative) saturates
    EXPECT_EQ(pic.WingDragTip.x, kMin);
    EXPECT_EQ(pic.WingDragTip.y, H - kMax);

    CalcDynamicScreenCoords(s, pic, W, H, false);
    EXPECT_EQ(pic.WingLiftTip.x, kMax);  // centre added to a saturated offset
    EXPECT_EQ(pic.WingLiftTip.y, kMax);

    // A scale near the float limit saturates the outline itself.
    pic.Scale = 3e38f;
    s.body.X1 = s.body.X0;
    s.body.Y1 = s.body.Y0;
    CalcDynamicScreenCoords(s, pic, W, H, false);
    EXPECT_EQ(pic.FuselageScr[0].x, kMax);
    EXPECT_EQ(pic.FuselageScr[9].x, kMin + 444);  // saturated offset, then the centre
    EXPECT_EQ(pic.FuselageScr[9].y, kMax);
}

// How far a pixel lies from a closed outline: 0 inside it, else the distance
// to its nearest edge, in pixels.
double PixelsOutside(ScreenPoint q, const ScreenPoint* poly, std::size_t n)
{
    bool inside = false;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double ax = poly[j].x, ay = poly[j].y, bx = poly[i].x, by = poly[i].y;
        if ((ay > q.y) != (by > q.y) && q.x < ax + (bx - ax) * (q.y - ay) / (by - ay)) inside = !inside;
        const double len2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        const double t = len2 > 0 ? std::clamp(((q.x - ax) * (bx - ax) + (q.y - ay) * (by - ay)) / len2, 0.0, 1.0) : 0;
        nearest = std::min(nearest, std::hypot(q.x - (ax + t * (bx - ax)), q.y - (ay + t * (by - ay))));
    }
    return inside ? 0 : nearest;
}

// The nearest any point of `part` comes to the fuselage's outline, in pixels.
template <std::size_t N>
double Gap(const Picture& pic, const std::array<ScreenPoint, N>& part)
{
    double gap = std::numeric_limits<double>::infinity();
    for (const ScreenPoint& q : part)
        gap = std::min(gap, PixelsOutside(q, pic.FuselageScr.data(), pic.FuselageScr.size()));
    return gap;
}

// A stabiliser or wing moved off the design is still joined to the fuselage
// as the camera draws it, nose up 20 degrees; at the design's positions the
// outline is the design's own, point for point.
TEST_F(CameraTest, TheFuselageReachesTheStabiliserAndTheWingWhereverTheySit)
{
    struct Case {
        const char* name;
        float stabX, stabY, wingX, wingY;  // m
    };
    const Case cases[] = {
        {"the design", -0.51f, 0.16f, 0.0f, -0.0f},
        {"stabiliser back to -750 mm", -0.75f, 0.16f, 0.0f, 0.0f},
        {"stabiliser at the far end, -1000 mm", -1.0f, 0.04f, 0.0f, 0.0f},
        {"stabiliser high above the fin", -0.6f, 0.25f, 0.0f, 0.0f},
        {"stabiliser below the tail", -0.8f, -0.2f, 0.0f, 0.0f},
        {"stabiliser forward, -300 mm", -0.3f, 0.16f, 0.0f, 0.0f},
        {"stabiliser ahead of the nose", 0.4f, 0.0f, 0.0f, 0.0f},
        {"parasol wing", -0.51f, 0.16f, 0.1f, 0.2f},
        {"wing hung below", -0.51f, 0.16f, -0.15f, -0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        s.par.StabX = c.stabX;
        s.par.StabY = c.stabY;
        s.par.WingX = c.wingX;
        s.par.WingY = c.wingY;
        s.body.Pitch1 = float(20 * std::numbers::pi / 180);
        RotateSurfaceOffsets(s.par, s.step, s.body.Pitch1);
        CalcDynamicScreenCoords(s, pic, W, H, false);
        EXPECT_LE(Gap(pic, pic.StabScr), 2.0);  // pixels: the design's own stabiliser sits 1.3 px off
        EXPECT_LE(Gap(pic, pic.WingScr), 2.0);
    }

    // At the design's places the table is not touched at all (the pixel
    // tests of the start-up picture rest on it).
    SetUp();
    const std::array<ModelPoint, 14> fitted = FittedFuselage(pic.FuselagePts, s.par);
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        EXPECT_EQ(fitted[i].x, pic.FuselagePts[i].x) << i;
        EXPECT_EQ(fitted[i].y, pic.FuselagePts[i].y) << i;
    }
}

}  // namespace
}  // namespace airlark
