#include <gtest/gtest.h>

#include "scene/cameras.h"
#include "scene/field_view.h"
#include "scene/outlines.h"
#include "sim/flight.h"
#include "sim/ground.h"

namespace airlark {
namespace {

constexpr std::int32_t W = 889;
constexpr std::int32_t H = 497;

class FieldViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetStartupValues(s);
        FillOutlineTables(pic);
        pic.Scale = 50;
        s.field.Airfield = true;
    }
    void At(float x, float y)
    {
        s.body.X1 = s.body.X0 = x;
        s.body.Y1 = s.body.Y0 = y;
    }
    Simulation s;
    Picture pic;
};

// Over the airfield the static camera shows the page the CG is in, 889 x 497
// px (17.78 x 9.94 m at 50 px/m), the ground 1 m (50 px) over page 0's bottom.
TEST_F(FieldViewTest, StaticCameraPagesTheField)
{
    struct Case {
        float x, y;
        std::int64_t column, row;
        std::int32_t cgX, cgY;
    };
    const Case cases[] = {
        {5, 2, 0, 0, 250, 347},       // first page: 497 - 50 - 100
        {20, 2, 1, 0, 111, 347},      // second page: 1000 - 889
        {17.78f, 2, 1, 0, 0, 347},    // 889 px: the second page's first column
        {-1, 0, -1, 0, 839, 447},     // behind the threshold's page
        {20, 12, 1, 1, 111, 344},     // one page up: 497 - 50 + 497 - 600
        {20, -0.5f, 1, 0, 111, 472},  // below the ground, still page 0
    };
    for (const Case& c : cases) {
        At(c.x, c.y);
        const StaticPage page = StaticPageOf(s, pic.Scale, W, H);
        EXPECT_EQ(page.column, c.column) << c.x << ' ' << c.y;
        EXPECT_EQ(page.row, c.row) << c.x << ' ' << c.y;
        const ScreenPoint cg = ViewOf(s, pic, false, W, H)(double(c.x), double(c.y));
        EXPECT_EQ(cg.x, c.cgX) << c.x << ' ' << c.y;
        EXPECT_EQ(cg.y, c.cgY) << c.x << ' ' << c.y;
    }
}

// The model's outline on the second page is the unpaged projection moved by
// exactly one page and the ground's metre; without the airfield it is not moved.
TEST_F(FieldViewTest, ModelOnTheSecondPageMovesByOnePage)
{
    At(20, 2);
    s.field.Airfield = false;
    CalcStaticScreenCoords(s, pic, H);  // no wrap: the world's own pixels
    const Picture unpaged = pic;
    EXPECT_EQ(ViewOf(s, pic, false, W, H).cx, 0);
    EXPECT_EQ(ViewOf(s, pic, false, W, H).cy, H);
    s.field.Airfield = true;
    CalcStaticScreenCoords(s, pic, H);
    for (std::size_t i = 0; i < unpaged.FuselageScr.size(); ++i) {
        EXPECT_EQ(pic.FuselageScr[i].x, unpaged.FuselageScr[i].x - W) << i;
        EXPECT_EQ(pic.FuselageScr[i].y, unpaged.FuselageScr[i].y - 50) << i;
    }
    EXPECT_EQ(pic.WingCenter.x, unpaged.WingCenter.x - W);
}

// The following camera: marks 10 m apart from the threshold (x = 2 m), the
// ones the picture shows (with room for a label at either edge).
TEST_F(FieldViewTest, FollowingCameraFindsTheMarks)
{
    pic.Scale = 60;
    pic.CenterX = 444;
    pic.CenterY = 248;
    At(kThresholdX + 15, 3);
    const WorldView v = ViewOf(s, pic, true, W, H);
    EXPECT_EQ(v.Row(0), 248 + 180);
    const MarkRange marks = VisibleMarks(v, W);
    EXPECT_EQ(marks.first, 1);
    EXPECT_EQ(marks.last, 2);
    EXPECT_EQ(v.Column(MarkX(1)), 444 - 300);
    EXPECT_EQ(v.Column(MarkX(2)), 444 + 300);
}

