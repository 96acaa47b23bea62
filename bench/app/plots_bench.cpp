// The plots window's redraw with a full 60 s history (6,000 samples; budget
// 2 ms), painted by the window's own painter, and the cost a tick pays to
// feed the plots.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/views/flight_plots.h"
#include "flightlog/headless.h"

namespace airlark {
namespace {

constexpr QSize kArea(740, 580);  // the plots of a 760 x 640 window

// A minute of looping flight at full throttle, sampled as the window does.
const PlotHistory& FullHistory()
{
    static const PlotHistory history = [] {
        PlotHistory h(60, 0.0095);
        HeightAboveStart height;
        double time = 0;
        const std::vector<ScriptEvent> events = {{0, -50, ControlKind::ScrollBar, Number(Bar::Throttle)},
                                                 {0, 0, ControlKind::Button, Number(Button::Start)},
                                                 {150, -24, ControlKind::ScrollBar, Number(Bar::Elevator)}};
        FlyHeadless(events, 6000, ',', [&](std::int64_t, const Simulation& s, const Cockpit&) {
            time += double(s.run.Dt);
            height.Add(s);
            h.Offer(time, PlotSampleOf(s, height));
            return true;
        });
        return h;
    }();
    return history;
}

void BM_PlotsRedraw(benchmark::State& state)
{
    PlotArea area(',');
    area.resize(kArea);
    area.SetHistory(&FullHistory());
    area.SetCursorX(kArea.width() / 2);
    QImage image(kArea, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        area.Paint(p, kArea);
    }
    state.counters["samples"] = double(FullHistory().size());
}
BENCHMARK(BM_PlotsRedraw)->Unit(benchmark::kMicrosecond);

// What a tick pays for the plots: one sample taken and kept.
void BM_PlotsSamplePerTick(benchmark::State& state)
{
    Simulation s;
    PlotHistory h(60, 0.0095);
    HeightAboveStart height;
    double time = 0;
    for (auto _ : state) {
        time += 0.01;
        height.Add(s);
        benchmark::DoNotOptimize(h.Offer(time, PlotSampleOf(s, height)));
    }
}
BENCHMARK(BM_PlotsSamplePerTick);

}  // namespace
}  // namespace airlark
