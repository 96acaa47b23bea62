// The colours of the flight picture and the chart, from their $00BBGGRR values.
#pragma once

#include "draw/canvas.h"

namespace airlark::palette {

constexpr QRgb kBlack = FromBgr(0x000000);  // background, CG disc rim
constexpr QRgb kWhite = FromBgr(0xFFFFFF);  // wing, stabiliser, chart axes and labels
constexpr QRgb kDot = FromBgr(0x70AEAF);    // background dots and streaks
constexpr QRgb kFuselagePen = FromBgr(0x936F31);
constexpr QRgb kFuselageBrush = FromBgr(0x634B21);
constexpr QRgb kPropeller = FromBgr(0x00FF00);
constexpr QRgb kCgBrush = FromBgr(0x00FFFF);
constexpr QRgb kLift = FromBgr(0x0000FF);  // lift vectors and curve, thrust line
constexpr QRgb kDrag = FromBgr(0xFF8000);  // drag vectors and curve
constexpr QRgb kVelocity = FromBgr(0x00C8FF);
constexpr QRgb kDropLine = FromBgr(0x606060);
constexpr QRgb kLiftMarker = FromBgr(0x8080FF);
constexpr QRgb kDragMarker = FromBgr(0xFFFF00);
constexpr QRgb kGrid = FromBgr(0x636363);
constexpr QRgb kTrail = FromBgr(0x808080);         // the CG's path, when shown
constexpr QRgb kNeutralPoint = FromBgr(0xFF00FF);  // magenta: the neutral point overlay only
constexpr QRgb kGhost = FromBgr(0xC0A080);         // the pinned model flying beside: its outline
constexpr QRgb kGhostTrail = FromBgr(0x806040);    // and its path
// The airfield, only while it is on; the thermals' columns, in the static camera.
constexpr QRgb kGround = FromBgr(0x1E3C1E);   // dark green below y = 0
constexpr QRgb kHorizon = FromBgr(0x70A070);  // the ground's surface line
constexpr QRgb kRunway = FromBgr(0x585858);   // the runway's strip under the surface
constexpr QRgb kMark = FromBgr(0xE0E0E0);     // the distance marks and their numbers
constexpr QRgb kWheel = FromBgr(0x303030);    // a wheel's face
constexpr QRgb kLeg = FromBgr(0xC0C0C0);      // the legs and the wheels' rims
constexpr QRgb kThermal = FromBgr(0x141C26);  // a faint warm column of rising air

}  // namespace airlark::palette
