// The recorded flights: each NAME.script here, replayed through the built
// airlark-trace, must give NAME.tsv byte for byte, and so must its twin in
// the named form, named/NAME.script. A flown byte changes only
// on purpose: scripts/golden records the flights afresh and shows the diff,
// to be read and committed with its reason.
//
// A script gives its length in a line "# ticks N", a saved recording in its
// own "# N ticks flown.". With AIRLARK_GOLDEN_WRITE=1
// in the environment each flight is recorded instead of compared.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Flights()
{
    std::vector<std::string> names;
    std::istringstream list(AIRLARK_GOLDEN_FLIGHTS);
    for (std::string name; list >> name;) names.push_back(name);
    return names;
}

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The N of the script's "# ticks N" line, or of a recording's "# N ticks
// flown."; -1 when it has neither.
long long TicksOf(const std::string& script)
{
    for (const std::string& line : Lines(script)) {
        long long n = -1;
        char dot = 0;
        if (std::sscanf(line.c_str(), "# ticks %lld", &n) == 1) return n;
        if (std::sscanf(line.c_str(), "# %lld ticks flown%c", &n, &dot) == 2 && dot == '.') return n;
    }
    return -1;
}

// airlark-trace's standard output for the script; false when it failed.
bool Fly(const fs::path& script, long long ticks, std::string& out)
{
    const std::string command =
        std::string("'") + AIRLARK_TRACE_EXE + "' --ticks " + std::to_string(ticks) + " '" + script.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    char chunk[1 << 16];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
    const int raw = pclose(pipe);
    return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}

// Written whole, then renamed over the old recording: never half a file.
bool Record(const fs::path& recording, const std::string& rows)
{
    const fs::path part = recording.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary);
        out << rows;
        if (!out.flush()) return false;
    }
    std::error_code error;
    fs::rename(part, recording, error);
    return !error;
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, FlightMatchesItsRecording)
{
    const fs::path dir = AIRLARK_GOLDEN_DIR;
    const fs::path script = dir / (GetParam() + ".script");
    const fs::path recording = dir / (GetParam() + ".tsv");
    const long long ticks = TicksOf(Slurp(script));
    ASSERT_GE(ticks, 0) << script << " has no '# ticks N' line nor '# N ticks flown.'";
    std::string flown;
    ASSERT_TRUE(Fly(script, ticks, flown)) << "airlark-trace failed on " << script;

    if (const char* write = std::getenv("AIRLARK_GOLDEN_WRITE"); write && std::string(write) == "1") {
        ASSERT_TRUE(Record(recording, flown)) << "cannot write " << recording;
        return;
    }
    ASSERT_TRUE(fs::exists(recording)) << recording << " is missing; scripts/golden records it";
    const std::string recorded = Slurp(recording);
    if (flown == recorded) return;

    // Show the first row that differs; scripts/golden shows them all.
    const std::vector<std::string> want = Lines(recorded), got = Lines(flown);
    std::size_t first = 0, differing = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        if (i < want.size() && i < got.size() && want[i] == got[i]) continue;
        if (differing++ == 0) first = i;
    }
    const auto row = [](const std::vector<std::string>& rows, std::size_t i) {
        return i < rows.size() ? rows[i] : std::string("(none)");
    };
    ADD_FAILURE() << GetParam() << ": " << differing << " of " << want.size() << " recorded lines differ"
                  << (differing == 0 ? " but the bytes do (line ends?)" : ", the first at tick ") << first << "\n"
                  << "  recorded: " << row(want, first) << "\n"
                  << "  flown:    " << row(got, first) << "\n"
                  << "A deliberate change? Run scripts/golden, read its diff and commit the recordings.";
}

// Each flight has a twin in the named form, named/NAME.script, whose rows
// are the numbered script's, byte for byte.
TEST_P(Golden, NamedTwinFliesTheSameRows)
{
    const fs::path dir = AIRLARK_GOLDEN_DIR;
    const fs::path script = dir / (GetParam() + ".script");
    const fs::path named = dir / "named" / (GetParam() + ".script");
    ASSERT_TRUE(fs::exists(named)) << named << " is missing";
    for (const std::string& line : Lines(Slurp(named))) {
        std::istringstream fields(line);
        std::string tick, control;
        if (!(fields >> tick >> control) || tick.front() == '#') continue;
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(control.front())))
            << named << ": a numbered line: " << line;
    }
    const long long ticks = TicksOf(Slurp(script));
    ASSERT_GE(ticks, 0) << script << " has no '# ticks N' line nor '# N ticks flown.'";
    std::string numberedRows, namedRows;
    ASSERT_TRUE(Fly(script, ticks, numberedRows)) << "airlark-trace failed on " << script;
    ASSERT_TRUE(Fly(named, ticks, namedRows)) << "airlark-trace failed on " << named;
    EXPECT_TRUE(namedRows == numberedRows) << named << " flies other rows than " << script;
}

INSTANTIATE_TEST_SUITE_P(Flights, Golden, ::testing::ValuesIn(Flights()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
