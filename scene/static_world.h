// The static camera's world as the flight wraps it (sim/world_wrap): what
// the picture shows at the zoom's scale, in metres. The designed wrap
// compares pixels (x scale > w); held as the last float inside, the same
// comparison is one in metres, so the flight never sees a pixel.
#pragma once

#include <cstdint>
#include <optional>

#include "scene/picture.h"
#include "sim/world_wrap.h"

namespace airlark {

// The w x h picture at `scale` px/m (the zoom: positive). A CG that leaves on
// the left or at the bottom re-enters one pixel inside the opposite edge.
WorldBox StaticWorld(float scale, std::int32_t w = kPictureWidth, std::int32_t h = kPictureHeight);

// The frame's wrap: the static camera's world, none under the following camera.
std::optional<WorldBox> FrameWorld(bool staticCamera, float scale);

}  // namespace airlark
