// The two cameras: they turn the outline tables, the vector ends and (for the
// following camera) the background dots into pixels of the w x h picture.
// They write the picture's points only (its screen points and dots, the
// centre); the flight they read is left as the frame made it.
// A scaled offset is rounded half to even on its own, then the integer centre
// is added; every pixel value saturates at the int32 range.
#pragma once

#include <cstdint>

#include "scene/picture.h"
#include "scene/static_world.h"
#include "sim/state.h"

namespace airlark {

// Following camera: the CG stays at (w div 2, h div 2), or at (300, 300) while
// the settings panel covers the upper right of the picture; the dots scroll
// against the step's displacement and wrap once per axis.
void CalcDynamicScreenCoords(const Simulation& s, Picture& pic, std::int32_t w, std::int32_t h, bool panelVisible);

// Static camera: the picture is a window onto the world with the origin at
// its bottom-left corner, h pixels high. The frame has already wrapped X1, Y1
// back into it (FlyFrame); leaves the dots and the centre alone. Over
// the airfield the world does not wrap: the picture shows the page of the
// field the CG is in (StaticPageOf, w pixels wide).
void CalcStaticScreenCoords(const Simulation& s, Picture& pic, std::int32_t h, std::int32_t w = kPictureWidth);

// Another flight in the camera of the present one's frame (called after that
// camera, which drew `shown`): its outlines and vector ends from out's tables
// and its own state into out's screen points. Under the following camera it
// sits at its offset from the present CG; under the static one at its own
// world place.
void CalcBesideScreenCoords(const Simulation& other, const Simulation& present, const Picture& shown, bool following,
                            std::int32_t h, Picture& out, std::int32_t w = kPictureWidth);

}  // namespace airlark
