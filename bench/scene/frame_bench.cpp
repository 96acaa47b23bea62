// Cost of the scene's share of a tick (camera plus DrawScene with the thrust
// line, the vectors and the chart marker on; budget 500 us of the 10 ms tick)
// and of the chart pictures, which are drawn at start-up and on span changes.
#include <benchmark/benchmark.h>

#include "cameras.h"
#include "chart.h"
#include "draw_scene.h"
#include "flight.h"
#include "outlines.h"
#include "world_wrap.h"

namespace airlark {
namespace {

// In flight at 10 m/s, climbing and pitched up, with every force non-zero.
Simulation Flying()
{
    Simulation s;
    SetStartupValues(s);
    ScatterDots(s.pic, kPictureWidth, kPictureHeight, 42);
    FillOutlineTables(s.pic);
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
    s.step.CyMark = 45;
    s.step.CxMark = 7;
    return s;
}

void BM_FollowingFrame(benchmark::State& state)
{
    Simulation s = Flying();
    FlightPicture picture;
    const DrawFlags all{true, true, true, true};
    for (auto _ : state) {
        s.body.X0 = s.body.X1;
        s.body.X1 = s.body.X0 + 0.1f;  // the dots scroll every frame
        s.body.Y0 = s.body.Y1;
        s.body.Y1 = s.body.Y0 + 0.01f;
        CalcDynamicScreenCoords(s, kPictureWidth, kPictureHeight, false);
        picture.DrawScene(s, all);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(BM_FollowingFrame)->Unit(benchmark::kMicrosecond);

void BM_StaticFrame(benchmark::State& state)
{
    Simulation s = Flying();
    s.run.Scale = 60;
    FlightPicture picture;
    const DrawFlags all{false, true, true, true};
    for (auto _ : state) {
        s.body.X1 = 3;
        s.body.Y1 = 4;
        CalcStaticScreenCoords(s, kPictureWidth, kPictureHeight);
        picture.DrawScene(s, all);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(BM_StaticFrame)->Unit(benchmark::kMicrosecond);

void BM_CxCyDraw(benchmark::State& state)
{
    const Simulation s = Flying();
    for (auto _ : state) benchmark::DoNotOptimize(CxCyDraw(s.par));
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
