// Each key's action on the cockpit, from the design state.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cockpit/controls.h"
#include "input/key_table.h"

namespace airlark::input {
namespace {

// Two sets gather the bindings: a key may appear once only, while several keys may share an
// action, since a repeated action is simply absorbed by its set.
TEST(KeyTable, EveryKeyOnceAndEveryActionReachable)
{
    std::set<std::string_view> keys;
    std::set<KeyAction> actions;
    for (const KeyBinding& k : kKeys) {
        EXPECT_TRUE(keys.insert(k.key).second) << k.key;
        actions.insert(k.action);
    }
    // The expected count comes from KeyList's own value plus one, so it holds only while KeyList
    // is the last enumerator and the values run from zero without gaps. An action added after it
    // would go uncounted here.
    EXPECT_EQ(actions.size(), std::size_t(KeyAction::KeyList) + 1);
}

// Table-driven: each row's presses go in order through ApplyKeyAction to a new cockpit, then its
// check reads the simulation and the controls.
TEST(KeyTable, ActionsOnTheCockpit)
{
    struct Row {
        const char* what;
        std::vector<KeyAction> presses;
        // A plain function pointer, so a row's lambda can capture nothing and sees the outcome
        // only through these two arguments.
        void (*check)(const Simulation&, const ControlState&);
    };
    using A = KeyAction;
    const Row rows[] = {
        {"Up pushes the stick: the bar up, nose down half a degree",
         {A::ElevatorNoseDown},
         [](const Simulation& s, const ControlState& ui) {
             EXPECT_EQ(ui.bar(Bar::Elevator), -1);
             // The box has the opposite sign to the bar and half its size: bar -1 reads 0,5, and
             // two presses the other way read -1,0. The comma is the separator given to the
             // Cockpit below.
             EXPECT_EQ(ui.edit(Box::Elevator), "0,5");
             EXPECT_GT(s.par.ElevatorAngle, 0);
         }},
        {"Down twice: one degree nose up",
         {A::ElevatorNoseUp, A::ElevatorNoseUp},
         [](const Simulation&, const ControlState& ui) { EXPECT_EQ(ui.edit(Box::Elevator), "-1,0"); }},
        {"throttle up three times: 15 %",
         {A::ThrottleUp, A::ThrottleUp, A::ThrottleUp},
         [](const Simulation&, const ControlState& ui) { EXPECT_EQ(ui.edit(Box::Throttle), "15"); }},
        {"throttle down from closed stays closed",
         {A::ThrottleDown},
         [](const Simulation&, const ControlState& ui) { EXPECT_EQ(ui.bar(Bar::Throttle), 50); }},
        {"Space starts",
         {A::StartOrPause},
         [](const Simulation& s, const ControlState& ui) {
             EXPECT_TRUE(s.run.Started);
             EXPECT_FALSE(s.run.Paused);
             // Start stays disabled during a flight; the Home row below sees it enabled again.
             EXPECT_FALSE(ui.enabled(Button::Start));
         }},
        {"Space in flight pauses",
         {A::StartOrPause, A::StartOrPause},
         [](const Simulation& s, const ControlState&) { EXPECT_TRUE(s.run.Paused); }},
        {"and resumes",
         {A::StartOrPause, A::StartOrPause, A::StartOrPause},
         [](const Simulation& s, const ControlState&) {
             EXPECT_TRUE(s.run.Started);
             EXPECT_FALSE(s.run.Paused);
         }},
        {"Home stops a paused flight",
         {A::StartOrPause, A::StartOrPause, A::Stop},
         [](const Simulation& s, const ControlState& ui) {
             EXPECT_FALSE(s.run.Started);
             // Stopping from a pause has to clear both flags, not just Started.
             EXPECT_FALSE(s.run.Paused);
             EXPECT_TRUE(ui.enabled(Button::Start));
         }},
        {"7 fires a gust",
         {A::Gust},
         [](const Simulation& s, const ControlState&) {
             EXPECT_TRUE(s.air.GustOn);
             EXPECT_EQ(s.air.GustTravelled, 0.0f);
         }},
        {"cameras",
         {A::StaticCamera},
         [](const Simulation&, const ControlState& ui) {
             EXPECT_TRUE(ui.staticCamera);
             EXPECT_EQ(ui.scale, 60.0f);
         }},
        {"and back",
         {A::StaticCamera, A::FollowingCamera},
         [](const Simulation&, const ControlState& ui) { EXPECT_TRUE(ui.followingCamera); }},
        {"display toggles",
         {A::Osd, A::Vectors, A::ThrustAxis, A::Gravity},
         [](const Simulation& s, const ControlState& ui) {
             EXPECT_TRUE(ui.osdVisible);
             EXPECT_TRUE(ui.checked(Check::Vectors));
             EXPECT_TRUE(ui.checked(Check::Axis));
             // Gravity begins ticked, unlike the other three, so one press turns it off.
             EXPECT_FALSE(s.in.GravityTicked);
         }},
        {"and off again",
         {A::Osd, A::Osd, A::Gravity, A::Gravity},
         [](const Simulation& s, const ControlState& ui) {
             EXPECT_FALSE(ui.osdVisible);
             EXPECT_TRUE(s.in.GravityTicked);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Built anew for each row, so no press carries over. The cockpit works on this sim, which
        // must therefore outlive it.
        Simulation sim;
        Cockpit cockpit(sim, ',');
        cockpit.FormCreate();
        for (KeyAction a : r.presses) ApplyKeyAction(cockpit, a);
        r.check(sim, cockpit.ui());
    }
    Simulation sim;
    Cockpit cockpit(sim, ',');
    cockpit.FormCreate();
    // False covers both an action the cockpit does not take, as here, and one whose button is
    // disabled, as with Stop below.
    EXPECT_FALSE(ApplyKeyAction(cockpit, KeyAction::KeyList));
    EXPECT_TRUE(ApplyKeyAction(cockpit, KeyAction::Gravity));
    EXPECT_FALSE(ApplyKeyAction(cockpit, KeyAction::Stop));  // disabled while stopped
}

}  // namespace
}  // namespace airlark::input
