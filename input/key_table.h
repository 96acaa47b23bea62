// The keyboard as one table: which key does what to the controls. The window
// looks every key up here, and its key list shows this very table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "cockpit/controls.h"

namespace airlark::input {

enum class KeyAction : std::uint8_t {
    ElevatorNoseDown,  // the stick pushed forward
    ElevatorNoseUp,    // the stick pulled back
    ThrottleUp,
    ThrottleDown,
    StartOrPause,  // "Пуск" when stopped, after a crash Stop and "Пуск", else pause and resume
    Stop,
    StaticCamera,
    FollowingCamera,
    Osd,
    Vectors,
    Gravity,
    ThrustAxis,
    Gust,  // fires one gust of the air controls' amplitude and length
    // A replay's own controls, the window's to do (no control moves):
    ReplayHold,    // hold the replay still, and go on
    ReplaySlower,  // the replay's speed down a step (1/4x ... 8x)
    ReplayFaster,
    ReplayBack,     // seek 10 s back
    ReplayForward,  // seek 10 s on
    InstantReplay,  // the last 10 s of this flight again, then on from where it stood
    KeyList,        // the window shows this table
};

// The replay's keys: they act on the window's replay, never on the controls.
constexpr bool IsReplayAction(KeyAction a)
{
    return a == KeyAction::ReplayHold || a == KeyAction::ReplaySlower || a == KeyAction::ReplayFaster ||
           a == KeyAction::ReplayBack || a == KeyAction::ReplayForward || a == KeyAction::InstantReplay;
}

struct KeyBinding {
    std::string_view key;  // the key's portable name, as Qt's QKeySequence reads it
    KeyAction action;
    bool repeats;  // acts again on the auto-repeat of a held key
};

// Digits rather than letters: they are the same keys in the Russian layout.
// (The key list's words for each action are the window's, for translation.)
inline constexpr std::array<KeyBinding, 20> kKeys = {{
    {"Up", KeyAction::ElevatorNoseDown, true},
    {"Down", KeyAction::ElevatorNoseUp, true},
    {"PgUp", KeyAction::ThrottleUp, true},
    {"PgDown", KeyAction::ThrottleDown, true},
    {"Space", KeyAction::StartOrPause, false},
    {"Home", KeyAction::Stop, false},
    {"1", KeyAction::StaticCamera, false},
    {"2", KeyAction::FollowingCamera, false},
    {"3", KeyAction::Osd, false},
    {"4", KeyAction::Vectors, false},
    {"5", KeyAction::Gravity, false},
    {"6", KeyAction::ThrustAxis, false},
    {"7", KeyAction::Gust, false},
    {"F5", KeyAction::ReplayHold, false},
    {"F6", KeyAction::ReplaySlower, false},
    {"F7", KeyAction::ReplayFaster, false},
    {"F8", KeyAction::ReplayBack, true},
    {"F9", KeyAction::ReplayForward, true},
    {"F4", KeyAction::InstantReplay, false},
    {"F1", KeyAction::KeyList, false},
}};

// Does the action through the cockpit's one door. Returns whether the
// controls changed; KeyList and the replay's keys never change them (they are
// the window's to do).
bool ApplyKeyAction(Cockpit& cockpit, KeyAction action);

}  // namespace airlark::input
