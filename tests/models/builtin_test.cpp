// The built-in models: each file reads, writes back byte for byte, and keeps
// the lesson it was chosen to teach when flown.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "sim/flight.h"
#include "tests/models/lesson_flight.h"

namespace airlark::models {
namespace {

const std::filesystem::path kDir = AIRLARK_MODELS_DIR;

std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(BuiltInModels, EveryFileIsListedReadsAndWritesBackTheSame)
{
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(kDir))
        if (e.path().extension() == ".json") files.insert(e.path().filename().string());
    std::set<std::string> listed(kBuiltInModels.begin(), kBuiltInModels.end());
    EXPECT_EQ(files, listed);

    for (std::string_view file : kBuiltInModels) {
        SCOPED_TRACE(file);
        const Model m = Load(file);
        EXPECT_EQ(WriteModel(m), Bytes(kDir / file));

        // Applied to the bars and read back from them, it is the same model.
        Simulation sim;
        Cockpit cockpit(sim, ',');
        cockpit.FormCreate();
        ApplyModel(cockpit, m);
        Model again;
        ASSERT_EQ(ParseModel(WriteModel(ModelFromCockpit(cockpit, m)), file, again), std::nullopt);
        EXPECT_EQ(again, m);
    }
    EXPECT_EQ(Load("design.json"), DesignModel());
}

// A flight of the model from the start point with the throttle lever at
// `lever` (-50 full, 50 idle), watched tick by tick.
struct Flight {
    double minPitchDeg = 0, maxPitchDeg = 0;  // over the whole flight
    BodyState end;
};

Flight Fly(const Model& m, int lever, double seconds)
{
    LessonFlight flight(m, lever);
    Simulation& sim = flight.sim;
    Flight f;
    for (int t = 0; t < int(seconds / 0.01); ++t) {
        CalcPhysics(sim);
        UpdateNU(sim);
        const double deg = double(sim.body.Pitch0) * 180.0 / std::numbers::pi;
        f.minPitchDeg = std::fmin(f.minPitchDeg, deg);
        f.maxPitchDeg = std::fmax(f.maxPitchDeg, deg);
    }
    f.end = sim.body;
    return f;
}

TEST(BuiltInModels, StableModelsSettleIntoAForwardGlide)
{
    for (std::string_view file : {"design.json", "trainer.json", "glider.json"}) {
        SCOPED_TRACE(file);
        const Flight f = Fly(Load(file), kIdle, 40);
        EXPECT_GT(f.end.Vx0, 3.0f);                // forward
        EXPECT_LT(std::fabs(f.end.Omega0), 0.2f);  // pitch settled
        EXPECT_LT(f.end.Vy0, 0.0f);                // gliding down,
        EXPECT_LT(-f.end.Vy0 * 4, f.end.Vx0);      // flatter than 1 in 4
    }
}

TEST(BuiltInModels, GliderFloatsSlowerAndFlatterThanTheDesign)
{
    const Flight glider = Fly(Load("glider.json"), kIdle, 40);
    const Flight design = Fly(Load("design.json"), kIdle, 40);
    EXPECT_LT(std::hypot(glider.end.Vx0, glider.end.Vy0), std::hypot(design.end.Vx0, design.end.Vy0));
    EXPECT_LT(-glider.end.Vy0, -design.end.Vy0);
}

TEST(BuiltInModels, TailHeavyModelCannotFlyForward)
{
    // Let go, it turns round and ends up moving tail first.
    const Flight f = Fly(Load("tail_heavy.json"), kIdle, 15);
    EXPECT_LT(f.end.Vx0, 0.0f);
}

TEST(BuiltInModels, DownThrustClimbsWhereUpThrustLoops)
{
    const Flight down = Fly(Load("down_thrust.json"), kFull, 30);
    const Flight up = Fly(Load("up_thrust.json"), kFull, 30);
    const Flight trainer = Fly(Load("trainer.json"), kFull, 30);
    EXPECT_LT(down.maxPitchDeg, 120.0) << "never over the top";
    EXPECT_GT(down.minPitchDeg, -90.0);
    EXPECT_GT(down.end.Y0, 100.0f) << "a steady climb";
    EXPECT_GT(up.maxPitchDeg, 170.0) << "loops";
    EXPECT_LT(trainer.maxPitchDeg, 90.0) << "a trainer stays tame at full throttle";
}

}  // namespace
}  // namespace airlark::models
