#include "sim/air.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/flight.h"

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

constexpr double kFoot = 0.3048;  // m

// The report's bell shapes by r1 / r2 (its table's first four columns): the
// profile 1 / (1 + (ka |r / r2 + kc|)^kb) + kd r / r2, never below 0, from
// the row whose r1 / r2 lies nearest.
struct BellShape {
    double ratio, ka, kb, kc, kd;
};
constexpr BellShape kBellShapes[] = {
    {0.14, 1.5352, 2.5826, -0.0113, -0.1950}, {0.25, 1.5265, 3.6054, -0.0176, -0.1265},
    {0.36, 1.4866, 4.8356, -0.0320, -0.0818}, {0.47, 1.2042, 7.7904, 0.0848, -0.0445},
    {0.58, 0.8816, 13.9720, 0.3404, -0.0216}, {0.69, 0.7067, 23.9940, 0.5689, -0.0099},
    {0.80, 0.6189, 42.7965, 0.7157, -0.0033},
};

const BellShape& BellShapeOf(double r1r2)
{
    constexpr std::size_t last = std::size(kBellShapes) - 1;
    for (std::size_t i = 0; i < last; ++i)
        if (r1r2 < (kBellShapes[i].ratio + kBellShapes[i + 1].ratio) / 2.0) return kBellShapes[i];
    return kBellShapes[last];
}

// The standard's air at the model this step: the turbulence's spreads and
// each thermal's updraft at the air's height.
struct StandardAir {
    double height = 0;
    double sigmaRatio = 1;
    std::array<Updraft, 3> updrafts{};
};

