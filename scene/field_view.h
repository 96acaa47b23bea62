// The airfield and the moving air as the cameras see them: where the ground,
// the runway's marks, the wheels and the thermals fall in the picture. Plain
// projection like the cameras: reads the flight, writes nothing of it.
#pragma once

#include <cstdint>

#include "scene/picture.h"
#include "sim/state.h"

namespace airlark {

inline constexpr float kRunwayLength = 100;       // m from the threshold
inline constexpr float kMarkSpacing = 10;         // m between the distance marks
inline constexpr float kGroundAboveBottom = 1;    // m: the static camera's ground over the picture's bottom edge
inline constexpr float kMainWheelRadius = 0.03f;  // m, drawn only
inline constexpr float kTailWheelRadius = 0.012f;

// World metres to picture pixels by the cameras' own rule: the offset from
// (ox, oy) scaled and rounded half to even, then the integer centre added.
struct WorldView {
    double scale = 0;       // px/m
    double ox = 0, oy = 0;  // m, the world point at the centre
    std::int32_t cx = 0, cy = 0;
    std::int32_t Column(double x) const;
    std::int32_t Row(double y) const;
    ScreenPoint operator()(double x, double y) const { return {Column(x), Row(y)}; }
};

// The static camera's page: without the airfield the world's origin is the
// picture's bottom-left corner (the world wraps). Over the airfield the world
// is the field, shown in pages of w x h pixels, page 0 with the ground
// kGroundAboveBottom over the bottom edge; the page is the one the CG
// (X1, Y1) is in, so the picture turns a page when the model leaves one.
struct StaticPage {
    std::int64_t column = 0, row = 0;  // 0, 0 holds the threshold; rows count upwards
};
StaticPage StaticPageOf(const Simulation& s, float scale, std::int32_t w, std::int32_t h);

// The camera of this frame at the picture's scale: following, the CG at the
// picture's centre; static,
// the page above (the origin at the bottom-left corner without the airfield).
WorldView ViewOf(const Simulation& s, const Picture& pic, bool following, std::int32_t w, std::int32_t h);

// The distance marks the picture shows, kMarkSpacing apart from the
// threshold: numbers first to last (metres = number x kMarkSpacing); none when
// last < first.
struct MarkRange {
    std::int64_t first = 0, last = -1;
};
MarkRange VisibleMarks(const WorldView& v, std::int32_t w);
double MarkX(std::int64_t number);  // m, world x of a mark

// A wheel as drawn: the point that touches the ground, the wheel's centre
// above it (body frame up), the leg's top on the body's axis, the radius.
struct WheelPicture {
    ScreenPoint contact, centre, legTop;
    std::int32_t radius = 1;  // px, at least 1
};
// Main (true) or tail wheel, turned by the drawn pitch (Pitch1) about the CG (X1, Y1).
WheelPicture WheelOf(const Simulation& s, const WorldView& v, bool main);

// A thermal's column: [left, right) pixel columns of X -+ Radius; empty
// when the thermal has no core speed.
struct Column {
    std::int32_t left = 0, right = 0;
    bool Empty() const { return right <= left; }
};
Column ThermalColumn(const Thermal& t, const WorldView& v);

// The landing's verdict on the picture: a touch-down's for kVerdictTicks
// flown ticks or until Stop, a crash's until the flight starts again. Fed once a tick.
inline constexpr int kVerdictTicks = 300;  // 3 s at 100 ticks a second
class VerdictShow {
public:
    // started, paused: the flight's, after this tick's step; a started flight
    // not paused moved, so the ground's TouchedDown is this tick's.
    void Tick(const FieldState& f, bool started, bool paused);
    Verdict shown() const { return shown_; }
    float sink() const { return sink_; }  // m/s, of the touch-down shown

private:
    Verdict shown_ = Verdict::None;
    float sink_ = 0;
    int left_ = 0;
};

}  // namespace airlark
