#include "flightlog/recording.h"

#include <limits>

namespace airlark {

bool FlightRecording::Add(std::int64_t tick, ControlKind kind, int number, std::int64_t value)
{
    const std::optional<ScriptEvent> e = ScriptEventOf(tick, kind, number, value);
    if (!e || tick < 0 || tick > std::numeric_limits<std::uint32_t>::max()) return false;
    if (e->value < std::numeric_limits<std::int16_t>::min() || e->value > std::numeric_limits<std::int16_t>::max())
        return false;
    events_.push_back({std::uint32_t(tick), std::int16_t(e->value), e->kind, e->number});
    return true;
}

ScriptEvent FlightRecording::Unpacked(const Packed& p)
{
    return {std::int64_t(p.tick), std::int32_t(p.value), p.kind, p.number};
}

std::vector<ScriptEvent> FlightRecording::Events() const
{
    std::vector<ScriptEvent> out;
    out.reserve(events_.size());
    for (const Packed& p : events_) out.push_back(Unpacked(p));
    return out;
}

void FlightRecording::AppendScript(std::string& out, ScriptForm form) const
{
    for (const Packed& p : events_) AppendEvent(out, Unpacked(p), form);
}

std::string FlightScriptHeader(const FlightHeader& header, ScriptForm form)
{
    const bool named = form == ScriptForm::Named;
    const bool live = header.ticks < 0;
    const std::string ticks = live ? "N" : std::to_string(header.ticks);
    // The first line marks a recording (kRecordingStart, kRecordingFlight).
    std::string out = "# " + header.program + std::string(kRecordingFlight) + (live ? "recorded from " : "saved ") +
                      header.savedAt + "\n";
    out += "# Each line: TICK CONTROL [VALUE], applied after TICK ticks (10 ms each) from start-up.\n";
    if (named) out += "# airlark-trace --list-controls lists the controls, their units and ranges.\n";
    if (!live) out += "# " + ticks + " ticks flown.\n";
    out += "# The same rows headless: airlark-trace --ticks " + ticks + " --decimal '" + header.decimal + "' FILE";
    out += live ? ", N the ticks flown\n" : "\n";
    out += AirModelLine(header.air);
    if (header.setup) {
        // For the reader only: the events below are what sets the flight up.
        // Each control as its event line would set it.
        const auto setting = [&](ControlKind kind, int number, std::int64_t value) {
            std::string line;
            AppendEvent(line, {0, std::int32_t(value), kind, std::uint8_t(number)}, form);
            return line.substr(2, line.size() - 3);  // without "0 " and the newline
        };
        out += "# Setup when saved:";
        for (const BarRange& b : kBars) {
            if (b.id == Bar::WingSpan) out += "\n#  ";  // the settings panel's bars
            out += ' ' + setting(ControlKind::ScrollBar, Number(b.id), header.setup->bar(b.id));
        }
        const int camera = Number(header.setup->staticCamera ? Radio::StaticCamera : Radio::FollowingCamera);
        const int gravity = Number(Check::Gravity);
        const std::string cameraText = setting(ControlKind::RadioButton, camera, 0);
        const std::string gravityText = setting(ControlKind::CheckBox, gravity, header.setup->checked(Check::Gravity));
        if (named) {
            out += "\n#   " + cameraText + ", " + gravityText + '\n';
        } else {
            out += "\n#   camera: " + cameraText + (header.setup->staticCamera ? " (static)" : " (following)");
            out += ", gravity: " + gravityText + '\n';
        }
    }
    if (!header.model.empty()) {
        // What the bars describe, for the window's caption and model menu; the events fly.
        out += "# The model flown, as a model file:\n";
        std::size_t at = 0;
        while (at < header.model.size()) {
            std::size_t end = header.model.find('\n', at);
            if (end == std::string::npos) end = header.model.size();
            out += kModelLinePrefix;
            out.append(header.model, at, end - at);
            out += '\n';
            at = end + 1;
        }
    }
    return out;
}

std::string FlightScript(const FlightRecording& recording, const FlightHeader& header, ScriptForm form)
{
    std::string out = FlightScriptHeader(header, form);
    recording.AppendScript(out, form);
    return out;
}

}  // namespace airlark
