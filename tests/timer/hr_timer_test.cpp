// THRTimer against a plain event loop of our own that
// stands in for the UI thread. Real time, so every timing check has two kinds
// of bound: the hard ones the schedule guarantees on any machine (tick k
// never before k x Interval) are checked on every run; the "about" ones are
// tight enough to mean something, and a test passes if any of a few attempts
// fits them, so a loaded machine does not make the suite flaky.
#include "timer/hr_timer.h"

#include "tests/timer/event_loop.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace airlark {
namespace {

using testing::EventLoop;
using Clock = std::chrono::steady_clock;

// How late the first tick may come after enabling, for the tight checks:
// starting a thread costs milliseconds under the sanitizers.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define AIRLARK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer)
#define AIRLARK_SANITIZED 1
#endif
#endif
#ifdef AIRLARK_SANITIZED
constexpr double kStartMs = 25;
#else
constexpr double kStartMs = 3;
#endif

// Ticks as the handler sees them: ReadTimer (ms since enabling) at the start
// and the end of each handler run. body(k, timer) runs inside tick k (from 1).
struct Ticks {
    std::vector<double> start_ms;
    std::vector<double> end_ms;
    std::vector<std::thread::id> thread;
    std::function<void(int, THRTimer&)> body;

    THRTimer::Handler Handler()
    {
        return [this](THRTimer& timer) {
            start_ms.push_back(timer.ReadTimer());
            thread.push_back(std::this_thread::get_id());
            if (body) body(static_cast<int>(start_ms.size()), timer);
            end_ms.push_back(timer.ReadTimer());
        };
    }
    int Count() const { return static_cast<int>(start_ms.size()); }
};

// Records every tick into ticks, at the given period.
void StartTicking(THRTimer& timer, Ticks& ticks, double intervalMs)
{
    timer.SetOnTimer(ticks.Handler());
    timer.SetInterval(intervalMs);
    timer.SetEnabled(true);
}

// The worker threads alive in this process (the worker names itself).
std::vector<pid_t> TimerThreads()
{
    std::vector<pid_t> tids;
    DIR* dir = opendir("/proc/self/task");
    if (dir == nullptr) return tids;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
        std::string name;
        std::getline(comm, name);
        if (name == "airlark-timer") tids.push_back(static_cast<pid_t>(std::stoi(entry->d_name)));
    }
    closedir(dir);
    return tids;
}

double MsSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// ReadTimer counts from a stamp taken after `before`.
void ExpectCountsFrom(const THRTimer& timer, Clock::time_point before)
{
    const double read = timer.ReadTimer();
    const double bound = MsSince(before);
    EXPECT_GE(read, 0);
    EXPECT_LE(read, bound);
}

