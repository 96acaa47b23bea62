// THRTimer on std::thread and std::chrono::steady_clock.
//
// The worker shares with the timer only a small Channel (mutex, condition
// variable, stop flag, "a tick is pending") and never touches the timer
// itself, so it can be stopped and joined at any moment. Each tick is a
// callable holding a shared_ptr to the Channel; it is queued through the
// injected poster and, on the owner's thread, runs DoTimer only while the
// channel is not stopped. The worker waits on the condition variable until
// the tick has run or until it is told to stop: nothing on the worker's side
// ever waits for the owner's thread, so destroying the timer while a tick is
// queued cannot deadlock, and the queued tick is ignored when it runs later.
//
// A worker that polled the counter without pause would keep a core busy. This one
// sleeps until shortly before each due time (timer slack lowered to 1 ns) and
// polls only for the last stretch, whose length follows how late the sleeps
// of this machine actually wake, up to a share of the interval: on a loaded
// machine the sleeps wake milliseconds late, and a stretch that followed them
// all the way would poll for a fifth of every 10 ms.
#include "timer/hr_timer.h"

#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace airlark {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::nanoseconds;

// Stands in for QueryPerformanceCounter: nanoseconds of the steady clock.
std::int64_t ReadCounterNs()
{
    return std::chrono::duration_cast<nanoseconds>(Clock::now().time_since_epoch()).count();
}

// What the worker and the queued ticks share; outlives both the timer and
// the worker for as long as a tick still sits in the owner's queue.
struct Channel {
    std::mutex m;
    std::condition_variable cv;
    std::atomic<bool> stop{false};  // set under m; also read lock-free while polling
    bool pending = false;           // under m: a tick was posted and has not run yet
    bool failed = false;            // under m: the handler threw; the worker ends
    // Calls the owner's DoTimer. Set before the worker starts; called only on
    // the owner's thread and only while stop is clear, that is while the
    // owner is alive (the owner sets stop, on that same thread, before dying).
    std::function<void()> tick;
};

void StopChannel(Channel& ch)
{
    {
        std::lock_guard lock(ch.m);
        ch.stop.store(true, std::memory_order_relaxed);
    }
    ch.cv.notify_all();
}

// The queued callable: runs one tick on the owner's thread. An exception from
// the handler is caught here, never in the owner's event loop, and is carried
// back to the worker, which then ends.
void RunTick(const std::shared_ptr<Channel>& ch)
{
    {
        std::lock_guard lock(ch->m);
        if (ch->stop.load(std::memory_order_relaxed) || !ch->pending) return;
    }
    bool failed = false;
    try {
        ch->tick();  // may disable, re-enable or even destroy the timer
    } catch (...) {
        failed = true;
    }
    {
        std::lock_guard lock(ch->m);
        ch->pending = false;
        ch->failed = failed;
    }
    ch->cv.notify_all();
}

// Nearest Linux equivalent of the Windows thread priorities for a normal
// (SCHED_OTHER) thread: nice steps relative to what the worker inherited;
// tpIdle becomes SCHED_IDLE. Raising needs CAP_SYS_NICE or RLIMIT_NICE; a
// refusal is ignored and the worker keeps the inherited priority.
void ApplyPriority(ThreadPriority priority)
{
    int delta = 0;
    switch (priority) {
    case ThreadPriority::Idle: {
        sched_param param{};
        param.sched_priority = 0;
        if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) == 0) return;
        delta = 19;
        break;
    }
    case ThreadPriority::Lowest: delta = 10; break;
    case ThreadPriority::Lower: delta = 5; break;
    case ThreadPriority::Normal: return;
    case ThreadPriority::Higher: delta = -5; break;
    case ThreadPriority::Highest: delta = -10; break;
    case ThreadPriority::TimeCritical: delta = -20; break;
    }
    const auto tid = static_cast<id_t>(gettid());
    errno = 0;
    const int inherited = getpriority(PRIO_PROCESS, tid);
    if (inherited == -1 && errno != 0) return;
    (void)setpriority(PRIO_PROCESS, tid, std::clamp(inherited + delta, -20, 19));
}