// The nearest thermal's speed at x, as the report takes it.
double StandardThermalsAt(const AirMotion& air, const StandardAir& at, double x)
{
    std::size_t nearest = air.Thermals.size();
    double distance = 0;
    for (std::size_t i = 0; i < air.Thermals.size(); ++i) {
        if (air.Thermals[i].CoreSpeed == 0) continue;
        const double d = std::fabs(x - double(air.Thermals[i].X));
        if (nearest == air.Thermals.size() || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    if (nearest == air.Thermals.size()) return 0;
    return AllenSpeed(at.updrafts[nearest], distance, at.height, double(air.ThermalZi));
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

DrydenScales LowAltitudeDryden(double height)
{
    const double h = std::clamp(height / kFoot, 10.0, 1000.0);  // ft
    const double a = 0.177 + 0.000823 * h;
    return {h / std::pow(a, 1.2) * kFoot, h * kFoot, 1.0 / std::pow(a, 0.4)};
}

double AirHeight(const Simulation& s)
{
    return s.field.Airfield ? double(s.body.Y0) : double(kStartY);
}

double AllenAreaPerUpdraft(double z, double zi)
{
    const double zzi = z / zi;
    const double rbar = 0.102 * std::cbrt(zzi) * (1.0 - 0.25 * zzi) * zi;
    return zi * rbar / 0.6;
}

namespace {

// The sink over the report's area that leaves it no net mass flux, with the
// profile as flown: the bell, the ring and, outside the core, the stretch
// w (1 - we / wc) + we. The report's own estimate, -At w (1 - swd) / (A -
// At), balances the trapezoid it fits the bell to, and leaves the flown
// profile up to some 7 % of the updraft's flux short (at 30 m).
double BalancingSink(const Updraft& u, double z, double zi)
{
    const double area = AllenAreaPerUpdraft(z, zi);
    const double reach = std::sqrt(area / std::numbers::pi);
    const double r1 = std::min(u.inner, reach);
    const double end = std::min(reach, 2.0 * u.outer);  // neither the bell nor the ring reaches further
    // Simpson's rule of w 2 pi r over [a, b].
    const auto flux = [&](double a, double b) {
        constexpr int n = 64;
        if (!(b > a)) return 0.0;
        const double h = (b - a) / n;
        double sum = 0;
        for (int i = 0; i <= n; ++i) {
            const double r = a + h * i;
            const double weight = i == 0 || i == n ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
            sum += weight * AllenSpeed(u, r, z, zi) * r;
        }
        return 2.0 * std::numbers::pi * sum * h / 3.0;
    };
    const double core = flux(0, r1), edge = flux(r1, end);
    const double rest = area - std::numbers::pi * r1 * r1 - edge / u.peak;
    return rest > 0 ? std::min(0.0, -(core + edge) / rest) : 0.0;
}

}  // namespace

Updraft AllenUpdraft(double wStar, double z, double zi, bool sink)
{
    Updraft u;
    if (!(z > 0) || !(zi > 0) || !(z < zi) || wStar == 0) return u;
    const double zzi = z / zi;
    const double rbar = 0.102 * std::cbrt(zzi) * (1.0 - 0.25 * zzi) * zi;
    u.mean = wStar * std::cbrt(zzi) * (1.0 - 1.1 * zzi);
    u.outer = std::max(10.0, rbar);
    const double r1r2 = u.outer < 600 ? 0.0011 * u.outer + 0.14 : 0.8;
    u.inner = r1r2 * u.outer;
    const double r2 = u.outer, r1 = u.inner;
    u.peak = 3.0 * u.mean * (r2 * r2 * r2 - r2 * r2 * r1) / (r2 * r2 * r2 - r1 * r1 * r1);
    u.downdraftScale = zzi > 0.5 && zzi <= 0.9 ? 2.5 * (zzi - 0.5) : 0.0;
    if (sink) u.sink = BalancingSink(u, z, zi);
    return u;
}

double AllenSpeed(const Updraft& u, double r, double z, double zi)
{
    if (u.peak == 0) return 0;
    const double rr2 = r / u.outer;
    double shaped = 0;
    if (z < zi) {
        const BellShape& k = BellShapeOf(u.inner / u.outer);
        shaped = std::max(0.0, 1.0 / (1.0 + std::pow(k.ka * std::fabs(rr2 + k.kc), k.kb)) + k.kd * rr2);
    }
    // The ring sinking round the updraft's edge, up high in the layer.
    const bool outside = r > u.inner;
    const double ring =
        outside && rr2 < 2 ? std::min(0.0, u.downdraftScale * std::numbers::pi / 6.0 * std::sin(std::numbers::pi * rr2))
                           : 0.0;
    const double w = shaped * u.peak + ring * u.mean;
    // Outside the core the profile is stretched to blend with the sink.
    return outside ? w * (1.0 - u.sink / u.peak) + u.sink : w;
}

float DrawnThermalRadius(const Simulation& s, const Thermal& t)
{
    if (s.air.Model == AirModel::Earlier) return t.Radius;
    return float(AllenUpdraft(double(t.CoreSpeed), AirHeight(s), double(s.air.ThermalZi), false).outer);
}

void SeedTurbulence(AirMotion& air, double height)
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
    const double sigmaU = air.Model == AirModel::Standard ? sigma * LowAltitudeDryden(height).sigmaRatio : sigma;
    const auto u = float(sigmaU * double(air.TurbU));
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
    const bool standard = air.Model == AirModel::Standard;
    StandardAir at;
    if (standard) {
        at.height = AirHeight(s);
        if (turbulent) at.sigmaRatio = LowAltitudeDryden(at.height).sigmaRatio;
        // The report's updraft is w* times a day's of 1 m/s, its sink too: one for the three.
        const Updraft unit = AllenUpdraft(1.0, at.height, double(air.ThermalZi), air.ThermalSink);
        for (std::size_t i = 0; i < air.Thermals.size(); ++i) {
            const double w = air.Thermals[i].CoreSpeed;
            Updraft& u = at.updrafts[i];
            u = unit;
            u.mean *= w;
            u.peak *= w;
            u.sink *= w;
        }
    }

    // At the CG: the steady wind, the turbulence as the filters hold it now, the gust, the thermals.
    AirAt now{0, 0};
    float cgVx = still;
    float cgUp = 0;
    if (turbulent) {
        const double sigma = air.Turbulence;
        now = {float(sigma * at.sigmaRatio * double(air.TurbU)), float(sigma * VerticalOf(air.TurbW1, air.TurbW2))};
        cgVx = float(double(still) + double(now.vx));
        cgUp = now.vy;
    }
    // Which way the model goes through the air, for where along it each surface meets the air.
    const double rx = double(b.Vx0) - double(cgVx);
    const double ry = double(b.Vy0) - double(cgUp);
    const double through = std::sqrt(rx * rx + ry * ry);
    const double ahead = rx < 0 ? -1.0 : 1.0;

    auto airAt = [&](float wx, float wy, float& vx, float& vy) {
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
        if (standard)
            up += StandardThermalsAt(air, at, x);
        else
            for (const Thermal& t : air.Thermals) up += ThermalSpeed(t, float(x - double(t.X)));
        vx = float(across);
        vy = float(up);
    };
    float cgGustVx = 0;
    airAt(0, 0, cgGustVx, p.AirVy);
    p.AirVx = cgVx;
    airAt(q.WingWX, q.WingWY, p.WingAirVx, p.WingAirVy);
    airAt(q.StabWX, q.StabWY, p.StabAirVx, p.StabAirVy);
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
    // The scales at the height the model is at now (the standard's air), or the earlier air's fixed ones.
    const bool standard = air.Model == AirModel::Standard;
    const DrydenScales scales =
        standard ? LowAltitudeDryden(AirHeight(s)) : DrydenScales{kTurbulenceLengthU, kTurbulenceLengthW, 1.0};
    const double hu = ds / scales.lengthU;
    air.TurbU = float(std::exp(-hu) * double(air.TurbU) + std::sqrt(-std::expm1(-2.0 * hu)) * n1);

    const double h = ds / scales.lengthW;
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
    air.PastU[next] = float(sigma * scales.sigmaRatio * double(air.TurbU));
    air.PastW[next] = float(sigma * VerticalOf(air.TurbW1, air.TurbW2));
}

}  // namespace airlark
