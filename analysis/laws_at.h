// The flight model's forces at a chosen state, through the step's own
// CalcForces: the analysis writes no law of its own.
#pragma once

#include "analysis/stability.h"
#include "sim/forces.h"

namespace airlark::analysis {

class LawsAt {
public:
    explicit LawsAt(const Setup& setup) : setup_(setup) {}

    // Forces and accelerations at the state, with the surface offsets turned
    // by its pitch (as after a steady step). Stored floats, so the state is
    // rounded to float; the rounded state is left in body().
    const StepQuantities& At(double vx, double vy, double pitch, double omega, bool gravity, bool thrust = true);

    const BodyState& body() const { return body_; }
    const ForceReadings& seen() const { return seen_; }
    const Setup& setup() const { return setup_; }

private:
    const Setup& setup_;
    BodyState body_;
    StepQuantities q_;
    ForceReadings seen_;
};

}  // namespace airlark::analysis
