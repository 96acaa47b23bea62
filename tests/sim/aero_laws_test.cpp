/*
 * Pins the lift, drag, stall and angle functions of the wing and stabiliser, with angles in
 * radians. Lift comes first, because its result feeds the wing's drag; the stall band and the
 * folding of angles decide which lift law applies. Expected values are worked out in double and,
 * where a close match is wanted, narrowed to float.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "sim/aero_laws.h"

namespace airlark {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr float kWingStall = 0.42f;
constexpr float kStabStall = 0.35f;
// About 7.41, divided in double so that the quotient is rounded to float once.
const float kWingAR = float(double(1.26f) / double(0.17f));

// The stall flag belongs to the wing; the stabiliser stalls at its own smaller angle and its flag
// is not compared.
struct LawRow {
    double alpha;
    double wingCy, wingCx, stabCy, stabCx;
    bool wingStalled;
};

// The reference values of the default wing and stabiliser, to four decimals.
TEST(CoefficientLaws, ReferenceTable)
{
    // clang-format off
    const LawRow rows[] = {
        {0.0, 0.0, 0.05, 0.0, 0.05, false},
        {0.1, 0.9034, 0.0970, 0.5082, 0.0600, false},
        {kPi / 12, 1.6, 0.2403, 0.9, 0.1170, false},
        {0.42, 0.8936, 0.2838, 0.8936, 0.2163, true},
        {kPi / 2, 0.0, 1.25, 0.0, 1.05, true},
        {3.0, -1.2016, 0.1359, -0.6759, 0.0699, false},
    };
    // clang-format on
    for (const LawRow& r : rows) {
        SCOPED_TRACE(r.alpha);
        const float a = float(r.alpha);
        const LiftCoefficient wing = WingCy(a, kWingStall);
        // Four-decimal references can be off by 5e-5, which leaves 1e-5 for float rounding.
        EXPECT_NEAR(wing.Cy, r.wingCy, 6e-5);
        // The 0.42 row sits exactly on the band's edge, while 3.0 is past pi - 0.42, about 2.72,
        // and so is attached again.
        EXPECT_EQ(wing.Stalled, r.wingStalled);
        // At alpha 0.1 the induced part is 0.9034 squared / (pi * 7.41), about 0.035 of the
        // 0.0970.
        EXPECT_NEAR(WingCx(a, wing.Cy, kWingAR), r.wingCx, 6e-5);
        EXPECT_NEAR(StabCy(a, kStabStall).Cy, r.stabCy, 6e-5);
        EXPECT_NEAR(StabCx(a), r.stabCx, 6e-5);
    }
}

// Largest float not above x.
float FloatAtMost(double x)
{
    float f = float(x);
    // Rounding to nearest can land one float above x, so a single step down is enough.
    if (double(f) > x) f = std::nextafter(f, -10.0f);
    return f;
}

TEST(CoefficientLaws, StallBandIncludesBothEdges)
{
    // The band's far edge, about 2.7216, falls between floats, so the last float inside it stands
    // for the edge.
    const float upper = FloatAtMost(kPi - double(kWingStall));
    struct Row {
        float alpha;
        bool stalled;
    };
    // clang-format off
    const Row rows[] = {
        {kWingStall, true},
        {-kWingStall, true},
        {std::nextafter(kWingStall, 0.0f), false},
        {-std::nextafter(kWingStall, 0.0f), false},
        {upper, true},
        {-upper, true},
        {std::nextafter(upper, 4.0f), false},  // tail-first at a small angle: attached again
        {-std::nextafter(upper, 4.0f), false},
        {float(kPi / 2), true},
        {0.0f, false},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.alpha);
        EXPECT_EQ(IsStalled(r.alpha, kWingStall), r.stalled);
        EXPECT_EQ(WingCy(r.alpha, kWingStall).Stalled, r.stalled);
    }
    // 170 degrees lies beyond the band: the attached law, negative there.
    const float a170 = float(170 * kPi / 180);
    // Six times 170 degrees is 1020, the same as 300, whose sine is -0.866: the lift is about
    // -1.39.
    EXPECT_FLOAT_EQ(WingCy(a170, kWingStall).Cy, float(1.6 * std::sin(6.0 * double(a170))));
    EXPECT_LT(WingCy(a170, kWingStall).Cy, 0.0f);
}

TEST(CoefficientLaws, FoldingByPiKeepsTheCoefficients)
{
    struct Row {
        double degrees, folded;
    };
    // Folding removes half turns, not whole ones: 200 becomes 20 rather than -160, and 380 loses
    // two. Angles within 180 either way stay as they are.
    const Row rows[] = {{200, 20}, {-200, -20}, {170, 170}, {-170, -170}, {0, 0}, {380, 20}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.degrees);
        const float raw = float(r.degrees * kPi / 180);
        const float folded = NormaliseAlpha(raw);
        EXPECT_NEAR(double(folded) * 180 / kPi, r.folded, 1e-4);
        // The laws repeat every half turn, so the raw and folded angles must agree; at 200 and 20
        // degrees the wing is attached in both cases.
        EXPECT_NEAR(WingCy(folded, kWingStall).Cy, WingCy(raw, kWingStall).Cy, 1e-5);
        EXPECT_NEAR(StabCx(folded), StabCx(raw), 1e-5);
    }
    // No angle, however wild, meets an integer conversion.
    EXPECT_TRUE(std::isnan(NormaliseAlpha(NAN)));
    EXPECT_TRUE(std::isnan(NormaliseAlpha(INFINITY)));
    // Neighbouring floats here lie many turns apart, so the folded angle itself means nothing and
    // only finiteness is asked.
    EXPECT_TRUE(std::isfinite(NormaliseAlpha(3e38f)));
}

TEST(CoefficientLaws, PathAngle)
{
    struct Row {
        const char* what;
        float vx, vy;
        Surface surface;
        double expected;
    };
    const float denormal = 1e-39f;  // below NearZero yet not zero
    // clang-format off
    const Row rows[] = {
        {"wing at rest", 0, 0, Surface::Wing, 0},
        {"stabiliser at rest", 0, 0, Surface::Stabiliser, 0},
        {"level forward", 10, 0, Surface::Wing, 0},
        {"straight backwards, wing", -10, 0, Surface::Wing, -kPi},
        {"straight backwards, stabiliser", -10, 0, Surface::Stabiliser, -kPi},
        {"straight up", 0, 5, Surface::Wing, kPi / 2},
        {"straight down", 0, -5, Surface::Wing, -kPi / 2},
        {"climbing at 45 degrees", 3, 3, Surface::Wing, kPi / 4},
        {"creeping wing stands", -denormal, 0, Surface::Wing, 0},
        {"creeping stabiliser moves", -denormal, 0, Surface::Stabiliser, -kPi},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Squared in double: 1e-39 squared would vanish in float, and the creeping rows would then
        // have zero speed.
        const float speed = float(std::sqrt(double(r.vx) * r.vx + double(r.vy) * r.vy));
        // Straight backwards is -pi, where atan2(0, -10) would give +pi. In these rows the surface
        // changes the answer only when creeping.
        EXPECT_FLOAT_EQ(PathAngle(r.vx, r.vy, speed, r.surface), float(r.expected));
    }
}

TEST(CoefficientLaws, WingDragAddsInducedDrag)
{
    // Profile drag alone when there is no lift; the induced term grows as WingAR shrinks.
    EXPECT_FLOAT_EQ(WingCx(0.0f, 0.0f, kWingAR), 0.05f);
    EXPECT_GT(WingCx(0.1f, 0.9f, 1.0f), WingCx(0.1f, 0.9f, kWingAR));
    // Lift 1 at ratio 1 leaves 1 / pi as the induced term, about 0.3683 in total.
    EXPECT_NEAR(WingCx(0.0f, 1.0f, 1.0f), 0.05 + 1 / kPi, 1e-6);
}

}  // namespace
}  // namespace airlark
