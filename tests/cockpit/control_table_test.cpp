// Every control's row through every view read from it: the script names and
// their ranges, the model file's keys, the boxes, the sweeps, the hints, and
// the reference model's sharing rule, proved by flying.
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/design.h"
#include "cockpit/control_table.h"
#include "cockpit/controls.h"
#include "flightlog/headless.h"
#include "flightlog/script.h"
#include "flightlog/script_names.h"
#include "models/model.h"
#include "models/model_file.h"
#include "tools/trace.h"

namespace airlark {
namespace {

// Joined by appending (GCC 12 warns falsely about chains of operator+ here).
std::string Cat(std::initializer_list<std::string_view> parts)
{
    std::string out;
    for (const std::string_view p : parts) out += p;
    return out;
}

std::string What(const ControlRow& c)
{
    return c.script.empty() ? ControlName(c.kind, c.number) : Cat({ControlName(c.kind, c.number), " (", c.script, ")"});
}

// A script of one line at tick 1.
std::string Line(std::string_view name, std::string_view value = {})
{
    return value.empty() ? Cat({"1 ", name, "\n"}) : Cat({"1 ", name, " ", value, "\n"});
}

// A value as a script writes it, worked out from the row alone.
std::string Written(const ControlRow& c, std::int64_t steps)
{
    const auto decimals = [](std::int64_t v, int divisor) {
        const std::int64_t m = std::llabs(v);
        std::string text = v < 0 ? "-" : "";
        text += std::to_string(m / divisor);
        if (m % divisor != 0) {
            text += '.';
            text += std::to_string((m % divisor) * (10 / divisor));
        }
        return text;
    };
    switch (c.form) {
    case ValueForm::Units: return decimals(c.offset + c.sign * steps, c.divisor);
    case ValueForm::Tenths: return decimals(steps, 10);
    case ValueForm::Word: return std::string(WordAt(c.words, steps));
    default: return std::to_string(steps);
    }
}

TEST(ControlTable, EachControlHasOneRow)
{
    std::set<std::pair<ControlKind, int>> seen;
    for (const ControlRow& c : kControls) EXPECT_TRUE(seen.insert({c.kind, c.number}).second) << What(c);
    const std::pair<ControlKind, int> kinds[] = {
        {ControlKind::ScrollBar, Number(Bar::StaticThrust)}, {ControlKind::Button, Number(Button::Settings)},
        {ControlKind::CheckBox, Number(Check::Vectors)},     {ControlKind::RadioButton, Number(Radio::Profile)},
        {ControlKind::Air, Number(Air::Thermal3Radius)},     {ControlKind::Field, Number(Field::TailWheelY)},
    };
    for (const auto& [kind, last] : kinds)
        for (int n = 1; n <= last; ++n) EXPECT_NE(RowOfControl(kind, n), nullptr) << ControlName(kind, n);
    EXPECT_NE(RowOfControl(ControlKind::Pause, 0), nullptr);
    EXPECT_NE(RowOfControl(ControlKind::StartTrimmed, 0), nullptr);
}

// A script says every named control by its name, both ends of its range
// read back as the control's own ends, and a step beyond is refused;
// --list-controls lists it with that range.
TEST(ControlTable, EveryNamedRowIsInTheScriptsWithItsRange)
{
    const std::string list = trace::ControlList();
    for (const ControlRow& c : kControls) {
        if (c.script.empty()) continue;
        SCOPED_TRACE(What(c));
        const ScriptName* named = ScriptNameOf(c.script);
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(ScriptNameOf(c.kind, c.number), named);
        EXPECT_EQ(named->value, c.form);
        EXPECT_NE(list.find(Cat({"\n", c.script, " "})), std::string::npos);

        std::vector<ScriptEvent> events;
        if (c.form == ValueForm::Camera) {
            ASSERT_FALSE(ReadScript(Line(c.script, c.choice), events));
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].kind, ControlKind::RadioButton);
            EXPECT_EQ(events[0].number, c.number);
            continue;
        }
        if (!c.ranged) {
            ASSERT_FALSE(ReadScript(Line(c.script), events));
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].kind, c.kind);
            EXPECT_EQ(events[0].number, c.number);
            continue;
        }
        for (const std::int32_t end : {c.min, c.max}) {
            events.clear();
            ASSERT_FALSE(ReadScript(Line(c.script, Written(c, end)), events)) << Written(c, end);
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].kind, c.kind);
            EXPECT_EQ(events[0].number, c.number);
            EXPECT_EQ(events[0].value, end);
        }
        const bool reversed = c.sign < 0;
        for (const std::int32_t beyond : {c.min - 1, c.max + 1}) {
            events.clear();
            EXPECT_TRUE(ReadScript(Line(c.script, Written(c, beyond)), events)) << Written(c, beyond);
        }
        // Listed low end first, as the value is written.
        const std::int32_t low = reversed ? c.max : c.min, high = reversed ? c.min : c.max;
        if (c.form == ValueForm::Word) {
            EXPECT_NE(list.find(Cat({Written(c, low), " or "})), std::string::npos);
        } else if (c.form != ValueForm::Switch) {
            EXPECT_NE(list.find(Cat({Written(c, low), " .. ", Written(c, high)})), std::string::npos);
        }
    }
}

