// Difference of two pixel coordinates without signed overflow (the sum is
// AddSat in rounding.h).
#pragma once

#include <cstdint>
#include <limits>

namespace airlark {

inline std::int32_t SubSat(std::int32_t a, std::int32_t b)
{
    const std::int64_t d = std::int64_t(a) - std::int64_t(b);
    if (d < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (d > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(d);
}

}  // namespace airlark
