// airlark-bench-random-flight [TICKS [FIRST_SEED]]
// Random flights of 100,000 ticks each (seeds FIRST_SEED, FIRST_SEED + 1, ...)
// with every invariant checked after every tick; prints the ticks run, the
// ticks per second and the failures. Without arguments a short run of one
// million ticks; the long run is `airlark-bench-random-flight 10000000`.
// A failed flight leaves its replay script in the current directory.
// Exit status: 0 when no check failed, 1 otherwise, 2 on a bad argument.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/robustness/flight_fuzz.h"

namespace {

bool ParseWhole(const char* s, unsigned long long& out)
{
    char* end = nullptr;
    if (!s || *s < '0' || *s > '9') return false;
    out = std::strtoull(s, &end, 10);
    return *end == '\0';
}

}  // namespace

int main(int argc, char** argv)
{
    using airlark::robust::FlightResult;
    constexpr std::int64_t kFlightTicks = 100'000;
    unsigned long long total = 1'000'000;
    unsigned long long firstSeed = 1000;
    if (argc > 3 || (argc > 1 && !ParseWhole(argv[1], total)) || (argc > 2 && !ParseWhole(argv[2], firstSeed)) ||
        total > 100'000'000'000ull) {
        std::fprintf(stderr, "usage: airlark-bench-random-flight [TICKS [FIRST_SEED]]\n");
        return 2;
    }

    airlark::robust::Coverage coverage;
    std::int64_t ticks = 0, failedTicks = 0, failedFlights = 0, flights = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (std::uint64_t seed = firstSeed; std::uint64_t(ticks) < total; ++seed, ++flights) {
        const std::int64_t n = std::min<std::int64_t>(kFlightTicks, std::int64_t(total) - ticks);
        const FlightResult r = airlark::robust::FlyRandomFlight(seed, n);
        ticks += r.ticks;
        coverage.Add(r.coverage);
        if (r.failedTicks == 0) continue;
        ++failedFlights;
        failedTicks += r.failedTicks;
        const std::string path = airlark::robust::WriteReplayScript(r, ".");
        std::printf("seed %llu: first failure at tick %lld: %s; replay: airlark-trace --ticks %lld %s\n",
                    static_cast<unsigned long long>(seed), static_cast<long long>(r.firstFailedTick),
                    r.firstFailure.c_str(), static_cast<long long>(r.firstFailedTick), path.c_str());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    std::printf("random flights: %lld ticks in %lld flights (seeds %llu ..), %.1f s, %.0f ticks/s\n",
                static_cast<long long>(ticks), static_cast<long long>(flights), firstSeed, seconds,
                double(ticks) / seconds);
    std::printf("failures: %lld failed ticks in %lld flights\n", static_cast<long long>(failedTicks),
                static_cast<long long>(failedFlights));
    std::printf("reached: %s\n", coverage.Text().c_str());
    return failedTicks == 0 ? 0 : 1;
}