// A model file keeps each kept row under its key, both ends of its range
// come back as written, and a value beyond is refused.
TEST(ControlTable, EveryKeptRowRoundTripsThroughTheModelFile)
{
    for (const ControlRow& c : kControls) {
        if (c.key.empty()) continue;
        SCOPED_TRACE(What(c));
        const std::string path = c.group.empty() ? std::string(c.key) : Cat({c.group, ".", c.key});
        for (const std::int32_t end : {c.min, c.max}) {
            Simulation sim;
            Cockpit cockpit(sim, '.');
            cockpit.FormCreate();
            // An optional key (the textbook laws', a power limit not given) at
            // its design value is not written; a design power set not at all.
            const bool absent =
                (c.kind == ControlKind::Aero || (c.kind == ControlKind::Power && c.design == 0)) && end == c.design;
            EXPECT_EQ(cockpit.Apply(c.kind, c.number, end), !absent);
            const models::Model made = models::ModelFromCockpit(cockpit, "m", "");
            const std::string text = models::WriteModel(made);
            const std::string group = c.group.empty() ? std::string() : Cat({"\"", c.group, "\""});
            if (!absent || c.kind != ControlKind::Power) {
                EXPECT_NE(text.find(group), std::string::npos);
            }

            models::Model read;
            ASSERT_FALSE(models::ParseModel(text, "m.json", read)) << text;
            EXPECT_EQ(read, made);

            Simulation again;
            Cockpit applied(again, '.');
            applied.FormCreate();
            models::ApplyModel(applied, read);
            EXPECT_EQ(c.kind == ControlKind::Field   ? applied.ui().field(Field(c.number))
                      : c.kind == ControlKind::Aero  ? applied.ui().aero(Aero(c.number))
                      : c.kind == ControlKind::Power ? applied.ui().power(Power(c.number))
                                                     : applied.ui().bar(Bar(c.number)),
                      end);

            if (absent) continue;
            // One step beyond the end, in the file's own words.
            const std::string written = Cat({"\"", c.key, "\": "});
            const std::size_t at = text.find(written, c.group.empty() ? 0 : text.find(group));
            ASSERT_NE(at, std::string::npos);
            const std::size_t from = at + written.size(), to = text.find_first_of(",}\n", from);
            std::string beyond = text;
            const std::int32_t past = end == c.min ? c.min - 1 : c.max + 1;
            const std::string pastText =
                c.kind == ControlKind::Field   ? std::to_string(past)
                : c.kind == ControlKind::Aero  ? models::AeroValueText({c.group, c.key, Aero(c.number)}, past)
                : c.form == ValueForm::Word    ? std::string("\"no such word\"")
                : c.form == ValueForm::Tenths  ? std::to_string(double(past) / 10)
                : c.kind == ControlKind::Power ? std::to_string(past)
                                               : [&] {
                                                     const models::ModelKey* key = nullptr;
                                                     for (const models::ModelKey& k : models::kModelKeys)
                                                         if (k.bar == Bar(c.number)) key = &k;
                                                     return std::to_string(models::ValueOf(*key, past));
                                                 }();
            beyond.replace(from, to - from, pastText);
            const auto fault = models::ParseModel(beyond, "m.json", read);
            ASSERT_TRUE(fault) << beyond;
            EXPECT_EQ(fault->key, path);
        }
    }
}