// Polls cond every millisecond for up to timeout_ms.
bool Eventually(const std::function<bool()>& cond, double timeout_ms = 2000)
{
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double, std::milli>(timeout_ms));
    while (!cond()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::optional<pid_t> OnlyTimerThread()
{
    std::optional<pid_t> tid;
    Eventually([&] {
        const auto tids = TimerThreads();
        if (tids.size() == 1) tid = tids[0];
        return tids.size() == 1;
    });
    return tid;
}

int NiceOf(pid_t tid)
{
    errno = 0;
    return getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
}

// How late this machine wakes a sleeping thread right now: the worst of ten
// 1 ms sleeps, ms. No timer can tick closer to its due time than the system
// wakes its threads, so the tight tolerances widen by this on a loaded machine.
double WakeSlackMs()
{
    double worst = 0;
    for (int i = 0; i < 10; ++i) {
        const auto t0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        worst = std::max(worst, MsSince(t0) - 1);
    }
    return worst;
}

// Runs attempt up to `attempts` times, each given this moment's wake-up slack
// (WakeSlackMs); it returns "" when the timing fitted the tight tolerances,
// otherwise why not.
void InSomeAttempt(int attempts, const std::function<std::string(double slack_ms)>& attempt)
{
    std::string why;
    for (int i = 0; i < attempts; ++i) {
        const double slack = WakeSlackMs();
        why = attempt(slack);
        if (!why.empty()) why += " (wake-up slack " + std::to_string(slack) + " ms)";
        if (why.empty()) return;
        std::cout << "  attempt " << i + 1 << " did not fit: " << why << "\n";
    }
    ADD_FAILURE() << "no attempt of " << attempts << " fitted the tolerances; last: " << why;
}

// Tick k's handler starts after k x Interval from enabling, never earlier.
void ExpectNeverEarly(const Ticks& ticks, double interval_ms)
{
    for (int k = 1; k <= ticks.Count(); ++k) EXPECT_GT(ticks.start_ms[k - 1], k * interval_ms) << "tick " << k;
}

TEST(HRTimer, NewTimerIsDisabledWithIntervalOneSecond)
{
    EventLoop loop;
    Ticks ticks;
    THRTimer timer(loop.Poster());
    EXPECT_TRUE(timer.Exists());
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000.0);
    EXPECT_EQ(timer.Priority(), ThreadPriority::Normal);
    EXPECT_FALSE(timer.OnTimer());
    timer.SetOnTimer(ticks.Handler());
    EXPECT_TRUE(timer.OnTimer());
    timer.SetInterval(10);  // disabled: only stored
    loop.RunFor(50);
    EXPECT_EQ(ticks.Count(), 0);
    EXPECT_TRUE(TimerThreads().empty());
}

TEST(HRTimer, WithoutANewIntervalTicksOncePerSecond)
{
    InSomeAttempt(2, [](double slack) {
        EventLoop loop;
        Ticks ticks;
        THRTimer timer(loop.Poster());
        timer.SetOnTimer(ticks.Handler());
        timer.SetEnabled(true);
        loop.RunUntil([&] { return ticks.Count() == 2; }, 2600);
        EXPECT_EQ(ticks.Count(), 2);
        ExpectNeverEarly(ticks, 1000);
        if (ticks.Count() != 2) return std::string("not two ticks");
        const double late = kStartMs + 20 + slack;
        if (ticks.start_ms[0] > 1000 + late || ticks.start_ms[1] > 2000 + late)
            return "ticks at " + std::to_string(ticks.start_ms[0]) + ", " + std::to_string(ticks.start_ms[1]);
        return std::string();
    });
}

TEST(HRTimer, TicksEveryTenMillisecondsOnTheOwnersThread)
{
    InSomeAttempt(5, [](double slack) {
        EventLoop loop;
        Ticks ticks;
        THRTimer timer(loop.Poster());
        StartTicking(timer, ticks, 10);
        // A second, and the slack for the last ticks' hand-over to arrive.
        loop.RunUntil([&] { return timer.ReadTimer() >= 1000 + slack; }, 3000);
        timer.SetEnabled(false);
        ExpectNeverEarly(ticks, 10);
        for (const auto& id : ticks.thread) EXPECT_EQ(id, std::this_thread::get_id());
        int firstSecond = 0;
        for (double t : ticks.start_ms) firstSecond += t <= 1000 + slack ? 1 : 0;
        if (firstSecond < 97) return "only " + std::to_string(firstSecond) + " ticks in one second";
        if (ticks.start_ms[0] > 10 + kStartMs + slack)
            return "first tick at " + std::to_string(ticks.start_ms[0]) + " ms";
        return std::string();
    });
}

