#include "sim/outline.h"

#include <algorithm>

namespace airlark {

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

}  // namespace airlark
