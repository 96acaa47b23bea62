// The static camera's world in metres wraps the CG exactly where the
// designed wrap, which compares pixels, does.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "scene/static_world.h"

namespace airlark {
namespace {

// The designed wrap: out on the right (x scale > w) in at 0, out on the left
// one pixel inside the right edge, out at the bottom one pixel inside the
// top, out at the top (y scale > h) in at 0.
BodyState DesignedWrap(BodyState b, float scale, std::int32_t w, std::int32_t h)
{
    if (double(b.X1) * double(scale) > double(w)) b.X1 = 0;
    if (b.X1 < 0) b.X1 = float(double(w - 1) / double(scale));
    if (b.Y1 < 0) b.Y1 = float(double(h - 1) / double(scale));
    if (double(b.Y1) * double(scale) > double(h)) b.Y1 = 0;
    return b;
}

TEST(StaticWorld, WrapsWhereThePixelsSay)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(-20, 40);
    int wraps = 0;
    // Every position of the zoom bar, the static camera's 60 and the start-up's 351.
    for (int zoom = 50; zoom <= 700; ++zoom) {
        const float scale = float(zoom == 50 ? 351 : zoom);
        const WorldBox world = StaticWorld(scale);
        // The edges themselves, a float either side of them, and anywhere.
        std::vector<float> xs = {0.0f, -0.0f, world.right, world.top, world.rightIn, world.topIn};
        for (float x : {world.right, world.top}) {
            xs.push_back(std::nextafter(x, 1e9f));
            xs.push_back(std::nextafter(x, -1e9f));
        }
        for (int i = 0; i < 20; ++i) xs.push_back(anywhere(random));
        for (const float x : xs)
            for (const float y : xs) {
                BodyState b;
                b.X1 = x;
                b.Y1 = y;
                const BodyState expected = DesignedWrap(b, scale, kPictureWidth, kPictureHeight);
                WrapWorld(b, world);
                ASSERT_EQ(b.X1, expected.X1) << scale << ' ' << x << ' ' << y;
                ASSERT_EQ(b.Y1, expected.Y1) << scale << ' ' << x << ' ' << y;
                ASSERT_EQ(std::signbit(b.X1), std::signbit(expected.X1)) << scale << ' ' << x;
                wraps += b.X1 != x || b.Y1 != y;
            }
    }
    EXPECT_GT(wraps, 100000);
    EXPECT_FALSE(FrameWorld(false, 60));
    EXPECT_TRUE(FrameWorld(true, 60));
}

}  // namespace
}  // namespace airlark