TEST(HRTimer, CatchUpHandsOverLateTicksBackToBack)
{
    // Tick 1 takes 25 ms: ticks 2 and 3 (due at 20 and 30) follow it at
    // once, about 35 ms; tick 4 keeps its place at the 40 ms mark. A schedule
    // restarted after the late tick would put it near 55 ms, so the window
    // for tick 4 leaves a loaded machine some room.
    InSomeAttempt(8, [](double slack) {
        EventLoop loop;
        Ticks ticks;
        ticks.body = [](int k, THRTimer&) {
            if (k == 1) std::this_thread::sleep_for(std::chrono::milliseconds(25));
        };
        THRTimer timer(loop.Poster());
        StartTicking(timer, ticks, 10);
        loop.RunUntil([&] { return ticks.Count() == 5; }, 1000);
        timer.SetEnabled(false);
        EXPECT_EQ(ticks.Count(), 5);
        ExpectNeverEarly(ticks, 10);
        if (ticks.Count() != 5) return std::string("not five ticks");
        const auto& s = ticks.start_ms;
        const auto& e = ticks.end_ms;
        std::ostringstream why;
        // Times from tick 1's start, so the worker's own start-up cancels out.
        if (s[0] > 10 + kStartMs + slack) why << "tick 1 at " << s[0] << "; ";
        if (s[1] - e[0] > 3 + slack) why << "tick 2 " << s[1] - e[0] << " ms after tick 1 ended; ";
        if (s[2] - e[1] > 3 + slack) why << "tick 3 " << s[2] - e[1] << " ms after tick 2 ended; ";
        // The restarted schedule's 55 ms stays out of reach however loaded.
        if (s[3] - s[0] < 28 || s[3] - s[0] > 38 + std::min(slack, 12.0))
            why << "tick 4 " << s[3] - s[0] << " ms after tick 1; ";
        return why.str();
    });
}

TEST(HRTimer, WhenEveryTickIsSlowTheyFollowBackToBackAndNoneIsDropped)
{
    InSomeAttempt(3, [](double slack) {
        EventLoop loop;
        Ticks ticks;
        ticks.body = [](int, THRTimer&) { std::this_thread::sleep_for(std::chrono::milliseconds(15)); };
        THRTimer timer(loop.Poster());
        StartTicking(timer, ticks, 10);
        loop.RunUntil([&] { return ticks.Count() == 10; }, 2000);
        timer.SetEnabled(false);
        EXPECT_EQ(ticks.Count(), 10);
        ExpectNeverEarly(ticks, 10);
        if (ticks.Count() != 10) return std::string("not ten ticks");
        // Ten 15 ms ticks: the backlog grows to about five periods.
        EXPECT_GE(ticks.end_ms[9], 150);
        for (int k = 1; k < 10; ++k)
            if (ticks.start_ms[k] - ticks.end_ms[k - 1] > 3 + slack)
                return "pause of " + std::to_string(ticks.start_ms[k] - ticks.end_ms[k - 1]) + " ms before tick " +
                       std::to_string(k + 1);
        return std::string();
    });
}

TEST(HRTimer, EnablingTwiceStartsOneWorkerAndKeepsTheSchedule)
{
    EventLoop loop;
    Ticks ticks;
    THRTimer timer(loop.Poster());
    StartTicking(timer, ticks, 10);
    const auto first = OnlyTimerThread();
    ASSERT_TRUE(first);
    loop.RunUntil([&] { return ticks.Count() == 2; }, 1000);
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_GE(timer.ReadTimer(), 20);  // no new start stamp
    loop.RunUntil([&] { return ticks.Count() == 5; }, 1000);
    EXPECT_EQ(TimerThreads(), std::vector<pid_t>{*first});
    EXPECT_EQ(ticks.Count(), 5);
    ExpectNeverEarly(ticks, 10);
}

TEST(HRTimer, SettingThePresentIntervalDoesNotRestart)
{
    EventLoop loop;
    Ticks ticks;
    THRTimer timer(loop.Poster());
    StartTicking(timer, ticks, 10);
    loop.RunUntil([&] { return ticks.Count() == 3; }, 1000);
    const auto before = OnlyTimerThread();
    timer.SetInterval(10);
    EXPECT_GE(timer.ReadTimer(), 30);
    loop.RunUntil([&] { return ticks.Count() == 5; }, 1000);
    EXPECT_EQ(OnlyTimerThread(), before);
    ExpectNeverEarly(ticks, 10);  // ticks 4 and 5 still on the first schedule
}

