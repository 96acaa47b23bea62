#include "sim/world_wrap.h"

namespace airlark {

void WrapWorld(BodyState& b, float scale, std::int32_t w, std::int32_t h)
{
    // Out on the right: in at x = 0; out on the left: one pixel inside the
    // right edge. Out at the bottom: one pixel inside the top; out at the
    // top: in at y = 0.
    if (double(b.X1) * double(scale) > double(w)) b.X1 = 0;
    if (b.X1 < 0) b.X1 = float(double(w - 1) / double(scale));
    if (b.Y1 < 0) b.Y1 = float(double(h - 1) / double(scale));
    if (double(b.Y1) * double(scale) > double(h)) b.Y1 = 0;
}

}  // namespace airlark
