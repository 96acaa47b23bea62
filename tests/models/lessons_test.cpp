// The built-in models' lessons in the stability analysis's own figures.
// Built only when the analysis room exists (tests/models/CMakeLists.txt).
#include <gtest/gtest.h>

#include "lesson_flight.h"
#include "stability.h"

namespace airlark::models {
namespace {

// The model set up as the window flies it, and its analysis.
analysis::Analysis Analysed(const char* file, int lever)
{
    const LessonFlight flight(Load(file), lever);
    return analysis::Analyse(analysis::SetupOf(flight.sim));
}

TEST(BuiltInModelLessons, StaticMarginsTellTheirStory)
{
    struct Row {
        const char* file;
        double lowPercent, highPercent;
    };
    const Row rows[] = {
        {"design.json", 20, 35},
        {"trainer.json", 10, 30},    // stable, forgiving
        {"glider.json", 5, 25},
        {"aerobatic.json", 0, 10},   // near neutral, still positive
        {"tail_heavy.json", -1000, 0},  // the CG behind the neutral point
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const analysis::Analysis a = Analysed(r.file, kIdle);
        EXPECT_GT(a.neutral.staticMargin * 100, r.lowPercent);
        EXPECT_LT(a.neutral.staticMargin * 100, r.highPercent);
    }
}

TEST(BuiltInModelLessons, GliderFloatsSlowAndFlat)
{
    const analysis::Analysis glider = Analysed("glider.json", kIdle);
    const analysis::Analysis design = Analysed("design.json", kIdle);
    ASSERT_TRUE(glider.trim.found);
    ASSERT_TRUE(design.trim.found);
    EXPECT_LT(glider.trim.speed, design.trim.speed);
    EXPECT_GT(glider.trim.pathAngle, design.trim.pathAngle);  // a flatter glide
}

TEST(BuiltInModelLessons, DownThrustHasASteadyClimbAtFullThrottleUpThrustNone)
{
    const analysis::Analysis down = Analysed("down_thrust.json", kFull);
    ASSERT_TRUE(down.trim.found);
    EXPECT_GT(down.trim.pathAngle, 0.0);  // climbing
    EXPECT_FALSE(Analysed("up_thrust.json", kFull).trim.found);
}

}  // namespace
}  // namespace airlark::models
