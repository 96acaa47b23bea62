// A replay's seek: the window re-flies the recording at full speed to the
// tick asked for. An hour of busy flying (360,000 ticks, some 87,000 events)
// is replayed in the real window on Qt's offscreen platform, then sought to
// its end from the start, back to the start, and to its middle (back: again
// from the start). Prints the wall and CPU time of each, median of 5 runs,
// and the longest the window's events waited during the seeks (they are
// handled between the seek's slices).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "app/files/flight_recorder.h"
#include "app/session/main_window.h"
#include "app/window/form1.h"
#include "timer/hr_timer.h"

namespace {

constexpr std::int64_t kHour = 360'000;  // ticks of 10 ms

// The process's CPU time, all threads.
double CpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

struct Span {
    double wall = 0;
    double cpu = 0;
};

template <typename F>
Span Timed(F&& f)
{
    const double cpu = CpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    f();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(), CpuSeconds() - cpu};
}

Span Median(std::vector<Span> spans)
{
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.wall < b.wall; });
    return spans[spans.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    airlark::MainWindow window('.');
    window.form().HRTimer()->SetEnabled(false);
    window.show();
    airlark::FlightRecorder& recorder = window.recorder();

    // An hour of busy flying: full throttle and a start, the elevator moved
    // every 7 ticks, the throttle every 10.
    using airlark::ControlKind;
    std::vector<airlark::ScriptEvent> events = {{0, -50, ControlKind::ScrollBar, Number(airlark::Bar::Throttle)},
                                                {0, 0, ControlKind::Button, Number(airlark::Button::Start)}};
    for (std::int64_t t = 1; t < kHour; ++t) {
        if (t % 7 == 0)
            events.push_back(
                {t, std::int32_t(t / 7 % 161 - 80), ControlKind::ScrollBar, Number(airlark::Bar::Elevator)});
        if (t % 10 == 0)
            events.push_back(
                {t, std::int32_t(50 - t / 10 % 101), ControlKind::ScrollBar, Number(airlark::Bar::Throttle)});
    }
    const std::size_t count = events.size();

    // A timer of the window's, due at once again and again: the gaps between
    // its calls during a seek are how long the window's events wait.
    QElapsedTimer sinceBeat;
    double longestWait = 0;
    long beats = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        if (!recorder.Seeking()) {
            sinceBeat.invalidate();
            return;
        }
        if (sinceBeat.isValid()) longestWait = std::max(longestWait, double(sinceBeat.nsecsElapsed()) / 1e6);
        sinceBeat.start();
        ++beats;
    });
    beat.start(0);

    std::vector<Span> toEnd, toStart, toMiddle;
    for (int run = 0; run < 5; ++run) {
        recorder.Replay(events, {}, kHour);
        recorder.HoldReplay(true);  // the end is not the replay's end: it stays a replay
        toEnd.push_back(Timed([&] { recorder.SeekReplay(kHour - 1); }));
        if (recorder.TicksRun() != kHour - 1) {
            std::fprintf(stderr, "airlark-bench-replay: the seek ended at tick %lld\n",
                         static_cast<long long>(recorder.TicksRun()));
            return 1;
        }
        toStart.push_back(Timed([&] { recorder.SeekReplay(0); }));
        toMiddle.push_back(Timed([&] { recorder.SeekReplay(kHour / 2); }));
    }
    std::printf("replay of an hour's flight: %lld ticks, %zu events; median of 5 runs\n", static_cast<long long>(kHour),
                count);
    const std::pair<const char*, Span> rows[] = {{"seek to the end, from the start", Median(toEnd)},
                                                 {"seek back to the start", Median(toStart)},
                                                 {"seek to the middle, from the start", Median(toMiddle)}};
    for (const auto& [what, span] : rows) std::printf("  %-36s %7.3f s wall  %7.3f s CPU\n", what, span.wall, span.cpu);
    std::printf("  the window's events during the seeks: handled %ld times, the longest wait %.1f ms\n", beats,
                longestWait);
    return 0;
}
