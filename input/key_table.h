// The keyboard as one table: which key does what to the controls. The window
// looks every key up here, and its key list shows this very table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "controls.h"

namespace airlark::input {

enum class KeyAction : std::uint8_t {
    ElevatorNoseDown,  // the stick pushed forward
    ElevatorNoseUp,    // the stick pulled back
    ThrottleUp,
    ThrottleDown,
    StartOrPause,      // "Пуск" when stopped, else pause and resume
    Stop,
    StaticCamera,
    FollowingCamera,
    Osd,
    Vectors,
    Gravity,
    ThrustAxis,
    KeyList,           // the window shows this table
};

struct KeyBinding {
    std::string_view key;  // the key's portable name, as Qt's QKeySequence reads it
    KeyAction action;
    bool repeats;          // acts again on the auto-repeat of a held key
};

// Digits rather than letters: they are the same keys in the Russian layout.
// (The key list's words for each action are the window's, for translation.)
inline constexpr std::array<KeyBinding, 13> kKeys = {{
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
    {"F1", KeyAction::KeyList, false},
}};

// Does the action through the cockpit's one door. Returns whether the
// controls changed; KeyList never changes them (it is the window's to show).
bool ApplyKeyAction(Cockpit& cockpit, KeyAction action);

}  // namespace airlark::input
