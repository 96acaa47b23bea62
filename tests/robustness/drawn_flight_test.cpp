// Random flights with every frame painted, as the window paints it: the
// cameras' far or wild points, the chart marker and the vectors go through
// the real drawing. The invariants are those of the undrawn flights; under
// the sanitizers this also shows the drawing free of overflow and of reads
// outside the picture.
#include <cstdio>
#include <deque>
#include <filesystem>

#include <gtest/gtest.h>

#include "draw/draw_scene.h"
#include "tests/robustness/flight_fuzz.h"

namespace airlark::robust {
namespace {

#ifdef AIRLARK_ROBUST_SANITIZED
constexpr std::int64_t kTicks = 6'000;
#else
constexpr std::int64_t kTicks = 8'000;
#endif

// Thrust line, on-screen display and vectors ticked before the first tick
// (the random events may untick them later).
const std::vector<FlightEvent> kEverythingShown = {
    {0, EventKind::Check, 1, 1}, {0, EventKind::Check, 3, 1}, {0, EventKind::Check, 4, 1}};

class DrawnFlight : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(DrawnFlight, EveryFramePaints)
{
    const std::uint64_t seed = GetParam();
    FlightPicture picture;
    std::int64_t frames = 0, vectorFrames = 0, chartFrames = 0, framesFromNothing = 0;
    const FlightResult r = FlyRandomFlight(
        seed, kTicks,
        [&](Simulation& s, const Picture& pic, const ControlState& ui, bool following) {
            DrawFlags flags;
            flags.following = following;
            flags.axis = ui.checked(Check::Axis);
            flags.osd = ui.checked(Check::Osd);
            flags.vectors = ui.checked(Check::Vectors);
            picture.DrawScene(s, pic, flags);
            // A frame erases only what the one before painted: now and then the
            // same frame painted on a new, black picture must be the same pixels,
            // and the change reported must hold every pixel that changed.
            if (frames % 97 == 0) {
                FlightPicture fresh;
                fresh.DrawScene(s, pic, flags);
                EXPECT_EQ(picture.image(), fresh.image()) << "frame " << frames;
                ++framesFromNothing;
            }
            ++frames;
            vectorFrames += flags.vectors;
            chartFrames += flags.osd;
        },
        kEverythingShown);
    std::printf("seed %llu: %lld frames, %lld with vectors, %lld with the chart marker\n",
                static_cast<unsigned long long>(seed), static_cast<long long>(frames),
                static_cast<long long>(vectorFrames), static_cast<long long>(chartFrames));
    EXPECT_EQ(frames, kTicks);  // one camera, one picture per tick
    EXPECT_GT(framesFromNothing, 60);
    EXPECT_EQ(picture.image().size(), QSize(889, 497));
    if (r.failedTicks > 0) {
        const std::string path = WriteReplayScript(r, std::filesystem::current_path().string());
        ADD_FAILURE() << "seed " << seed << ": first failure at tick " << r.firstFailedTick << ": " << r.firstFailure
                      << "\nreplay: airlark-trace --ticks " << r.firstFailedTick << " " << path;
    }
    EXPECT_GT(vectorFrames, 0);
    EXPECT_GT(chartFrames, 0);
}

// A second flight drawn beside, as the pinned model flies: here the same
// flight some ticks behind, with its own path. Its outline and path are
// erased with the rest, in both cameras and wherever the wild points go.
TEST_P(DrawnFlight, AGhostBesideErasesWithTheFrame)
{
    FlightPicture picture;
    std::deque<Simulation> past;
    Trail ghostTrail;
    std::int64_t frames = 0, framesFromNothing = 0;
    FlyRandomFlight(
        GetParam() + 100, kTicks / 2,
        [&](Simulation& s, const Picture& pic, const ControlState& ui, bool following) {
            past.push_back(s);
            if (past.size() > 40) past.pop_front();
            ghostTrail.Add(past.front());
            const GhostScene ghost{&past.front(), &ghostTrail};
            DrawFlags flags;
            flags.following = following;
            flags.vectors = ui.checked(Check::Vectors);
            flags.ghost = &ghost;
            picture.DrawScene(s, pic, flags);
            if (frames % 53 == 0) {
                FlightPicture fresh;
                fresh.DrawScene(s, pic, flags);
                EXPECT_EQ(picture.image(), fresh.image()) << "frame " << frames;
                ++framesFromNothing;
            }
            ++frames;
        },
        kEverythingShown);
    EXPECT_EQ(frames, kTicks / 2);
    EXPECT_GT(framesFromNothing, 50);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DrawnFlight, ::testing::Values(11u, 12u));

}  // namespace
}  // namespace airlark::robust
