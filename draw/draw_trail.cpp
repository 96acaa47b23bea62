#include "draw/draw_trail.h"

#include "draw/palette.h"
#include "scene/field_view.h"
#include "scene/static_world.h"

namespace airlark {

void DrawTrail(Canvas& canvas, const Simulation& s, const Picture& pic, const Trail& trail, bool following,
               std::int32_t h)
{
    const ModelPoint model{s.body.X1, s.body.Y1};
    DrawTrailOf(canvas, s, pic, trail, following, h, palette::kTrail, trail.ReachesModel(s) ? &model : nullptr);
}

void DrawTrailOf(Canvas& canvas, const Simulation& camera, const Picture& pic, const Trail& trail, bool following,
                 std::int32_t h, QRgb colour, const ModelPoint* end)
{
    // The cameras' own rule: the scaled offset rounded, then the centre added.
    const WorldView view = ViewOf(camera, pic, following, kPictureWidth, h);
    const auto project = [&](float x, float y) { return view(double(x), double(y)); };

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