TEST(HRTimer, SettingANewIntervalRestartsTheSchedule)
{
    EventLoop loop;
    Ticks ticks;
    THRTimer timer(loop.Poster());
    StartTicking(timer, ticks, 10);
    loop.RunUntil([&] { return ticks.Count() == 3; }, 1000);
    const auto before = OnlyTimerThread();
    ASSERT_TRUE(before);
    const auto before_set = Clock::now();
    timer.SetInterval(20);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 20.0);
    ExpectCountsFrom(timer, before_set);  // a new start stamp
    loop.RunUntil([&] { return ticks.Count() == 5; }, 1000);
    ASSERT_EQ(ticks.Count(), 5);
    EXPECT_GT(ticks.start_ms[3], 20);  // tick 1 of the new schedule
    EXPECT_GT(ticks.start_ms[4], 40);
    const auto after = OnlyTimerThread();
    ASSERT_TRUE(after);
    EXPECT_NE(*after, *before);
}

struct PriorityCase {
    ThreadPriority priority;
    std::vector<int> nice_deltas;  // acceptable (raising may be refused)
    bool idle_policy;
};

void PrintTo(const PriorityCase& c, std::ostream* os)
{
    *os << "priority " << static_cast<int>(c.priority);
}

class HRTimerPriority : public ::testing::TestWithParam<PriorityCase> {};

// A new Priority reaches only the next worker; the one running keeps its own.
TEST_P(HRTimerPriority, AppliesFromTheNextEnabling)
{
    const PriorityCase c = GetParam();
    EventLoop loop;
    Ticks ticks;
    THRTimer timer(loop.Poster());
    StartTicking(timer, ticks, 5);
    loop.RunUntil([&] { return ticks.Count() == 1; }, 1000);  // the worker has set itself up
    const auto normal = OnlyTimerThread();
    ASSERT_TRUE(normal);
    const int base = NiceOf(*normal);

    timer.SetPriority(c.priority);
    EXPECT_EQ(timer.Priority(), c.priority);
    loop.RunUntil([&] { return ticks.Count() == 3; }, 1000);
    EXPECT_EQ(OnlyTimerThread(), normal);
    EXPECT_EQ(NiceOf(*normal), base);
    EXPECT_EQ(sched_getscheduler(*normal), SCHED_OTHER);

    timer.SetEnabled(false);
    timer.SetEnabled(true);
    loop.RunUntil([&] { return ticks.Count() == 5; }, 1000);
    EXPECT_EQ(ticks.Count(), 5);
    const auto next = OnlyTimerThread();
    ASSERT_TRUE(next);
    EXPECT_NE(*next, *normal);
    if (c.idle_policy) {
        EXPECT_EQ(sched_getscheduler(*next), SCHED_IDLE);
    } else {
        const int delta = NiceOf(*next) - base;
        bool accepted = false;
        for (int d : c.nice_deltas) accepted |= delta == d || (d > 0 && base + d > 19 && NiceOf(*next) == 19);
        EXPECT_TRUE(accepted) << "nice changed by " << delta;
    }
}

// clang-format off
const PriorityCase kPriorityCases[] = {
    {ThreadPriority::Idle, {}, true},
    {ThreadPriority::Lowest, {10}, false},
    {ThreadPriority::Lower, {5}, false},
    {ThreadPriority::Normal, {0}, false},
    {ThreadPriority::Higher, {-5, 0}, false},      // raising may be refused
    {ThreadPriority::Highest, {-10, 0}, false},
    {ThreadPriority::TimeCritical, {-20, 0}, false},
};
// clang-format on

std::string PriorityName(const ::testing::TestParamInfo<PriorityCase>& info)
{
    static const char* const names[] = {"Idle", "Lowest", "Lower", "Normal", "Higher", "Highest", "TimeCritical"};
    return names[static_cast<int>(info.param.priority)];
}

