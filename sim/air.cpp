#include "sim/air.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace airlark {

namespace {

constexpr std::uint64_t kPcgMultiplier = 6364136223846793005u;
constexpr std::uint64_t kPcgSequence = 0xa1c0ffee;  // the one stream every seed starts on
constexpr std::size_t kPast = std::tuple_size_v<decltype(AirMotion::PastStep)>;
const double kSqrt3 = std::sqrt(3.0);

std::uint32_t NextRandom(AirMotion& air)
{
    // PCG32 (XSH RR): a 64-bit congruential state, 32 bits out.
    const std::uint64_t old = air.RandomState;
    air.RandomState = old * kPcgMultiplier + air.RandomStream;
    const auto shifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    const auto rot = std::uint32_t(old >> 59u);
    return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
}

// In (0, 1): never 0, so its logarithm is finite.
double Uniform(AirMotion& air)
{
    return (double(NextRandom(air)) + 0.5) / 4294967296.0;
}

// Two independent standard normal numbers from the air's own generator
// (Box-Muller), not a library's distribution, whose numbers differ between
// libraries; one returned, one in `second`.
double NextNormalPair(AirMotion& air, double& second)
{
    const double radius = std::sqrt(-2.0 * std::log(Uniform(air)));
    const double angle = 2.0 * std::numbers::pi * Uniform(air);
    second = radius * std::sin(angle);
    return radius * std::cos(angle);
}

// The vertical component from the second-order filter's stages (units of the rms).
double VerticalOf(double w1, double w2)
{
    return kSqrt3 * w1 + (1.0 - kSqrt3) * w2;
}

struct AirAt {
    float vx, vy;
};

// The turbulence `back` metres behind the CG along its travel through the
// air: what the CG met there, between the two samples around it; beyond the
// oldest sample, the oldest.
AirAt PastTurbulence(const AirMotion& air, double back)
{
    std::size_t j = std::size_t(air.PastNewest);
    double behind = 0;
    for (std::size_t n = 1; n < kPast; ++n) {
        const double step = air.PastStep[j];
        const std::size_t before = (j + kPast - 1) % kPast;
        if (behind + step >= back) {
            const double f = (back - behind) / step;
            return {float(double(air.PastU[j]) + f * (double(air.PastU[before]) - double(air.PastU[j]))),
                    float(double(air.PastW[j]) + f * (double(air.PastW[before]) - double(air.PastW[j])))};
        }
        behind += step;
        j = before;
    }
    return {air.PastU[j], air.PastW[j]};
}

bool AirStill(const AirMotion& air)
{
    return air.Wind == 0 && !air.GustOn && air.Turbulence == 0 &&
           std::all_of(air.Thermals.begin(), air.Thermals.end(), [](const Thermal& t) { return t.CoreSpeed == 0; });
}

}  // namespace

float GustSpeed(float a, float l, float travelled)
{
    if (!(l > 0) || travelled < 0 || travelled > l) return 0.0f;
    return float(double(a) * (1.0 - std::cos(2.0 * std::numbers::pi * double(travelled) / double(l))) / 2.0);
}

void FireGust(AirMotion& air)
{
    air.GustTravelled = 0;
    air.GustOn = air.GustLength > 0 && air.GustAmplitude != 0;
}

float SteadyWindAt(const AirMotion& air, float y)
{
    if (!air.WindProfile || air.Wind == 0) return air.Wind;
    if (!(double(y) > kRoughnessLength)) return 0.0f;
    return float(double(air.Wind) * std::log(double(y) / kRoughnessLength) / std::log(kWindHeight / kRoughnessLength));
}

float ThermalSpeed(const Thermal& t, float d)
{
    if (t.CoreSpeed == 0 || !(t.Radius > 0)) return 0.0f;
    const double r = double(d) / double(t.Radius);
    return float(double(t.CoreSpeed) * std::exp(-r * r));
}

void SeedTurbulence(AirMotion& air)
{
    // PCG32's own seeding: the stream, one step, the seed added, one step.
    air.RandomStream = (kPcgSequence << 1u) | 1u;
    air.RandomState = 0;
    NextRandom(air);
    air.RandomState += air.TurbulenceSeed;
    NextRandom(air);
    // The filters' steady covariance: u 1; the w stages 1/2, 1/4, 1/4.
    double n2 = 0, n4 = 0;
    const double n1 = NextNormalPair(air, n2);
    const double n3 = NextNormalPair(air, n4);
    air.TurbU = float(n1);
    air.TurbW1 = float(std::sqrt(0.5) * n2);
    air.TurbW2 = float(std::sqrt(0.5) / 2.0 * n2 + std::sqrt(0.125) * n3);
    const double sigma = air.Turbulence;
    const auto u = float(sigma * double(air.TurbU));
    const auto w = float(sigma * VerticalOf(air.TurbW1, air.TurbW2));
    air.PastNewest = 0;
    air.PastStep.fill(0);
    air.PastU.fill(u);
    air.PastW.fill(w);
}

