// Every reader of a user's file against mutated good files: the golden
// flights for the script reader (the window's replay, airlark-trace from a
// file and from standard input), the same flights as the recorder writes
// them, cut where a crash or a full disk stops the writing, and the built-in
// models and the hand-written XFLR5 planes for the model reader. Bit flips, cuts, NUL bytes, UTF-16, huge
// numbers, long lines, pieces doubled or dropped. Each case must end within
// its bound (a watchdog aborts the program naming the case otherwise) and be
// either accepted or refused with a message; the readers of one kind must
// agree on every case.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "flightlog/recording.h"
#include "flightlog/script.h"
#include "models/model_file.h"
#include "tests/robustness/reader_fuzz.h"

namespace airlark {
namespace {

namespace fs = std::filesystem;
using fuzz::Mutator;
using fuzz::Scale;
using fuzz::Seeds;
using fuzz::Slurp;

#ifdef AIRLARK_ROBUST_SANITIZED
constexpr int kCasesPerSeed = 60;
constexpr int kRunnerCases = 20;
#else
constexpr int kCasesPerSeed = 300;
constexpr int kRunnerCases = 60;
#endif

struct ScriptAnswer {
    std::optional<ScriptError> error;
    std::vector<ScriptEvent> events;
};

bool Same(const ScriptAnswer& a, const ScriptAnswer& b)
{
    if (a.error.has_value() != b.error.has_value()) return false;
    if (a.error) return a.error->line == b.error->line && a.error->message == b.error->message;
    return std::equal(a.events.begin(), a.events.end(), b.events.begin(), b.events.end(),
                      [](const ScriptEvent& x, const ScriptEvent& y) {
                          return x.tick == y.tick && x.value == y.value && x.kind == y.kind && x.number == y.number;
                      });
}

class ReaderFuzz : public ::testing::Test {
protected:
    void SetUp() override
    {
        char dir[] = "/tmp/airlark-fuzz-XXXXXX";
        ASSERT_TRUE(::mkdtemp(dir));
        dir_ = dir;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& bytes, const char* name = "case")
    {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
        return p;
    }

    static void Report(const char* what, int cases, std::chrono::steady_clock::time_point since)
    {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since);
        std::printf("%s: %d cases in %lld ms\n", what, cases, static_cast<long long>(ms.count()));
    }

    fs::path dir_;
    fuzz::Watchdog watchdog_;
};

// The window's replay reads a file whole; airlark-trace reads a descriptor.
TEST_F(ReaderFuzz, ScriptsFromMemoryAndFromAFileAgree)
{
    const std::vector<std::string> seeds = Seeds(AIRLARK_GOLDEN_DIR, ".script");
    ASSERT_FALSE(seeds.empty());
    const auto since = std::chrono::steady_clock::now();
    Mutator mutate(20261216);
    int cases = 0, refused = 0;
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        for (int i = 0; i < kCasesPerSeed * Scale(); ++i, ++cases) {
            const std::string bytes = mutate.Mutate(seeds[s]);
            watchdog_.Start("script " + std::to_string(s) + "/" + std::to_string(i));
            ScriptAnswer memory, file;
            memory.error = ReadScript(bytes, memory.events);
            const fs::path path = Write(bytes);
            std::FILE* f = std::fopen(path.c_str(), "rb");
            ASSERT_NE(f, nullptr);
            file.error = ReadScript(fileno(f), kEveryTick, file.events);
            std::fclose(f);
            ASSERT_TRUE(Same(memory, file)) << "case " << s << "/" << i;
            if (memory.error) {
                ++refused;
                ASSERT_FALSE(memory.error->message.empty());
                ASSERT_GE(memory.error->line, 1);
            }
        }
    }
    Report("scripts", cases, since);
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, cases);  // the mutations leave some scripts good
}

