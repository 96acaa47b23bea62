// The real airlark-trace executable against hostile input: endless streams on
// standard input (a child process writing forever), binary bytes, very long
// lines, huge numbers. Each run must end by itself with its rows or with one
// clear message and status 2; every wait is bounded, so a hang fails the test
// instead of holding up the suite. Standard input is read to its end, as a
// file is: a stream that falls silent without closing is waited for.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Far above the slowest good run on a loaded machine (the endless comments,
// about 15 s); reached only by a hang.
#ifdef AIRLARK_ROBUST_SANITIZED
constexpr auto kBound = std::chrono::seconds(120);
#else
constexpr auto kBound = std::chrono::seconds(60);
#endif

// The k-th piece a writer sends; "" makes it fall silent, pipe still open;
// nullopt makes it close the pipe.
using Piece = std::function<std::optional<std::string>(std::uint64_t k)>;

struct Outcome {
    bool ended = false;  // false: still running at the bound, killed
    int status = -1;     // exit status; -1 when killed by a signal
    std::string out, err;
};

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits for pid until the bound; false when it had to be killed.
bool WaitBounded(pid_t pid, int& raw)
{
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    for (;;) {
        const pid_t r = waitpid(pid, &raw, WNOHANG);
        if (r == pid) return true;
        if (r < 0 || std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &raw, 0);
    return false;
}

// Runs airlark-trace with args, its standard input fed by a child process
// that sends piece(0), piece(1), ... until a piece is empty (then it stays
// silent, never closing the pipe) or the pipe breaks.
Outcome RunFed(const std::vector<std::string>& args, const Piece& piece)
{
    char dir[] = "/tmp/airlark-hostile-XXXXXX";
    if (!mkdtemp(dir)) return {};
    const std::string d = dir;
    int fds[2];
    if (pipe(fds) != 0) return {};

    const pid_t writer = fork();
    if (writer == 0) {
        close(fds[0]);
        std::signal(SIGPIPE, SIG_IGN);
        for (std::uint64_t k = 0;; ++k) {
            const std::optional<std::string> s = piece(k);
            if (!s) _exit(0);
            if (s->empty()) {
                for (;;) pause();  // silent, pipe open, until killed
            }
            for (std::size_t at = 0; at < s->size();) {
                const ssize_t n = write(fds[1], s->data() + at, s->size() - at);
                if (n <= 0) _exit(0);  // the reader is gone
                at += std::size_t(n);
            }
        }
    }

    const pid_t runner = fork();
    if (runner == 0) {
        dup2(fds[0], STDIN_FILENO);
        close(fds[0]);
        close(fds[1]);
        const int out = open((d + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open((d + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(AIRLARK_TRACE_EXE)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(AIRLARK_TRACE_EXE, argv.data());
        _exit(127);
    }
    close(fds[0]);
    close(fds[1]);

    Outcome o;
    int raw = 0;
    o.ended = WaitBounded(runner, raw);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    kill(writer, SIGKILL);
    int ignored = 0;
    waitpid(writer, &ignored, 0);
    o.out = Slurp(d + "/out");
    o.err = Slurp(d + "/err");
    std::remove((d + "/out").c_str());
    std::remove((d + "/err").c_str());
    rmdir(dir);
    return o;
}

std::size_t Rows(const std::string& out)
{
    std::size_t n = 0;
    for (char c : out) n += c == '\n';
    return n;
}

Piece Once(std::string text)
{
    return [text](std::uint64_t k) { return k == 0 ? text : std::string(); };
}

// The text, then the pipe closed.
Piece Closed(std::string text)
{
    return [text](std::uint64_t k) { return k == 0 ? std::optional<std::string>(text) : std::nullopt; };
}

Piece Forever(std::string prefix, std::string unit)
{
    return [prefix, unit](std::uint64_t k) {
        if (k == 0) return prefix.empty() ? unit : prefix;
        std::string s;
        while (s.size() < 65536) s += unit;
        return s;
    };
}

struct Case {
    const char* name;
    Piece piece;
    std::vector<std::string> args;
    int status;
    const char* err;   // part of standard error ("" for a good run)
    std::size_t rows;  // header included; 0 when status is 2
};

void Check(const Case& c)
{
    SCOPED_TRACE(c.name);
    const Outcome o = RunFed(c.args, c.piece);
    ASSERT_TRUE(o.ended) << "still running after the bound: a hang";
    EXPECT_EQ(o.status, c.status) << o.err;
    EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
    EXPECT_EQ(Rows(o.out), c.rows);
    if (c.status == 2) {
        // One message, and no rows.
        EXPECT_EQ(Rows(o.err), 1u) << o.err;
        EXPECT_EQ(o.out, "");
    }
}

TEST(HostileStdin, EndlessStreamsEndByThemselves)
{
    const std::string garbage("\0\xff\x80\x7f\x01 \t\x1b[2J\xc3\x28", 13);
    const Case cases[] = {
        // Events that matter, forever: the event limit.
        {"events forever", Forever("", "0 Button3\n"), {"--ticks", "100", "-"}, 2, "more than 4194304 events", 0},
        // A line that never ends.
        {"endless line", Forever("0 Button1\n", "x"), {"--ticks", "100", "-"}, 2, ":2: line longer than", 0},
        // Binary bytes, forever.
        {"binary forever", Forever("", garbage + "\n"), {"--ticks", "100", "-"}, 2, ":1: malformed tick", 0},
        // A live script counting up past the last tick, then closing.
        {"live counting stream",
         [](std::uint64_t k) -> std::optional<std::string> {
             if (k > 2000) return std::nullopt;
             return std::to_string(k) + " ScrollBar6 " + std::to_string(int(k % 161) - 80) + "\n";
         },
         {"--ticks", "1000", "-"},
         0,
         "",
         1001},
        // Lines past the last tick are checked as a file's are.
        {"bad line after the end",
         Closed("0 Button1\n60 Button1\ngarbage line\n"),
         {"--ticks", "50", "-"},
         2,
         ":3: malformed tick",
         0},
        {"bad line after a huge tick",
         Closed("0 Button1\n99999999999999999999999999999999 Button2\n1 Button1\n"),
         {"--ticks", "100", "-"},
         2,
         ":3: tick",
         0},
        {"events past the end, closed", Closed("0 Button1\n150 Button2\n"), {"--ticks", "100", "-"}, 0, "", 101},
        {"an event at the end, closed", Closed("0 Button1\n100 Button2\n"), {"--ticks", "100", "-"}, 0, "", 101},
        {"closed, no ticks", Closed("0 Button1\n"), {"--ticks", "0", "-"}, 0, "", 1},
        // A bad line ends the read at once, whatever follows.
        {"bad line then silence",
         Once("0 Button1\n3 ScrollBar5 5e9\n"),
         {"--ticks", "100", "-"},
         2,
         ":2: malformed value",
         0},
    };
    for (const Case& c : cases) Check(c);
}

#ifndef AIRLARK_ROBUST_SANITIZED
// A hundred million comment lines: the line limit ends it (a few seconds;
// left to the normal build, where it costs least).
TEST(HostileStdin, EndlessCommentsMeetTheLineLimit)
{
    Check({"comments forever",
           Forever("", "# all quiet\n"),
           {"--ticks", "10", "-"},
           2,
           ":100000001: script longer than 100000000 lines",
           0});
}
#endif

// Hostile script files: each gets its line named in one message, or runs.
TEST(HostileFiles, BinaryLongLinesAndHugeNumbers)
{
    struct FileCase {
        const char* name;
        std::string script;
        std::vector<std::string> args;
        int status;
        const char* err;
        std::size_t rows;
    };
    const FileCase cases[] = {
        {"a megabyte on one line",
         "0 Button1\n" + std::string(1 << 20, '7') + " Button2\n",
         {"--ticks", "5"},
         2,
         ":2: line longer than 4096 bytes",
         0},
        {"a megabyte without a newline", std::string(1 << 20, ' '), {"--ticks", "5"}, 2, ":1: line longer", 0},
        {"NUL in a control",
         std::string("0 Butt\0on1\n", 11),
         {"--ticks", "5"},
         2,
         ":1: unknown control 'Butt\\x00on1'",
         0},
        {"binary in a comment", std::string("# \0\xff\x80\n0 Button1\n", 16), {"--ticks", "5"}, 0, "", 6},
        {"NUL as a separator", std::string("0\0Button1\n", 10), {"--ticks", "5"}, 2, ":1: malformed tick", 0},
        {"CR LF lines", "0 Button1\r\n1 ScrollBar5 -50\r\n", {"--ticks", "5"}, 0, "", 6},
        {"values far outside the int range",
         "0 ScrollBar5 -99999999999999999999999999999999999\n0 ScrollBar12 +9223372036854775808\n"
         "0 ScrollBar17 -9223372036854775809\n",
         {"--ticks", "5"},
         0,
         "",
         6},
        {"huge ticks",
         "0 Button1\n18446744073709551616 Button2\n99999999999999999999999999999999999999 Button2\n",
         {"--ticks", "5"},
         0,
         "",
         6},
        {"huge ticks out of order",
         "99999999999999999999999999999999999999 Button2\n18446744073709551616 Button2\n",
         {"--ticks", "5"},
         2,
         ":2: tick",
         0},
        {"a tick of 21 digits for --ticks", "", {"--ticks", "000000000000000000005"}, 2, "--ticks", 0},
    };
    char dir[] = "/tmp/airlark-hostile-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string path = std::string(dir) + "/script";
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::ofstream f(path, std::ios::binary);
            f.write(c.script.data(), std::streamsize(c.script.size()));
        }
        std::vector<std::string> args = c.args;
        args.push_back(path);
        const Outcome o = RunFed(args, Once(""));
        ASSERT_TRUE(o.ended) << "still running after the bound: a hang";
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
        EXPECT_EQ(Rows(o.out), c.rows);
        if (c.status == 2) {
            EXPECT_EQ(o.out, "");
        }
    }

    // Paths that are no script file: a directory, an endless device.
    const struct {
        std::string path;
        const char* err;
    } odd[] = {{dir, ":1: read error"}, {"/dev/zero", ":1: line longer than 4096 bytes"}};
    for (const auto& c : odd) {
        SCOPED_TRACE(c.path);
        const Outcome o = RunFed({"--ticks", "5", c.path}, Once(""));
        ASSERT_TRUE(o.ended) << "still running after the bound: a hang";
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
    std::remove(path.c_str());
    rmdir(dir);
}

}  // namespace
