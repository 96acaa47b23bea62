/*
 * Fills Picture objects with the outline tables and the seeded background dots, then reads the
 * arrays back. FillOutlineTables is checked for symmetry and fixed chord positions, ScatterDots
 * for range, whole pixels and repeatability from its size and seed arguments.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "scene/outlines.h"

namespace airlark {
namespace {

TEST(OutlineTables, WingLowerSurfaceMirrorsUpperAndBladesMirrorEachOther)
{
    Picture pic;
    FillOutlineTables(pic);
    // Points 2..10 pair with 20..12 (1-based), same x, opposite y.
    for (int upper = 2; upper <= 10; ++upper) {
        const ModelPoint u = pic.WingPts[std::size_t(upper - 1)];
        // Upper point 2 reads index 1 against index 19, and point 10 reads 9 against 11; index 10,
        // the trailing edge, has no partner.
        const ModelPoint l = pic.WingPts[std::size_t(22 - upper - 1)];
        EXPECT_EQ(u.x, l.x) << "point " << upper;
        EXPECT_EQ(u.y, -l.y) << "point " << upper;
    }
    EXPECT_EQ(pic.PropPts[1].x, 0.0f);
    EXPECT_EQ(pic.PropPts[4].x, 0.0f);
    EXPECT_EQ(pic.PropPts[1].y, -pic.PropPts[4].y);
    // Fixed chord: leading edge 0.06 m ahead, trailing edge 0.14 m behind.
    EXPECT_EQ(pic.WingPts[0].x, 0.06f);
    EXPECT_EQ(pic.WingPts[10].x, -0.14f);
    EXPECT_EQ(pic.AxisPts[0].x, -0.35f);
    EXPECT_EQ(pic.AxisPts[1].x, 0.75f);
}

TEST(BackgroundDots, WholePixelsInsideThePictureAndDifferentPerSeed)
{
    Picture a, b, again;
    ScatterDots(a, 889, 497, 1);
    ScatterDots(b, 889, 497, 2);
    ScatterDots(again, 889, 497, 1);
    int same = 0;
    for (std::size_t i = 0; i < a.DotPts.size(); ++i) {
        const DotPos d = a.DotPts[i];
        EXPECT_GE(d.x, 0.0f);
        EXPECT_LE(d.x, 887.0f);
        EXPECT_GE(d.y, 0.0f);
        EXPECT_LE(d.y, 495.0f);
        EXPECT_EQ(d.x, std::trunc(d.x));
        EXPECT_EQ(d.y, std::trunc(d.y));
        EXPECT_EQ(d.x, again.DotPts[i].x);
        EXPECT_EQ(d.y, again.DotPts[i].y);
        same += d.x == b.DotPts[i].x && d.y == b.DotPts[i].y;
    }
    // Two seeds may still put a few dots on the same pixel by chance, so fewer than 5 matches are
    // accepted.
    EXPECT_LT(same, 5);
    // DotScr waits for the first following-camera frame.
    EXPECT_EQ(a.DotScr[0].x, 0);
    EXPECT_EQ(a.DotScr[99].y, 0);
}

TEST(BackgroundDots, TinyPictureLeavesOnlyTheFirstColumnAndRow)
{
    Picture pic;
    // The size less 2 gives 0 across but -1 down, so the row must be held at 0.
    ScatterDots(pic, 2, 1, 7);
    for (const DotPos& d : pic.DotPts) {
        EXPECT_EQ(d.x, 0.0f);
        EXPECT_EQ(d.y, 0.0f);
    }
}

}  // namespace
}  // namespace airlark