// A bar's box shows it by its row, and the box's ends read back as the bar's.
TEST(ControlTable, EveryBoxRowMatchesItsBar)
{
    for (const ControlRow& c : kControls) {
        if (c.kind != ControlKind::ScrollBar) continue;
        SCOPED_TRACE(What(c));
        const BoxOfBar* box = BoxShowing(Bar(c.number));
        if (c.box == Box{}) {
            EXPECT_EQ(box, nullptr);
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->box, c.box);
        EXPECT_EQ(BoxOf(c.box).bar, Bar(c.number));
        Simulation sim;
        Cockpit cockpit(sim, '.');
        for (const std::int32_t end : {c.min, c.max}) {
            cockpit.Apply(Bar(c.number), end);
            // A box of halves always shows its one decimal.
            EXPECT_EQ(std::strtod(cockpit.ui().edit(c.box).c_str(), nullptr),
                      std::strtod(Written(c, end).c_str(), nullptr));
            const TypedValue typed = ReadTypedValue(*box, Written(c, end), '.', 0);
            EXPECT_EQ(typed.outcome, TypedValue::Outcome::Exact);
            EXPECT_EQ(typed.position, end);
        }
    }
}

// Each sweepable row is in the sweep list by its script name, with the
// words the dependencies window names it by, and a sweep runs over its
// whole range.
TEST(ControlTable, EverySweepableRowIsInTheSweepList)
{
    std::size_t swept = 0;
    Simulation sim;
    Cockpit cockpit(sim, '.');
    cockpit.FormCreate();
    for (const ControlRow& c : kControls) {
        if (c.sweepOrder == 0) continue;
        SCOPED_TRACE(What(c));
        ++swept;
        const analysis::SweepParameter* p = analysis::SweepParameterNamed(c.script);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->bar, Bar(c.number));
        EXPECT_FALSE(c.sweepTitle.text.empty());
        EXPECT_FALSE(c.sweepUnit.text.empty());
        const double low = std::strtod(Written(c, c.sign < 0 ? c.max : c.min).c_str(), nullptr);
        const double high = std::strtod(Written(c, c.sign < 0 ? c.min : c.max).c_str(), nullptr);
        const analysis::Sweep s = analysis::RunSweep(sim, cockpit.ui().bars, *p, low, high, 2);
        EXPECT_TRUE(s.error.empty()) << s.error;
    }
    EXPECT_EQ(analysis::SweepParameters().size(), swept + 1);  // and the CG shift
}

// Every control says what it does: its own hint, or a reset button the hint
// of the bar it puts back.
TEST(ControlTable, EveryControlHasAHint)
{
    for (const ControlRow& c : kControls) {
        const ControlRow* said = c.resets == Bar{} ? &c : RowOfControl(ControlKind::ScrollBar, Number(c.resets));
        ASSERT_NE(said, nullptr) << What(c);
        EXPECT_FALSE(said->hint.text.empty()) << What(c);
        EXPECT_FALSE(said->hint.context.empty()) << What(c);
    }
}

// The controls' events: every bar a step off its design place (so that a
// reset shows), then, for most, a started flight.
struct Prepared {
    std::vector<ScriptEvent> events;
};

std::int32_t Elsewhere(const ControlRow& c, std::int32_t from)
{
    return from == c.max ? from - 1 : from + 1;
}

Prepared PrepareFor(const ControlRow& c)
{
    Prepared p;
    for (const BarRange& b : kBars) {
        const ControlRow& bar = *RowOfControl(ControlKind::ScrollBar, Number(b.id));
        p.events.push_back({0, Elsewhere(bar, bar.design), ControlKind::ScrollBar, std::uint8_t(Number(b.id))});
    }
    const auto add = [&p](ControlKind kind, int number, std::int32_t value = 0) {
        p.events.push_back({0, value, kind, std::uint8_t(number)});
    };
    if (c.kind == ControlKind::RadioButton && c.number == Number(Radio::FollowingCamera))
        add(ControlKind::RadioButton, Number(Radio::StaticCamera));
    const bool standing = (c.kind == ControlKind::Button && c.number == Number(Button::Start)) ||
                          c.kind == ControlKind::StartTrimmed ||
                          (c.kind == ControlKind::Field && c.number == Number(Field::HandLaunch));
    if (c.kind == ControlKind::Field && c.number == Number(Field::HandLaunch))
        add(ControlKind::Field, Number(Field::Airfield), 1);
    if (!standing) add(ControlKind::Button, Number(Button::Start));
    return p;
}

