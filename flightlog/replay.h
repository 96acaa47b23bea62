// A recorded flight played back on a flight: its events at their ticks, held
// or at one of six speeds, and a seek that flies the flight to a tick at full
// speed without drawing (back: again from its start). Plain, so the window,
// the runners and the tests play a recording alike; the window's recorder
// puts its menus, strip and files over it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "flightlog/flight.h"
#include "flightlog/headless.h"
#include "flightlog/script.h"

namespace airlark {

class ReplayPlayer {
public:
    static constexpr int kSpeedCount = 6;            // 1/4x, 1/2x, 1x, 2x, 4x, 8x
    static constexpr int kNormalSpeed = 2;           // 1x
    static constexpr std::int64_t kSeekStep = 1000;  // ticks a seek key moves: 10 s as designed

    // apply: how an event reaches the flight (unset: the Cockpit's door).
    explicit ReplayPlayer(Flight& flight, ApplyEvent apply = {});

    // Restarts the flight and plays the events at their ticks, on to tick
    // `end` at least (a saved flight's ticks flown).
    void Start(std::vector<ScriptEvent> events, std::int64_t end = 0);
    // No replay from now on; the flight flies on as it is.
    void Stop() { replay_.reset(); }

    bool Playing() const { return replay_.has_value(); }
    // While its events are being applied: the flight's event listeners can
    // tell them from a hand's.
    bool Acting() const { return acting_; }
    bool Held() const { return replay_ && replay_->held; }
    void Hold(bool held);
    int Speed() const { return replay_ ? replay_->speed : kNormalSpeed; }  // index of the speeds
    void SetSpeed(int index);                                              // clamped
    // The replay's last tick; 0 when none plays.
    std::int64_t End() const { return replay_ ? replay_->end : 0; }
    // Every event applied and the last tick reached: the flight is live.
    bool Over() const;

    // The events due before the flight's next tick, in one batch of the
    // flight's notifications.
    void BeforeTick();
    // Ticks to fly in this frame of a timer: 0 while held or between the
    // slow speeds' ticks, never past the end in one frame, 1 once over.
    int TicksThisFrame();
    // Flies the flight to `tick` (clamped to 0 .. the end) at full speed:
    // back, again from its start (a Restart); on, from here.
    void Seek(std::int64_t tick);
    // The same seek in slices, for a caller that keeps a window alive
    // between them: Aim() clamps the tick and, when it lies behind, restarts
    // the flight at once; SeekOn() flies at most `most` ticks towards it,
    // true once there. Sliced or whole, the flight is the same tick by tick,
    // and between two slices it is a whole flight at the tick reached.
    std::int64_t Aim(std::int64_t tick);
    bool SeekOn(std::int64_t target, std::int64_t most);

private:
    struct State {
        std::vector<ScriptEvent> events;
        std::size_t next = 0;
        std::int64_t end = 0;
        bool held = false;
        int speed = kNormalSpeed;
        int frames = 0;  // timer frames, for the slow speeds
    };

    void Apply(const ScriptEvent& e);

    Flight& flight_;
    ApplyEvent apply_;
    std::optional<State> replay_;
    bool acting_ = false;
};

}  // namespace airlark
