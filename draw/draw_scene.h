// The flight picture: one 889 x 497 frame painted from nothing on every tick.
#pragma once

#include <QImage>
#include <QRect>

#include "draw/canvas.h"
#include "draw/ghost.h"
#include "scene/picture.h"
#include "scene/trail.h"
#include "sim/state.h"

namespace airlark {

struct DrawFlags {
    bool following = true;         // the following camera (streaks, CG disc)
    bool axis = false;             // the axis box: thrust line
    bool osd = false;              // the readouts' box: chart marker
    bool vectors = false;          // the vectors box: forces and velocities
    const Trail* trail = nullptr;  // the CG's path under the model; none by design
    // Overlays beyond the design, off unless a tool turns them on.
    bool neutralPoint = false;          // a marker at Picture::NeutralPointPt
    const GhostScene* ghost = nullptr;  // the pinned model flying beside; none by design
};

// The wing's angle of attack the chart marker stands at, in degrees: from the
// pitch the step started from, each stage stored as float as the step stores
// its own.
float ChartMarkerDegrees(const Simulation& s);

class FlightPicture {
public:
    FlightPicture();

    // Paints the frame from the screen arrays the camera of this tick filled
    // into pic, and the flight it drew them from.
    void DrawScene(const Simulation& s, const Picture& pic, const DrawFlags& flags);

    // Show it by copying (QPixmap::fromImage) or painting it; a QImage copy
    // kept alive would make the next frame detach and allocate.
    const QImage& image() const { return image_; }
    const Canvas& canvas() const { return canvas_; }

    // A rectangle holding every pixel the last DrawScene changed; empty when
    // it painted what the frame before painted.
    QRect Changed() const { return changed_; }

private:
    void DrawStreaks(const Simulation& s, const Picture& pic);
    void DrawSilhouette(const Picture& pic);
    void DrawChartMarker(const Simulation& s);
    void DrawVectors(const Picture& pic);
    void DrawNeutralPoint(const Picture& pic);

    QImage image_;
    Canvas canvas_;
    // What the frame shown painted, and what the one being drawn paints.
    CanvasLog shown_, drawing_;
    QRect changed_;
};

}  // namespace airlark