void SetAirVelocity(Simulation& s)
{
    const AirMotion& air = s.air;
    AirAtModel& p = s.airAt;
    if (AirStill(air)) {
        if (p.AirVx == 0 && p.AirVy == 0 && p.WingAirVx == 0 && p.WingAirVy == 0 && p.StabAirVx == 0 &&
            p.StabAirVy == 0)
            return;
        p.AirVx = p.AirVy = p.WingAirVx = p.WingAirVy = p.StabAirVx = p.StabAirVy = 0;
        return;
    }
    const BodyState& b = s.body;
    const StepQuantities& q = s.step;
    const float wind = SteadyWindAt(air, b.Y0);
    const float still = wind == 0 ? 0.0f : -wind;
    const bool turbulent = air.Turbulence != 0;

    // At the CG: the steady wind, the turbulence as the filters hold it now, the gust, the thermals.
    AirAt now{0, 0};
    float cgVx = still;
    float cgUp = 0;
    if (turbulent) {
        const double sigma = air.Turbulence;
        now = {float(sigma * double(air.TurbU)), float(sigma * VerticalOf(air.TurbW1, air.TurbW2))};
        cgVx = float(double(still) + double(now.vx));
        cgUp = now.vy;
    }
    // Which way the model goes through the air, for where along it each surface meets the air.
    const double rx = double(b.Vx0) - double(cgVx);
    const double ry = double(b.Vy0) - double(cgUp);
    const double through = std::sqrt(rx * rx + ry * ry);
    const double ahead = rx < 0 ? -1.0 : 1.0;

    auto at = [&](float wx, float wy, float& vx, float& vy) {
        double up = 0;
        double across = double(still);
        if (air.GustOn)
            up += GustSpeed(air.GustAmplitude, air.GustLength, float(double(air.GustTravelled) + ahead * double(wx)));
        if (turbulent) {
            // A point behind the CG meets what the CG met that far back.
            const double along = through > 0 ? (double(wx) * rx + double(wy) * ry) / through : 0.0;
            const AirAt t = along < 0 ? PastTurbulence(air, -along) : now;
            across += double(t.vx);
            up += double(t.vy);
        }
        const double x = double(b.X0) + double(wx);
        for (const Thermal& t : air.Thermals) up += ThermalSpeed(t, float(x - double(t.X)));
        vx = float(across);
        vy = float(up);
    };
    float cgGustVx = 0;
    at(0, 0, cgGustVx, p.AirVy);
    p.AirVx = cgVx;
    at(q.WingWX, q.WingWY, p.WingAirVx, p.WingAirVy);
    at(q.StabWX, q.StabWY, p.StabAirVx, p.StabAirVy);
}

void AdvanceAir(Simulation& s)
{
    AirMotion& air = s.air;
    const double dt = s.run.Dt;
    if (air.GustOn) {
        const double through = std::fabs(double(s.body.Vx0) - double(s.airAt.AirVx)) * dt;
        air.GustTravelled = float(double(air.GustTravelled) + through);
        // Over once the surface furthest behind is through too.
        const double reach = std::max(std::fabs(double(s.step.WingWX)), std::fabs(double(s.step.StabWX)));
        if (double(air.GustTravelled) > double(air.GustLength) + reach) {
            air.GustOn = false;
            air.GustTravelled = 0;
        }
    }
    if (air.Turbulence == 0) return;
    const double rx = double(s.body.Vx0) - double(s.airAt.AirVx);
    const double ry = double(s.body.Vy0) - double(s.airAt.AirVy);
    const double ds = std::sqrt(rx * rx + ry * ry) * dt;
    if (!(ds > 0)) return;

    // The Dryden filters over ds metres, discretised exactly: u first order
    // (correlation exp(-s / Lu)); w second order, (1 + sqrt3 Lw p) / (1 + Lw p)^2
    // as two first-order stages, with the noise's exact covariance over the step.
    double n2 = 0, n4 = 0;
    const double n1 = NextNormalPair(air, n2);
    const double n3 = NextNormalPair(air, n4);
    const double hu = ds / kTurbulenceLengthU;
    air.TurbU = float(std::exp(-hu) * double(air.TurbU) + std::sqrt(-std::expm1(-2.0 * hu)) * n1);

    const double h = ds / kTurbulenceLengthW;
    const double e = std::exp(-h);
    const double e2 = std::exp(-2.0 * h);
    const double i0 = -std::expm1(-2.0 * h) / 2.0;
    const double i1 = (1.0 - e2 * (1.0 + 2.0 * h)) / 4.0;
    const double i2 = (1.0 - e2 * (1.0 + 2.0 * h + 2.0 * h * h)) / 4.0;
    const double l11 = std::sqrt(i0);
    const double l21 = i1 / l11;
    const double l22 = std::sqrt(std::max(0.0, i2 - l21 * l21));
    const double w1 = double(air.TurbW1);
    const double w2 = double(air.TurbW2);
    air.TurbW1 = float(e * w1 + l11 * n2);
    air.TurbW2 = float(e * (h * w1 + w2) + l21 * n2 + l22 * n3);

    const double sigma = air.Turbulence;
    const std::size_t next = (std::size_t(air.PastNewest) + 1) % kPast;
    air.PastNewest = std::int32_t(next);
    air.PastStep[next] = float(ds);
    air.PastU[next] = float(sigma * double(air.TurbU));
    air.PastW[next] = float(sigma * VerticalOf(air.TurbW1, air.TurbW2));
}

}  // namespace airlark
