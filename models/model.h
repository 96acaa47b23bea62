// A model: the positions of the bars that describe the aeroplane rather than
// fly it (geometry and the settings panel), with a name and a description.
// Flight controls (throttle, elevator, zoom, slow-down, cameras, switches)
// are not part of it. The keys, their ranges and grids are the controls'
// rows' (cockpit/control_table.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cockpit/control_table.h"
#include "cockpit/controls.h"

namespace airlark::models {

// How a bar's position reads in the file, in the units the window shows.
enum class Shown : std::uint8_t {
    Position,  // the position itself
    Negated,   // vertical bars of a height: y up is the negated position
    Halved,    // the propeller pitch bar counts half-inches
};

struct ModelKey {
    std::string_view group;  // "" for a top-level key
    std::string_view name;
    airlark::Bar bar;
    Shown shown;
    std::string_view unit;  // for messages
};

namespace keys {

constexpr bool KeptBar(const ControlRow& c)
{
    return c.kind == ControlKind::ScrollBar && !c.key.empty();
}
constexpr bool KeptWheel(const ControlRow& c)
{
    return c.kind == ControlKind::Field && !c.key.empty();
}
constexpr bool KeptPower(const ControlRow& c)
{
    return c.kind == ControlKind::Power && !c.key.empty();
}

}  // namespace keys

inline constexpr std::size_t kModelKeyCount = std::size_t(CountOf(keys::KeptBar));

namespace keys {

// The box's rule is the file's: a kept bar's box shows the value itself.
constexpr Shown ShownOf(const ControlRow& c)
{
    return c.divisor == 2 ? Shown::Halved : c.sign < 0 ? Shown::Negated : Shown::Position;
}

constexpr std::array<ModelKey, kModelKeyCount> ModelKeys()
{
    std::array<ModelKey, kModelKeyCount> out{};
    const auto rows = table::RowsBy<kModelKeyCount>([](const ControlRow& c) { return KeptBar(c) ? c.fileOrder : 0; });
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {rows[i]->group, rows[i]->key, Bar(rows[i]->number), ShownOf(*rows[i]), rows[i]->fileUnit};
    return out;
}

}  // namespace keys

// The keys in the order of the file, which is also the order in which a
// model is applied to the bars: the bars' rows that a model file keeps.
inline constexpr std::array<ModelKey, kModelKeyCount> kModelKeys = keys::ModelKeys();

// The airfield's wheels, an optional group "wheels" of the file: the Field
// controls' whole millimetres, body frame from the CG (y up).
struct WheelKey {
    std::string_view name;
    airlark::Field field;
};
using airlark::kWheelsGroup;
inline constexpr std::size_t kWheelKeyCount = std::size_t(CountOf(keys::KeptWheel));

namespace keys {

constexpr std::array<WheelKey, kWheelKeyCount> WheelKeys()
{
    std::array<WheelKey, kWheelKeyCount> out{};
    const auto rows = table::RowsBy<kWheelKeyCount>([](const ControlRow& c) { return KeptWheel(c) ? c.fileOrder : 0; });
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {rows[i]->key, Field(rows[i]->number)};
    return out;
}

}  // namespace keys

inline constexpr std::array<WheelKey, kWheelKeyCount> kWheelKeys = keys::WheelKeys();
using Wheels = std::array<std::int32_t, kWheelKeyCount>;  // mm, by kWheelKeys

// The design's wheels, where a model without its own stands.
Wheels DesignWheels();

// The textbook laws' keys, each optional: absent, the control's design value
// (so a file without them loads as it always did). In the wing's and the
// stabiliser's groups and at the top: a taper as the fraction 0.3 .. 1 to
// the hundredth, the wing's airfoil as a word, the fuselage's width in mm.
struct AeroKey {
    std::string_view group;  // "" for a top-level key
    std::string_view name;
    airlark::Aero aero;
};
namespace keys {
constexpr bool KeptAero(const ControlRow& c)
{
    return c.kind == ControlKind::Aero && !c.key.empty();
}
}  // namespace keys
inline constexpr std::size_t kAeroKeyCount = std::size_t(CountOf(keys::KeptAero));
namespace keys {
constexpr std::array<AeroKey, kAeroKeyCount> AeroKeys()
{
    std::array<AeroKey, kAeroKeyCount> out{};
    const auto rows = table::RowsBy<kAeroKeyCount>([](const ControlRow& c) { return KeptAero(c) ? c.fileOrder : 0; });
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = {rows[i]->group, rows[i]->key, Aero(rows[i]->number)};
    return out;
}
}  // namespace keys
inline constexpr std::array<AeroKey, kAeroKeyCount> kAeroKeys = keys::AeroKeys();
using AeroValues = std::array<std::optional<std::int32_t>, kAeroKeyCount>;  // the controls' values, by kAeroKeys

// The key's value as the file writes it: 60, 0.55, "clark_y".
std::string AeroValueText(const AeroKey& key, std::int32_t value);

// The power set, an optional group "power" of the file, each key optional
// too (absent: the design's): the Power controls' values in their steps, a
// whole number, tenths (written as a number to 0.1) or a word's place.
struct PowerKey {
    std::string_view name;
    airlark::Power power;
    ValueForm form;
    std::string_view unit;  // for messages
};
using airlark::kPowerGroup;
inline constexpr std::size_t kPowerKeyCount = std::size_t(CountOf(keys::KeptPower));

namespace keys {

constexpr std::array<PowerKey, kPowerKeyCount> PowerKeys()
{
    std::array<PowerKey, kPowerKeyCount> out{};
    const auto rows = table::RowsBy<kPowerKeyCount>([](const ControlRow& c) { return KeptPower(c) ? c.fileOrder : 0; });
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {rows[i]->key, Power(rows[i]->number), rows[i]->form, rows[i]->fileUnit};
    return out;
}

}  // namespace keys

inline constexpr std::array<PowerKey, kPowerKeyCount> kPowerKeys = keys::PowerKeys();
using PowerSet = std::array<std::int32_t, kPowerKeyCount>;  // by kPowerKeys

// The design's power set, which a model without its own flies with.
PowerSet DesignPowerSet();

// "wing.x_mm", or "mass_g" for a top-level key.
std::string KeyPath(const ModelKey& key);

// The value the file holds for a bar position, and back (the inverse is
// exact for every value on the key's grid).
double ValueOf(const ModelKey& key, std::int32_t position);
std::int32_t PositionOf(const ModelKey& key, double value);

// The key's range of values, lowest first, from its bar's range.
struct ValueRange {
    double low;
    double high;
};
ValueRange RangeOf(const ModelKey& key);

struct Model {
    std::string name;         // one line, 1 .. kMaxNameChars characters
    std::string description;  // one line, up to kMaxDescriptionChars characters
    // The English forms ("name_en", "description_en"); empty when the file
    // has none, and then the forms above are shown in every language.
    std::string nameEn;
    std::string descriptionEn;
    std::array<std::int32_t, kModelKeyCount> position{};  // by kModelKeys
    // The model's own wheels; none: the design's (a file without "wheels").
    std::optional<Wheels> wheels;
    AeroValues aero;  // the textbook laws' keys the model has
    // The model's own power set; none: the design's (a file without "power").
    std::optional<PowerSet> power;

