// The last stretch of a flight: samples over the last `span` seconds of
// simulated time, at most one per `spacing` seconds, in a ring allocated once.
// Slow motion shrinks the step, not the number of samples kept.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace airlark {

template <typename Sample>
class RecentPast {
public:
    RecentPast(double span, double spacing)
        : span_(span), spacing_(spacing), ring_(std::size_t(std::ceil(span / spacing)) + 2)
    {
    }

    // Keeps the sample unless it comes less than `spacing` after the last
    // one kept; drops what falls out of the span. Times never go back.
    bool Offer(double time, const Sample& sample)
    {
        if (size_ > 0 && time - time_of(size_ - 1) < spacing_) return false;
        if (size_ == ring_.size()) Drop();
        ring_[Slot(size_)] = {time, sample};
        ++size_;
        while (time - time_of(0) > span_) Drop();
        return true;
    }

    void Clear() { first_ = size_ = 0; }

    std::size_t size() const { return size_; }
    // 0 is the oldest.
    const Sample& operator[](std::size_t i) const { return ring_[Slot(i)].sample; }
    double time_of(std::size_t i) const { return ring_[Slot(i)].time; }
    double span() const { return span_; }

private:
    struct Entry {
        double time = 0;
        Sample sample{};
    };

    // Index i (< size) in the ring, without a division: paints read every sample.
    std::size_t Slot(std::size_t i) const
    {
        const std::size_t k = first_ + i;
        return k < ring_.size() ? k : k - ring_.size();
    }

    void Drop()
    {
        first_ = Slot(1);
        --size_;
    }

    double span_;
    double spacing_;
    std::vector<Entry> ring_;
    std::size_t first_ = 0;
    std::size_t size_ = 0;
};

}  // namespace airlark
