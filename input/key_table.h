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
    ElevatorNoseUp,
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
    std::string_view key;   // the key's portable name, as Qt's QKeySequence reads it
    KeyAction action;
    bool repeats;           // acts again on the auto-repeat of a held key
    std::string_view what;  // for the key list
};

// Digits rather than letters: they are the same keys in the Russian layout.
inline constexpr std::array<KeyBinding, 13> kKeys = {{
    {"Up", KeyAction::ElevatorNoseDown, true, "руль высоты на пикирование, 0,5° (ручка от себя)"},
    {"Down", KeyAction::ElevatorNoseUp, true, "руль высоты на кабрирование, 0,5° (ручка на себя)"},
    {"PgUp", KeyAction::ThrottleUp, true, "газ +5 %"},
    {"PgDown", KeyAction::ThrottleDown, true, "газ −5 %"},
    {"Space", KeyAction::StartOrPause, false, "«Пуск»; в полёте пауза и продолжение"},
    {"Home", KeyAction::Stop, false, "«Стоп»: модель на место старта"},
    {"1", KeyAction::StaticCamera, false, "статичная камера"},
    {"2", KeyAction::FollowingCamera, false, "следящая камера"},
    {"3", KeyAction::Osd, false, "OSD включить или выключить"},
    {"4", KeyAction::Vectors, false, "силы и скорости включить или выключить"},
    {"5", KeyAction::Gravity, false, "гравитация включить или выключить"},
    {"6", KeyAction::ThrustAxis, false, "ось винта включить или выключить"},
    {"F1", KeyAction::KeyList, false, "этот список клавиш"},
}};

// Does the action through the cockpit's one door. Returns whether the
// controls changed; KeyList never changes them (it is the window's to show).
bool ApplyKeyAction(Cockpit& cockpit, KeyAction action);

}  // namespace airlark::input
