// From analysis to design: what to change for a wanted margin or speed, how
// the figures run as one control moves, and the glide polar. Every setup
// tried is made by moving bars of a private Cockpit on a copy of the
// simulation, so the bars' own handlers turn positions into parameters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/stability.h"
#include "cockpit/balance.h"
#include "cockpit/controls.h"

namespace airlark::analysis {

// A copy of the simulation whose bars are moved one by one.
class Probe {
public:
    Probe(const Simulation& s, const BarPositions& bars);
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // The bar's handler runs even when the position is the present one.
    void Set(Bar bar, std::int32_t position);
    std::int32_t Position(Bar bar) const { return bars_[bar]; }
    Setup setup() const { return SetupOf(sim_); }

private:
    Simulation sim_;
    Cockpit cockpit_;
    BarPositions bars_;
};

// The number the bar's box shows at a position (degrees, %, mm, g).
double BoxValue(Bar bar, std::int32_t position);

// Where the CG sits for a modeller: the wing's lift acts 30 % of its chord
// behind the leading edge (as the picture draws the wing), the chord is the
// mean chord of the rectangular wing.
struct Balancing {
    double cgPercent = 0;            // CG behind the leading edge, % of the chord
    double neutralPercent = 0;       // the neutral point the same way
    double cgBehindLeadingEdge = 0;  // m
    double meanChord = 0;            // m
    double tailVolume = 0;           // stab area x arm / (wing area x chord)
    double cgForwardPercent = 0;     // CG for a 15 % margin
    double cgAftPercent = 0;         // CG for a 5 % margin
};
Balancing BalancingOf(const Setup& setup, const NeutralPoint& np);

// The CG shifts (mm, positive forward) the three x bars' ranges allow, and
// the CG behind the leading edge, are the Cockpit's (cockpit/balance.h).
using airlark::CgShiftRange;
using airlark::ShiftRange;

// The static margins a balance search takes, of the chord: -100 ... 100 %.
// A margin beyond a whole chord is no design; figures like it come only from
// near the lift's peak, where the margin's sum divides by a vanishing force.
inline constexpr double kMarginAsked = 1.0;
bool MarginAskable(double target);  // finite and within +-kMarginAsked
std::string MarginAskedRange();     // "a static margin from -100 to 100 %", for a refusal

// The CG moved by a whole number of millimetres (every x position shifted
// by the same amount) for the static margin nearest the target, over every
// shift the bars allow. Only an equilibrium below the lift's peak (the
// normal force still growing with the angle of attack) answers: beyond it
// the margin's sum divides by a falling force and the figure jumps, from
// +279 % to -249 % between two millimetres on the design's model. Of two
// shifts equally near the target, the forward one (the faster trim). Found
// when the nearest lies within one millimetre's change of the target.
struct ShiftMargin {
    int shift = 0;  // mm, positive forward
    double margin = 0;
};
struct BalanceResult {
    bool found = false;
    std::string reason;                            // when not found
    int cgShift = 0;                               // mm, positive forward: every x position decreases by it
    std::int32_t wingX = 0, stabX = 0, propX = 0;  // mm, the new positions
    double staticMargin = 0;                       // reached, of the wing chord
    // Found or not, for a refusal in the caller's own words: the shifts the
    // bars allow; the answer nearest the target (none when no shift has an
    // equilibrium below the lift's peak); a nearer figure beyond the peak,
    // which is no answer; and whether the shift the present neutral point
    // asks for lies within the travel, so that only the margin's own change
    // with the trim (the equilibrium's angle of attack moves with the CG,
    // and the lift curve bends as sin 6a) keeps the target out of reach.
    ShiftRange range;
    std::optional<ShiftMargin> nearest, beyondPeak;
    bool withinTravel = false;
};
BalanceResult FindBalance(const Simulation& s, const BarPositions& bars, double targetMargin);

// Moves the three x bars of a probe by a CG shift from the given positions.
void ShiftCg(Probe& probe, const BarPositions& bars, int shift);

// The elevator step whose equilibrium at the present throttle flies nearest
// the target speed (m/s), over every step. Of two equally near, the one at
// the smaller wing angle of attack (the front of the polar, as the
// equilibrium itself is chosen). Found only within SpeedTolerance of the
// speed asked.
double SpeedTolerance(double speed);  // 2 % of the speed, at least 0.2 m/s
struct SpeedStep {
    std::int32_t elevator = 0;  // bar position
    double elevatorDeg = 0;
    double speed = 0;  // m/s
};
struct SpeedTrim {
    bool found = false;
    std::string reason;
    std::int32_t elevator = 0;  // bar position
    double elevatorDeg = 0;
    Trim trim;
    double tolerance = 0;  // m/s
    // Found or not: the slowest and fastest trimmed speeds over every step
    // (none when no elevator position had an equilibrium), and the steps
    // trimming nearest below and above the speed asked.
    std::optional<double> slowest, fastest;
    std::optional<SpeedStep> below, above;
};
SpeedTrim FindElevatorForSpeed(const Simulation& s, const BarPositions& bars, double speed);

// Every elevator position with an equilibrium at the present throttle,
// elevator from most up to most down; best glide and least sink by index.
struct PolarPoint {
    std::int32_t elevator = 0;
    double elevatorDeg = 0;
    double speed = 0;  // m/s
    double sink = 0;   // m/s, positive descending
    double liftToDrag = 0;
    Trim trim;
    // Every mode about the equilibrium decays: the model holds it by itself;
    // otherwise it is a point a pilot must hold.
    bool stable = false;
};
struct Polar {
    std::vector<PolarPoint> rows;
    std::optional<std::size_t> bestGlide, minSink;
};
Polar GlidePolar(const Simulation& s, const BarPositions& bars);

// The controls a sweep can run; cg is the CG shift of FindBalance.
struct SweepParameter {
    const char* name;
    std::optional<Bar> bar;  // none for cg
};
const std::vector<SweepParameter>& SweepParameters();
const SweepParameter* SweepParameterNamed(std::string_view name);

struct SweepRow {
    double value = 0;  // the value actually used: each asked value rounds to the nearest bar step
    Analysis analysis;
};
struct Sweep {
    bool ok = false;
    std::string error;  // a value beyond the control's range
    std::vector<SweepRow> rows;
};
// n values evenly from `from` to `to` (n >= 1; one value: `from`).
Sweep RunSweep(const Simulation& s, const BarPositions& bars, const SweepParameter& parameter, double from, double to,
               int n);

}  // namespace airlark::analysis
