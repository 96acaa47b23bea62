#include "flightlog/script_names.h"

#include <algorithm>
#include <cstdlib>

namespace airlark {

const ScriptName* ScriptNameOf(std::string_view name)
{
    for (const ScriptName& n : kScriptNames)
        if (n.name == name) return &n;
    return nullptr;
}

const ScriptName* ScriptNameOf(ControlKind kind, int number)
{
    if (kind == ControlKind::RadioButton) {
        for (const CameraWord& w : kCameraWords)
            if (w.radio == number) return ScriptNameOf("camera");
        return nullptr;
    }
    for (const ScriptName& n : kScriptNames)
        if (n.kind == kind && n.number == number) return &n;
    return nullptr;
}

BoxOfBar UnitsOfBar(int bar)
{
    if (const BoxOfBar* box = BoxShowing(Bar(bar))) return *box;
    return {Box{}, Bar(bar), 1, 0, 1};
}

std::string UnitsText(int bar, std::int64_t position)
{
    // In whole numbers: a half is the only fraction a box shows (divisor 1 or 2).
    const BarRange& range = BarRangeOf(Bar(bar));
    const BoxOfBar units = UnitsOfBar(bar);
    const std::int64_t shown = units.offset + units.sign * std::clamp<std::int64_t>(position, range.min, range.max);
    const std::int64_t magnitude = std::llabs(shown);
    std::string text = shown < 0 ? "-" : "";
    text += std::to_string(magnitude / units.divisor);
    if (magnitude % units.divisor != 0) text += ".5";
    return text;
}

std::string_view StepText(int bar)
{
    return UnitsOfBar(bar).divisor == 2 ? "0.5" : "1";
}

std::string RangeText(int bar)
{
    const BarRange& range = BarRangeOf(Bar(bar));
    const bool reversed = UnitsOfBar(bar).sign < 0;
    return UnitsText(bar, reversed ? range.max : range.min) + " .. " + UnitsText(bar, reversed ? range.min : range.max);
}

std::string TenthsText(std::int64_t tenths)
{
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) {
        text += '.';
        text += char('0' + magnitude % 10);
    }
    return text;
}

std::string ValueRangeText(ControlKind kind, int number)
{
    const AirRange* range = ValueRangeOf(kind, number);
    const ScriptName* named = ScriptNameOf(kind, number);
    if (!range) return std::string();
    if (named && named->value == NamedValue::Whole)
        return std::to_string(range->min) + " .. " + std::to_string(range->max);
    return TenthsText(range->min) + " .. " + TenthsText(range->max);
}

}  // namespace airlark
