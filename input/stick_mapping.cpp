/*
 * Turns raw axis and button readings into cockpit events. Travel scales a reading to -1 .. 1;
 * inversion, the dead band and, for the elevator, expo and rate shape it into a continuous bar
 * position, which BarFollower rounds and StickDriver::Drive applies if the bar stands elsewhere.
 * Between calls the driver keeps each bar's last position taken and each button's last state, and
 * SetMapping drops both. CheckMapping stands apart: Drive does not call it and merely skips an
 * axis or button outside the readings it is given.
 */
#include "input/stick_mapping.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "input/key_table.h"

namespace airlark::input {

namespace {

constexpr double kThrottleHalfTravel = 50;  // bar positions from the middle to an end
constexpr double kElevatorFullTravel = 80;  // half-degrees: 40 degrees

// Past the rounding point by this much of a step before a bar follows.
constexpr double kHysteresis = 0.25;

double Oriented(std::int32_t reading, const AxisMapping& m)
{
    const double t = Travel(reading, m.cal, m.centred);
    return m.invert ? -t : t;
}

}  // namespace

double Travel(std::int32_t reading, const Calibration& cal, bool centred)
{
    const double r = reading;
    if (!centred) {
        if (cal.max <= cal.min) return 0;
        // Worked in double, so the difference of two int32 ends cannot overflow. Ends 0 and 1000
        // with a reading of 750 give 2 * 0.75 - 1 = 0.5.
        return std::clamp(2.0 * (r - cal.min) / (double(cal.max) - cal.min) - 1.0, -1.0, 1.0);
    }
    if (r < cal.centre) {
        if (cal.centre <= cal.min) return -1;
        return std::max(-1.0, (r - cal.centre) / (double(cal.centre) - cal.min));
    }
    if (r > cal.centre) {
        if (cal.max <= cal.centre) return 1;
        return std::min(1.0, (r - cal.centre) / (double(cal.max) - cal.centre));
    }
    return 0;
}

double DeadBand(double t, double band)
{
    if (band <= 0) return t;
    if (band >= 1) return 0;
    const double a = std::fabs(t);
    if (a <= band) return 0;
    // The output starts from 0 at the band's edge, so leaving the band makes no jump: with a band
    // of 0.2, 0.6 gives 0.4 / 0.8 = 0.5.
    return std::copysign((a - band) / (1 - band), t);
}

double Expo(double t, double e)
{
    return (1 - e) * t + e * t * t * t;
}

double ThrottleBar(std::int32_t reading, const AxisMapping& m)
{
    const double t = Oriented(reading, m);
    const double band = m.deadBand / 100.0;
    // How far the lever is from closed, 0 .. 1; the low reading is full.
    double open;
    if (m.centred) {
        open = (1 - DeadBand(t, band)) / 2;
    } else {
        open = (1 - t) / 2;
        // A lever's band lies at its closed end alone: with a band of 0.2, t = -0.2 is 0.6 open,
        // which becomes 0.4 / 0.8 = 0.5 and puts the bar at 0.
        open = band >= 1 ? 0 : std::max(0.0, open - band) / (1 - band);
    }
    return kThrottleHalfTravel - 2 * kThrottleHalfTravel * open;
}

double ElevatorBar(std::int32_t reading, const AxisMapping& m)
{
    // Expo leaves -1, 0 and 1 where they are, so the rate alone sets the limit: at rate 50 a full
    // deflection gives position 40, not 80.
    const double t = Expo(DeadBand(Oriented(reading, m), m.deadBand / 100.0), m.expo / 100.0);
    // A high reading pulls the stick back: nose up, the bar's bottom.
    return t * kElevatorFullTravel * m.rate / 100.0;
}

std::optional<std::int32_t> BarFollower::Next(double position)
{
    // After 10, a position of 10.7 gives nothing and 10.75 gives 11; the way back to 10 then needs
    // 10.25. Without a last position the first call rounds at once.
    if (last_ && std::fabs(position - *last_) < 0.5 + kHysteresis) return std::nullopt;
    last_ = std::int32_t(std::nearbyint(position));
    return last_;
}

std::optional<MappingFault> CheckMapping(const StickMapping& m, int axes, int buttons)
{
    using What = MappingFault::What;
    using Part = MappingFault::Part;
    const std::pair<const AxisMapping&, Part> sticks[] = {{m.throttle, Part::Throttle}, {m.elevator, Part::Elevator}};
    for (const auto& [a, part] : sticks) {
        if (a.axis == kNoAxis) continue;
        if (a.axis < 0 || a.axis >= axes) return MappingFault{What::NoSuchAxis, part, a.axis};
        const Calibration& c = a.cal;
        // Travel ignores the centre of a lever, so only a centred axis has its centre checked.
        const bool ordered = a.centred ? c.min < c.centre && c.centre < c.max : c.min < c.max;
        if (!ordered || c.min < -32768 || c.max > 32767) return MappingFault{What::Calibration, part, a.axis};
        if (a.deadBand < 0 || a.deadBand > kMaxDeadBand || a.expo < 0 || a.expo > kMaxExpo || a.rate < kMinRate ||
            a.rate > 100)
            return MappingFault{What::OutOfRange, part, a.axis};
    }
    const std::pair<int, Part> keys[] = {{m.startPauseButton, Part::StartPause}, {m.stopButton, Part::Stop}};
    for (const auto& [b, part] : keys) {
        if (b == kNoButton) continue;
        if (b < 0 || b >= buttons) return MappingFault{What::NoSuchButton, part, b};
    }
    return std::nullopt;
}

void StickDriver::SetMapping(const StickMapping& m)
{
    map_ = m;
    // The old positions and states belong to the old axes and buttons: a kept "up" would make a
    // button already held under the new index count as a press.
    throttle_.Reset();
    elevator_.Reset();
    startPauseDown_.reset();
    stopDown_.reset();
}

bool StickDriver::Pressed(std::span<const std::uint8_t> buttons, int button, std::optional<bool>& wasDown)
{
    if (button < 0 || std::size_t(button) >= buttons.size()) return false;
    const bool down = buttons[std::size_t(button)] != 0;
    // Only a change from a known "up" counts: the first reading is just recorded, and up, down,
    // down gives one press.
    const bool press = wasDown.has_value() && !*wasDown && down;
    wasDown = down;
    return press;
}

bool StickDriver::Drive(std::span<const std::int16_t> axes, std::span<const std::uint8_t> buttons, Cockpit& cockpit)
{
    bool acted = false;
    const auto follow = [&](const AxisMapping& m, BarFollower& follower, Bar bar, auto toBar) {
        if (m.axis < 0 || std::size_t(m.axis) >= axes.size()) return;
        const std::optional<std::int32_t> p = follower.Next(toBar(axes[std::size_t(m.axis)], m));
        // A bar already standing there needs no event.
        if (p && *p != cockpit.ui().bar(bar)) acted |= cockpit.Apply(bar, *p);
    };
    follow(map_.throttle, throttle_, Bar::Throttle, ThrottleBar);
    follow(map_.elevator, elevator_, Bar::Elevator, ElevatorBar);
    if (Pressed(buttons, map_.startPauseButton, startPauseDown_))
        acted |= ApplyKeyAction(cockpit, KeyAction::StartOrPause);
    if (Pressed(buttons, map_.stopButton, stopDown_)) acted |= ApplyKeyAction(cockpit, KeyAction::Stop);
    return acted;
}

}  // namespace airlark::input
