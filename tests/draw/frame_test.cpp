#include <cmath>
#include <cstring>
#include <numbers>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "draw/draw_scene.h"
#include "scene/cameras.h"
#include "scene/outlines.h"
#include "scene/static_world.h"
#include "scene/trail.h"
#include "sim/flight.h"
#include "sim/frame.h"

namespace airlark {
namespace {

constexpr std::int32_t W = 889;
constexpr std::int32_t H = 497;

// The frame's colours as the drawing table gives them.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kDot = qRgb(175, 174, 112);
const QRgb kFuselagePen = qRgb(49, 111, 147);
const QRgb kFuselageBrush = qRgb(33, 75, 99);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 128, 255);
const QRgb kOrange = qRgb(255, 200, 0);
const QRgb kGrey = qRgb(96, 96, 96);
const QRgb kPink = qRgb(255, 128, 128);
const QRgb kCyan = qRgb(0, 255, 255);

constexpr DrawFlags kPlain{true, false, false, false};

// Start-up values, level and at rest; the dots on a sparse grid below the
// model (x = 50, 130, ... 770; y = 300, 315, ... 435).
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetStartupValues(s);
        pic.Scale = 351;  // the start-up's zoom
        FillOutlineTables(pic);
        s.body.X1 = s.body.X0;
        s.body.Y1 = s.body.Y0;
        for (std::size_t i = 0; i < pic.DotPts.size(); ++i)
            pic.DotPts[i] = {float(50 + 80 * (i % 10)), float(300 + 15 * (i / 10))};
    }

    void Frame(const DrawFlags& flags, FlightPicture& target)
    {
        if (flags.following) {
            CalcDynamicScreenCoords(s, pic, W, H, false);
        } else {
            WrapWorld(s.body, StaticWorld(pic.Scale, W, H));  // the frame's, before drawing
            CalcStaticScreenCoords(s, pic, H);
        }
        target.DrawScene(s, pic, flags);
    }
    void Frame(const DrawFlags& flags) { Frame(flags, fp); }

    // Forces, velocities and chart marks that every overlay has to draw.
    void ShowForces()
    {
        s.step.WingLiftX = 40;
        s.step.WingLiftY = 90;
        s.step.WingDragX = -20;
        s.step.WingVx = 25;
        s.step.StabLiftY = -30;
        s.step.StabVx = 20;
        s.readout.WingCl = 0.8f;  // chart marks 40 and 8
        s.readout.WingCd = 0.16f;
    }

    QRgb At(int x, int y) const { return fp.image().pixel(x, y); }

    int Count(QRgb color) const
    {
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) n += At(x, y) == color;
        return n;
    }

    Simulation s;
    Picture pic;
    FlightPicture fp;
};

TEST_F(FrameTest, SilhouetteColoursAtKnownPoints)
{
    Frame(kPlain);
    ASSERT_EQ(fp.image().size(), QSize(W, H));
    const struct {
        const char* what;
        int x, y;
        QRgb color;
    } cases[] = {
        {"background", 5, 5, kBlack},
        {"dot", 50, 300, kDot},
        {"fuselage inside", 493, 255, kFuselageBrush},
        {"fuselage nose (outline)", 541, 248, kFuselagePen},
        {"upper propeller blade", 532, 230, kGreen},
        {"wing behind the CG", 424, 248, kWhite},
        {"stabiliser", 260, 192, kWhite},
    };
    for (const auto& c : cases) EXPECT_EQ(At(c.x, c.y), c.color) << c.what;
}

TEST_F(FrameTest, CentreOfGravityDiscRadiusFollowsTheScale)
{
    const struct {
        float scale;
        int r;
    } cases[] = {{351, 3}, {700, 6}, {50, 0}};
    for (const auto& c : cases) {
        pic.Scale = c.scale;
        Frame(kPlain);
        const int cx = 444, cy = 248;
        if (c.r == 0) {
            EXPECT_EQ(Count(kYellow), 0) << c.scale;
            continue;
        }
        // Along the CG's row: wing, black rim, yellow, black rim, wing.
        EXPECT_EQ(At(cx - c.r - 1, cy), kWhite) << c.scale;
        EXPECT_EQ(At(cx - c.r, cy), kBlack) << c.scale;
        for (int x = cx - c.r + 1; x <= cx + c.r - 2; ++x) EXPECT_EQ(At(x, cy), kYellow) << c.scale << " x " << x;
        EXPECT_EQ(At(cx + c.r - 1, cy), kBlack) << c.scale;
        EXPECT_EQ(At(cx + c.r, cy), kWhite) << c.scale;
    }
}

