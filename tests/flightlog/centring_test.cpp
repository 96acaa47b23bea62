// The CG as the modeller measures it, proved by flight: a script's
// cg_from_leading_edge puts the CG where the analysis then reports it, the
// neutral point the analysis reports is where the flight stops coming back
// from a disturbance, and two scales give the CG the lever rule gives by hand.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/design.h"
#include "analysis/stability.h"
#include "cockpit/balance.h"
#include "flightlog/flight.h"
#include "flightlog/script.h"

namespace airlark {
namespace {

// The design's model with the script's events applied, as a replay applies them.
struct Model {
    explicit Model(const std::string& script)
    {
        flight.cockpit().FormCreate();
        Apply(script);
    }
    void Apply(const std::string& script)
    {
        std::vector<ScriptEvent> events;
        EXPECT_FALSE(ReadScript(script, events));
        for (const ScriptEvent& e : events) flight.cockpit().Apply(e.kind, e.number, e.value);
    }
    analysis::Setup setup() const { return analysis::SetupOf(flight.sim()); }
    analysis::Balancing balancing() const { return analysis::BalancingOf(setup(), analysis::Analyse(setup()).neutral); }
    double ChordMm() const { return double(flight.cockpit().ui().bar(Bar::WingChord)); }

    Flight flight{'.'};
};

std::string CgLine(double mm)
{
    return "0 cg_from_leading_edge " + std::to_string(std::lround(mm)) + "\n";
}

TEST(Centring, TheAnalysisReportsTheCgWhereTheScriptPutIt)
{
    // The design's wing: chord 170 mm, its x 0, so the CG stands 51 mm
    // behind the leading edge; the bars let it go 50 mm aft (the propeller's
    // 300 mm) and 150 mm forward (the wing's -150 mm).
    struct Row {
        const char* what;
        std::string script;
        double behind;  // mm, where the CG must stand
    };
    const Row rows[] = {
        {"aft", "0 cg_from_leading_edge 60\n", 60},
        {"forward", "0 cg_from_leading_edge 40\n", 40},
        {"well forward, on a longer chord", "0 wing_chord 200\n0 cg_from_leading_edge 25\n", 25},
        {"beyond the travel: the travel's end", "0 cg_from_leading_edge 200\n", 51 + 50},
        {"numbered form", "0 Balance1 70\n", 70},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Model m(r.script);
        const analysis::Balancing b = m.balancing();
        EXPECT_NEAR(b.cgBehindLeadingEdge * 1000, r.behind, 1e-3);
        EXPECT_NEAR(b.cgPercent, r.behind / m.ChordMm() * 100, 1e-3);
        // The three x bars moved alike, by the same whole millimetres.
        const ControlState& ui = m.flight.cockpit().ui();
        const int shift = -ui.bar(Bar::WingX);
        EXPECT_EQ(ui.bar(Bar::PropX), 250 - shift);
        EXPECT_EQ(ui.bar(Bar::StabX), -510 - shift);
    }
}

constexpr double kNudge = 1.0 / 180 * 3.14159265358979;  // rad

// How far the angle of attack has strayed from the trim's 1.5 s after the
// body was turned kNudge nose up in the trimmed flight.
double StrayAfterANudge(Model& m)
{
    const analysis::Trim trim = analysis::Analyse(m.setup()).trim;
    EXPECT_TRUE(trim.found);
    EXPECT_TRUE(m.flight.cockpit().Apply(ControlKind::StartTrimmed, 0, 0));
    m.flight.sim().body.Pitch0 += float(kNudge);
    for (int i = 0; i < 150; ++i) m.flight.Tick();
    const BodyState& body = m.flight.sim().body;
    const double alpha = double(body.Pitch0) - std::atan2(double(body.Vy0), double(body.Vx0));
    return std::fabs(alpha - (double(trim.pitch) - trim.pathAngle));
}

TEST(Centring, TheModelFliesTheMarginTheAnalysisReports)
{
    // A pusher propeller (so the CG can go far aft) and 0.5 degrees of down
    // elevator. Wherever the ruler puts the CG ahead of the neutral point the
    // analysis reports, a nudge dies out; put behind it, the model departs.
    const std::string model = "0 prop_x -100\n0 elevator 0.5\n";
    for (const double cg : {40.0, 60.0, 80.0}) {
        SCOPED_TRACE(cg);
        Model m(model + CgLine(cg));
        const analysis::Balancing b = m.balancing();
        const double margin = analysis::Analyse(m.setup()).neutral.staticMargin;
        EXPECT_GT(margin, 0.10);
        EXPECT_NEAR(b.neutralPercent - b.cgPercent, margin * 100, 1e-9);
        EXPECT_LT(StrayAfterANudge(m), kNudge / 4);

        const double neutral = b.neutralPercent * m.ChordMm() / 100;  // mm behind the leading edge
        Model behind(model + CgLine(neutral + 10));
        EXPECT_LT(analysis::Analyse(behind.setup()).neutral.staticMargin, 0);
        EXPECT_GT(StrayAfterANudge(behind), kNudge);
    }
}

TEST(Centring, TwoScalesGiveTheLeverRulesCg)
{
    // By hand: 600 g under the main wheels 60 mm ahead of the CG, 150 g
    // under the tail wheel 580 mm behind it: the moments about the present
    // CG are 600 x 60 - 150 x 580 = 36000 - 87000 = -51000 g mm over 750 g,
    // so the CG lies 68 mm behind the present one.
    EXPECT_NEAR(*CgFromScales(600, 60, 150, -580), -68.0, 1e-12);
}

}  // namespace
}  // namespace airlark
