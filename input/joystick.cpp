/*
 * Keeps a list of the attached SDL joysticks and lets those with a fitting mapping drive the
 * cockpit. Each Poll refreshes SDL, drops the devices that left, opens the new ones, then reads
 * axes and buttons and hands them to the device's driver. devices_ and handles_ are parallel, so
 * every insertion and removal touches both. News goes to the status sink from within these calls.
 */
#include "input/joystick.h"

#include <SDL.h>

#include <algorithm>

namespace airlark::input {

// The sink may be called from here, so it must be ready before construction. After a failed start
// ok_ stays false, Poll does nothing and the destructor has nothing to release.
Joysticks::Joysticks(MappingSource source, StatusSink status) : source_(std::move(source)), status_(std::move(status))
{
    // The window owns Ctrl+C and has no SDL window to lose focus with.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        status_({StickNews::Kind::Unavailable, {}, SDL_GetError()});
        return;
    }
    // Readings are taken by polling; queued events would only pile up.
    SDL_JoystickEventState(SDL_IGNORE);
    ok_ = true;
}

Joysticks::~Joysticks()
{
    if (!ok_) return;
    for (SDL_Joystick* h : handles_) SDL_JoystickClose(h);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

// The pointer leads into devices_, so it holds only until a Poll adds or removes a device.
const Device* Joysticks::Find(std::int32_t id) const
{
    const auto it = std::find_if(devices_.begin(), devices_.end(), [id](const Device& d) { return d.id == id; });
    return it == devices_.end() ? nullptr : &*it;
}

bool Joysticks::Poll(Cockpit& cockpit)
{
    if (!ok_) return false;
    SDL_JoystickUpdate();  // finds plugged and unplugged devices, takes fresh readings
    // Departures go first because TakePlugged compares counts. If one device is swapped for
    // another between polls, the list drops to 0 against SDL's 1 and the newcomer is seen; the
    // other way round, 1 would equal 1.
    TakeUnplugged();
    TakePlugged();
    bool acted = false;
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        Device& d = devices_[i];
        for (std::size_t a = 0; a < d.axes.size(); ++a) d.axes[a] = SDL_JoystickGetAxis(handles_[i], int(a));
        for (std::size_t b = 0; b < d.buttons.size(); ++b) d.buttons[b] = SDL_JoystickGetButton(handles_[i], int(b));
        if (d.driver) acted |= d.driver->Drive(d.axes, d.buttons, cockpit);
    }
    return acted;
}

void Joysticks::TakeUnplugged()
{
    // Runs from the end so that an erase shifts only entries already visited.
    for (std::size_t i = devices_.size(); i-- > 0;) {
        if (SDL_JoystickGetAttached(handles_[i])) continue;
        const Device& d = devices_[i];
        status_({d.driver ? StickNews::Kind::UnpluggedHolding : StickNews::Kind::Unplugged, d.name, {}});
        SDL_JoystickClose(handles_[i]);
        devices_.erase(devices_.begin() + std::ptrdiff_t(i));
        handles_.erase(handles_.begin() + std::ptrdiff_t(i));
        ++generation_;
    }
}

void Joysticks::TakePlugged()
{
    // Every device held is still attached, so a difference in count means new ones.
    const int count = SDL_NumJoysticks();
    if (count < 0 || std::size_t(count) == devices_.size() + failed_.size()) return;
    for (int index = 0; index < count; ++index) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        // A negative id is SDL's error value; devices already held or already refused are passed
        // over.
        if (id < 0 || Find(id) || std::find(failed_.begin(), failed_.end(), id) != failed_.end()) continue;
        Plug(index);
    }
    // Forget failures of devices already gone.
    std::erase_if(failed_, [count](SDL_JoystickID id) {
        // An id SDL still lists stays in failed_, which keeps the device from being opened again.
        for (int index = 0; index < count; ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == id) return false;
        return true;
    });
}

void Joysticks::Plug(int index)
{
    SDL_Joystick* h = SDL_JoystickOpen(index);
    if (!h) {
        failed_.push_back(SDL_JoystickGetDeviceInstanceID(index));
        status_({StickNews::Kind::OpenFailed, {}, SDL_GetError()});
        return;
    }
    Device d;
    d.id = SDL_JoystickInstanceID(h);
    const char* name = SDL_JoystickName(h);
    d.name = name ? name : "без имени";
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(h), guid, sizeof guid);
    d.guid = guid;
    // SDL reports a failed count as a negative number, which would become a huge size without the
    // max. Poll reads as many axes and buttons as these vectors hold.
    d.axes.assign(std::size_t(std::max(0, SDL_JoystickNumAxes(h))), 0);
    d.buttons.assign(std::size_t(std::max(0, SDL_JoystickNumButtons(h))), 0);

    // The name is copied into the news here, before d is moved into devices_.
    StickNews news{StickNews::Kind::PluggedUnmapped, d.name, {}};
    if (const std::optional<StickMapping> m = source_(d)) {
        d.problem = CheckMapping(*m, int(d.axes.size()), int(d.buttons.size()));
        if (d.problem) {
            news.kind = StickNews::Kind::MappingSetAside;
            news.fault = *d.problem;
        } else {
            news.kind = StickNews::Kind::Plugged;
            d.driver.emplace(*m);
        }
    }
    devices_.push_back(std::move(d));
    handles_.push_back(h);
    ++generation_;
    status_(news);
}

// A mapping that does not fit is returned as a fault and leaves the present driver as it was.
// nullopt comes back for success, for a cleared mapping and for an unknown id alike.
std::optional<MappingFault> Joysticks::SetMapping(std::int32_t id, const std::optional<StickMapping>& m)
{
    const auto it = std::find_if(devices_.begin(), devices_.end(), [id](const Device& d) { return d.id == id; });
    if (it == devices_.end()) return std::nullopt;
    if (!m) {
        it->driver.reset();
        return std::nullopt;
    }
    std::optional<MappingFault> problem = CheckMapping(*m, int(it->axes.size()), int(it->buttons.size()));
    if (problem) return problem;
    it->problem.reset();
    if (it->driver) {
        it->driver->SetMapping(*m);
    } else {
        it->driver.emplace(*m);
    }
    return std::nullopt;
}

}  // namespace airlark::input