TEST_F(FrameTest, StreaksRunAgainstTheFlightUnderTheFollowingCameraOnly)
{
    const struct {
        const char* what;
        bool following;
        float vx;
        int lastPainted;
    } cases[] = {
        {"10 m/s: 35 px to the left", true, 10, 16},
        {"at rest: the dot alone", true, 0, 50},
        {"static camera: no streak", false, 10, 50},
    };
    for (const auto& c : cases) {
        SetUp();
        Frame(kPlain);  // the dots settle where the following camera puts them
        s.body.Vx1 = c.vx;
        Frame({c.following, false, false, false});
        EXPECT_EQ(At(50, 300), kDot) << c.what;
        EXPECT_EQ(At(c.lastPainted, 300), kDot) << c.what;
        EXPECT_EQ(At(c.lastPainted - 1, 300), kBlack) << c.what;
        if (!c.following) {
            EXPECT_EQ(Count(kYellow), 0) << "no CG disc";
        }
    }
}

TEST_F(FrameTest, ThrustLineIsDashedAndItsGapsShowWhatLiesBelow)
{
    FlightPicture below;
    Frame(kPlain, below);
    Frame({true, true, false, false});
    // From (409, 248) to (795, 248), the end point itself not painted.
    for (int k = 0; k <= 386; ++k) {
        const bool dash = k < 386 && k % 24 < 18;
        ASSERT_EQ(At(409 + k, 248), dash ? kRed : below.image().pixel(409 + k, 248)) << k;
    }
}

TEST_F(FrameTest, VectorsAreTwoPixelLiftAndDragWithADottedVelocity)
{
    FlightPicture below;
    s.step.WingLiftY = 3;   // tip 35 px above the wing point (444, 248)
    s.step.WingDragX = -3;  // 35 px behind it
    s.step.WingVx = 3;      // 35 px ahead of it
    Frame({true, false, false, true});
    Frame(kPlain, below);
    EXPECT_EQ(At(444, 220), kRed);
    EXPECT_EQ(At(445, 220), kRed);
    EXPECT_EQ(At(420, 248), kBlue);
    EXPECT_EQ(At(420, 249), kBlue);
    for (int k = 0; k < 35; ++k)
        ASSERT_EQ(At(444 + k, 248), k % 6 < 3 ? kOrange : below.image().pixel(444 + k, 248)) << k;
}

// Every frame starts from black and leaves the pen solid and 1 px wide, so a
// frame after any other equals the same frame on a fresh picture.
TEST_F(FrameTest, NextFrameDependsOnlyOnItsOwnFlags)
{
    ShowForces();
    const struct {
        const char* what;
        DrawFlags before, after;
    } cases[] = {
        {"vectors unticked", {true, false, false, true}, kPlain},
        {"thrust line after dotted vectors", {true, true, true, true}, {true, true, false, false}},
        {"marker unticked", {true, true, true, true}, {true, false, false, true}},
        {"static after following", {true, true, true, true}, {false, true, false, false}},
    };
    for (const auto& c : cases) {
        FlightPicture fresh;
        Frame(c.before);
        Frame(c.after);
        s.body.X1 = s.body.X0;  // the same camera input for the fresh picture
        s.body.Y1 = s.body.Y0;
        Frame(c.after, fresh);
        EXPECT_TRUE(fp.image() == fresh.image()) << c.what;
        EXPECT_EQ(fp.canvas().pen.style, PenStyle::Solid) << c.what;
        EXPECT_EQ(fp.canvas().pen.width, 1) << c.what;
        EXPECT_EQ(fp.canvas().brush.style, BrushStyle::Solid) << c.what;
    }
}

// A frame erases what the one before painted box by box, filling small boxes
// whole and painting long lines again: pixel for pixel the picture must be
// the same frame painted on black, and the change reported must hold every
// pixel that differs from the frame before (the window shows no other).
TEST_F(FrameTest, EachFrameIsItsOwnOnBlackAndReportsEveryChangedPixel)
{
    ShowForces();
    const DrawFlags all{true, true, true, true};
    const struct {
        const char* what;
        DrawFlags flags;
        float dx, dy, liftY;
    } frames[] = {
        {"everything at rest", all, 0, 0, 90},
        {"the same again", all, 0, 0, 90},
        {"moving: the dots and streaks scroll", all, 0.3f, 0.1f, 90},
        {"a long slanted lift vector", all, 0.3f, -0.2f, 900},
        {"back to a short one", all, -0.2f, 0.1f, 90},
        {"static camera, moving", {false, true, true, true}, 0.5f, 0.4f, 90},
        {"plain", kPlain, 0.1f, 0, 90},
    };
    for (const auto& f : frames) {
        const QImage before = fp.image().copy();
        s.body.X1 = s.body.X0 + f.dx;
        s.body.Y1 = s.body.Y0 + f.dy;
        s.step.WingLiftY = f.liftY;
        Frame(f.flags);
        s.body.X1 = s.body.X0;  // the same camera input for the fresh picture
        s.body.Y1 = s.body.Y0;
        FlightPicture fresh;
        Frame(f.flags, fresh);
        EXPECT_TRUE(fp.image() == fresh.image()) << f.what;
        int outside = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (fp.image().pixel(x, y) != before.pixel(x, y) && !fp.Changed().contains(x, y)) ++outside;
        EXPECT_EQ(outside, 0) << f.what;
    }
}