    bool operator==(const Model&) const = default;

    // The bar's position; the bar must be one of the keys'.
    std::int32_t At(airlark::Bar bar) const;
};

inline constexpr std::size_t kMaxNameChars = 64;
inline constexpr std::size_t kMaxDescriptionChars = 200;
inline constexpr std::string_view kDesignName = "Исходная";

// The built-in models (files in assets/models), in the order of the menu.
inline constexpr std::array<std::string_view, 7> kBuiltInModels = {
    "design.json",     "trainer.json",     "glider.json",    "aerobatic.json",
    "tail_heavy.json", "down_thrust.json", "up_thrust.json",
};

// The name and the description to show in `language`.
const std::string& NameIn(const Model& model, Language language);
const std::string& DescriptionIn(const Model& model, Language language);

// The model the window starts with: every bar at its design position.
Model DesignModel();

// The model the bars show now, with the wheels when they are not the design's.
Model ModelFromCockpit(const Cockpit& cockpit, std::string name, std::string description);
// The same with the names and descriptions (in every language) of `texts`.
Model ModelFromCockpit(const Cockpit& cockpit, const Model& texts);

// Moves each bar to the model's position in the order of kModelKeys, as the
// user would: a bar already there runs no handler, the others update their
// variables, labels and the chart as usual. Then the wheels and the power
// set (the design's when the model has none), each one only when it moves.
// Allowed in flight.
void ApplyModel(Cockpit& cockpit, const Model& model);

// A simulation at start-up with the model's bars (throttle at idle, not
// started): for looking at a model that is not the one flying, such as the
// analysis of a built-in or a pinned model.
Simulation SimulationOf(const Model& model);

}  // namespace airlark::models