INSTANTIATE_TEST_SUITE_P(Table, HRTimerPriority, ::testing::ValuesIn(kPriorityCases), PriorityName);

TEST(HRTimer, DisablingInsideTheHandlerStopsAfterTheCurrentTick)
{
    EventLoop loop;
    Ticks ticks;
    ticks.body = [](int k, THRTimer& timer) {
        if (k == 3) timer.SetEnabled(false);
    };
    THRTimer timer(loop.Poster());
    StartTicking(timer, ticks, 5);
    loop.RunUntil([&] { return ticks.Count() == 3; }, 1000);
    loop.RunFor(60);
    EXPECT_EQ(ticks.Count(), 3);
    EXPECT_EQ(ticks.end_ms.size(), 3u);  // the current tick ran to its end
    EXPECT_FALSE(timer.Enabled());
    EXPECT_TRUE(Eventually([] { return TimerThreads().empty(); }));
    timer.SetEnabled(true);  // and it can start again
    loop.RunUntil([&] { return ticks.Count() == 4; }, 1000);
    EXPECT_EQ(ticks.Count(), 4);
}

TEST(HRTimer, ATickStillQueuedWhenDisabledIsIgnored)
{
    EventLoop loop;
    Ticks ticks;
    THRTimer timer(loop.Poster());
    StartTicking(timer, ticks, 1);
    ASSERT_TRUE(loop.WaitForPending(1000));
    timer.SetEnabled(false);
    loop.Drain();
    loop.RunFor(20);
    EXPECT_EQ(ticks.Count(), 0);
}