// Standing level on the main wheels, the main wheel's contact point lies on
// the ground's row, the tail wheel's above it.
TEST_F(FieldViewTest, WheelsTouchWhereTheHeightSaysZero)
{
    pic.Scale = 100;
    pic.CenterX = 444;
    pic.CenterY = 248;
    s.body.Pitch1 = s.body.Pitch0 = 0;
    At(kThresholdX, -s.field.MainWheelY);
    EXPECT_FLOAT_EQ(HeightAboveGround(s), 0);
    for (const bool following : {true, false}) {
        const WorldView v = ViewOf(s, pic, following, W, H);
        const WheelPicture main = WheelOf(s, v, true);
        const WheelPicture tail = WheelOf(s, v, false);
        EXPECT_EQ(main.contact.y, v.Row(0)) << following;
        EXPECT_LT(tail.contact.y, v.Row(0)) << following;
        EXPECT_EQ(main.centre.y, main.contact.y - main.radius) << following;
        EXPECT_EQ(main.radius, 3) << following;
        EXPECT_EQ(main.contact.x, v.Column(double(kThresholdX) + 0.06)) << following;
    }
}

TEST_F(FieldViewTest, ThermalColumnIsItsDiameterOrNothing)
{
    const WorldView v = ViewOf(s, pic, false, W, H);
    EXPECT_TRUE(ThermalColumn({7, 0, 2}, v).Empty());
    const Column c = ThermalColumn({7, 1.5f, 2}, v);
    EXPECT_EQ(c.left, 250);
    EXPECT_EQ(c.right, 450);
}

// A touch-down's verdict stays 300 flown ticks (a pause does not count) or
// until Stop, a crash's until the flight starts again; nothing without the
// airfield. Only the ground's own TouchedDown shows one: meeting the ground
// again on a skip or a bounce, or Stop's return to the wheels, shows nothing.
TEST(VerdictShowTest, LandingShowsForAWhileCrashUntilRestart)
{
    FieldState f;
    f.Airfield = true;
    f.OnGround = true;
    VerdictShow v;
    v.Tick(f, true, false);
    EXPECT_EQ(v.shown(), Verdict::None);  // standing at the threshold
    f.OnGround = false;
    v.Tick(f, true, false);
    f.OnGround = true;
    f.TouchedDown = true;
    f.LastVerdict = Verdict::Gentle;
    f.TouchdownSink = 0.3f;
    v.Tick(f, true, false);
    EXPECT_EQ(v.shown(), Verdict::Gentle);
    EXPECT_FLOAT_EQ(v.sink(), 0.3f);
    f.TouchedDown = false;
    for (int i = 0; i < 50; ++i) v.Tick(f, true, true);  // paused
    for (int i = 1; i < kVerdictTicks; ++i) v.Tick(f, true, false);
    EXPECT_EQ(v.shown(), Verdict::Gentle);
    v.Tick(f, true, false);
    EXPECT_EQ(v.shown(), Verdict::None);

    // Stop ends a landing's words at once.
    f.TouchedDown = true;
    v.Tick(f, true, false);
    EXPECT_EQ(v.shown(), Verdict::Gentle);
    f.TouchedDown = false;
    v.Tick(f, false, false);
    EXPECT_EQ(v.shown(), Verdict::None);

    // The next take-off's roll skips: off the ground and on again, no touch-down.
    f.OnGround = false;
    v.Tick(f, true, false);
    f.OnGround = true;
    v.Tick(f, true, false);
    EXPECT_EQ(v.shown(), Verdict::None);

    f.OnGround = false;
    v.Tick(f, true, false);
    f.OnGround = true;
    f.TouchedDown = true;
    f.Crashed = true;
    f.LastVerdict = Verdict::Crash;
    v.Tick(f, true, true);  // a crash pauses the flight in its own step
    EXPECT_EQ(v.shown(), Verdict::Crash);
    f.TouchedDown = false;
    for (int i = 0; i < 2 * kVerdictTicks; ++i) v.Tick(f, true, true);
    EXPECT_EQ(v.shown(), Verdict::Crash);
    f.Crashed = false;
    v.Tick(f, false, false);  // Stop: back on the wheels, the last verdict still the crash
    EXPECT_EQ(v.shown(), Verdict::None);
    v.Tick(f, true, false);
    EXPECT_EQ(v.shown(), Verdict::None);

    f.OnGround = false;
    v.Tick(f, true, false);
    f.OnGround = true;
    f.TouchedDown = true;
    f.Airfield = false;
    f.LastVerdict = Verdict::Firm;
    v.Tick(f, true, false);
    EXPECT_EQ(v.shown(), Verdict::None);
}

}  // namespace
}  // namespace airlark
