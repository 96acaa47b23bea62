#include "flightlog/replay.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace airlark {

namespace {

// Per speed: ticks run per timer frame, and frames per tick for the slow ones.
constexpr int kTicksPerFrame[ReplayPlayer::kSpeedCount] = {1, 1, 1, 2, 4, 8};
constexpr int kFramesPerTick[ReplayPlayer::kSpeedCount] = {4, 2, 1, 1, 1, 1};

}  // namespace

ReplayPlayer::ReplayPlayer(Flight& flight, ApplyEvent apply) : flight_(flight), apply_(std::move(apply)) {}

void ReplayPlayer::Start(std::vector<ScriptEvent> events, std::int64_t end)
{
    replay_.reset();
    flight_.Restart();
    const std::int64_t last = events.empty() ? 0 : events.back().tick;
    replay_ = State{std::move(events), 0, std::max(last, end)};
}

void ReplayPlayer::Hold(bool held)
{
    if (replay_) replay_->held = held;
}

void ReplayPlayer::SetSpeed(int index)
{
    if (!replay_) return;
    replay_->speed = std::clamp(index, 0, kSpeedCount - 1);
    replay_->frames = 0;
}

bool ReplayPlayer::Over() const
{
    return replay_ && replay_->next == replay_->events.size() && flight_.ticks() >= replay_->end;
}

void ReplayPlayer::Apply(const ScriptEvent& e)
{
    if (apply_)
        apply_(e);
    else
        flight_.cockpit().Apply(e.kind, e.number, e.value);
}

void ReplayPlayer::BeforeTick()
{
    if (!replay_) return;
    // The events of this tick, as the runner applies them: once so many ticks have run.
    const Flight::Batch batch(flight_);
    const std::int64_t t = flight_.ticks();
    acting_ = true;
    while (replay_ && replay_->next < replay_->events.size() && replay_->events[replay_->next].tick <= t)
        Apply(replay_->events[replay_->next++]);
    acting_ = false;
}

int ReplayPlayer::TicksThisFrame()
{
    if (!replay_) return 1;
    if (replay_->held) return 0;
    const int speed = replay_->speed;
    if (++replay_->frames % kFramesPerTick[speed] != 0) return 0;
    // Not past the end in one frame: from there on the flight is live, at 1x.
    const std::int64_t left = replay_->end - flight_.ticks();
    return left > 0 ? int(std::min<std::int64_t>(kTicksPerFrame[speed], left)) : 1;
}

void ReplayPlayer::Seek(std::int64_t tick)
{
    SeekOn(Aim(tick), std::numeric_limits<std::int64_t>::max());
}

std::int64_t ReplayPlayer::Aim(std::int64_t tick)
{
    if (!replay_) return flight_.ticks();
    const std::int64_t target = std::clamp<std::int64_t>(tick, 0, replay_->end);
    if (target < flight_.ticks()) {
        // Back: the same flight again from its start, as Start() begins it.
        flight_.Restart();
        replay_->next = 0;
    }
    return target;
}

bool ReplayPlayer::SeekOn(std::int64_t target, std::int64_t most)
{
    if (!replay_) return true;
    const std::int64_t now = flight_.ticks();
    const std::int64_t to = target - now > most ? now + most : target;
    const Flight::Batch batch(flight_);
    acting_ = true;
    FlyOn(flight_, replay_->events, replay_->next, to, [this](const ScriptEvent& e) { Apply(e); });
    acting_ = false;
    return flight_.ticks() >= target;
}

}  // namespace airlark
