// Every point of the glide polar marked stable (its modes all decay) is a
// trim the flight holds: started from the equilibrium at that elevator, the
// headless flight keeps the polar's speed and sink for ten seconds. (Near
// the stall some equilibria have a growing mode: the flight leaves those, as
// it should.)
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/design.h"
#include "analysis/stability.h"
#include "cockpit/controls.h"
#include "flightlog/headless.h"
#include "models/model.h"
#include "models/model_file.h"

namespace airlark::analysis {
namespace {

constexpr int kTenSeconds = 1000;     // ticks at the design's 100 per second
constexpr int kIdle = 50, kHalf = 0;  // throttle lever positions

ScriptEvent BarEvent(Bar bar, std::int32_t position)
{
    return {0, position, ControlKind::ScrollBar, std::uint8_t(Number(bar))};
}

TEST(PolarFlight, EveryPointIsATrimTheFlightHoldsForTenSeconds)
{
    struct Case {
        const char* what;
        const char* modelFile;  // none: the design's model
        int lever;
    };
    const Case cases[] = {
        {"design at idle", nullptr, kIdle},
        {"design at half throttle", nullptr, kHalf},
        {"glider at idle", "glider.json", kIdle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        models::Model model = models::DesignModel();
        if (c.modelFile) {
            const auto error = models::LoadModelFile(std::string(AIRLARK_MODELS_DIR) + "/" + c.modelFile, model);
            ASSERT_EQ(error, std::nullopt);
        }
        const auto prepare = [&](Cockpit& cockpit) {
            models::ApplyModel(cockpit, model);
            cockpit.MoveBar(Bar::Throttle, c.lever);
        };
        // The polar of the setup as the flight starts it.
        Simulation sim;
        Cockpit cockpit(sim, '.', FindSteadyFlight);
        cockpit.FormCreate();
        prepare(cockpit);
        const Polar polar = GlidePolar(sim, cockpit.ui().bars);
        ASSERT_TRUE(polar.bestGlide && polar.minSink);

        // Every point the polar says the model holds by itself, it holds.
        int held = 0;
        for (const PolarPoint& p : polar.rows) {
            SCOPED_TRACE(testing::Message() << "elevator " << p.elevatorDeg << " deg");
            if (!p.stable) continue;
            ++held;
            const std::vector<ScriptEvent> events = {BarEvent(Bar::Elevator, p.elevator),
                                                     {0, 0, ControlKind::StartTrimmed, 0}};
            double worstSpeed = 0, worstSink = 0;
            const bool flown = FlyHeadless(
                events, kTenSeconds, '.',
                [&](std::int64_t, const Simulation& flight, const Cockpit&) {
                    const double speed = std::hypot(double(flight.body.Vx0), double(flight.body.Vy0));
                    worstSpeed = std::max(worstSpeed, std::fabs(speed - p.speed));
                    worstSink = std::max(worstSink, std::fabs(-double(flight.body.Vy0) - p.sink));
                    return true;
                },
                prepare);
            ASSERT_TRUE(flown);
            EXPECT_LT(worstSpeed, 1e-2 * p.speed);
            EXPECT_LT(worstSink, 1e-2 * p.speed);
        }
        EXPECT_GE(held, 10);  // the test flies a good part of the curve
    }
}

}  // namespace
}  // namespace airlark::analysis