TEST_F(ReaderFuzz, ModelsAreAcceptedWholeOrRefusedWithAMessage)
{
    std::vector<std::string> seeds = Seeds(AIRLARK_MODELS_DIR, ".json");
    const std::vector<std::string> planes = Seeds(AIRLARK_XFLR5_DIR, ".xml");
    ASSERT_FALSE(seeds.empty());
    ASSERT_FALSE(planes.empty());
    seeds.insert(seeds.end(), planes.begin(), planes.end());
    const auto since = std::chrono::steady_clock::now();
    Mutator mutate(1600);
    int cases = 0, refused = 0;
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        for (int i = 0; i < kCasesPerSeed * Scale(); ++i, ++cases) {
            const std::string bytes = mutate.Mutate(seeds[s]);
            watchdog_.Start("model " + std::to_string(s) + "/" + std::to_string(i));
            models::Model parsed, loaded;
            models::Imported imported;
            const auto parseError = models::ParseModel(bytes, "m.json", parsed, Language::English, &imported);
            const auto loadError = models::LoadModelFile(Write(bytes, "m.json").string(), loaded);
            ASSERT_EQ(parseError.has_value(), loadError.has_value()) << "case " << s << "/" << i;
            if (parseError) {
                ++refused;
                ASSERT_NE(parseError->message.find("m.json: "), std::string::npos) << parseError->message;
                ASSERT_EQ(parseError->message.find('\n'), std::string::npos) << parseError->message;
                continue;
            }
            ASSERT_EQ(parsed, loaded);
            ASSERT_EQ(imported.notKept.find('\n'), std::string::npos) << imported.notKept;
            // An accepted model writes back to a file that reads the same.
            models::Model again;
            ASSERT_EQ(models::ParseModel(models::WriteModel(parsed), "m.json", again), std::nullopt);
            ASSERT_EQ(again, parsed);
        }
    }
    Report("models", cases, since);
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, cases);
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

