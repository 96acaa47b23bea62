// THRTimer under torture: a thousand rounds of random enabling, disabling,
// interval changes and destruction, outside the handler, from inside it and
// while a hand-off waits in the queue, on a plain event loop (no Qt).
// Checked: no tick while disabled or after destruction, no tick on a foreign
// thread, and no deadlock (a watchdog aborts with the round and step rather
// than letting the suite hang). Run under ThreadSanitizer in CI.
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/timer/event_loop.h"
#include "timer/hr_timer.h"

namespace airlark {
namespace {

// Small deterministic generator (the schedule itself is not deterministic).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : s_(seed * 0x9e3779b97f4a7c15ull + 1) {}
    int Below(int n)
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return int(s_ % std::uint64_t(n));
    }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t s_;
};

double PickInterval(Dice& d)
{
    static constexpr double kIntervals[] = {0.0, 0.05, 0.3, 0.3, 1.0, 1.0, 2.0, 10.0, 1000.0};
    return kIntervals[d.Below(9)];
}

// Where the owner is, for the watchdog's message.
std::atomic<int> gRound{-1};
std::atomic<int> gStep{0};

struct Tally {
    long ticks = 0;
    long fromHandler = 0;  // actions taken inside the handler
    long destroyedInHandler = 0;
    long destroyedPending = 0;  // destroyed while a hand-off waited in the queue
    long disabledPending = 0;
    long threw = 0;
    std::string violation;  // the first broken rule
    void Violate(const std::string& what)
    {
        if (violation.empty()) violation = what;
    }
};

struct Round {
    std::unique_ptr<THRTimer> timer;
    bool alive = true;
    bool enabled = false;  // what the owner last set
    std::thread::id owner;
};

// The reader's view of the present timer (ReadTimer may be called from any thread).
std::shared_mutex gTimerGuard;
THRTimer* gTimer = nullptr;

void Destroy(Round& r)
{
    std::unique_lock guard(gTimerGuard);
    gTimer = nullptr;
    r.timer.reset();
    r.alive = false;
}

void OneRound(int round, testing::EventLoop& loop, Tally& tally)
{
    Dice dice(std::uint64_t(round) + 1);
    Round r;
    r.owner = std::this_thread::get_id();
    {
        std::unique_lock guard(gTimerGuard);
        r.timer = std::make_unique<THRTimer>(loop.Poster());
        gTimer = r.timer.get();
    }
    r.timer->SetInterval(PickInterval(dice));

    r.timer->SetOnTimer([&r, &tally, &dice, round](THRTimer& t) {
        if (!r.alive) return tally.Violate("a tick after destruction, round " + std::to_string(round));
        if (&t != r.timer.get()) tally.Violate("a tick for a foreign timer, round " + std::to_string(round));
        if (!r.enabled) tally.Violate("a tick while disabled, round " + std::to_string(round));
        if (std::this_thread::get_id() != r.owner) tally.Violate("a tick off the owner's thread");
        ++tally.ticks;
        if (!dice.Chance(30)) return;
        ++tally.fromHandler;
        switch (dice.Below(7)) {
        case 0:
            t.SetEnabled(false);
            r.enabled = false;
            break;
        case 1:
            t.SetEnabled(false);
            t.SetEnabled(true);
            break;
        case 2: t.SetInterval(PickInterval(dice)); break;
        case 3: t.SetInterval(t.Interval()); break;
        case 4: t.SetPriority(dice.Chance(50) ? ThreadPriority::Lower : ThreadPriority::Normal); break;
        case 5:
            ++tally.destroyedInHandler;
            Destroy(r);
            break;
        case 6: ++tally.threw; throw std::runtime_error("handler failed");
        }
    });

    if (dice.Chance(80)) {  // most rounds start ticking at once
        r.timer->SetEnabled(true);
        r.enabled = true;
    }
    const int steps = 3 + dice.Below(10);
    for (int step = 0; step < steps && r.alive; ++step) {
        gStep = step;
        switch (dice.Below(9)) {
        case 0:
        case 1:
            r.timer->SetEnabled(true);
            r.enabled = true;
            break;
        case 2:
            r.timer->SetEnabled(false);
            r.enabled = false;
            break;
        case 3: r.timer->SetInterval(PickInterval(dice)); break;
        case 4:
        case 5: loop.RunFor(dice.Below(6)); break;
        case 6:
            // Act while a hand-off is pending: the worker is waiting for us.
            if (r.enabled && loop.WaitForPending(20)) {
                if (dice.Chance(50)) {
                    ++tally.destroyedPending;
                    Destroy(r);
                } else {
                    ++tally.disabledPending;
                    r.timer->SetEnabled(false);
                    r.enabled = false;
                }
            }
            break;
        case 7: Destroy(r); break;
        case 8: loop.Drain(); break;
        }
    }
    gStep = 100;
    if (r.alive) Destroy(r);
    // Whatever was queued before the destruction must do nothing now.
    loop.Drain();
    loop.RunFor(0.5);
}

TEST(TimerTorture, RandomLifecyclesNeverDeadlockNorTickOutOfTurn)
{
    constexpr int kRounds = 1000;
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    Tally tally;
    std::atomic<bool> readerStop{false};
    std::atomic<long> reads{0};

    // Reads the present timer's clock from a foreign thread all along.
    std::thread reader([&] {
        while (!readerStop.load()) {
            {
                std::shared_lock guard(gTimerGuard);
                if (gTimer && std::isnan(gTimer->ReadTimer())) std::abort();
                ++reads;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50));  // the owner gets its turn
        }
    });

    // The owner's thread: every timer is created, driven and destroyed here.
    std::thread owner([&] {
        testing::EventLoop loop;
        for (int round = 0; round < kRounds; ++round) {
            gRound = round;
            OneRound(round, loop, tally);
        }
        std::lock_guard lock(m);
        done = true;
        cv.notify_all();
    });

    {
        std::unique_lock lock(m);
        if (!cv.wait_for(lock, std::chrono::minutes(4), [&] { return done; })) {
            std::fprintf(stderr, "deadlock: the owner is stuck in round %d, step %d\n", gRound.load(), gStep.load());
            std::abort();  // a hang must fail, not hold up the suite
        }
    }
    owner.join();
    readerStop = true;
    reader.join();

    std::printf(
        "%d rounds: %ld ticks, %ld actions inside the handler (%ld destroying, %ld throwing), destroyed "
        "with a hand-off pending %ld, disabled with one pending %ld, %ld foreign reads\n",
        kRounds, tally.ticks, tally.fromHandler, tally.destroyedInHandler, tally.threw, tally.destroyedPending,
        tally.disabledPending, reads.load());
    EXPECT_EQ(tally.violation, "");
    // The torture reached its corners.
    EXPECT_GT(tally.ticks, 0);
    EXPECT_GT(tally.destroyedPending, 0);
    EXPECT_GT(tally.destroyedInHandler, 0);
}

}  // namespace
}  // namespace airlark
