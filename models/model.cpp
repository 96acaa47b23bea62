/*
 * Converts a Model's bar positions to and from the values a file shows, and carries whole models
 * to and from a cockpit. The key tables drive the loops, so a Model's arrays are read by the same
 * index as their table. ModelFromCockpit reads the controls and leaves out wheels, power and
 * textbook values that equal the design; ApplyModel goes the other way and puts the design back
 * for whatever is absent. SimulationOf runs ApplyModel on a cockpit of its own.
 */
#include "models/model.h"

#include <cmath>
#include <stdexcept>

namespace airlark::models {

std::string KeyPath(const ModelKey& key)
{
    std::string path;
    if (!key.group.empty()) {
        path = key.group;
        path += '.';
    }
    path += key.name;
    return path;
}

// Widens to double before negating or halving, so the lowest 32-bit position cannot overflow and
// an odd one keeps its half: 11 reads as 5.5 when Halved, and -120 as 120 when Negated.
double ValueOf(const ModelKey& key, std::int32_t position)
{
    switch (key.shown) {
    case Shown::Negated: return -double(position);
    case Shown::Halved: return double(position) / 2.0;
    case Shown::Position: break;
    }
    return double(position);
}

// Undoes ValueOf: 5.5 gives 11. The cast drops a fraction and is undefined outside 32 bits, so
// CheckValue tests range and grid before it calls this.
std::int32_t PositionOf(const ModelKey& key, double value)
{
    switch (key.shown) {
    case Shown::Negated: return std::int32_t(-value);
    case Shown::Halved: return std::int32_t(value * 2.0);
    case Shown::Position: break;
    }
    return std::int32_t(value);
}

ValueRange RangeOf(const ModelKey& key)
{
    // Negating swaps the ends: a bar of -50 to 200 gives 50 and -200, which fmin and fmax put back
    // in order.
    const BarRange& bar = BarRangeOf(key.bar);
    const double a = ValueOf(key, bar.min);
    const double b = ValueOf(key, bar.max);
    return {std::fmin(a, b), std::fmax(a, b)};
}

std::int32_t Model::At(airlark::Bar bar) const
{
    for (std::size_t i = 0; i < kModelKeyCount; ++i)
        if (kModelKeys[i].bar == bar) return position[i];
    // Throws for a bar that no key holds, rather than return a number that could pass for a real
    // position.
    throw std::out_of_range(ObjectName(bar) + " is not part of a model");
}

const std::string& NameIn(const Model& model, Language language)
{
    return language == Language::English && !model.nameEn.empty() ? model.nameEn : model.name;
}

const std::string& DescriptionIn(const Model& model, Language language)
{
    return language == Language::English && !model.descriptionEn.empty() ? model.descriptionEn : model.description;
}

Model DesignModel()
{
    Model m;
    m.name = kDesignName;
    m.description = "Модель, с которой программа начинает работу";
    m.nameEn = "Original";
    m.descriptionEn = "The model the program starts with";
    for (std::size_t i = 0; i < kModelKeyCount; ++i) m.position[i] = BarRangeOf(kModelKeys[i].bar).design;
    return m;
}

Wheels DesignWheels()
{
    Wheels w{};
    for (std::size_t i = 0; i < kWheelKeyCount; ++i) w[i] = FieldRangeOf(Number(kWheelKeys[i].field))->design;
    return w;
}

PowerSet DesignPowerSet()
{
    PowerSet p{};
    for (std::size_t i = 0; i < kPowerKeyCount; ++i) p[i] = PowerRangeOf(Number(kPowerKeys[i].power))->design;
    return p;
}

Model ModelFromCockpit(const Cockpit& cockpit, std::string name, std::string description)
{
    Model m;
    m.name = std::move(name);
    m.description = std::move(description);
    for (std::size_t i = 0; i < kModelKeyCount; ++i) m.position[i] = cockpit.ui().bar(kModelKeys[i].bar);
    Wheels w{};
    for (std::size_t i = 0; i < kWheelKeyCount; ++i) w[i] = cockpit.ui().field(kWheelKeys[i].field);
    // One wheel off its design place stores all of them; with none moved the optional stays empty
    // and WriteModel leaves the group out.
    if (w != DesignWheels()) m.wheels = w;
    for (std::size_t i = 0; i < kAeroKeyCount; ++i) {
        const std::int32_t v = cockpit.ui().aero(kAeroKeys[i].aero);
        if (v != AeroRangeOf(Number(kAeroKeys[i].aero))->design) m.aero[i] = v;
    }
    PowerSet p{};
    for (std::size_t i = 0; i < kPowerKeyCount; ++i) p[i] = cockpit.ui().power(kPowerKeys[i].power);
    if (p != DesignPowerSet()) m.power = p;
    return m;
}

Model ModelFromCockpit(const Cockpit& cockpit, const Model& texts)
{
    Model m = ModelFromCockpit(cockpit, texts.name, texts.description);
    m.nameEn = texts.nameEn;
    m.descriptionEn = texts.descriptionEn;
    return m;
}

void ApplyModel(Cockpit& cockpit, const Model& model)
{
    for (std::size_t i = 0; i < kModelKeyCount; ++i) cockpit.Apply(kModelKeys[i].bar, model.position[i]);
    // Only a wheel that moves is applied, so a model without wheels records what it always did.
    const Wheels wheels = model.wheels.value_or(DesignWheels());
    for (std::size_t i = 0; i < kWheelKeyCount; ++i)
        if (cockpit.ui().field(kWheelKeys[i].field) != wheels[i]) cockpit.Apply(kWheelKeys[i].field, wheels[i]);
    for (std::size_t i = 0; i < kAeroKeyCount; ++i) {
        const Aero a = kAeroKeys[i].aero;
        // An absent key applies the design value, so nothing set by the model before this one
        // remains.
        const std::int32_t v = model.aero[i].value_or(AeroRangeOf(Number(a))->design);
        if (cockpit.ui().aero(a) != v) cockpit.Apply(a, v);
    }
    const PowerSet power = model.power.value_or(DesignPowerSet());
    for (std::size_t i = 0; i < kPowerKeyCount; ++i)
        if (cockpit.ui().power(kPowerKeys[i].power) != power[i]) cockpit.Apply(kPowerKeys[i].power, power[i]);
}

std::string AeroValueText(const AeroKey& key, std::int32_t value)
{
    // Appended piece by piece (GCC 12 warns falsely about chains of operator+).
    const ControlRow& row = *RowOfControl(ControlKind::Aero, Number(key.aero));
    std::string out;
    if (row.form == ValueForm::Word) {
        out += '"';
        if (value >= row.min && value <= row.max) out += WordAt(row.words, value);
        out += '"';
        return out;
    }
    if (row.fileUnit != "hundredths") return std::to_string(value);
    // Built from whole digits, so no binary fraction or locale can alter it: 55 gives 0, 5 and 5,
    // hence 0.55, and 100 gives 1.00.
    out += std::to_string(value / 100);
    out += '.';
    out += char('0' + value % 100 / 10);
    out += char('0' + value % 10);
    return out;
}

Simulation SimulationOf(const Model& model)
{
    Simulation sim;
    Cockpit cockpit(sim, '.');
    cockpit.FormCreate();
    // Comes after FormCreate, so that the model's positions are laid over the start-up state.
    ApplyModel(cockpit, model);
    return sim;
}

}  // namespace airlark::models
