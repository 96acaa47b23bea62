#include "scene/static_world.h"

#include <cmath>
#include <limits>

namespace airlark {

namespace {

// m: the largest float x with x scale <= size, both in double (the product of
// two floats is exact there), so that for every float x, x > it exactly when
// x scale > size. A scale that is not positive never wraps at that edge.
float LastInside(float scale, std::int32_t size)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    if (!(scale > 0)) return kInf;
    const auto inside = [&](float x) { return double(x) * double(scale) <= double(size); };
    float x = float(double(size) / double(scale));
    while (!inside(x)) x = std::nextafter(x, -kInf);
    while (inside(std::nextafter(x, kInf))) x = std::nextafter(x, kInf);
    return x;
}

}  // namespace

WorldBox StaticWorld(float scale, std::int32_t w, std::int32_t h)
{
    return {LastInside(scale, w), LastInside(scale, h), float(double(w - 1) / double(scale)),
            float(double(h - 1) / double(scale))};
}

std::optional<WorldBox> FrameWorld(bool staticCamera, float scale)
{
    if (!staticCamera) return std::nullopt;
    return StaticWorld(scale);
}

}  // namespace airlark
