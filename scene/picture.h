// The flight picture's points: the outline tables in metres and what the
// cameras make of them in pixels. The flight never reads them: a camera
// fills them from the flight after its step, and draw/ paints them.
#pragma once

#include <array>
#include <cstdint>

#include "sim/state.h"

namespace airlark {

inline constexpr std::int32_t kPictureWidth = 889;   // Image1, px
inline constexpr std::int32_t kPictureHeight = 497;  // px

// Pixels of the flight picture, x right, y down.
struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A background dot in picture pixels; fractions carry over between frames.
struct DotPos {
    float x = 0;
    float y = 0;
};

// Tables hold the numbered points 1..N at indices 0..N-1.
struct Picture {
    std::array<ModelPoint, 14> FuselagePts{};
    std::array<ModelPoint, 20> WingPts{};
    std::array<ModelPoint, 4> StabPts{};
    std::array<ModelPoint, 6> PropPts{};  // the blade at rest; the cameras draw points 2 and 5 at the propeller's angle
    std::array<ModelPoint, 2> AxisPts{};

    std::array<ScreenPoint, 14> FuselageScr{};
    std::array<ScreenPoint, 20> WingScr{};
    std::array<ScreenPoint, 4> StabScr{};
    std::array<ScreenPoint, 6> PropScr{};
    std::array<ScreenPoint, 2> AxisScr{};

    ScreenPoint WingLiftTip, WingDragTip, WingVelTip, WingCenter;
    ScreenPoint StabLiftTip, StabDragTip, StabVelTip, StabCenter;

    // The neutral point in the body frame (on the x axis, from the CG) and
    // its pixel, for the overlay that marks it.
    ModelPoint NeutralPointPt;
    ScreenPoint NeutralPointScr;

    std::array<DotPos, 100> DotPts{};
    std::array<ScreenPoint, 100> DotScr{};

    // px/m, the zoom the cameras project at: the window sets it from the Cockpit's.
    float Scale = 0;
    // px, the CG under the following camera: the picture's centre, or clear
    // of the settings panel while it is open.
    std::int32_t CenterX = 0;
    std::int32_t CenterY = 0;
};

}  // namespace airlark