// How long before a due time the worker stops sleeping and starts polling:
// a running estimate of the 90th percentile of how late its sleeps wake
// (each wake later than the estimate raises it by 9 steps, each earlier one
// lowers it by one step), plus a small reserve, never more than max_share of
// the interval. Nine ticks in ten come on time; the rest come as late as the
// sleep woke, a fraction of a millisecond, which no frame shows. A higher
// percentile would poll through every tick for the sake of the few: on a
// 2-core virtual machine whose sleeps mostly wake 20-60 us late but now and
// then hundreds, the 97th percentile polled 2-3 % of a core. The cap (1 % by
// default) bounds a loaded machine's worker however late its sleeps wake.
class PollStretch {
public:
    PollStretch(double interval_ms, double max_share)
        : cap_us_(std::min(kMaxUs, std::max(0.0, interval_ms * 1000.0 * max_share)))
    {
    }

    nanoseconds Get() const
    {
        const double us = std::min(std::clamp(late90_us_ + kReserveUs, kMinUs, kMaxUs), cap_us_);
        return nanoseconds(static_cast<std::int64_t>(us * 1000.0));
    }
    void RecordLateness(double late_us)
    {
        late90_us_ += late_us > late90_us_ ? 9.0 * kStepUs : -kStepUs;
        late90_us_ = std::clamp(late90_us_, 0.0, kMaxUs);
    }

private:
    static constexpr double kStepUs = 1.0;
    static constexpr double kReserveUs = 20.0;
    static constexpr double kMinUs = 20.0;
    static constexpr double kMaxUs = 2000.0;
    double cap_us_;            // a NaN interval gives 0: std::max keeps its first argument
    double late90_us_ = 60.0;  // a typical virtual machine's sleep lateness
};

// TTimerThread.Execute. Reads no field of the timer: the interval, the
// priority, the polling cap and the poster are handed over at start (every
// change of the interval restarts the worker, so a copy is the same as a live read).
void RunWorker(const std::shared_ptr<Channel>& ch, const THRTimer::Poster& post, double interval_ms,
               ThreadPriority priority, double max_poll_share)
{
    pthread_setname_np(pthread_self(), "airlark-timer");
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);  // wake from sleeps on time
    ApplyPriority(priority);

    const Clock::time_point start = Clock::now();  // the worker's first reading
    std::int64_t n = 1;                            // 64-bit: a 32-bit counter would overflow after 248 days at 10 ms
    PollStretch stretch(interval_ms, max_poll_share);

    while (!ch->stop.load(std::memory_order_relaxed)) {
        const Clock::time_point now = Clock::now();
        const double elapsed_ms = std::chrono::duration<double, std::milli>(now - start).count();
        const double due_ms = static_cast<double>(n) * interval_ms;

        if (due_ms < elapsed_ms) {  // strictly: tick n once elapsed exceeds n x Interval
            {
                std::lock_guard lock(ch->m);
                if (ch->stop.load(std::memory_order_relaxed)) break;
                ch->pending = true;
            }
            try {
                post([ch] { RunTick(ch); });
            } catch (...) {
                break;  // the tick could not be queued: end like a failed handler
            }
            std::unique_lock lock(ch->m);
            ch->cv.wait(lock, [&] { return !ch->pending || ch->stop.load(std::memory_order_relaxed); });
            if (ch->failed) break;
            ++n;
            continue;
        }

        if (std::isnan(due_ms)) {  // a NaN interval never falls due: wait for stop
            std::unique_lock lock(ch->m);
            ch->cv.wait(lock, [&] { return ch->stop.load(std::memory_order_relaxed); });
            break;
        }

        const double remaining_ms = due_ms - elapsed_ms;
        const nanoseconds poll = stretch.Get();
        if (remaining_ms * 1e6 > static_cast<double>(poll.count())) {
            // Sleep until the polling stretch begins (at most a second at a
            // time, so huge intervals cannot overflow the duration).
            const double sleep_ns = std::min(remaining_ms * 1e6 - static_cast<double>(poll.count()), 1e9);
            const Clock::time_point wake = now + nanoseconds(static_cast<std::int64_t>(sleep_ns));
            std::unique_lock lock(ch->m);
            const bool stopped =
                ch->cv.wait_until(lock, wake, [&] { return ch->stop.load(std::memory_order_relaxed); });
            if (stopped) break;
            lock.unlock();
            stretch.RecordLateness(std::chrono::duration<double, std::micro>(Clock::now() - wake).count());
        }
        // else poll: no PAUSE instruction here, as in a virtual machine a
        // tight PAUSE loop can trap to the host (pause-loop exiting).
    }
}

}  // namespace

