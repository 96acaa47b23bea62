// Random flights over the airfield and through moving air: every bar, every
// field and air control at its ends, inside and far outside its range, wheels
// moved under a rolling model, launches, crashes and restarts, both cameras.
// After every tick the state is finite and no point of the model is more
// than 5 mm in the ground, whatever model the bars make. Hostile setups put
// the stabiliser at or ahead of the CG, where the inertia is tiny, on wheels
// far apart; AIRLARK_FIELD_SEEDS sets how many of them fly (scripts/soak
// flies thousands).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cockpit/controls.h"
#include "flightlog/headless.h"
#include "flightlog/script.h"
#include "sim/ground.h"
#include "sim/state.h"

namespace airlark {
namespace {

#ifdef AIRLARK_ROBUST_SANITIZED
constexpr std::int64_t kTicks = 20'000;
#else
constexpr std::int64_t kTicks = 100'000;
#endif
constexpr double kDeepest = 0.005;  // m

// A value for a control of range [lo, hi]: its ends often, inside, now and then far outside.
std::int64_t Value(std::mt19937_64& rnd, std::int64_t lo, std::int64_t hi)
{
    const auto r = rnd() % 100;
    if (r < 20) return lo;
    if (r < 40) return hi;
    if (r < 90) return lo + std::int64_t(rnd() % std::uint64_t(hi - lo + 1));
    return r % 2 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// The events of a flight as the numbered script form writes them, for a failure's message.
std::string Heard(const Cockpit&, std::string& log, std::int64_t tick, ControlKind kind, int number, std::int64_t value)
{
    log += std::to_string(tick) + ' ' + std::to_string(int(kind)) + ':' + std::to_string(number) + ' ' +
           std::to_string(value) + '\n';
    return log;
}

void RandomEvent(std::mt19937_64& rnd, Cockpit& c)
{
    const auto r = rnd() % 100;
    if (r < 30) {
        const int k = 1 + int(rnd() % kBarCount);
        const BarRange& b = BarRangeOf(Bar(k));
        c.Apply(ControlKind::ScrollBar, k, Value(rnd, b.min, b.max));
    } else if (r < 50) {
        const int k = 1 + int(rnd() % kFieldCount);
        const AirRange* range = FieldRangeOf(k);
        c.Apply(ControlKind::Field, k, range ? Value(rnd, range->min, range->max) : 0);
    } else if (r < 62) {
        const int k = 1 + int(rnd() % kAirCount);
        const AirRange* range = AirRangeOf(k);
        c.Apply(ControlKind::Air, k, range ? Value(rnd, range->min, range->max) : 0);
    } else if (r < 72) {
        c.Apply(Button::Start);
    } else if (r < 78) {
        c.Apply(Button::Stop);
    } else if (r < 84) {
        c.Apply(Field::HandLaunch);
    } else if (r < 88) {
        c.Apply(ControlKind::Pause, 0, 0);
    } else if (r < 94) {
        c.Apply(rnd() % 2 ? Radio::StaticCamera : Radio::FollowingCamera);
    } else {
        c.Apply(Check::Gravity, rnd() % 4 != 0);  // mostly on: the ground is what this is about
    }
}

bool Finite(const BodyState& b)
{
    for (float v : {b.X0, b.Y0, b.Pitch0, b.Vx0, b.Vy0, b.Omega0})
        if (!std::isfinite(v)) return false;
    return true;
}

// A hostile model: every bar and wheel at an end or anywhere between, the
// stabiliser within 15 cm of the CG (the inertia down to 0.001 kg*m^2, a
// 27th of the design's, under up to 4 kg), the throttle open.
void HostileSetup(std::mt19937_64& rnd, Cockpit& c)
{
    for (int k = 1; k <= kBarCount; ++k) {
        if (Bar(k) == Bar::Zoom || Bar(k) == Bar::SlowDown) continue;
        const BarRange& b = BarRangeOf(Bar(k));
        c.Apply(ControlKind::ScrollBar, k, rnd() % 2 ? (rnd() % 2 ? b.min : b.max) : Value(rnd, b.min, b.max));
    }
    c.Apply(Bar::StabX, std::int64_t(rnd() % 301) - 150);
    c.Apply(Bar::Throttle, -std::int64_t(rnd() % 51));
    for (Field f : {Field::MainWheelX, Field::MainWheelY, Field::TailWheelX, Field::TailWheelY}) {
        const AirRange* r = FieldRangeOf(Number(f));
        c.Apply(f, rnd() % 2 ? (rnd() % 2 ? r->min : r->max)
                             : r->min + std::int64_t(rnd() % std::uint64_t(r->max - r->min + 1)));
    }
}

// One random flight of kTicks over the airfield; hostile flights start from a
// hostile model and take a new one every 10,000 ticks; textbook ones fly the
// textbook laws, their planform, section and body controls moved now and then.
void FlyField(std::uint64_t seed, bool hostile, bool textbook = false)
{
    std::mt19937_64 rnd(seed);
    Simulation sim;
    Cockpit cockpit(sim, ',');
    cockpit.FormCreate();
    std::string log;
    std::int64_t now = 0;
    cockpit.AddApplyListener([&](ControlKind kind, int number, std::int64_t value) {
        // The last hundred lines are enough to see what led to a failure.
        if (std::count(log.begin(), log.end(), '\n') > 100) log.erase(0, log.find('\n') + 1);
        Heard(cockpit, log, now, kind, number, value);
    });
    cockpit.Apply(Field::Airfield, 1);
    if (textbook) cockpit.Apply(Aero::Laws, 1);
    std::int64_t onGround = 0, touchDowns = 0, flying = 0;
    for (std::int64_t t = 0; t < kTicks; ++t) {
        now = t;
        if (hostile && t % 10'000 == 0) {
            cockpit.Apply(Button::Stop);
            HostileSetup(rnd, cockpit);
            cockpit.Apply(Field::Airfield, 1);
        }
        if (hostile && t % 10'000 == 500) {
            if (rnd() % 4)
                cockpit.Apply(Button::Start);
            else
                cockpit.Apply(Field::HandLaunch);
        }
        // Mostly flying and rolling undisturbed, with bursts of hands.
        if (rnd() % 200 == 0)
            for (int n = 1 + int(rnd() % 4); n > 0; --n) RandomEvent(rnd, cockpit);
        if (!sim.field.Airfield && rnd() % 4 == 0) cockpit.Apply(Field::Airfield, 1);
        if (textbook && rnd() % 400 == 0) {
            const int k = 2 + int(rnd() % (kAeroCount - 1));  // all but the laws
            const AirRange& range = *AeroRangeOf(k);
            cockpit.Apply(ControlKind::Aero, k, Value(rnd, range.min, range.max));
        }
        if (t % 1000 == 0 && rnd() % 2 == 0) {
            // A throw at idle comes down: touch-downs and crashes of every model the bars make.
            cockpit.Apply(Bar::Throttle, 50);
            cockpit.Apply(Bar::SlowDown, 100);
            cockpit.Apply(Check::Gravity, true);
            cockpit.Apply(Field::HandLaunch);
        }
        HeadlessTick(sim, cockpit);
        ASSERT_TRUE(Finite(sim.body)) << "seed " << seed << ", tick " << t << '\n' << log;
        // Paused (or crashed) the flight is held: a bar moved meanwhile may put
        // a point in the ground, which the next step lifts out.
        if (!sim.field.Airfield || sim.run.Paused) continue;
        ASSERT_GE(double(LowestPointHeight(sim)), -kDeepest)
            << "seed " << seed << ", tick " << t << ", y " << sim.body.Y0 << ", pitch " << sim.body.Pitch0
            << ", started " << sim.run.Started << ", paused " << sim.run.Paused << ", crashed " << sim.field.Crashed
            << ", mass " << sim.par.Mass << ", inertia " << sim.par.Inertia << ", vy " << sim.body.Vy0 << ", w "
            << sim.body.Omega0 << ", vx " << sim.body.Vx0 << "; kind:number value\n"
            << log;
        onGround += sim.field.OnGround;
        touchDowns += sim.field.TouchedDown;
        flying += sim.run.Started && !sim.field.OnGround;
    }
    // The flights went where the field can take them.
    EXPECT_GT(onGround, 0);
    std::printf("seed %llu%s: %lld ticks on the ground, %lld flying, %lld touch-downs\n",
                static_cast<unsigned long long>(seed), textbook ? " (textbook)" : "", static_cast<long long>(onGround),
                static_cast<long long>(flying), static_cast<long long>(touchDowns));
    EXPECT_GT(flying, 0);
}

class FieldFuzz : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FieldFuzz, EveryTickIsFiniteAndAboveTheGround)
{
    FlyField(GetParam(), false);
}

TEST_P(FieldFuzz, EveryTickIsFiniteAndAboveTheGroundByTheTextbook)
{
    FlyField(GetParam(), false, true);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FieldFuzz, ::testing::Values(1u, 2u, 3u, 20261231u));

class HostileFieldFuzz : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(HostileFieldFuzz, EveryTickIsFiniteAndAboveTheGround)
{
    FlyField(GetParam(), true);
}

// The suite flies a few; AIRLARK_FIELD_SEEDS=N flies seeds 1..N.
std::uint64_t HostileSeeds()
{
    const char* set = std::getenv("AIRLARK_FIELD_SEEDS");
    return set ? std::max<std::uint64_t>(1, std::strtoull(set, nullptr, 10)) : 12;
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileFieldFuzz, ::testing::Range<std::uint64_t>(1, HostileSeeds() + 1));

// The audit's minimised setups, and the first with its main wheel below the
// propeller, so that it rolls: a 3.6 kg model of 0.0015 kg*m^2 on wheels
// 1.8 m apart (its thrust below the CG presses the tail wheel down), and a
// 175 g model with a 2.8 m^2 stabiliser just behind the CG, its main wheel
// half a metre ahead. No point sinks, and the thrust never rolls them back.
TEST(HostileFieldSetups, NoPointSinksAndThrustNeverRollsTheModelBack)
{
    const std::string first =
        "0 airfield 1\n0 prop_y -250\n0 mass 3594\n0 tail_wheel_y 200\n0 tail_wheel_x -1500\n"
        "0 stab_x 32\n0 throttle 67\n";
    struct Case {
        std::string script;
        double rolls;  // m at least forward by the end, on the ground
    };
    const Case cases[] = {
        {first + "0 main_wheel_y -257\n500 start\n", 0},    // standing on its propeller's tip: it holds
        {first + "0 main_wheel_y -400\n500 start\n", 1.0},  // on its wheels: it rolls off
        {"0 airfield 1\n0 stab_span 2818\n0 stab_chord 1000\n0 stab_x -108\n0 prop_y 250\n0 mass 175\n"
         "0 throttle 100\n0 main_wheel_x 500\n500 start\n",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<ScriptEvent> events;
        ASSERT_FALSE(ReadScript(c.script, events).has_value());
        double deepest = 0, back = 0, forward = 0, start = 0;
        bool rolling = true;
        FlyHeadless(events, 3000, '.', [&](std::int64_t t, const Simulation& s, const Cockpit&) {
            deepest = std::min(deepest, double(LowestPointHeight(s)));
            if (t <= 500) start = s.body.X0;
            if (!s.field.OnGround) rolling = false;
            if (rolling) back = std::max(back, start - double(s.body.X0));
            if (rolling) forward = std::max(forward, double(s.body.X0) - start);
            return true;
        });
        EXPECT_GE(deepest, -kDeepest);
        EXPECT_LE(back, 1e-3);
        EXPECT_GE(forward, c.rolls);
    }
}

}  // namespace
}  // namespace airlark
