// Joysticks, gamepads and USB transmitters through SDL2's joystick API alone:
// no SDL window, no other subsystem, no event queue. Everything runs on the
// caller's thread: Poll once per tick, before the step, and a stick's move
// reaches the very next step.
#pragma once

#include <SDL_joystick.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "input/stick_mapping.h"

namespace airlark::input {

struct Device {
    std::int32_t id = -1;  // SDL's instance id, new at every plug
    std::string name;
    std::string guid;                     // 32 hex digits, the same at every plug of the device
    std::vector<std::int16_t> axes;       // the last readings
    std::vector<std::uint8_t> buttons;    // 1 while held
    std::optional<StickDriver> driver;    // none: not set up, or its mapping does not fit
    std::optional<MappingFault> problem;  // why a stored mapping was not taken
};

// What the layer has to tell the user; the words are the window's.
struct StickNews {
    enum class Kind : std::uint8_t {
        Unavailable,       // SDL's joystick subsystem did not start (detail: SDL's words)
        OpenFailed,        // a device would not open (detail)
        Plugged,           // its stored mapping at work
        PluggedUnmapped,   // nothing stored for it
        MappingSetAside,   // its stored mapping does not fit it (fault)
        Unplugged,         // a device that drove nothing
        UnpluggedHolding,  // a mapped one: the controls hold where it left them
    };
    Kind kind;
    std::string name;  // the device's
    std::string detail;
    MappingFault fault{};
};

class Joysticks {
public:
    // The mapping stored for a device, if any (a fault of the store is the
    // source's to tell); and the sink of status messages for the user.
    using MappingSource = std::function<std::optional<StickMapping>(const Device&)>;
    using StatusSink = std::function<void(const StickNews&)>;

    Joysticks(MappingSource source, StatusSink status);
    ~Joysticks();
    Joysticks(const Joysticks&) = delete;
    Joysticks& operator=(const Joysticks&) = delete;

    // False when SDL's joystick subsystem did not start (the sink was told).
    bool ok() const { return ok_; }

    // Takes in plugged and unplugged devices, reads every device, and lets
    // each mapped one act on the cockpit. An unplugged device sends nothing
    // more, so the controls hold where it left them. Returns whether any
    // control was acted on.
    bool Poll(Cockpit& cockpit);

    const std::vector<Device>& devices() const { return devices_; }
    const Device* Find(std::int32_t id) const;
    // Grows whenever a device comes or goes.
    std::uint64_t generation() const { return generation_; }

    // A mapping chosen for a plugged device acts from the next poll; none
    // stops the device acting. Returns why a mapping does not fit; a device
    // already gone takes nothing.
    std::optional<MappingFault> SetMapping(std::int32_t id, const std::optional<StickMapping>& m);

private:
    void TakeUnplugged();
    void TakePlugged();
    void Plug(int index);

    MappingSource source_;
    StatusSink status_;
    bool ok_ = false;
    std::vector<Device> devices_;
    std::vector<SDL_Joystick*> handles_;  // beside devices_, index for index
    std::vector<SDL_JoystickID> failed_;  // devices that would not open: not tried again
    std::uint64_t generation_ = 0;
};

}  // namespace airlark::input
