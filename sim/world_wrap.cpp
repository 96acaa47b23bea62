/*
 * Sets a fixed re-entry coordinate, so the distance overshot past an edge is dropped.
 */
#include "sim/world_wrap.h"

namespace airlark {

void WrapWorld(BodyState& b, const WorldBox& world)
{
    if (b.X1 > world.right) b.X1 = 0;
    if (b.X1 < 0) b.X1 = world.rightIn;
    if (b.Y1 < 0) b.Y1 = world.topIn;
    if (b.Y1 > world.top) b.Y1 = 0;
}

}  // namespace airlark
