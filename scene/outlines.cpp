#include "outlines.h"

#include <algorithm>
#include <random>

namespace airlark {

namespace {

// Fuselage with its fin, from the nose along the top, over the fin, back
// along the underside; relative to the CG.
constexpr ModelPoint kFuselage[14] = {
    {0.275f, 0.0f},     {0.237f, 0.012f},   {0.173f, 0.032f},  {0.045f, 0.05f},
    {-0.093f, 0.05f},   {-0.466f, 0.017f},  {-0.485f, 0.16f},  {-0.512f, 0.166f},
    {-0.568f, 0.16f},   {-0.596f, -0.013f}, {-0.093f, -0.05f}, {0.048f, -0.05f},
    {0.174f, -0.04f},   {0.237f, -0.025f},
};

// Symmetric section, chord 0.2 m, 10 % thick; the reference point at 30 % chord.
constexpr ModelPoint kWing[20] = {
    {0.06f, 0.0f},       {0.0597f, 0.00112f},  {0.0586f, 0.00232f},  {0.0567f, 0.00353f},
    {0.051f, 0.00561f},  {0.0373f, 0.00812f},  {0.0194f, 0.00957f},  {0.0f, 0.01f},
    {-0.03f, 0.00922f},  {-0.0804f, 0.00581f}, {-0.14f, 0.0f},       {-0.0804f, -0.00581f},
    {-0.03f, -0.00922f}, {0.0f, -0.01f},       {0.0194f, -0.00957f}, {0.0373f, -0.00812f},
    {0.051f, -0.00561f}, {0.0567f, -0.00353f}, {0.0586f, -0.00232f}, {0.0597f, -0.00112f},
};

// Flat plate 0.1 m x 5 mm, reference point at 30 % chord.
constexpr ModelPoint kStab[4] = {
    {0.03f, 0.0025f}, {-0.07f, 0.0025f}, {-0.07f, -0.0025f}, {0.03f, -0.0025f},
};

// Hub and two blades seen edge-on; blade tips 2 and 5 as at PropAngle = pi/2.
constexpr ModelPoint kProp[6] = {
    {0.005f, 0.005f}, {0.0f, 0.087f},   {-0.005f, 0.005f},
    {-0.005f, -0.005f}, {0.0f, -0.087f}, {0.005f, -0.005f},
};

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
    Fill(pic.FuselagePts, kFuselage);
    Fill(pic.StabPts, kStab);
    Fill(pic.WingPts, kWing);
    Fill(pic.PropPts, kProp);
    Fill(pic.AxisPts, kAxis);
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