TEST_F(FrameTest, ChartMarkerStandsAtTheTruncatedAngleOfAttack)
{
    const struct {
        double alpha;
        int x;
        int degrees;
    } cases[] = {
        {-0.01, 693, 0}, {0.01, 693, 0}, {3.5, 713, 20},  // folded by pi to 0.3584 rad
    };
    s.par.WingAngle = 0;
    s.step.WingPathAngle = 0;
    s.readout.WingCl = 0.4f;  // chart marks 20 and 3
    s.readout.WingCd = 0.06f;
    for (const auto& c : cases) {
        s.body.Pitch0 = float(c.alpha);
        Frame({true, false, false, false});
        EXPECT_EQ(At(c.x, 384), kBlack) << "no marker without the display";
        Frame({true, false, true, false});
        EXPECT_EQ(std::trunc(ChartMarkerDegrees(s)), float(c.degrees)) << c.alpha;
        EXPECT_EQ(At(c.x, 404), kGrey) << c.alpha;
        EXPECT_EQ(At(c.x, 392), kGrey) << c.alpha;
        EXPECT_EQ(At(c.x, 384), kPink) << c.alpha;
        EXPECT_EQ(At(c.x - 2, 384), kPink) << c.alpha;
        EXPECT_EQ(At(c.x + 2, 384), kPink) << c.alpha;
        EXPECT_EQ(At(c.x + 3, 384), kBlack) << c.alpha;
        EXPECT_EQ(At(c.x, 401), kCyan) << c.alpha;
        EXPECT_EQ(At(c.x, 405), kBlack) << c.alpha;
    }
}

TEST_F(FrameTest, SaturatedVectorTipStillDrawsItsVisiblePart)
{
    pic.Scale = 60;
    s.body.X1 = 3;
    s.body.Y1 = 7;
    s.step.WingLiftX = 3e38f;
    s.step.WingLiftY = -3e38f;
    s.step.StabDragX = -3e38f;
    s.step.StabVy = 3e38f;
    Frame({false, true, true, true});
    // From the wing point (180, 77) down to the right, two pixels wide.
    EXPECT_EQ(At(280, 177), kRed);
    EXPECT_GT(Count(kRed), 2 * (H - 77) - 20);
}

template <class T>
std::vector<unsigned char> Bytes(const T& v)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::vector<unsigned char> b(sizeof v);
    std::memcpy(b.data(), &v, sizeof v);
    return b;
}

// The same looping flight twice through FlyFrame: once with every frame drawn
// as the window draws it, everything shown (the static camera, which wraps
// the world, then the following one), once not drawn at all. Drawing leaves
// the flight to the byte as the frame made it, tick after tick.
TEST(FlyFrame, DrawingLeavesTheFlightAsTheFrameMadeIt)
{
    Simulation drawn, undrawn;
    Picture pic;
    FillOutlineTables(pic);
    ScatterDots(pic, W, H, 7);
    pic.Scale = 60;
    for (Simulation* s : {&drawn, &undrawn}) {
        SetStartupValues(*s);
        s->in.ThrottleLever = -50;
        s->par.ElevatorAngle = float(8 * std::numbers::pi / 180);
        StartRun(*s);
    }
    FlightPicture picture;
    Trail trail;
    int wraps = 0;
    for (int t = 0; t < 3000; ++t) {
        SCOPED_TRACE(t);
        const bool staticCamera = t < 2000;
        if (t == 2000) pic.Scale = 351;
        DrawFlags flags{!staticCamera, true, true, true};
        flags.trail = &trail;
        flags.neutralPoint = true;
        const float x0 = drawn.body.X0, y0 = drawn.body.Y0;
        const std::optional<WorldBox> wrap = FrameWorld(staticCamera, pic.Scale);
        FlyFrame(drawn, wrap, [&] {
            EXPECT_TRUE(drawn.run.Busy);
            if (staticCamera)
                CalcStaticScreenCoords(drawn, pic, H);
            else
                CalcDynamicScreenCoords(drawn, pic, W, H, false);
            picture.DrawScene(drawn, pic, flags);
        });
        FlyFrame(undrawn, wrap);
        trail.Add(drawn);
        ASSERT_FALSE(drawn.run.Busy);
        ASSERT_EQ(Bytes(drawn.body), Bytes(undrawn.body));
        ASSERT_EQ(Bytes(drawn.step), Bytes(undrawn.step));
        wraps += std::fabs(double(drawn.body.X0) - x0) > 1 || std::fabs(double(drawn.body.Y0) - y0) > 1;
    }
    EXPECT_GE(wraps, 2);
}

}  // namespace
}  // namespace airlark
