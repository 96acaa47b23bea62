// Every reader of a user's file against mutated good files: the golden
// flights for the script reader (the window's replay, airlark-trace from a
// file and from standard input), the built-in models for the model reader.
// Bit flips, cuts, NUL bytes, UTF-16, huge numbers, long lines, pieces
// doubled or dropped. Each case must end within its bound (a watchdog aborts
// the program naming the case otherwise) and be either accepted or refused
// with a message; the readers of one kind must agree on every case.
// AIRLARK_FUZZ_SCALE multiplies the number of cases (scripts/soak sets it).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "model_file.h"
#include "script.h"

namespace airlark {
namespace {

namespace fs = std::filesystem;

#ifdef AIRLARK_ROBUST_SANITIZED
constexpr int kCasesPerSeed = 60;
constexpr int kRunnerCases = 20;
#else
constexpr int kCasesPerSeed = 300;
constexpr int kRunnerCases = 60;
#endif
constexpr auto kCaseBound = std::chrono::seconds(20);  // far above any case; reached only by a hang

int Scale()
{
    const char* s = std::getenv("AIRLARK_FUZZ_SCALE");
    const int v = s ? std::atoi(s) : 1;
    return v > 0 ? v : 1;
}

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Seeds(const char* dir, const char* extension)
{
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == extension) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> seeds;
    for (const fs::path& p : paths) seeds.push_back(Slurp(p));
    return seeds;
}

// Aborts the program, naming the case, when one case outlives the bound.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              while (!stop_) {
                  const auto started = started_;
                  if (wake_.wait_for(lock, kCaseBound, [&] { return stop_ || started_ != started; })) continue;
                  std::fprintf(stderr, "case %s ran past %lld s: a hang\n", name_.c_str(),
                               static_cast<long long>(kCaseBound.count()));
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Start(std::string name)
    {
        {
            std::lock_guard lock(mutex_);
            name_ = std::move(name);
            ++started_;
        }
        wake_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string name_;
    std::uint64_t started_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

// Seeded, so a failing case is found again by its number.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : rng_(seed) {}

    std::string Mutate(std::string s)
    {
        const int edits = 1 + int(Below(3));
        for (int i = 0; i < edits; ++i) s = Once(std::move(s));
        return s;
    }

private:
    std::uint64_t Below(std::uint64_t n) { return n == 0 ? 0 : rng_() % n; }
    std::size_t At(const std::string& s) { return std::size_t(Below(s.size() + 1)); }

    std::string Once(std::string s)
    {
        static const char* const kInserts[] = {
            "\0", "\xff\xfe", "\xfe\xff", "\xef\xbb\xbf", "\r", "\n", "\t", " ", "#", "-", "+", "1e999", "0.5",
            "99999999999999999999999999999999", "9223372036854775807", "-9223372036854775808", "4294967296",
            "\"", "{", "}", "[", "]", ",", ":", "\\u0000", "\\ud800", "\xe2\x80\xa8", "\xe2\x80\xae", "<h1>",
            "ScrollBar", "Button", "CheckBox", "RadioButton",
        };
        switch (Below(9)) {
        case 0:  // bit flips
            for (int k = 0; k < 4 && !s.empty(); ++k) s[std::size_t(Below(s.size()))] ^= char(1 << Below(8));
            return s;
        case 1:  // cut
            return s.substr(0, At(s));
        case 2: {  // a hostile piece inserted
            const char* piece = kInserts[Below(std::size(kInserts))];
            const std::string p = piece[0] == '\0' ? std::string(1, '\0') : std::string(piece);
            return s.insert(At(s), p);
        }
        case 3: {  // a long line
            const std::size_t n = Below(2) ? 5000 : 70000;
            return s.insert(At(s), std::string(n, char('0' + Below(10))));
        }
        case 4: {  // as UTF-16, either byte order, no mark
            std::string out;
            const bool big = Below(2);
            for (char c : s.substr(0, 4096)) {
                if (big) out += '\0';
                out += c;
                if (!big) out += '\0';
            }
            return out;
        }
        case 5: {  // a piece doubled
            const std::size_t a = At(s);
            const std::size_t n = std::size_t(Below(std::min<std::size_t>(200, s.size() - a + 1)));
            return s.insert(a, s.substr(a, n));
        }
        case 6: {  // a piece dropped
            const std::size_t a = At(s);
            return s.erase(a, std::size_t(Below(64)));
        }
        case 7: {  // a digit run made huge
            for (std::size_t i = At(s); i < s.size(); ++i)
                if (s[i] >= '0' && s[i] <= '9') return s.insert(i, std::string(1 + Below(40), '9'));
            return s;
        }
        default: {  // random bytes
            std::string junk;
            for (std::uint64_t k = 0, n = 1 + Below(32); k < n; ++k) junk += char(Below(256));
            return s.insert(At(s), junk);
        }
        }
    }

    std::mt19937_64 rng_;
};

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
    Watchdog watchdog_;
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
    const std::vector<std::string> seeds = Seeds(AIRLARK_MODELS_DIR, ".json");
    ASSERT_FALSE(seeds.empty());
    const auto since = std::chrono::steady_clock::now();
    Mutator mutate(1600);
    int cases = 0, refused = 0;
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        for (int i = 0; i < kCasesPerSeed * Scale(); ++i, ++cases) {
            const std::string bytes = mutate.Mutate(seeds[s]);
            watchdog_.Start("model " + std::to_string(s) + "/" + std::to_string(i));
            models::Model parsed, loaded;
            const auto parseError = models::ParseModel(bytes, "m.json", parsed);
            const auto loadError = models::LoadModelFile(Write(bytes, "m.json").string(), loaded);
            ASSERT_EQ(parseError.has_value(), loadError.has_value()) << "case " << s << "/" << i;
            if (parseError) {
                ++refused;
                ASSERT_NE(parseError->message.find("m.json: "), std::string::npos) << parseError->message;
                ASSERT_EQ(parseError->message.find('\n'), std::string::npos) << parseError->message;
                continue;
            }
            ASSERT_EQ(parsed, loaded);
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

// The same bytes as a file and through a pipe: the same rows or the same fault.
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
        const Outcome fromFile = Trace(dir_, file.string(), "/dev/null");
        // Through a pipe: cat feeds standard input.
        const std::string piped = (dir_ / "piped").string();
        const std::string cmd = "cat '" + file.string() + "' | " AIRLARK_TRACE_EXE " --ticks 300 - > '" + piped
                                + ".out' 2> '" + piped + ".err'";
        const int raw = std::system(cmd.c_str());
        const Outcome fromStdin{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(piped + ".out"), Slurp(piped + ".err")};
        ASSERT_TRUE(fromFile.status == 0 || fromFile.status == 2) << "case " << i << ": " << fromFile.err;
        ASSERT_EQ(fromFile.status, fromStdin.status) << "case " << i << ": " << fromFile.err << fromStdin.err;
        ASSERT_EQ(fromFile.out, fromStdin.out) << "case " << i;
        if (fromFile.status == 2) {
            // One message, naming its source and line the same way.
            std::string err = fromFile.err;
            err.replace(err.find(file.string()), file.string().size(), "<stdin>");
            ASSERT_EQ(err, fromStdin.err) << "case " << i;
            ASSERT_EQ(fromFile.out, "");
        }
    }
    Report("runner, file and standard input", cases, since);
}

}  // namespace
}  // namespace airlark