// airlark-trace on SCRIPT, standard input from `in` (or nothing).
Outcome Trace(const fs::path& dir, const std::string& script, const fs::path& in)
{
    const std::string out = (dir / "out").string(), err = (dir / "err").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::dup2(::open(in.c_str(), O_RDONLY), STDIN_FILENO);
        ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        ::execl(AIRLARK_TRACE_EXE, AIRLARK_TRACE_EXE, "--ticks", "300", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
}

// airlark-trace on the bytes of `file`: from the file, and through a pipe.
struct TwoRuns {
    Outcome fromFile, fromStdin;
};
TwoRuns TraceFileAndPipe(const fs::path& dir, const fs::path& file)
{
    TwoRuns runs;
    runs.fromFile = Trace(dir, file.string(), "/dev/null");
    // Through a pipe: cat feeds standard input.
    const std::string piped = (dir / "piped").string();
    const std::string cmd = "cat '" + file.string() + "' | " AIRLARK_TRACE_EXE " --ticks 300 - > '" + piped +
                            ".out' 2> '" + piped + ".err'";
    const int raw = std::system(cmd.c_str());
    runs.fromStdin = {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(piped + ".out"), Slurp(piped + ".err")};
    return runs;
}

std::string Replaced(std::string s, const std::string& from, const std::string& to)
{
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// The same rows or the same fault, told the same way (the file's name as
// <stdin>); a fault writes no row.
void ExpectAgree(const TwoRuns& runs, const fs::path& file, const std::string& label)
{
    const Outcome& fromFile = runs.fromFile;
    const Outcome& fromStdin = runs.fromStdin;
    ASSERT_TRUE(fromFile.status == 0 || fromFile.status == 2) << label << ": " << fromFile.err;
    ASSERT_EQ(fromFile.status, fromStdin.status) << label << ": " << fromFile.err << fromStdin.err;
    ASSERT_EQ(fromFile.out, fromStdin.out) << label;
    ASSERT_EQ(Replaced(fromFile.err, file.string(), "<stdin>"), fromStdin.err) << label;
    if (fromFile.status == 2) {
        ASSERT_EQ(fromFile.out, "") << label;
    }
}

TEST_F(ReaderFuzz, RunnerFromAFileAndFromStandardInputAgree)
{
    const std::vector<std::string> seeds = Seeds(AIRLARK_GOLDEN_DIR, ".script");
    const auto since = std::chrono::steady_clock::now();
    Mutator mutate(42);
    int cases = 0;
    for (int i = 0; i < kRunnerCases * Scale(); ++i, ++cases) {
        const std::string bytes = mutate.Mutate(seeds[std::size_t(i) % seeds.size()]);
        watchdog_.Start("runner " + std::to_string(i));
        const fs::path file = Write(bytes);
        ExpectAgree(TraceFileAndPipe(dir_, file), file, "case " + std::to_string(i));
        if (HasFatalFailure()) return;
    }
    Report("runner, file and standard input", cases, since);
}

// The golden flights as the recorder writes them: as the flight goes (no
// ticks flown, no setup), and saved whole with the setup and a built-in
// model in the header.
std::vector<std::string> RecordingSeeds()
{
    std::vector<std::string> models;
    for (const std::string& json : Seeds(AIRLARK_MODELS_DIR, ".json")) {
        models::Model m;
        if (!models::ParseModel(json, "m.json", m)) models.push_back(models::WriteModel(m));
    }
    ControlState setup;
    for (const BarRange& b : kBars) setup.bar(b.id) = b.design;
    std::vector<std::string> seeds;
    for (const std::string& script : Seeds(AIRLARK_GOLDEN_DIR, ".script")) {
        std::vector<ScriptEvent> events;
        EXPECT_EQ(ReadScript(script, events), std::nullopt);
        FlightRecording recording;
        for (const ScriptEvent& e : events) EXPECT_TRUE(recording.Add(e.tick, e.kind, e.number, e.value));
        const std::int64_t flown = events.empty() ? 0 : events.back().tick + 100;
        seeds.push_back(FlightScript(recording, {"Airlark v1.6.3", "16.12.2026 17:00", -1, ',', nullptr}));
        seeds.push_back(FlightScript(recording, {"Airlark v1.6.3", "16.12.2026 17:00", flown, ',', &setup,
                                                 models[seeds.size() % models.size()]}));
    }
    return seeds;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where a writer stops: anywhere, inside a line, or inside a number.
std::string Cut(const std::string& s, Mutator& m)
{
    const std::size_t from = m.At(s);
    switch (m.Below(3)) {
    case 0: return s.substr(0, from);
    case 1: {  // within the line that holds `from`, at least a byte of it written
        const std::size_t start = from == 0 ? 0 : s.rfind('\n', from - 1) + 1;
        const std::size_t end = std::min(s.find('\n', start), s.size());
        return end - start < 2 ? s : s.substr(0, start + 1 + std::size_t(m.Below(end - start - 1)));
    }
    default:  // between two digits of a number
        for (std::size_t i = std::max<std::size_t>(from, 1); i < s.size(); ++i)
            if (IsDigit(s[i - 1]) && IsDigit(s[i])) return s.substr(0, i);
        return s;
    }
}

// The whole lines of a recording cut mid-line (the recorder's mark on a
// whole first line, no newline at the end, the cut line within the line
// bound), told by its bytes alone; nullopt for anything else.
std::optional<std::string> WholeLinesOfCutRecording(const std::string& bytes)
{
    std::string whole = bytes.substr(0, bytes.rfind('\n') + 1);
    const std::string_view first = std::string_view(whole).substr(0, whole.find('\n'));
    if (whole.empty() || whole.size() == bytes.size() || !first.starts_with(kRecordingStart) ||
        first.find(kRecordingFlight) == std::string_view::npos || first.size() > ScriptLimits{}.maxLineBytes ||
        bytes.size() - whole.size() > ScriptLimits{}.maxLineBytes)
        return std::nullopt;
    return whole;
}

struct HeaderAnswer {
    ScriptAnswer answer;
    ScriptHeader header;
};

bool SameHeader(const ScriptHeader& a, const ScriptHeader& b)
{
    return a.recording == b.recording && a.ticksFlown == b.ticksFlown && a.model == b.model && a.cutLine == b.cutLine;
}

// A recording cut mid-line is its whole lines and nothing more: the same
// events (or the same fault) as those lines read as a hand-written script,
// the same header, and the cut told. From memory and from a file alike.
TEST_F(ReaderFuzz, CutRecordingsFlyTheirWholeLines)
{
    const std::vector<std::string> seeds = RecordingSeeds();
    ASSERT_FALSE(seeds.empty());
    const auto since = std::chrono::steady_clock::now();
    Mutator mutate(1700);
    int cases = 0, refused = 0, cut = 0;
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        for (int i = 0; i < kCasesPerSeed / 2 * Scale(); ++i, ++cases) {
            std::string bytes = seeds[s];
            if (mutate.Below(2)) bytes = mutate.Mutate(std::move(bytes));
            if (mutate.Below(4)) bytes = Cut(bytes, mutate);
            const std::string label = "recording " + std::to_string(s) + "/" + std::to_string(i);
            watchdog_.Start(label);
            HeaderAnswer memory, file;
            memory.answer.error = ReadScript(bytes, memory.answer.events, {}, &memory.header);
            const fs::path path = Write(bytes);
            std::FILE* f = std::fopen(path.c_str(), "rb");
            ASSERT_NE(f, nullptr);
            file.answer.error = ReadScript(fileno(f), kEveryTick, file.answer.events, {}, &file.header);
            std::fclose(f);
            ASSERT_TRUE(Same(memory.answer, file.answer)) << label;
            ASSERT_TRUE(SameHeader(memory.header, file.header)) << label;
            if (memory.answer.error) {
                ++refused;
                ASSERT_FALSE(memory.answer.error->message.empty()) << label;
                ASSERT_GE(memory.answer.error->line, 1) << label;
            }

            const std::optional<std::string> wholeOrNone = WholeLinesOfCutRecording(bytes);
            if (!wholeOrNone) {
                ASSERT_EQ(memory.header.cutLine, 0) << label;
                continue;
            }
            ++cut;
            const std::string& whole = *wholeOrNone;
            const std::int64_t lines = std::count(whole.begin(), whole.end(), '\n');
            // The same lines, the recorder's mark made a plain comment.
            std::string hand = "#";
            hand.append(whole, whole.find('\n'));
            ScriptAnswer handWritten;
            handWritten.error = ReadScript(hand, handWritten.events);
            HeaderAnswer wholeLines;
            wholeLines.answer.error = ReadScript(whole, wholeLines.answer.events, {}, &wholeLines.header);
            ASSERT_TRUE(Same(wholeLines.answer, handWritten)) << label;
            ASSERT_TRUE(Same(memory.answer, handWritten)) << label;
            if (memory.answer.error) continue;
            ASSERT_EQ(memory.header.cutLine, lines + 1) << label;
            wholeLines.header.cutLine = memory.header.cutLine;
            ASSERT_TRUE(SameHeader(memory.header, wholeLines.header)) << label;
            // The window names the flight's model from the header: accepted or refused, never more.
            models::Model m;
            if (const auto error = models::ParseModel(memory.header.model, "replay", m)) {
                ASSERT_FALSE(error->message.empty()) << label;
            }
        }
    }
    Report("recordings", cases, since);
    std::printf("recordings: %d refused, %d cut mid-line\n", refused, cut);
    EXPECT_GT(refused, 0);
    EXPECT_GT(cut, cases / 4);  // most cases are cut recordings
}

// airlark-trace flies a cut recording as its whole lines and says where it
// was cut, the same from a file and through a pipe.
TEST_F(ReaderFuzz, RunnerFliesACutRecordingAsItsWholeLines)
{
    const std::vector<std::string> seeds = RecordingSeeds();
    const auto since = std::chrono::steady_clock::now();
    Mutator mutate(1730);
    int cases = 0, cut = 0;
    for (int i = 0; i < kRunnerCases / 2 * Scale(); ++i, ++cases) {
        std::string bytes = seeds[std::size_t(i) % seeds.size()];
        if (mutate.Below(3) == 0) bytes = mutate.Mutate(std::move(bytes));
        bytes = Cut(bytes, mutate);
        const std::string label = "runner recording " + std::to_string(i);
        watchdog_.Start(label);
        const fs::path file = Write(bytes);
        const TwoRuns runs = TraceFileAndPipe(dir_, file);
        ExpectAgree(runs, file, label);
        if (HasFatalFailure()) return;
        const std::optional<std::string> whole = WholeLinesOfCutRecording(bytes);
        if (!whole) continue;
        ++cut;
        const fs::path wholeFile = Write(*whole, "whole");
        const Outcome wholeLines = Trace(dir_, wholeFile.string(), "/dev/null");
        ASSERT_EQ(runs.fromFile.status, wholeLines.status) << label << ": " << runs.fromFile.err << wholeLines.err;
        ASSERT_EQ(runs.fromFile.out, wholeLines.out) << label;
        if (wholeLines.status != 0) continue;
        // Told with the line it was cut in.
        const auto lines = std::count(whole->begin(), whole->end(), '\n');
        const std::string where = file.string() + ":" + std::to_string(lines + 1) + ":";
        ASSERT_NE(runs.fromFile.err.find(where), std::string::npos) << label << ": " << runs.fromFile.err;
    }
    Report("runner, recordings from a file and standard input", cases, since);
    std::printf("runner, recordings: %d cut mid-line\n", cut);
    EXPECT_GT(cut, cases / 4);
}

}  // namespace
}  // namespace airlark