struct THRTimer::Impl {
    explicit Impl(Poster p) : post(std::move(p)) {}

    Poster post;
    Handler on_timer;
    std::atomic<double> interval_ms{1000.0};
    std::atomic<bool> enabled{false};
    std::atomic<ThreadPriority> priority{ThreadPriority::Normal};
    std::atomic<double> max_poll_share{THRTimer::kDefaultMaxPollShare};
    std::atomic<std::int64_t> start_ns{0};  // FStartTime, in counter nanoseconds

    std::shared_ptr<Channel> channel;   // the current worker's, while enabled
    std::thread worker;                 // the current worker
    std::vector<std::thread> stopping;  // told to stop, not yet joined

    void JoinStopped()
    {
        for (std::thread& t : stopping)
            if (t.joinable()) t.join();
        stopping.clear();
    }
};

THRTimer::THRTimer(Poster post) : impl_(std::make_unique<Impl>(std::move(post))) {}

THRTimer::~THRTimer()
{
    // The worker never waits for this thread, so stopping and joining here
    // is quick even when a tick is still queued; that tick is ignored later.
    if (impl_->channel) StopChannel(*impl_->channel);
    if (impl_->worker.joinable()) impl_->worker.join();
    impl_->JoinStopped();
}

bool THRTimer::Exists() const
{
    return true;
}  // steady_clock is always there

bool THRTimer::Enabled() const
{
    return impl_->enabled.load();
}

void THRTimer::SetEnabled(bool enabled)
{
    Impl& d = *impl_;
    if (enabled == d.enabled.load()) return;
    d.enabled.store(enabled);
    if (enabled) {
        d.JoinStopped();  // earlier workers were told to stop and end promptly
        StartStamp();
        auto ch = std::make_shared<Channel>();
        ch->tick = [this] { DoTimer(); };
        d.channel = ch;
        d.worker = std::thread(RunWorker, ch, std::cref(d.post), d.interval_ms.load(), d.priority.load(),
                               d.max_poll_share.load());
    } else {
        // Ask the worker to stop and return at once; it is joined at the next
        // enabling or at destruction. A tick it already queued is ignored.
        StopChannel(*d.channel);
        d.channel.reset();
        d.stopping.push_back(std::move(d.worker));
    }
}

double THRTimer::Interval() const
{
    return impl_->interval_ms.load();
}

void THRTimer::SetInterval(double ms)
{
    Impl& d = *impl_;
    if (ms == d.interval_ms.load()) return;
    if (d.enabled.load()) {
        SetEnabled(false);
        d.interval_ms.store(ms);
        SetEnabled(true);
    } else {
        d.interval_ms.store(ms);
    }
}

const THRTimer::Handler& THRTimer::OnTimer() const
{
    return impl_->on_timer;
}

void THRTimer::SetOnTimer(Handler handler)
{
    impl_->on_timer = std::move(handler);
}

ThreadPriority THRTimer::Priority() const
{
    return impl_->priority.load();
}

void THRTimer::SetPriority(ThreadPriority priority)
{
    impl_->priority.store(priority);
}

double THRTimer::MaxPollShare() const
{
    return impl_->max_poll_share.load();
}

void THRTimer::SetMaxPollShare(double share)
{
    impl_->max_poll_share.store(share);
}

double THRTimer::ReadTimer() const
{
    return static_cast<double>(ReadCounterNs() - impl_->start_ns.load()) / 1e6;
}

bool THRTimer::StartStamp()
{
    impl_->start_ns.store(ReadCounterNs());
    return true;
}

void THRTimer::DoTimer()
{
    // A copy, so that the handler may replace OnTimer or destroy the timer
    // while it runs.
    const Handler handler = impl_->on_timer;
    if (handler) handler(*this);
}

}  // namespace airlark
