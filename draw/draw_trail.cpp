#include "draw/draw_trail.h"

#include "draw/palette.h"
#include "scene/saturate.h"
#include "sim/rounding.h"

namespace airlark {

void DrawTrail(Canvas& canvas, const Simulation& s, const Trail& trail, bool following, std::int32_t h)
{
    const ModelPoint model{s.body.X1, s.body.Y1};
    DrawTrailOf(canvas, s, trail, following, h, palette::kTrail, trail.ReachesModel(s) ? &model : nullptr);
}

void DrawTrailOf(Canvas& canvas, const Simulation& camera, const Trail& trail, bool following, std::int32_t h,
                 QRgb colour, const ModelPoint* end)
{
    // The cameras' own rule: the scaled offset rounded, then the centre added.
    const double scale = double(camera.run.Scale);
    const double ox = following ? double(camera.body.X1) : 0.0;
    const double oy = following ? double(camera.body.Y1) : 0.0;
    const std::int32_t cx = following ? camera.run.CenterX : 0;
    const std::int32_t cy = following ? camera.run.CenterY : h;
    const auto project = [&](float x, float y) {
        return ScreenPoint{AddSat(RoundHalfEven((double(x) - ox) * scale), cx),
                           SubSat(cy, RoundHalfEven((double(y) - oy) * scale))};
    };

    canvas.pen.color = colour;
    const RecentPast<TrailPoint>& points = trail.points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ScreenPoint p = project(points[i].x, points[i].y);
        if (i == 0 || points[i].breakBefore)
            canvas.MoveTo(p.x, p.y);
        else
            canvas.LineTo(p.x, p.y);
    }
    if (end) {
        const ScreenPoint p = project(end->x, end->y);
        canvas.LineTo(p.x, p.y);
    }
}

}  // namespace airlark
