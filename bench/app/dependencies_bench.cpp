// What "Вид → Зависимости" costs a tick while a bar moves: the shown page
// worked out again (a 51-point sweep with the plots refilled, or the polar
// with each point's modes and a pinned model's polar beside it), and the
// nothing it costs while hidden.
#include <benchmark/benchmark.h>

#include <QAction>

#include "analysis/design.h"
#include "app/files/model_menu.h"
#include "app/session/main_window.h"
#include "app/views/dependencies_window.h"
#include "timer/hr_timer.h"

namespace airlark {
namespace {

// The window with its model menu, the trainer pinned, the design flown.
struct Window {
    Window()
    {
        window.form().HRTimer()->SetEnabled(false);
        auto* models = &window.models();
        (void)models;
        window.findChild<QAction*>(QStringLiteral("actionModel_1"))->trigger();
        window.findChild<QAction*>(QStringLiteral("actionPinModel"))->trigger();
        window.findChild<QAction*>(QStringLiteral("actionResetModel"))->trigger();
        window.show();
    }
    // A hand on the mass bar, then what the tick does.
    void MoveAndUpdate(int i)
    {
        window.form().cockpit().Apply(Bar::Mass, 700 + 10 * (i & 1));
        window.dependencies().Update();
    }
    MainWindow window{','};
};

std::size_t IndexOf(const char* name)
{
    return std::size_t(analysis::SweepParameterNamed(name) - analysis::SweepParameters().data());
}

void BM_SweepPageAfterABarMove(benchmark::State& state, const char* parameter)
{
    Window w;
    DependenciesWindow& tool = w.window.dependencies();
    tool.show();
    tool.ChooseParameter(IndexOf(parameter));
    int i = 0;
    for (auto _ : state) w.MoveAndUpdate(++i);
}
BENCHMARK_CAPTURE(BM_SweepPageAfterABarMove, cg, "cg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SweepPageAfterABarMove, elevator, "elevator")->Unit(benchmark::kMillisecond);

void BM_PolarPageAfterABarMove(benchmark::State& state)
{
    Window w;
    DependenciesWindow& tool = w.window.dependencies();
    tool.show();
    tool.ShowPage(DependenciesWindow::kPolarPage);
    int i = 0;
    for (auto _ : state) w.MoveAndUpdate(++i);
    state.counters["reference"] = tool.referencePolar() ? 1 : 0;
}
BENCHMARK(BM_PolarPageAfterABarMove)->Unit(benchmark::kMillisecond);

void BM_HiddenAfterABarMove(benchmark::State& state)
{
    Window w;
    int i = 0;
    for (auto _ : state) w.MoveAndUpdate(++i);
}
BENCHMARK(BM_HiddenAfterABarMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace airlark
