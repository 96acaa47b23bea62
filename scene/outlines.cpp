#include "scene/outlines.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "sim/propulsion.h"

namespace airlark {

namespace {

// Hub and two blades seen edge-on; blade tips 2 and 5 as at PropAngle = pi/2.
// clang-format off
constexpr ModelPoint kProp[6] = {
    {0.005f, 0.005f}, {0.0f, 0.087f},   {-0.005f, 0.005f},
    {-0.005f, -0.005f}, {0.0f, -0.087f}, {0.005f, -0.005f},
};
// clang-format on

// Thrust line from 0.35 m behind to 0.75 m ahead of the propeller point.
constexpr ModelPoint kAxis[2] = {{-0.35f, 0.0f}, {0.75f, 0.0f}};

template <std::size_t N>
void Fill(std::array<ModelPoint, N>& dst, const ModelPoint (&src)[N])
{
    std::copy(std::begin(src), std::end(src), dst.begin());
}

}  // namespace

void FillOutlineTables(Picture& pic)
{
    pic.FuselagePts = kFuselageOutline;
    pic.StabPts = kStabOutline;
    pic.WingPts = kWingOutline;
    Fill(pic.PropPts, kProp);
    Fill(pic.AxisPts, kAxis);
}

std::array<ModelPoint, 6> PropellerAt(const std::array<ModelPoint, 6>& table, float propAngle)
{
    std::array<ModelPoint, 6> prop = table;
    prop[1].y = float(std::fabs(std::sin(double(propAngle))) * kBladeHalf);
    prop[4].y = -prop[1].y;
    return prop;
}

void ScatterDots(Picture& pic, std::int32_t w, std::int32_t h, std::uint64_t seed)
{
    std::mt19937_64 gen(seed);
    // A picture narrower than two pixels leaves only column (row) 0.
    std::uniform_int_distribution<std::int32_t> xs(0, w < 2 ? 0 : w - 2);
    std::uniform_int_distribution<std::int32_t> ys(0, h < 2 ? 0 : h - 2);
    for (DotPos& d : pic.DotPts) {
        d.x = float(xs(gen));
        d.y = float(ys(gen));
    }
}

}  // namespace airlark
