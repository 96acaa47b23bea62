// A periodic timer anchored to its start: tick k falls due k periods after
// enabling, late ticks are caught up back to back, and at most one tick is in
// flight. A worker thread keeps time; each tick runs on the owner's (UI)
// thread through an injected poster, and the worker waits for it.
//
// Threads: construct, set properties, run the posted ticks and destroy on the
// owner's thread; ReadTimer may be called from any thread. The poster is
// called on the worker thread and must only queue (never run the callable
// itself); a callable still queued after the timer was disabled or destroyed
// does nothing when it runs. An exception thrown by OnTimer is caught before
// it reaches the event loop and ends the worker (Enabled still reads true).
#pragma once

#include <functional>
#include <memory>

namespace airlark {

enum class ThreadPriority { Idle, Lowest, Lower, Normal, Higher, Highest, TimeCritical };

class THRTimer {
public:
    // Queues a callable to run later on the owner's thread and returns at
    // once (for Qt: QMetaObject::invokeMethod with a queued connection).
    using Poster = std::function<void(std::function<void()>)>;
    using Handler = std::function<void(THRTimer& sender)>;

    explicit THRTimer(Poster post);
    virtual ~THRTimer();  // stops the worker and waits for it; never deadlocks

    THRTimer(const THRTimer&) = delete;
    THRTimer& operator=(const THRTimer&) = delete;

    bool Exists() const;
    bool Enabled() const;
    void SetEnabled(bool enabled);
    double Interval() const;  // ms
    void SetInterval(double ms);
    const Handler& OnTimer() const;
    void SetOnTimer(Handler handler);
    ThreadPriority Priority() const;
    void SetPriority(ThreadPriority priority);

    // The longest stretch before a due time the worker polls the clock
    // instead of sleeping, as a share of the interval: roughly the most CPU
    // the timer costs, however late a loaded machine's sleeps wake. Applies
    // from the next enabling; 1 lifts the cap (the benchmark's comparison).
    static constexpr double kDefaultMaxPollShare = 0.01;
    double MaxPollShare() const;
    void SetMaxPollShare(double share);

    double ReadTimer() const;  // ms since the last enabling
    bool StartStamp();

protected:
    virtual void DoTimer();  // calls OnTimer on the owner's thread

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace airlark
