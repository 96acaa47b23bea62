#include "scene/outlines.h"

#include <algorithm>
#include <random>

namespace airlark {

namespace {

// Fuselage with its fin, from the nose along the top, over the fin, back
// along the underside; relative to the CG.
// clang-format off
constexpr ModelPoint kFuselage[14] = {
    {0.275f, 0.0f},     {0.237f, 0.012f},   {0.173f, 0.032f},  {0.045f, 0.05f},
    {-0.093f, 0.05f},   {-0.466f, 0.017f},  {-0.485f, 0.16f},  {-0.512f, 0.166f},
    {-0.568f, 0.16f},   {-0.596f, -0.013f}, {-0.093f, -0.05f}, {0.048f, -0.05f},
    {0.174f, -0.04f},   {0.237f, -0.025f},
};
// clang-format on

// Symmetric section, chord 0.2 m, 10 % thick; the reference point at 30 % chord.
// clang-format off
constexpr ModelPoint kWing[20] = {
    {0.06f, 0.0f},       {0.0597f, 0.00112f},  {0.0586f, 0.00232f},  {0.0567f, 0.00353f},
    {0.051f, 0.00561f},  {0.0373f, 0.00812f},  {0.0194f, 0.00957f},  {0.0f, 0.01f},
    {-0.03f, 0.00922f},  {-0.0804f, 0.00581f}, {-0.14f, 0.0f},       {-0.0804f, -0.00581f},
    {-0.03f, -0.00922f}, {0.0f, -0.01f},       {0.0194f, -0.00957f}, {0.0373f, -0.00812f},
    {0.051f, -0.00561f}, {0.0567f, -0.00353f}, {0.0586f, -0.00232f}, {0.0597f, -0.00112f},
};
// clang-format on

// Flat plate 0.1 m x 5 mm, reference point at 30 % chord.
constexpr ModelPoint kStab[4] = {
    {0.03f, 0.0025f},
    {-0.07f, 0.0025f},
    {-0.07f, -0.0025f},
    {0.03f, -0.0025f},
};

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
    Fill(pic.FuselagePts, kFuselage);
    Fill(pic.StabPts, kStab);
    Fill(pic.WingPts, kWing);
    Fill(pic.PropPts, kProp);
    Fill(pic.AxisPts, kAxis);
}

std::array<ModelPoint, 14> FittedFuselage(const std::array<ModelPoint, 14>& table, const Parameters& p)
{
    // Where the design's outline has the stabiliser (on the fin's top) and
    // the wing (across the body), m; the outline's points that move with them.
    constexpr float kStabX = -0.51f, kStabY = 0.16f;
    constexpr double kFinTop = 0.166, kTailBottom = -0.013, kBodyTop = 0.05, kBodyBottom = -0.05;
    constexpr std::size_t kTailFirst = 5, kTailLast = 9;  // fin root .. tail end
    constexpr std::size_t kFinTopFirst = 6, kFinTopLast = 8;
    constexpr std::size_t kNoseLast = 2, kNoseFirstBelow = 12;  // 0..2 and 12..13: the nose
    // A pylon to a wing off the body is a slim triangle: one of the two points
    // of the body's flat top (bottom), the one nearer the wing, goes up (down)
    // to it, between its neighbours.
    struct Apex {
        std::size_t point, front, back;
    };
    constexpr Apex kTop[2] = {{3, 2, 4}, {4, 3, 5}}, kBottom[2] = {{11, 12, 10}, {10, 11, 9}};
    constexpr std::size_t kTopBack = 4;
    constexpr double kStabFront = 0.03;  // the plate reaches this far ahead of its point

    std::array<ModelPoint, 14> f = table;
    const bool stabAtDesign = p.StabX == kStabX && p.StabY == kStabY;
    const bool wingOnBody = double(p.WingY) <= kBodyTop && double(p.WingY) >= kBodyBottom;
    if (stabAtDesign && wingOnBody) return f;

    auto move = [&](std::size_t i, double dx, double dy) {
        f[i] = {float(double(f[i].x) + dx), float(double(f[i].y) + dy)};
    };
    // The tail follows the stabiliser back without limit, forward only while
    // the fin stays behind the body's top (a tenth of a metre of boom is left).
    const double tailLimit = double(table[kTopBack].x) - 0.1 - double(table[kTailFirst].x);
    const double dx = std::min(double(p.StabX) - double(kStabX), tailLimit);
    const double up = std::max(0.0, double(p.StabY) + 0.006 - kFinTop);
    const double down = std::min(0.0, double(p.StabY) - kTailBottom);
    for (std::size_t i = kTailFirst; i <= kTailLast; ++i) move(i, dx, 0);
    for (std::size_t i = kFinTopFirst; i <= kFinTopLast; ++i) move(i, 0, up);
    move(kTailLast, 0, down);
    const double nose = std::max(0.0, double(p.StabX) + kStabFront - double(table[0].x));
    for (std::size_t i = 0; i <= kNoseLast; ++i) move(i, nose, 0);
    for (std::size_t i = kNoseFirstBelow; i < f.size(); ++i) move(i, nose, 0);

    if (!wingOnBody) {
        const Apex(&pair)[2] = double(p.WingY) > kBodyTop ? kTop : kBottom;
        // Under the wing's mid-chord, 40 mm behind its point, kept a centimetre
        // inside the neighbours so the outline never folds.
        const double mid = double(p.WingX) - 0.04;
        const double between = (double(f[pair[0].point].x) + double(f[pair[1].point].x)) / 2;
        const Apex& a = mid >= between ? pair[0] : pair[1];
        const double lo = double(f[a.back].x) + 0.01, hi = double(f[a.front].x) - 0.01;
        f[a.point] = {float(std::clamp(mid, lo, std::max(lo, hi))), p.WingY};
    }
    return f;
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