TEST(HRTimer, ReadTimerCountsFromTheLastEnabling)
{
    // Bounded by clock readings taken just before the call that stamps.
    EventLoop loop;
    THRTimer timer(loop.Poster());
    timer.SetInterval(5);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    auto before = Clock::now();
    timer.SetEnabled(true);
    ExpectCountsFrom(timer, before);
    loop.RunFor(40);
    timer.SetEnabled(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(timer.ReadTimer(), 60);  // still counting while disabled
    before = Clock::now();
    timer.SetEnabled(true);
    ExpectCountsFrom(timer, before);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(timer.ReadTimer(), 20);
    before = Clock::now();
    EXPECT_TRUE(timer.StartStamp());
    ExpectCountsFrom(timer, before);
}

struct ThrowCase {
    const char* name;
    std::function<void()> raise;
};

void PrintTo(const ThrowCase& c, std::ostream* os)
{
    *os << c.name;
}

class HRTimerThrow : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(HRTimerThrow, AnExceptionFromTheHandlerEndsTheWorker)
{
    EventLoop loop;
    Ticks ticks;
    ticks.body = [raise = GetParam().raise](int k, THRTimer&) {
        if (k == 2) raise();
    };
    THRTimer timer(loop.Poster());
    StartTicking(timer, ticks, 5);
    loop.RunUntil([&] { return ticks.Count() == 2; }, 1000);  // the loop sees no exception
    loop.RunFor(60);
    EXPECT_EQ(ticks.Count(), 2);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_TRUE(Eventually([] { return TimerThreads().empty(); }));
    timer.SetEnabled(true);  // already enabled: nothing happens
    loop.RunFor(30);
    EXPECT_EQ(ticks.Count(), 2);
    timer.SetEnabled(false);
    timer.SetEnabled(true);  // a new worker
    loop.RunUntil([&] { return ticks.Count() == 3; }, 1000);
    EXPECT_EQ(ticks.Count(), 3);
}

// clang-format off
const ThrowCase kThrowCases[] = {
    {"StdException", [] { throw std::runtime_error("tick"); }},
    {"AnyValue", [] { throw 42; }},
};
// clang-format on

std::string ThrowName(const ::testing::TestParamInfo<ThrowCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Table, HRTimerThrow, ::testing::ValuesIn(kThrowCases), ThrowName);

// The worker reaches DoTimer as a virtual operation: a descendant's override
// takes its place (and here skips OnTimer).
class CountingTimer : public THRTimer {
public:
    using THRTimer::THRTimer;
    int overridden = 0;

protected:
    void DoTimer() override { ++overridden; }
};

TEST(HRTimer, ADescendantsDoTimerRunsInsteadOfOnTimer)
{
    EventLoop loop;
    Ticks ticks;
    CountingTimer timer(loop.Poster());
    StartTicking(timer, ticks, 2);
    loop.RunUntil([&] { return timer.overridden == 3; }, 1000);
    EXPECT_EQ(timer.overridden, 3);
    EXPECT_EQ(ticks.Count(), 0);
}

TEST(HRTimer, DestroyingAnEnabledTimerReturnsPromptly)
{
    for (double interval : {1000.0, 1.0}) {
        EventLoop loop;
        int calls = 0;
        auto timer = std::make_unique<THRTimer>(loop.Poster());
        timer->SetOnTimer([&](THRTimer&) { ++calls; });
        timer->SetInterval(interval);
        timer->SetEnabled(true);
        if (interval < 10)
            ASSERT_TRUE(loop.WaitForPending(1000));  // a tick is queued
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the worker sleeps
        const auto t0 = Clock::now();
        timer.reset();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        // Waiting out the 1 s sleep, or for the queued tick, would take a second
        // or forever; half a second leaves a loaded machine room.
        EXPECT_LT(ms, 500) << "interval " << interval;
        loop.Drain();
        EXPECT_EQ(calls, 0);
    }
}

// Destroy-while-enabled, a few hundred rounds over the ways a worker can be
// caught: just started, a tick queued, ticks racing, the handler having
// thrown, restarted from inside the handler, the handler destroying the
// timer itself. Meant to be run under ThreadSanitizer and AddressSanitizer.
TEST(HRTimer, DestroyingWhileEnabledNeverDeadlocksNorTouchesFreedMemory)
{
    constexpr int kRounds = 300;
    for (int round = 0; round < kRounds; ++round) {
        EventLoop loop;
        bool destroyed = false;
        int calls = 0;
        auto timer = std::make_unique<THRTimer>(loop.Poster());
        const int mode = round % 6;
        timer->SetOnTimer([&](THRTimer& t) {
            ASSERT_FALSE(destroyed);
            ++calls;
            if (mode == 2) throw std::runtime_error("tick");
            if (mode == 4) t.SetInterval(t.Interval() == 1 ? 0.5 : 1);  // restart from inside
            if (mode == 5) {
                timer.reset();  // the handler destroys its own timer
                destroyed = true;
            }
        });
        timer->SetInterval(mode == 3 ? 0.2 : 1);
        timer->SetEnabled(true);
        switch (mode) {
        case 0:  // destroy at once
            break;
        case 1:  // destroy while a tick waits in the queue
            ASSERT_TRUE(loop.WaitForPending(1000));
            break;
        case 2:  // destroy after the handler threw
            loop.RunUntil([&] { return calls == 1; }, 1000);
            break;
        case 3:  // ticks racing the destruction
            loop.RunFor(round % 4);
            break;
        case 4:  // after restarts from inside the handler, with a tick queued
            loop.RunUntil([&] { return calls == 3; }, 1000);
            loop.WaitForPending(20);
            break;
        case 5:
            loop.RunUntil([&] { return destroyed; }, 1000);
            ASSERT_TRUE(destroyed) << "round " << round;
            break;
        }
        if (!destroyed) {
            const auto t0 = Clock::now();
            timer.reset();
            destroyed = true;
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            // A deadlock never returns; two seconds leave a loaded machine room
            // to schedule the worker's last wake-up.
            ASSERT_LT(ms, 2000) << "round " << round;
        }
        const int before = calls;
        loop.Drain();  // ticks queued before the destruction are ignored
        EXPECT_EQ(calls, before) << "round " << round;
    }
    EXPECT_TRUE(Eventually([] { return TimerThreads().empty(); }));
}

}  // namespace
}  // namespace airlark
