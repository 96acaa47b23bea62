#include "sim/electric.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "sim/false_position.h"
#include "sim/laws.h"
#include "sim/power_data.h"
#include "sim/propulsion.h"

namespace airlark {

namespace {

constexpr double kInch = 0.0254;       // m
constexpr double kSameCurveRpm = 150;  // rev/min: runs this close make one curve
constexpr double kFullCellVoltage = 4.20;
// The log's 1C curve is under 2.25 A; its rest voltage adds 2.25 A x 11 mOhm,
// the cell's resistance the log shows from 30 to 90 % depth.
constexpr double kRestOverLoad = 2.25 * 0.011;
constexpr double kCutOffRate = 1.0;  // the controller's limit falls by this per second under the cut-off
constexpr double kTwoPi = 2 * std::numbers::pi;

double Lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

// The number at the start of `s`, skipping blanks and commas; false at none.
bool NextNumber(std::string_view& s, double& value)
{
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == ',' || s[i] == '\r')) ++i;
    s.remove_prefix(i);
    if (s.empty()) return false;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc{}) return false;
    s.remove_prefix(std::size_t(end - s.data()));
    return true;
}

// The text between the last two underscores' ends: "..._rd0990_5000.txt" -> 5000.
double RunRpm(std::string_view file)
{
    const std::size_t dot = file.rfind('.');
    const std::size_t bar = file.rfind('_');
    double rpm = 0;
    std::from_chars(file.data() + bar + 1, file.data() + dot, rpm);
    return rpm;
}

// "apce_9x4.5" -> 9 and 4.5 inches.
void Size(std::string_view name, double& diameter, double& pitch)
{
    const std::size_t under = name.find('_');
    const std::size_t x = name.find('x');
    std::from_chars(name.data() + under + 1, name.data() + x, diameter);
    std::from_chars(name.data() + x + 1, name.data() + name.size(), pitch);
    diameter *= kInch;
    pitch *= kInch;
}

PropCoefficients StaticAt(const Propeller& prop, double rpm)
{
    const auto& s = prop.statics;
    if (rpm <= s.front().rpm) return {s.front().CT, s.front().CP};
    if (rpm >= s.back().rpm) return {s.back().CT, s.back().CP};
    const auto hi =
        std::upper_bound(s.begin(), s.end(), rpm, [](double r, const Propeller::Static& x) { return r < x.rpm; });
    const auto lo = hi - 1;
    const double t = (rpm - lo->rpm) / (hi->rpm - lo->rpm);
    return {Lerp(lo->CT, hi->CT, t), Lerp(lo->CP, hi->CP, t)};
}

// Along one curve, linear in J; beyond its last J along its last two points.
PropCoefficients CurveAt(const Propeller::Curve& c, double J)
{
    const auto& p = c.points;
    std::size_t k = 0;
    while (k + 2 < p.size() && !(J < p[k + 1].J)) ++k;
    const Propeller::Point& a = p[k];
    const Propeller::Point& b = p[k + 1];
    if (b.J == a.J) return {b.CT, b.CP};
    const double t = (J - a.J) / (b.J - a.J);
    return {Lerp(a.CT, b.CT, t), Lerp(a.CP, b.CP, t)};
}

