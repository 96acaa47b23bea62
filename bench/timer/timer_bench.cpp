// Timer precision and cost: THRTimer as built, THRTimer with its polling cap
// lifted, and a worker that polls the clock without pause (pure polling, the
// reference), each delivering 10 ms ticks to a real Qt event loop for
// --seconds N each (default 10), in alternating slices of about a second;
// once on a quiet machine and once beside two busy processes (--only quiet or
// --only loaded runs one of the two).
//
// Lateness is the handler's start behind its due time. The due times are
// origin + k x Interval, where origin is the worker's own first clock reading;
// it is estimated, the same way for both workers, as the smallest of
// (moment tick k was posted - k x Interval): the moment a polling worker sees
// a tick fall due is within a fraction of a microsecond of the due time.
#include "timer/hr_timer.h"

#include "bench/busy_neighbours.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kIntervalMs = 10.0;

std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

double ProcessCpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// What one run records: when each tick was posted (worker) and when its
// handler started (event loop). Preallocated; read only after the worker ended.
struct Record {
    explicit Record(std::size_t capacity) : posted_ns(capacity), started_ns(capacity) {}
    std::vector<std::int64_t> posted_ns;
    std::vector<std::int64_t> started_ns;
    std::atomic<std::size_t> posts{0};
    std::size_t starts = 0;

    void Posted()
    {
        const std::size_t i = posts.load(std::memory_order_relaxed);
        if (i < posted_ns.size()) posted_ns[i] = NowNs();
        posts.store(i + 1, std::memory_order_relaxed);
    }
    void Started()
    {
        if (starts < started_ns.size()) started_ns[starts] = NowNs();
        ++starts;
    }
};

// The reference worker: polls the clock without sleeping or
// yielding, hands each due tick to the event loop and waits for it.
class PollingWorker {
public:
    PollingWorker(QObject* context, std::function<void()> on_tick, Record& record) : state_(std::make_shared<State>())
    {
        state_->on_tick = std::move(on_tick);
        thread_ = std::thread([this, context, &record] { Run(context, record); });
    }
    ~PollingWorker()
    {
        {
            std::lock_guard lock(state_->m);
            state_->stop = true;
        }
        state_->cv.notify_all();
        thread_.join();
    }

private:
    struct State {
        std::mutex m;
        std::condition_variable cv;
        std::atomic<bool> stop{false};
        bool pending = false;
        std::function<void()> on_tick;
    };

    void Run(QObject* context, Record& record)
    {
        const auto start = Clock::now();
        std::int64_t n = 1;
        std::shared_ptr<State> s = state_;
        while (!s->stop.load(std::memory_order_relaxed)) {
            const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (static_cast<double>(n) * kIntervalMs < elapsed) {
                {
                    std::lock_guard lock(s->m);
                    s->pending = true;
                }
                record.Posted();
                QMetaObject::invokeMethod(
                    context,
                    [s] {
                        {
                            std::lock_guard lock(s->m);
                            if (s->stop) return;
                        }
                        s->on_tick();
                        {
                            std::lock_guard lock(s->m);
                            s->pending = false;
                        }
                        s->cv.notify_all();
                    },
                    Qt::QueuedConnection);
                std::unique_lock lock(s->m);
                s->cv.wait(lock, [&] { return !s->pending || s->stop.load(); });
                ++n;
            }
        }
    }

    std::shared_ptr<State> state_;
    std::thread thread_;
};

// Everything measured for one worker over all its slices.
struct Totals {
    std::vector<double> late_us;    // handler start behind due time
    std::vector<double> posted_us;  // tick posted behind due time (the worker's share)
    std::size_t ticks = 0;
    double wall_s = 0;
    double cpu_s = 0;

    void Add(const Record& r)
    {
        ticks += r.starts;
        const std::size_t n = std::min({r.posts.load(), r.starts, r.posted_ns.size()});
        double origin = std::numeric_limits<double>::infinity();
        for (std::size_t k = 1; k <= n; ++k)
            origin =
                std::min(origin, static_cast<double>(r.posted_ns[k - 1]) - static_cast<double>(k) * kIntervalMs * 1e6);
        for (std::size_t k = 1; k <= n; ++k) {
            const double due = origin + static_cast<double>(k) * kIntervalMs * 1e6;
            late_us.push_back((static_cast<double>(r.started_ns[k - 1]) - due) / 1e3);
            posted_us.push_back((static_cast<double>(r.posted_ns[k - 1]) - due) / 1e3);
        }
    }
};

struct Figures {
    double p50_us = 0, p99_us = 0, max_us = 0, posted_p50_us = 0, ticks_per_s = 0, cpu_percent = 0;
};

double Percentile(const std::vector<double>& sorted, double p)
{
    if (sorted.empty()) return 0;
    const auto i = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(i, sorted.size() - 1)];
}

