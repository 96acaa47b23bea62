// Real values become pixels and marks by rounding to nearest, ties to even,
// saturated to the int32 range so that no far position or huge force can
// overflow an integer. NaN becomes 0.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace airlark {

inline std::int32_t RoundHalfEven(double v)
{
    constexpr double lo = double(std::numeric_limits<std::int32_t>::min());
    constexpr double hi = double(std::numeric_limits<std::int32_t>::max());
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(v);  // default rounding mode: ties to even
    if (r <= lo) return std::numeric_limits<std::int32_t>::min();
    if (r >= hi) return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(r);
}

// Truncation toward zero, saturated the same way.
inline std::int32_t TruncSat(double v)
{
    constexpr double lo = double(std::numeric_limits<std::int32_t>::min());
    constexpr double hi = double(std::numeric_limits<std::int32_t>::max());
    if (std::isnan(v)) return 0;
    const double r = std::trunc(v);
    if (r <= lo) return std::numeric_limits<std::int32_t>::min();
    if (r >= hi) return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(r);
}

// Sum of two pixel coordinates without signed overflow.
inline std::int32_t AddSat(std::int32_t a, std::int32_t b)
{
    const std::int64_t s = std::int64_t(a) + std::int64_t(b);
    if (s < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (s > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(s);
}

}  // namespace airlark