Propeller Build(std::string_view name)
{
    Propeller prop;
    prop.name = name;
    Size(name, prop.diameter, prop.pitch);
    prop.d4 = std::pow(prop.diameter, 4);
    prop.d5 = prop.d4 * prop.diameter;
    struct Run {
        double rpm;
        std::vector<std::vector<double>> rows;
    };
    std::vector<Run> runs;
    for (const DataFile& f : PowerDataFiles()) {
        std::string_view file = f.name;
        constexpr std::string_view folder = "uiuc-vol1/";
        if (!file.starts_with(folder)) continue;
        file.remove_prefix(folder.size());
        // "apce_9x6_" and then the run's code, or "static_".
        if (!file.starts_with(name) || file.size() <= name.size() || file[name.size()] != '_') continue;
        const bool isStatic = file.substr(name.size() + 1).starts_with("static_");
        const auto rows = ParseTable(f.text);
        if (isStatic) {
            for (const auto& r : rows)
                if (r.size() >= 3) prop.statics.push_back({r[0], r[1], r[2]});
        } else {
            runs.push_back({RunRpm(file), rows});
        }
    }
    std::sort(prop.statics.begin(), prop.statics.end(),
              [](const Propeller::Static& a, const Propeller::Static& b) { return a.rpm < b.rpm; });
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.rpm < b.rpm; });
    for (std::size_t i = 0; i < runs.size();) {
        std::size_t j = i;
        double sum = 0;
        Propeller::Curve c;
        while (j < runs.size() && runs[j].rpm - runs[i].rpm <= kSameCurveRpm) {
            sum += runs[j].rpm;
            for (const auto& r : runs[j].rows)
                if (r.size() >= 3) c.points.push_back({r[0], r[1], r[2]});
            ++j;
        }
        c.rpm = sum / double(j - i);
        std::stable_sort(c.points.begin(), c.points.end(),
                         [](const Propeller::Point& a, const Propeller::Point& b) { return a.J < b.J; });
        // Two runs measured at the same J: the curve goes through their mean.
        std::vector<Propeller::Point> merged;
        for (std::size_t k = 0; k < c.points.size();) {
            std::size_t m = k;
            Propeller::Point mean{c.points[k].J, 0, 0};
            for (; m < c.points.size() && c.points[m].J == c.points[k].J; ++m) {
                mean.CT += c.points[m].CT;
                mean.CP += c.points[m].CP;
            }
            mean.CT /= double(m - k);
            mean.CP /= double(m - k);
            merged.push_back(mean);
            k = m;
        }
        c.points = std::move(merged);
        const PropCoefficients s = StaticAt(prop, c.rpm);
        c.points.insert(c.points.begin(), {0, s.CT, s.CP});
        prop.curves.push_back(std::move(c));
        i = j;
    }
    return prop;
}

}  // namespace

std::vector<std::vector<double>> ParseTable(std::string_view text)
{
    std::vector<std::vector<double>> rows;
    bool header = true;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (header) {
            header = false;
            continue;
        }
        std::vector<double> row;
        double v = 0;
        while (NextNumber(line, v)) row.push_back(v);
        if (!row.empty() && line.find_first_not_of(" \t\r,") == std::string_view::npos) rows.push_back(std::move(row));
    }
    return rows;
}

PropCoefficients Propeller::At(double J, double rpm) const
{
    J = std::max(J, 0.0);
    std::size_t a = 0, b = 0;
    double t = 0;
    if (rpm >= curves.back().rpm) {
        a = b = curves.size() - 1;
    } else if (rpm > curves.front().rpm) {
        b = 1;
        while (curves[b].rpm <= rpm) ++b;
        a = b - 1;
        t = (rpm - curves[a].rpm) / (curves[b].rpm - curves[a].rpm);
    }
    const PropCoefficients ca = CurveAt(curves[a], J);
    const PropCoefficients cb = CurveAt(curves[b], J);
    PropCoefficients c{Lerp(ca.CT, cb.CT, t), Lerp(ca.CP, cb.CP, t)};
    // The static test at this rpm, fading out at the curves' first measured J.
    const double firstJ = Lerp(curves[a].points[1].J, curves[b].points[1].J, t);
    if (J < firstJ) {
        const PropCoefficients here = StaticAt(*this, rpm);
        const double w = 1 - J / firstJ;
        c.CT += w * (here.CT - Lerp(curves[a].points[0].CT, curves[b].points[0].CT, t));
        c.CP += w * (here.CP - Lerp(curves[a].points[0].CP, curves[b].points[0].CP, t));
    }
    return c;
}

const std::vector<Propeller>& Propellers()
{
    static const std::vector<Propeller> props = [] {
        std::vector<Propeller> all;
        for (std::string_view name : kPropellerNames) all.push_back(Build(name));
        return all;
    }();
    return props;
}

