// The plots window's redraw with a full 60 s history (6,000 samples; budget
// 2 ms), painted by the window's own painter and, for comparison, by Qt
// Charts with the same series; and the cost a tick pays to feed the plots.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#ifdef AIRLARK_QT_CHARTS
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#endif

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

#ifdef AIRLARK_QT_CHARTS
// The same eight series in seven Qt Charts plots, refilled and rendered.
void BM_PlotsRedrawQtCharts(benchmark::State& state)
{
    const PlotHistory& h = FullHistory();
    QWidget window;
    window.resize(kArea);
    auto* layout = new QVBoxLayout(&window);
    const std::vector<std::vector<PlotValue>> strips = {{kHeight}, {kAirspeed},          {kClimb},   {kAlpha},
                                                        {kPitch},  {kThrottle, kThrust}, {kElevator}};
    std::vector<std::pair<QLineSeries*, PlotValue>> series;
    std::vector<QValueAxis*> axes;
    for (const auto& strip : strips) {
        auto* chart = new QChart;
        chart->legend()->hide();
        auto* time = new QValueAxis;
        chart->addAxis(time, Qt::AlignBottom);
        axes.push_back(time);
        for (PlotValue v : strip) {
            auto* s = new QLineSeries;
            chart->addSeries(s);
            s->attachAxis(time);
            auto* y = new QValueAxis;
            chart->addAxis(y, v == kThrust ? Qt::AlignRight : Qt::AlignLeft);
            s->attachAxis(y);
            axes.push_back(y);
            series.emplace_back(s, v);
        }
        layout->addWidget(new QChartView(chart));
    }
    QImage image(kArea, QImage::Format_ARGB32_Premultiplied);
    QList<QPointF> points;
    for (auto _ : state) {
        const double end = h.time_of(h.size() - 1);
        for (auto& [s, v] : series) {
            points.clear();
            for (std::size_t i = 0; i < h.size(); ++i) points.append({h.time_of(i) - end, double(h[i][v])});
            s->replace(points);
        }
        QPainter p(&image);
        window.render(&p);
    }
}
BENCHMARK(BM_PlotsRedrawQtCharts)->Unit(benchmark::kMicrosecond);
#endif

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

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
