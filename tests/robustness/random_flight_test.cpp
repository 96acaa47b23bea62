// Random flights over every control, both cameras and slow motion, with the
// flight's invariants checked after every tick. A failure names its seed and
// leaves an airlark-trace script that replays the flight up to the failed tick.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/robustness/flight_fuzz.h"
#include "tools/trace.h"

namespace airlark::robust {
namespace {

#ifdef AIRLARK_ROBUST_SANITIZED
constexpr std::int64_t kTicksPerFlight = 50'000;  // the sanitizers cost about ten times the time
#else
constexpr std::int64_t kTicksPerFlight = 100'000;
#endif

class RandomFlight : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomFlight, EveryTickKeepsTheInvariants)
{
    const std::uint64_t seed = GetParam();
    const FlightResult r = FlyRandomFlight(seed, kTicksPerFlight);
    std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed), r.coverage.Text().c_str());
    EXPECT_EQ(r.ticks, kTicksPerFlight);
    if (r.failedTicks > 0) {
        const std::string path = WriteReplayScript(r, std::filesystem::current_path().string());
        ADD_FAILURE() << "seed " << seed << ": " << r.failedTicks << " failed ticks, the first at tick "
                      << r.firstFailedTick << ": " << r.firstFailure << "\nreplay: airlark-trace --ticks "
                      << r.firstFailedTick << " " << (path.empty() ? "(script not written)" : path);
    }
    // The flight went where the controls can take it.
    EXPECT_GT(r.coverage.running, 0);
    EXPECT_GT(r.coverage.staticTicks, 0);
    EXPECT_GT(r.coverage.slowMotion, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomFlight, ::testing::Values(1u, 2u, 3u, 4u, 20261215u, 0xa1u));

// The replay script read by the runner's own reader and flown by the runner
// ends in the very state the random flight committed.
TEST(RandomFlightReplay, ScriptReplaysTheFlightInTheRunner)
{
    for (const std::uint64_t seed : {7u, 8u}) {
        SCOPED_TRACE(seed);
        const std::int64_t ticks = 3000;
        const FlightResult r = FlyRandomFlight(seed, ticks);
        ASSERT_GT(r.events.size(), 10u);

        std::FILE* f = std::tmpfile();
        const std::string text = ReplayScript(r);
        std::fwrite(text.data(), 1, text.size(), f);
        std::rewind(f);
        std::vector<trace::ScriptEvent> events;
        const auto error = trace::ReadScript(fileno(f), ticks, events);
        std::fclose(f);
        ASSERT_FALSE(error) << error->line << ": " << error->message;

        std::string out;
        ASSERT_TRUE(trace::RunTrace(events, ticks, ',', [&](std::string_view s) {
            out += s;
            return true;
        }));
        // The last row's X .. Omega, as %.9g of each float.
        const std::size_t lastRow = out.rfind('\n', out.size() - 2) + 1;
        std::vector<std::string> cells;
        std::size_t at = lastRow;
        for (int i = 0; i < 7; ++i) {
            const std::size_t tab = out.find('\t', at);
            cells.push_back(out.substr(at, tab - at));
            at = tab + 1;
        }
        EXPECT_EQ(cells[0], std::to_string(ticks));
        for (int i = 0; i < 6; ++i) {
            char expected[32];
            std::snprintf(expected, sizeof expected, "%.9g", double(r.final[std::size_t(i)]));
            EXPECT_EQ(cells[std::size_t(i) + 1], expected) << "column " << i + 1;
        }
    }
}

}  // namespace
}  // namespace airlark::robust
