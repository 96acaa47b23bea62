// Cost of the scene's share of a tick (camera plus DrawScene with the thrust
// line, the vectors and the chart marker on; budget 500 us of the 10 ms tick;
// with a full 30 s trail, 300 us)
// and of the chart pictures, which are drawn at start-up and on span changes.
#include <benchmark/benchmark.h>

#include "draw/chart.h"
#include "draw/draw_scene.h"
#include "scene/cameras.h"
#include "scene/outlines.h"
#include "scene/static_world.h"
#include "sim/flight.h"

namespace airlark {
namespace {

// In flight at 10 m/s, climbing and pitched up, with every force non-zero.
Simulation Flying()
{
    Simulation s;
    SetStartupValues(s);
    s.body.Vx1 = 10;
    s.body.Vy1 = 1;
    s.body.Pitch0 = s.body.Pitch1 = 0.15f;
    s.step.WingPathAngle = 0.05f;
    s.step.WingLiftX = -1;
    s.step.WingLiftY = 6;
    s.step.WingDragX = -2;
    s.step.WingDragY = -0.3f;
    s.step.WingVx = 10;
    s.step.WingVy = 1;
    s.step.StabLiftY = -1.5f;
    s.step.StabDragX = -0.8f;
    s.step.StabVx = 10;
    s.step.StabVy = 1;
    s.readout.WingCl = 0.9f;  // marks 45 and 7
    s.readout.WingCd = 0.14f;
    return s;
}

// The picture's tables and its dots, at the start-up's zoom.
Picture Tables()
{
    Picture pic;
    ScatterDots(pic, kPictureWidth, kPictureHeight, 42);
    FillOutlineTables(pic);
    pic.Scale = 351;  // the start-up's zoom
    return pic;
}

// 30 s of looping flight at full throttle: the trail full, mostly in view at
// the smallest zoom; the static camera's window wraps it again and again.
Trail LoopingTrail(bool staticCamera)
{
    Simulation s;
    SetStartupValues(s);
    s.in.ThrottleLever = -50;
    s.par.ElevatorAngle = float(12 * 3.14159265358979 / 180);
    StartRun(s);
    Trail trail;
    for (int t = 0; t < 3000; ++t) {
        CalcPhysics(s);
        if (staticCamera) WrapWorld(s.body, StaticWorld(60));
        UpdateNU(s);
        trail.Add(s);
    }
    return trail;
}

// Argument 1: with that trail, at the smallest zoom, where most of it shows.
void BM_FollowingFrame(benchmark::State& state)
{
    Simulation s = Flying();
    Picture pic = Tables();
    const Trail trail = state.range(0) ? LoopingTrail(false) : Trail();
    FlightPicture picture;
    DrawFlags all{true, true, true, true};
    float x = s.body.X1, y = s.body.Y1;
    if (state.range(0)) {
        all.trail = &trail;
        pic.Scale = 50;
        x = trail.points()[trail.points().size() - 1].x;
        y = trail.points()[trail.points().size() - 1].y;
    }
    for (auto _ : state) {
        // The same step every frame: the dots scroll, the trail stays in view.
        s.body.X0 = x;
        s.body.X1 = x + 0.1f;
        s.body.Y0 = y;
        s.body.Y1 = y + 0.01f;
        CalcDynamicScreenCoords(s, pic, kPictureWidth, kPictureHeight, false);
        picture.DrawScene(s, pic, all);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(BM_FollowingFrame)->ArgName("trail")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StaticFrame(benchmark::State& state)
{
    Simulation s = Flying();
    Picture pic = Tables();
    pic.Scale = 60;
    const Trail trail = state.range(0) ? LoopingTrail(true) : Trail();
    FlightPicture picture;
    DrawFlags all{false, true, true, true};
    if (state.range(0)) all.trail = &trail;
    for (auto _ : state) {
        s.body.X1 = 3;
        s.body.Y1 = 4;
        CalcStaticScreenCoords(s, pic, kPictureHeight);
        picture.DrawScene(s, pic, all);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(BM_StaticFrame)->ArgName("trail")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Over the airfield, low over the runway at 100 px/m: the ground, its marks
// and the wheels on every frame (arg 1: following, the marks moving; 0:
// static, with a thermal's column).
void BM_AirfieldFrame(benchmark::State& state)
{
    Simulation s = Flying();
    Picture pic = Tables();
    pic.Scale = 100;
    s.field.Airfield = true;
    s.air.Thermals[0] = {6, 2, 1.5f};
    const bool following = state.range(0) != 0;
    FlightPicture picture;
    const DrawFlags all{following, true, true, true};
    float x = 20;
    for (auto _ : state) {
        s.body.X0 = x;
        s.body.X1 = x = x + 0.1f;  // on through the marks
        if (x > 60) x = 20;
        s.body.Y0 = s.body.Y1 = 1.5f;
        if (following)
            CalcDynamicScreenCoords(s, pic, kPictureWidth, kPictureHeight, false);
        else
            CalcStaticScreenCoords(s, pic, kPictureHeight);
        picture.DrawScene(s, pic, all);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(BM_AirfieldFrame)->ArgName("following")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CxCyDraw(benchmark::State& state)
{
    const Simulation s = Flying();
    for (auto _ : state) benchmark::DoNotOptimize(CxCyDraw(s.laws, s.par));
}
BENCHMARK(BM_CxCyDraw)->Unit(benchmark::kMicrosecond);

void BM_ChartBackground(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(ChartBackground());
}
BENCHMARK(BM_ChartBackground)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace airlark

BENCHMARK_MAIN();
