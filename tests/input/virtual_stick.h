// A joystick that exists only in SDL: the tests' hand on a device.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace airlark::testing {

class VirtualStick {
public:
    // SDL's joystick subsystem must be running (a Joysticks object does it).
    VirtualStick(int axes, int buttons)
    {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, axes, buttons, 0);
        handle_ = index < 0 ? nullptr : SDL_JoystickOpen(index);
    }
    ~VirtualStick() { Detach(); }
    VirtualStick(const VirtualStick&) = delete;
    VirtualStick& operator=(const VirtualStick&) = delete;

    bool ok() const { return handle_ != nullptr; }

    // Taken in by the next SDL_JoystickUpdate, as a real device's report.
    void Axis(int axis, std::int16_t value) { SDL_JoystickSetVirtualAxis(handle_, axis, value); }
    void Button(int button, bool down) { SDL_JoystickSetVirtualButton(handle_, button, down ? 1 : 0); }

    // Unplugged: noticed at the next SDL_JoystickUpdate.
    void Detach()
    {
        if (!handle_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(handle_);
        SDL_JoystickClose(handle_);
        handle_ = nullptr;
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }

private:
    SDL_Joystick* handle_ = nullptr;
};

}  // namespace airlark::testing
