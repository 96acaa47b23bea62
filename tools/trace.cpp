#include "trace.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "controls.h"
#include "flight.h"
#include "readout_format.h"
#include "stability.h"
#include "world_wrap.h"

namespace airlark::trace {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view s)
{
    if (s.empty()) return false;
    for (char c : s)
        if (!IsDigit(c)) return false;
    return true;
}

// A field as it may be shown in a message: short, printable ASCII only.
std::string Shown(std::string_view field)
{
    constexpr std::size_t kMax = 40;
    std::string out = "'";
    for (std::size_t i = 0; i < field.size() && i < kMax; ++i) {
        const unsigned char c = static_cast<unsigned char>(field[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += char(c);
        } else {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (field.size() > kMax) out += "...";
    out += '\'';
    return out;
}

// Decimal digits without their leading zeros ("0" stays "0").
std::string_view Significant(std::string_view digits)
{
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}

// a < b for whole numbers written in significant digits, of any length.
bool Less(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

// Digits to a value saturated at the given bound.
std::int64_t Saturated(std::string_view digits, std::int64_t bound)
{
    std::int64_t v = 0;
    for (char c : digits) {
        if (v > (bound - (c - '0')) / 10) return bound;
        v = v * 10 + (c - '0');
    }
    return v;
}

struct Control {
    ControlKind kind;
    int number;
};

std::optional<Control> ControlNamed(std::string_view name)
{
    if (name == "StartTrimmed") return Control{ControlKind::StartTrimmed, 0};
    struct Family {
        std::string_view prefix;
        ControlKind kind;
        int count;
    };
    static constexpr Family families[] = {
        {"ScrollBar", ControlKind::ScrollBar, kBarCount},
        {"Button", ControlKind::Button, kButtonCount},
        {"CheckBox", ControlKind::CheckBox, kCheckBoxCount},
        {"RadioButton", ControlKind::RadioButton, 2},
    };
    for (const Family& f : families) {
        if (name.size() <= f.prefix.size() || name.substr(0, f.prefix.size()) != f.prefix) continue;
        const std::string_view k = name.substr(f.prefix.size());
        if (!AllDigits(k) || k.front() == '0' || k.size() > 2) return std::nullopt;
        const int n = int(Saturated(k, 100));
        if (n > f.count) return std::nullopt;
        return Control{f.kind, n};
    }
    return std::nullopt;
}

}  // namespace

LineResult ParseLine(std::string_view line, std::string& previousTick)
{
    std::string_view fields[4];
    std::size_t count = 0;
    std::size_t i = 0;
    while (count < 4) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size()) break;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        fields[count++] = line.substr(start, i - start);
    }
    if (count == 0 || fields[0].front() == '#') return {};

    LineResult r;
    if (!AllDigits(fields[0])) {
        r.fault = "malformed tick " + Shown(fields[0]) + " (a whole number >= 0)";
        return r;
    }
    const std::string_view tick = Significant(fields[0]);
    if (!previousTick.empty() && Less(tick, previousTick)) {
        r.fault = "tick " + Shown(tick) + " is smaller than the one before, " + Shown(previousTick);
        return r;
    }
    if (count < 2) {
        r.fault = "missing control";
        return r;
    }
    const std::optional<Control> control = ControlNamed(fields[1]);
    if (!control) {
        r.fault = "unknown control " + Shown(fields[1]);
        return r;
    }

    ScriptEvent e{Saturated(tick, std::numeric_limits<std::int64_t>::max()), 0, control->kind,
                  std::uint8_t(control->number)};
    const bool needsValue = e.kind == ControlKind::ScrollBar || e.kind == ControlKind::CheckBox;
    const std::size_t expected = needsValue ? 3 : 2;
    if (count > expected) {
        r.fault = "extra value " + Shown(fields[expected]) + " after " + Shown(fields[1]);
        return r;
    }
    if (count < expected) {
        r.fault = "missing value for " + Shown(fields[1]);
        return r;
    }
    if (e.kind == ControlKind::ScrollBar) {
        std::string_view v = fields[2];
        const bool negative = v.front() == '-';
        if (v.front() == '-' || v.front() == '+') v.remove_prefix(1);
        if (!AllDigits(v)) {
            r.fault = "malformed value " + Shown(fields[2]) + " (a whole number)";
            return r;
        }
        // The bar clamps into its range, so saturating at the int range changes nothing.
        const std::int64_t bound = negative ? -std::int64_t(std::numeric_limits<std::int32_t>::min())
                                            : std::numeric_limits<std::int32_t>::max();
        const std::int64_t m = Saturated(v, bound);
        e.value = std::int32_t(negative ? -m : m);
    } else if (e.kind == ControlKind::CheckBox) {
        if (fields[2] != "0" && fields[2] != "1") {
            r.fault = "malformed value " + Shown(fields[2]) + " (0 or 1)";
            return r;
        }
        e.value = fields[2] == "1";
    }
    previousTick.assign(tick);
    r.event = e;
    return r;
}

std::optional<ScriptError> ReadScript(int fd, std::int64_t ticks, bool stopBeyond,
                                      std::vector<ScriptEvent>& events, const ScriptLimits& limits)
{
    std::string previousTick;
    std::string line;
    std::int64_t lineNo = 0;
    char chunk[1 << 16];
    bool eof = false;
    bool lineOpen = false;  // bytes of a line without its newline so far

    const auto finishLine = [&]() -> std::optional<ScriptError> {
        ++lineNo;
        lineOpen = false;
        if (lineNo > limits.maxLines)
            return ScriptError{lineNo, "script longer than " + std::to_string(limits.maxLines) + " lines"};
        LineResult r = ParseLine(line, previousTick);
        line.clear();
        if (!r.fault.empty()) return ScriptError{lineNo, std::move(r.fault)};
        if (!r.event) return std::nullopt;
        if (r.event->tick < ticks) {
            if (events.size() >= limits.maxEvents)
                return ScriptError{lineNo, "more than " + std::to_string(limits.maxEvents) + " events"};
            events.push_back(*r.event);
        } else if (stopBeyond) {  // tick >= ticks: neither it nor any later event can change a row
            eof = true;
        }
        return std::nullopt;
    };

    while (!eof) {
        // read(2), not a buffered read: it returns what a pipe holds now, so a
        // stream that pauses after the decisive event does not hold us up.
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return ScriptError{lineNo + 1, std::string("read error: ") + std::strerror(errno)};
        const std::size_t n = std::size_t(got);
        if (n == 0) {
            if (lineOpen)
                if (auto err = finishLine()) return err;
            break;
        }
        std::size_t start = 0;
        while (start < n && !eof) {
            const void* nl = std::memchr(chunk + start, '\n', n - start);
            const std::size_t end = nl ? std::size_t(static_cast<const char*>(nl) - chunk) : n;
            if (line.size() + (end - start) > limits.maxLineBytes)
                return ScriptError{lineNo + 1, "line longer than " + std::to_string(limits.maxLineBytes) + " bytes"};
            line.append(chunk + start, end - start);
            lineOpen = true;
            if (!nl) break;
            if (auto err = finishLine()) return err;
            start = end + 1;
        }
    }
    return std::nullopt;
}

bool ReadScriptFile(const char* program, const char* script, std::int64_t ticks, std::vector<ScriptEvent>& events)
{
    const bool fromStdin = std::string_view(script) == "-";
    const std::string name = fromStdin ? "<stdin>" : script;
    const int fd = fromStdin ? STDIN_FILENO : ::open(script, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "%s: %s: cannot read: %s\n", program, name.c_str(), std::strerror(errno));
        return false;
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const std::optional<ScriptError> error = ReadScript(fd, ticks, !regular, events);
    if (!fromStdin) ::close(fd);
    if (error) {
        std::fprintf(stderr, "%s: %s:%lld: %s\n", program, name.c_str(), static_cast<long long>(error->line),
                     error->message.c_str());
        return false;
    }
    return true;
}

namespace {

class RowWriter {
public:
    RowWriter(const Sink& sink) : sink_(sink) { buf_.reserve(kFlushAt + 4096); }

    std::string& buf() { return buf_; }

    void Real(float v)
    {
        // %.9g of the single-precision value: enough to read the same float back.
        char s[32];
        const auto res = std::to_chars(s, s + sizeof s, double(v), std::chars_format::general, 9);
        buf_.append(s, std::size_t(res.ptr - s));
        buf_ += '\t';
    }

    void Whole(std::int64_t v)
    {
        char s[24];
        const auto res = std::to_chars(s, s + sizeof s, v);
        buf_.append(s, std::size_t(res.ptr - s));
        buf_ += '\t';
    }

    bool EndRow()
    {
        buf_.back() = '\n';
        return buf_.size() < kFlushAt || Flush();
    }

    bool Flush()
    {
        const bool ok = buf_.empty() || sink_(buf_);
        buf_.clear();
        return ok;
    }

private:
    static constexpr std::size_t kFlushAt = 1 << 16;
    const Sink& sink_;
    std::string buf_;
};

// The frame without drawing: the step, the static camera's wrap, the commit.
void Tick(Simulation& sim, const Cockpit& cockpit)
{
    sim.run.Busy = true;
    CalcPhysics(sim);
    if (cockpit.staticCamera()) WrapWorld(sim.body, sim.run.Scale, kPictureWidth, kPictureHeight);
    UpdateNU(sim);
    sim.run.Busy = false;
}

}  // namespace

bool RunTrace(const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal, const Sink& sink)
{
    Simulation sim;
    Cockpit cockpit(sim, decimal);
    cockpit.findSteadyFlight = analysis::SteadyFlightOf;
    cockpit.FormCreate();

    RowWriter w(sink);
    w.buf() += "tick\tX\tY\tPitch\tVx\tVy\tOmega\tThrottle\tThrust\tWingSpeed\tWingPathAngle\tWingAlpha"
               "\tCxMark\tCyMark\tStall\tGaugeHeight\tLabel8\tLabel10\tLabel12\tLabel13\tLabel14\n";

    std::size_t next = 0;
    for (std::int64_t t = 0; t < ticks; ++t) {
        for (; next < events.size() && events[next].tick <= t; ++next) {
            const ScriptEvent& e = events[next];
            cockpit.Apply(e.kind, e.number, e.value);
        }
        Tick(sim, cockpit);

        const BodyState& b = sim.body;
        const StepQuantities& q = sim.step;
        const Readouts& r = sim.readout;
        w.Whole(t + 1);
        for (float v : {b.X0, b.Y0, b.Pitch0, b.Vx0, b.Vy0, b.Omega0, q.Throttle, q.Thrust, q.WingSpeed,
                        q.WingPathAngle, r.WingAlpha})
            w.Real(v);
        w.Whole(q.CxMark);
        w.Whole(q.CyMark);
        w.Whole(r.Stalled ? 1 : 0);
        w.Whole(r.GaugeHeight);
        for (int k : {8, 10, 12, 13, 14}) {
            AppendLabel(w.buf(), k, r, decimal);
            w.buf() += '\t';
        }
        if (!w.EndRow()) return false;
    }
    return w.Flush();
}

}  // namespace airlark::trace
