// A stick's travel turned into bar positions: calibration, invert, dead band,
// expo and rate, then rounding to the whole positions the bars take. The SDL
// layer and the mapping dialog use these; nothing here knows a device.
//
// Readings run from -32768 to 32767, as SDL gives them. Without invert the
// low end of a reading is "up": a gamepad stick pushed forward reads low, so
// it means full throttle and nose down; invert serves a device that differs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "cockpit/controls.h"

namespace airlark::input {

inline constexpr int kNoAxis = -1;
inline constexpr int kNoButton = -1;

// What the mapping dialog offers and a stored mapping may hold, in %.
inline constexpr int kMaxDeadBand = 50;
inline constexpr int kMaxExpo = 100;
inline constexpr int kMinRate = 10;

// The readings at the ends of an axis's travel and at its rest.
struct Calibration {
    std::int32_t min = -32768;
    std::int32_t centre = 0;
    std::int32_t max = 32767;
};

struct AxisMapping {
    int axis = kNoAxis;
    bool invert = false;
    // A spring-centred stick rests at its centre; a transmitter's throttle
    // lever stays where it is put and has no centre.
    bool centred = true;
    Calibration cal{};
    int deadBand = 0;  // % of the travel from the rest: the centre, or a lever's closed end
    int expo = 0;      // %: 0 linear, 100 cubic (the elevator)
    int rate = 100;    // % of the full +-40 degrees (the elevator)
};

struct StickMapping {
    AxisMapping throttle{.centred = false};
    AxisMapping elevator{.deadBand = 2};
    int startPauseButton = kNoButton;  // as the Space key: "Пуск", then pause and resume
    int stopButton = kNoButton;        // "Стоп"
};

// -1 .. 1 between the calibrated ends, saturated beyond them. A centred
// axis maps each half on its own, so its rest reads exactly 0. An axis
// whose ends are not apart reads 0.
double Travel(std::int32_t reading, const Calibration& cal, bool centred);

// Travel inside the band (a fraction of 1) reads 0; the rest is stretched
// so that the ends still reach +-1.
double DeadBand(double t, double band);

// The usual RC expo: (1 - e) t + e t^3, softer around the centre.
double Expo(double t, double e);

// Where the mapped bars stand for a reading, before rounding: the throttle
// lever (-50 full .. 50 closed) and the elevator bar (-80 nose down .. 80
// nose up, half-degrees).
double ThrottleBar(std::int32_t reading, const AxisMapping& m);
double ElevatorBar(std::int32_t reading, const AxisMapping& m);

// Whole bar positions from the continuous ones. A new position is taken
// only once the stick is a quarter step past the rounding point, so a
// reading jittering on a boundary between two positions moves nothing.
class BarFollower {
public:
    std::optional<std::int32_t> Next(double position);
    void Reset() { last_.reset(); }

private:
    std::optional<std::int32_t> last_;
};

// What keeps a mapping from a device (the words are the window's).
struct MappingFault {
    enum class What : std::uint8_t { NoSuchAxis, NoSuchButton, Calibration, OutOfRange };
    enum class Part : std::uint8_t { Throttle, Elevator, StartPause, Stop };
    What what = What::NoSuchAxis;
    Part part = Part::Throttle;
    int index = 0;  // the axis or button the mapping names, counted from 0

    bool operator==(const MappingFault&) const = default;
};

// None when the mapping fits a device with the given axes and buttons and
// its figures lie within the dialog's limits.
std::optional<MappingFault> CheckMapping(const StickMapping& m, int axes, int buttons);

// One device's readings turned into control events: a bar moves only when
// its mapped position changes, so a stick at rest sends nothing and the
// mouse or the keys keep what they set; a button acts when pressed.
class StickDriver {
public:
    explicit StickDriver(const StickMapping& m) : map_(m) {}

    const StickMapping& mapping() const { return map_; }
    // A new mapping acts from the next reading on, from scratch.
    void SetMapping(const StickMapping& m);

    // Returns whether any control was acted on.
    bool Drive(std::span<const std::int16_t> axes, std::span<const std::uint8_t> buttons, Cockpit& cockpit);

private:
    bool Pressed(std::span<const std::uint8_t> buttons, int button, std::optional<bool>& wasDown);

    StickMapping map_;
    BarFollower throttle_, elevator_;
    // Unknown until the first reading: a button held when the device
    // appears is no press.
    std::optional<bool> startPauseDown_, stopDown_;
};

}  // namespace airlark::input