const Propeller& PropellerOf(std::int32_t prop)
{
    const auto& all = Propellers();
    if (prop < 1 || prop > std::int32_t(all.size())) return all.front();
    return all[std::size_t(prop - 1)];
}

double RestCellVoltage(double depth)
{
    // (depth, the 1C voltage) every 5 % from 5 %, read once.
    static const std::vector<std::array<double, 2>> curve = [] {
        std::vector<std::array<double, 2>> rows;
        for (const DataFile& f : PowerDataFiles())
            if (f.name == "battery/lipo-1s-2250mah-voltage-by-depth.csv")
                for (const auto& r : ParseTable(f.text))
                    if (r.size() >= 3) rows.push_back({r[0] / 100.0, r[2] + kRestOverLoad});
        return rows;
    }();
    if (depth <= curve.front()[0])
        return Lerp(kFullCellVoltage, curve.front()[1], std::max(depth, 0.0) / curve.front()[0]);
    std::size_t k = 0;
    while (k + 2 < curve.size() && depth > curve[k + 1][0]) ++k;
    const auto& a = curve[k];
    const auto& b = curve[k + 1];
    return std::max(0.0, Lerp(a[1], b[1], (depth - a[0]) / (b[0] - a[0])));
}

namespace {

// Q = P / omega with P = CP rho n^3 D^5.
double TorqueOf(const Propeller& prop, double rho, double omega, double axialSpeed)
{
    if (omega <= 0) return 0;
    const double n = omega / kTwoPi;
    const PropCoefficients c = prop.At(axialSpeed / (n * prop.diameter), n * 60);
    return c.CP * rho * n * n * prop.d5 / kTwoPi;
}

}  // namespace

double PropellerTorque(const Parameters& p, double omega, double axialSpeed)
{
    return TorqueOf(PropellerOf(p.Prop), double(p.Rho), omega, axialSpeed);
}

ChainPoint SolveChain(const Parameters& p, const PowerState& state, double throttleK, double axialSpeed,
                      double guessRpm)
{
    ChainPoint x;
    const double cells = p.Cells;
    const double E = cells * RestCellVoltage(state.Used / double(p.Capacity));
    const double Rb = cells * double(p.CellResistance);
    x.duty = std::clamp(throttleK, 0.0, 1.0) * double(state.Limit);
    x.batteryVoltage = E;
    x.cellVoltage = E / cells;
    if (x.duty <= 0) return x;  // the controller off: no current, the propeller stands

    const Propeller& prop = PropellerOf(p.Prop);
    const double rho = double(p.Rho);
    const double d = x.duty;
    const double kv = double(p.MotorRps) * kTwoPi;  // rad/s per volt
    const double Rm = double(p.MotorRm);
    const double Io = double(p.MotorIo);
    // The battery behind the controller: V_motor - I Rm = d E - I (Rm + d^2 Rb).
    const double R = Rm + d * d * Rb;
    const auto current = [&](double omega) { return (d * E - omega / kv) / R; };
    // The motor's torque less the propeller's: falls as omega grows.
    const auto excess = [&](double omega) {
        return (current(omega) - Io) / kv - TorqueOf(prop, rho, omega, axialSpeed);
    };

    double omega = 0;
    const double noLoad = kv * d * E;
    double lo = 0, flo = excess(0);
    if (flo > 0) {
        // Secant steps from the last tick's balance, which is near: a few
        // evaluations. A step that leaves the sensible range, or no
        // convergence, falls back to the bracket.
        bool found = false;
        const double guess = guessRpm / 60 * kTwoPi;
        if (guess > 0) {
            double x0 = guess, f0 = excess(x0);
            double x1 = guess * (f0 > 0 ? 1 + 1e-4 : 1 - 1e-4), f1 = excess(x1);
            for (int i = 0; i < 8 && f1 != f0 && !found; ++i) {
                const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
                if (!(x2 > 0 && x2 < 4 * noLoad)) break;
                x0 = x1;
                f0 = f1;
                x1 = x2;
                found = std::fabs(x1 - x0) <= 1e-12 * noLoad;
                if (!found) f1 = excess(x1);
            }
            if (found) omega = x1;
        }
        if (!found) {
            // From the no-load speed up (a windmilling propeller can drive
            // it beyond), then the Illinois false position.
            double hi = noLoad, fhi = excess(hi);
            for (int i = 0; i < 16 && fhi > 0; ++i) {
                lo = hi;
                flo = fhi;
                hi *= 2;
                fhi = excess(hi);
            }
            omega = FalsePosition(excess, lo, flo, hi, fhi, 1e-12 * noLoad, 0.0, 100);
        }
    }

    const double n = omega / kTwoPi;
    x.omega = omega;
    x.rpm = n * 60;
    x.motorCurrent = current(omega);
    x.batteryCurrent = d * x.motorCurrent;
    x.batteryVoltage = E - x.batteryCurrent * Rb;
    x.cellVoltage = x.batteryVoltage / cells;
    x.motorVoltage = d * x.batteryVoltage;
    x.torque = (x.motorCurrent - Io) / kv;
    if (n > 0) {
        x.J = axialSpeed / (n * prop.diameter);
        x.c = prop.At(x.J, x.rpm);
        x.thrust = x.c.CT * rho * n * n * prop.d4;
    }
    return x;
}

