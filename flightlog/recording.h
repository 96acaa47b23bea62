// The events of one flight as they reached the Cockpit, each with the number
// of ticks run before it: the whole flight in a few bytes an event, since
// flying them again from start-up gives every tick back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "cockpit/controls.h"
#include "flightlog/script.h"

namespace airlark {

class FlightRecording {
public:
    // Keeps the event as a script line would hold it; false (nothing kept)
    // for a control no script names, or past the 2^32 - 1 ticks (about 16
    // months at 10 ms) a record counts.
    bool Add(std::int64_t tick, ControlKind kind, int number, std::int64_t value);
    void Clear() { events_.clear(); }

    std::size_t size() const { return events_.size(); }
    ScriptEvent last() const { return Unpacked(events_.back()); }  // size() > 0
    std::vector<ScriptEvent> Events() const;

    // The events as script lines.
    void AppendScript(std::string& out, ScriptForm form = ScriptForm::Numbered) const;

private:
    struct Packed {
        std::uint32_t tick;
        std::int16_t value;  // every bar's range fits
        ControlKind kind;
        std::uint8_t number;
    };
    static_assert(sizeof(Packed) == 8);

    static ScriptEvent Unpacked(const Packed& p);

    std::deque<Packed> events_;  // grows by blocks: no copy, no doubling
};

// What the comment header of a saved flight tells.
struct FlightHeader {
    std::string program;                // "Airlark v" and the version
    std::string savedAt;                // date and time, as the caller writes them
    std::int64_t ticks;                 // ticks flown when saved; < 0 for a file written as the flight goes
    char decimal;                       // separator of the window's one-decimal texts
    const ControlState* setup;          // the controls when saved; null: not told
    std::string model = {};             // the model flown, as a model file's document; "": not told
    AirModel air = AirModel::Standard;  // the laws of the air it flew, stated in the header (kAirModelLine)
};

// The form the window's recorder writes; a reader takes either.
inline constexpr ScriptForm kRecordedForm = ScriptForm::Named;

// The comment header alone: a recording's (ScriptHeader tells what it read).
// Its setup line names the controls in the given form.
std::string FlightScriptHeader(const FlightHeader& header, ScriptForm form = ScriptForm::Numbered);

// A saved flight: the comment header, then the events.
std::string FlightScript(const FlightRecording& recording, const FlightHeader& header,
                         ScriptForm form = ScriptForm::Numbered);

}  // namespace airlark