Figures Summarise(Totals t)
{
    Figures f;
    f.ticks_per_s = static_cast<double>(t.ticks) / t.wall_s;
    f.cpu_percent = 100.0 * t.cpu_s / t.wall_s;
    std::sort(t.late_us.begin(), t.late_us.end());
    std::sort(t.posted_us.begin(), t.posted_us.end());
    f.p50_us = Percentile(t.late_us, 0.50);
    f.p99_us = Percentile(t.late_us, 0.99);
    f.max_us = t.late_us.empty() ? 0 : t.late_us.back();
    f.posted_p50_us = Percentile(t.posted_us, 0.50);
    return f;
}

// Runs the event loop for one slice of `seconds` with a worker made by
// start(), and adds what it measured to `totals`.
template <class Start>
void MeasureSlice(double seconds, Start start, Totals& totals)
{
    Record record(static_cast<std::size_t>(seconds * 1000.0 / kIntervalMs) + 1000);
    QEventLoop loop;
    const double cpu0 = ProcessCpuSeconds();
    const auto wall0 = Clock::now();
    {
        auto worker = start(record);
        QTimer::singleShot(static_cast<int>(seconds * 1000.0), &loop, &QEventLoop::quit);
        loop.exec();
    }  // the worker is stopped and joined here
    totals.wall_s += std::chrono::duration<double>(Clock::now() - wall0).count();
    totals.cpu_s += ProcessCpuSeconds() - cpu0;
    QCoreApplication::processEvents();  // ticks still queued are ignored
    totals.Add(record);
}

}  // namespace

int main(int argc, char** argv)
{
    double seconds = 10;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc &&
                   (std::strcmp(argv[i + 1], "quiet") == 0 || std::strcmp(argv[i + 1], "loaded") == 0)) {
            only = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: %s [--seconds N] [--only quiet|loaded]   (default 10 s for each worker and case)\n",
                         argv[0]);
            return 2;
        }
    }
    if (!(seconds > 0)) seconds = 10;
    QCoreApplication app(argc, argv);

    auto timer_with_cap = [&app](double share) {
        return [&app, share](Record& record) {
            auto t = std::make_unique<airlark::THRTimer>([&app, &record](std::function<void()> fn) {
                record.Posted();
                QMetaObject::invokeMethod(&app, std::move(fn), Qt::QueuedConnection);
            });
            t->SetInterval(kIntervalMs);
            t->SetMaxPollShare(share);
            t->SetOnTimer([&record](airlark::THRTimer&) { record.Started(); });
            t->SetEnabled(true);
            return t;
        };
    };
    auto start_timer = timer_with_cap(airlark::THRTimer::kDefaultMaxPollShare);
    auto start_uncapped = timer_with_cap(1.0);
    auto start_polling = [&app](Record& record) {
        return std::make_unique<PollingWorker>(
            &app, [&record] { record.Started(); }, record);
    };
    // One-second slices taken in turn, so that every worker meets the same
    // load on a shared machine.
    const int slices = std::max(1, static_cast<int>(std::ceil(seconds)));
    const double slice_s = seconds / slices;

    std::printf(
        "timer: %.0f ms period, %.0f s per worker and case in 1 s slices taken in turn, ticks into a Qt event loop\n",
        kIntervalMs, seconds);
    std::printf("handler start behind due time; 'posted' = the worker's share of p50; CPU of this process only\n");
    bool p50_ok = true, cpu_ok = true;
    for (const char* name : {"quiet", "loaded"}) {
        if (!only.empty() && only != name) continue;
        const bool loaded = std::strcmp(name, "loaded") == 0;
        Totals timer_totals, uncapped_totals, polling_totals;
        {
            BusyNeighbours neighbours(loaded ? 2 : 0);
            for (int i = 0; i < slices; ++i) {
                MeasureSlice(slice_s, start_timer, timer_totals);
                MeasureSlice(slice_s, start_uncapped, uncapped_totals);
                MeasureSlice(slice_s, start_polling, polling_totals);
            }
        }
        const Figures timer = Summarise(std::move(timer_totals));
        const Figures uncapped = Summarise(std::move(uncapped_totals));
        const Figures polling = Summarise(std::move(polling_totals));

        std::printf("\n%s%s\n", name, loaded ? ", beside two busy processes" : "");
        std::printf("%-18s %9s %9s %9s %12s %9s %12s\n", "worker", "p50 us", "p99 us", "max us", "posted p50",
                    "ticks/s", "CPU % core");
        for (const auto& [label, f] : {std::pair{"THRTimer", timer}, std::pair{"THRTimer, no cap", uncapped},
                                       std::pair{"pure polling", polling}})
            std::printf("%-18s %9.1f %9.1f %9.1f %12.1f %9.2f %12.1f\n", label, f.p50_us, f.p99_us, f.max_us,
                        f.posted_p50_us, f.ticks_per_s, f.cpu_percent);
        if (!loaded) p50_ok = timer.p50_us <= 2 * polling.p50_us && timer.p50_us <= 50;
        cpu_ok = cpu_ok && timer.cpu_percent <= 5;
    }
    std::printf("\ntargets: quiet p50 <= 2 x polling and <= 50 us: %s; THRTimer CPU <= 5 %% of a core: %s\n",
                p50_ok ? "met" : "MISSED", cpu_ok ? "met" : "MISSED");
    return 0;
}