namespace {

void ElectricThrust(const Parameters& p, const PowerState& state, const BodyState& b, const ThrustLine& line,
                    StepQuantities& q)
{
    q.ThrottleK = float(double(q.Throttle) / 100.0);
    q.AxialSpeed = float(line.cos * double(b.Vx0) + line.sin * double(b.Vy0));
    const ChainPoint x = SolveChain(p, state, q.ThrottleK, q.AxialSpeed, q.Rpm);
    q.Thrust = float(x.thrust);
    // The propeller's pitch speed at the rpm it turns.
    q.PitchSpeed = float(x.rpm / 60 * PropellerOf(p.Prop).pitch);
    // The chain decides the designed figures too: the static thrust at this
    // throttle, solved again only when the duty or the pack's depth (by a
    // thousandth) moved since, so a steady throttle costs nothing more.
    const float duty = float(double(q.ThrottleK) * double(state.Limit));
    const float depth = float(state.Used / double(p.Capacity));
    if (duty != q.StaticDuty || std::fabs(double(depth) - double(q.StaticDepth)) > 1e-3 || q.StaticRpm == 0) {
        const ChainPoint still = SolveChain(p, state, q.ThrottleK, 0, q.StaticRpm);
        q.StaticThrust = float(still.thrust);
        q.StaticRpm = float(still.rpm);
        q.StaticDuty = duty;
        q.StaticDepth = depth;
    }
    // The gauge's full scale: full throttle standing still on this pack, the
    // controller's cut-off aside, solved again when the depth moves.
    if (std::fabs(double(depth) - double(q.FullDepth)) > 1e-3 || q.FullThrust == 0) {
        PowerState uncut = state;
        uncut.Limit = 1;
        const ChainPoint full = SolveChain(p, uncut, 1, 0, q.FullRpm);
        q.FullThrust = float(full.thrust);
        q.FullRpm = float(full.rpm);
        q.FullDepth = depth;
    }
    q.Rpm = float(x.rpm);
    q.MotorCurrent = float(x.motorCurrent);
    q.BatteryCurrent = float(x.batteryCurrent);
    q.BatteryVoltage = float(x.batteryVoltage);
    q.ShaftPower = float(x.torque * x.omega);
}

}  // namespace

void AdvanceBattery(const Parameters& p, const StepQuantities& q, double dt, PowerState& state)
{
    state.Used += double(q.BatteryCurrent) * dt;
    if (double(q.BatteryVoltage) < kCutOffCellVoltage * double(p.Cells) && q.BatteryCurrent > 0) {
        state.CutOff = true;
        state.Limit = float(std::max(0.0, double(state.Limit) - kCutOffRate * dt));
    }
}

const PowerSystem kElectricPower{"electric", ElectricThrust, AdvanceBattery};

}  // namespace airlark
