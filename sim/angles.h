// π, and degrees as the readouts, rows and plots show them.
#pragma once

#include <numbers>

namespace airlark {

inline constexpr double kPi = std::numbers::pi;

// Degrees from radians, in double.
constexpr double Degrees(double radians)
{
    return radians * 180.0 / kPi;
}

}  // namespace airlark
