// The airfield and the thermals in the frame: at their pixels, only while on,
// and erased by the frame's log like everything else.
#include <gtest/gtest.h>

#include "draw/draw_scene.h"
#include "draw/palette.h"
#include "scene/cameras.h"
#include "scene/outlines.h"
#include "sim/flight.h"
#include "sim/ground.h"

namespace airlark {
namespace {

constexpr std::int32_t W = 889;
constexpr std::int32_t H = 497;

class FieldFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetStartupValues(s);
        FillOutlineTables(pic);
        for (DotPos& d : pic.DotPts) d = {1, 1};  // out of the way
        pic.Scale = 60;
        s.field.Airfield = true;
        At(kThresholdX + 15, 3);
    }
    void At(float x, float y)
    {
        s.body.X1 = s.body.X0 = x;
        s.body.Y1 = s.body.Y0 = y;
    }
    // The window's order: the camera, then the picture.
    void Frame(bool following, FlightPicture& target)
    {
        DrawFlags flags;
        flags.following = following;
        if (following)
            CalcDynamicScreenCoords(s, pic, W, H, false);
        else
            CalcStaticScreenCoords(s, pic, H);
        target.DrawScene(s, pic, flags);
    }
    QRgb At(const FlightPicture& p, int x, int y) const { return p.image().pixel(x, y); }

    Simulation s;
    Picture pic;
    FlightPicture fp;
};

// Following at 60 px/m, the CG 15 m past the threshold and 3 m up at
// (444, 248): the ground's surface 180 px below, the 10 and 20 m marks 300 px
// either side, their ticks 8 px down into the runway and the ground.
TEST_F(FieldFrameTest, RunwayMarksAtTheirPixelsInTheFollowingCamera)
{
    Frame(true, fp);
    const int row = 248 + 180;
    const struct {
        const char* what;
        int x, y;
        QRgb colour;
    } cases[] = {
        {"surface", 20, row, palette::kHorizon},
        {"runway under the surface", 20, row + 3, palette::kRunway},
        {"ground under the runway", 20, row + 40, palette::kGround},
        {"10 m tick", 144, row + 4, palette::kMark},
        {"20 m tick", 744, row + 4, palette::kMark},
        {"beside the 10 m tick", 146, row + 4, palette::kRunway},
        {"sky", 144, row - 2, palette::kBlack},
    };
    for (const auto& c : cases) EXPECT_EQ(At(fp, c.x, c.y), c.colour) << c.what;
    // The numbers under the ticks: "10" and "20" centred on them.
    int lit10 = 0, lit20 = 0;
    for (int y = row + 11; y < row + 21; ++y)
        for (int dx = -8; dx < 8; ++dx) {
            lit10 += At(fp, 144 + dx, y) == palette::kMark;
            lit20 += At(fp, 744 + dx, y) == palette::kMark;
        }
    EXPECT_GT(lit10, 20);
    EXPECT_GT(lit20, 20);
}

// A frame over an earlier one is the frame drawn alone: the old ground, marks
// and wheels are erased. With the airfield off nothing of it is drawn.
TEST_F(FieldFrameTest, EraseCoversTheFieldAndOffDrawsNothingOfIt)
{
    s.air.Thermals[0] = {20, 1.5f, 2};
    for (const bool following : {true, false}) {
        SetUp();
        s.air.Thermals[0] = {20, 1.5f, 2};
        FlightPicture moved;
        Frame(following, moved);
        At(kThresholdX + 16.3f, 0.4f);
        s.body.Pitch1 = 0.2f;
        Frame(following, moved);
        FlightPicture alone;
        Frame(following, alone);
        EXPECT_TRUE(moved.image() == alone.image()) << following;

        s.field.Airfield = false;
        s.air.Thermals[0].CoreSpeed = 0;
        FlightPicture off;
        Frame(following, off);
        FlightPicture offAfterOn;
        s.field.Airfield = true;
        s.air.Thermals[0].CoreSpeed = 1.5f;
        Frame(following, offAfterOn);
        s.field.Airfield = false;
        s.air.Thermals[0].CoreSpeed = 0;
        Frame(following, offAfterOn);
        EXPECT_TRUE(off.image() == offAfterOn.image()) << following;
        for (const QRgb c : {palette::kGround, palette::kHorizon, palette::kRunway, palette::kThermal, palette::kWheel})
            for (int y = 0; y < H; y += 3)
                for (int x = 0; x < W; x += 3) ASSERT_NE(At(off, x, y), c) << following << ' ' << x << ' ' << y;
    }
}

// A thermal's column in the static camera, airfield on or off; none while
// following. The earlier air draws its Radius.
TEST_F(FieldFrameTest, ThermalColumnInTheStaticCamera)
{
    pic.Scale = 50;
    s.air.Model = AirModel::Earlier;
    s.air.Thermals[1] = {6, 1.5f, 1};  // columns 250 .. 349
    for (const bool airfield : {false, true}) {
        s.field.Airfield = airfield;
        At(2, 5);
        FlightPicture p;
        Frame(false, p);
        EXPECT_EQ(At(p, 250, 20), palette::kThermal) << airfield;
        EXPECT_EQ(At(p, 349, 20), palette::kThermal) << airfield;
        EXPECT_EQ(At(p, 249, 20), palette::kBlack) << airfield;
        EXPECT_EQ(At(p, 350, 20), palette::kBlack) << airfield;
        // Over the airfield down to the ground's surface (row 447), which covers it.
        EXPECT_EQ(At(p, 300, 460), airfield ? palette::kGround : palette::kThermal) << airfield;
    }
    FlightPicture following;
    Frame(true, following);
    EXPECT_NE(At(following, 300, 20), palette::kThermal);
}

}  // namespace
}  // namespace airlark