// The row's own event: a step along its range, a click, a tick's change.
ScriptEvent MoveOf(const ControlRow& c, const Cockpit& cockpit)
{
    std::int32_t value = 0;
    if (c.kind == ControlKind::ScrollBar) value = Elsewhere(c, cockpit.ui().bar(Bar(c.number)));
    if (c.kind == ControlKind::CheckBox) value = cockpit.ui().checked(Check(c.number)) ? 0 : 1;
    if (c.kind == ControlKind::Air && c.ranged) value = Elsewhere(c, cockpit.ui().air(Air(c.number)));
    if (c.kind == ControlKind::Field && c.ranged) value = Elsewhere(c, cockpit.ui().field(Field(c.number)));
    if (c.kind == ControlKind::Aero) value = Elsewhere(c, cockpit.ui().aero(Aero(c.number)));
    if (c.kind == ControlKind::Power) value = Elsewhere(c, cockpit.ui().power(Power(c.number)));
    return {0, value, c.kind, std::uint8_t(c.number)};
}

void Fly(Simulation& sim, Cockpit& cockpit, int ticks)
{
    for (int i = 0; i < ticks; ++i) HeadlessTick(sim, cockpit);
}

// The reference model flying beside keeps the model pinned and hears every
// other event. For each control, the flown model's file changes when and
// only when the control shapes the model, and a reference that heard only
// the shared events keeps its model and, when the control is shared, flies
// exactly as the flown one does.
TEST(ControlTable, ShapingIsWhatAModelFileKeepsAndTheReferenceFliesByIt)
{
    for (const ControlRow& c : kControls) {
        SCOPED_TRACE(What(c));
        const bool shapes = ShapesTheModel(c.kind, c.number);
        const Prepared prep = PrepareFor(c);

        Simulation flownSim;
        Cockpit flown(flownSim, '.');
        flown.FormCreate();
        for (const ScriptEvent& e : prep.events) flown.Apply(e.kind, e.number, e.value);
        Fly(flownSim, flown, 5);
        const models::Model pinned = models::ModelFromCockpit(flown, "pinned", "");

        Simulation referenceSim;
        Cockpit reference(referenceSim, '.');
        reference.FormCreate();
        models::ApplyModel(reference, pinned);
        for (const ScriptEvent& e : prep.events)
            if (!ShapesTheModel(e.kind, e.number)) reference.Apply(e.kind, e.number, e.value);
        Fly(referenceSim, reference, 5);

        const ScriptEvent move = MoveOf(c, flown);
        const bool checked = c.kind == ControlKind::CheckBox && flown.ui().checked(Check(c.number));
        const bool ran = flown.Apply(move.kind, move.number, move.value);
        // The axis and gravity boxes and the profile's radio button have no handler.
        const bool noHandler = c.kind == ControlKind::CheckBox
                                   ? flown.ui().checked(Check(c.number)) != checked
                                   : c.kind == ControlKind::RadioButton && c.number == Number(Radio::Profile);
        EXPECT_TRUE(ran || noHandler);
        if (!shapes) reference.Apply(move.kind, move.number, move.value);

        const models::Model after = models::ModelFromCockpit(flown, "pinned", "");
        EXPECT_EQ(after != pinned, shapes);
        EXPECT_EQ(models::WriteModel(after) != models::WriteModel(pinned), shapes);
        EXPECT_EQ(models::ModelFromCockpit(reference, "pinned", ""), pinned);

        Fly(flownSim, flown, 40);
        Fly(referenceSim, reference, 40);
        if (flown.ui().enabled(Button::Stop)) {
            EXPECT_NE(flownSim.body.X1, 0.0f);  // in flight
        }
        if (!shapes) {
            const BodyState& a = flownSim.body;
            const BodyState& b = referenceSim.body;
            EXPECT_EQ(a.X1, b.X1);
            EXPECT_EQ(a.Y1, b.Y1);
            EXPECT_EQ(a.Pitch1, b.Pitch1);
            EXPECT_EQ(a.Vx1, b.Vx1);
            EXPECT_EQ(a.Vy1, b.Vy1);
            EXPECT_EQ(a.Omega1, b.Omega1);
        }
    }
}

}  // namespace
}  // namespace airlark
