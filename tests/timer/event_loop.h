// A tiny stand-in for the UI thread's event loop: any thread queues
// callables, the test's main thread runs them in order.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

namespace airlark::testing {

class EventLoop {
public:
    using Clock = std::chrono::steady_clock;

    // What THRTimer takes as its poster: queue and return at once.
    std::function<void(std::function<void()>)> Poster()
    {
        return [this](std::function<void()> fn) { Post(std::move(fn)); };
    }

    void Post(std::function<void()> fn)
    {
        {
            std::lock_guard lock(m_);
            queue_.push_back(std::move(fn));
        }
        cv_.notify_one();
    }

    std::size_t Pending()
    {
        std::lock_guard lock(m_);
        return queue_.size();
    }

    // Runs queued callables until done() holds (checked before each wait and
    // after each callable) or timeout_ms passes; returns done().
    bool RunUntil(const std::function<bool()>& done, double timeout_ms)
    {
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double, std::milli>(timeout_ms));
        while (!done()) {
            std::function<void()> fn;
            {
                std::unique_lock lock(m_);
                if (!cv_.wait_until(lock, deadline, [&] { return !queue_.empty(); })) break;
                fn = std::move(queue_.front());
                queue_.pop_front();
            }
            fn();
        }
        return done();
    }

    void RunFor(double ms)
    {
        RunUntil([] { return false; }, ms);
    }

    // Waits (without running anything) until at least one callable is queued.
    bool WaitForPending(double timeout_ms)
    {
        std::unique_lock lock(m_);
        return cv_.wait_for(lock, std::chrono::duration<double, std::milli>(timeout_ms),
                            [&] { return !queue_.empty(); });
    }

    // Runs what is queued now and whatever those callables queue, until empty.
    void Drain()
    {
        for (;;) {
            std::function<void()> fn;
            {
                std::lock_guard lock(m_);
                if (queue_.empty()) return;
                fn = std::move(queue_.front());
                queue_.pop_front();
            }
            fn();
        }
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace airlark::testing
