// The CG's height above the point a flight starts from, as a modeller reads
// it: carried through the static camera's wrap (a CG that leaves the picture
// at the bottom comes back at the top) by the step's own integration, so a
// glide reads as metres lost, not as the picture's row.
#pragma once

#include "sim/state.h"

namespace airlark {

class HeightAboveStart {
public:
    // The state a tick has just committed.
    void Add(const Simulation& s);

    double metres() const { return height_; }

private:
    double height_ = 0;  // m
    BodyState last_{};   // the previous tick's committed state
    bool flying_ = false;
};

}  // namespace airlark
