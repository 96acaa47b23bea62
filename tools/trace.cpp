/*
 * Reads control scripts, lists the controls as a text table, picks option values out of a command
 * line, and flies event lists whose rows go to the caller's sinks. ReadScriptFile fills the events
 * that RunTrace and RunWithReference take; both of these fly through WriteRows and pass its
 * success or failure back.
 */
#include "tools/trace.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include "flightlog/reference_flight.h"
#include "flightlog/rows.h"
#include "flightlog/script_names.h"

namespace airlark::trace {

// On false the reason is already on standard error and the caller need only stop; air is then left
// as it was. It may be null when the header's air is not wanted.
bool ReadScriptFile(const char* program, const char* script, std::int64_t ticks, std::vector<ScriptEvent>& events,
                    AirModel* air)
{
    const bool fromStdin = std::string_view(script) == "-";
    const std::string name = fromStdin ? "<stdin>" : script;
    const int fd = fromStdin ? STDIN_FILENO : ::open(script, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "%s: %s: cannot read: %s\n", program, name.c_str(), std::strerror(errno));
        return false;
    }
    ScriptHeader header;
    const std::optional<ScriptError> error = ReadScript(fd, ticks, events, {}, &header);
    // Closed before the error is looked at, so the failing path does not leak the descriptor;
    // standard input was not opened here and stays open.
    if (!fromStdin) ::close(fd);
    if (error) {
        std::fprintf(stderr, "%s: %s:%lld: %s\n", program, name.c_str(), static_cast<long long>(error->line),
                     error->message.c_str());
        return false;
    }
    // A cut recording is a warning: the function still returns true with the events read.
    if (header.cutLine > 0)
        std::fprintf(stderr, "%s: %s:%lld: the recording is cut here mid-line; flown up to the line before\n", program,
                     name.c_str(), static_cast<long long>(header.cutLine));
    if (air) *air = header.air;
    return true;
}

namespace {

// The box's rule backwards, P = sign x (V x divisor - offset), as a formula.
std::string PositionFormula(const BoxOfBar& units)
{
    // Multiplied out, P = sign x divisor x V - sign x offset. With sign -1, divisor 2 and offset
    // 30 the coefficient is -2 and the constant 30, giving "30 - 2V"; with sign 1, divisor 1 and
    // offset 0 it is plain "V".
    const int coefficient = units.sign * units.divisor;
    const int constant = -units.sign * units.offset;
    const int magnitude = coefficient < 0 ? -coefficient : coefficient;
    const std::string v = (magnitude == 1 ? std::string() : std::to_string(magnitude)) + "V";
    if (constant == 0) return coefficient < 0 ? "-" + v : v;
    return std::to_string(constant) + (coefficient < 0 ? " - " : " + ") + v;
}

// Text as long as the column or longer still gets one space, so it never runs into the next
// column.
void Column(std::string& out, std::string_view text, std::size_t width)
{
    out += text;
    out.append(text.size() < width ? width - text.size() : 1, ' ');
}

}  // namespace

std::string ControlList()
{
    std::string out;
    std::size_t nameWidth = 18;  // the longest name and two spaces, at least
    for (const ScriptName& n : kScriptNames) nameWidth = std::max(nameWidth, n.name.size() + 2);
    Column(out, "NAME", nameWidth);
    Column(out, "VALUE", 40);
    Column(out, "RANGE, STEP", 18);
    out += "NUMBERED FORM\n";
    for (const ScriptName& n : kScriptNames) {
        std::string unit, range, numbered;
        switch (n.value) {
        case NamedValue::None: numbered = ControlName(n.kind, n.number); break;
        case NamedValue::Units:
            unit = n.unit;
            range = RangeText(n.number) + ", " + std::string(StepText(n.number));
            numbered = ControlName(n.kind, n.number) + " P, P = " + PositionFormula(UnitsOfBar(n.number));
            break;
        case NamedValue::Tenths:
            unit = n.unit;
            range = ValueRangeText(n.kind, n.number) + ", 0.1";
            // The numbered form carries whole tenths: a value of 2.5 is written as P = 25.
            numbered = ControlName(n.kind, n.number) + " P, P = 10V";
            break;
        case NamedValue::Whole:
            unit = n.unit;
            range = ValueRangeText(n.kind, n.number) + ", 1";
            numbered = ControlName(n.kind, n.number) + " V";
            break;
        case NamedValue::Switch:
            unit = "0 or 1";
            numbered = ControlName(n.kind, n.number) + " 0|1";
            break;
        case NamedValue::Word: {
            // The words, or the first of many; the numbered form gives each one's number.
            const std::string_view words = RowOfControl(n.kind, n.number)->words;
            for (int k = 0; k < WordCount(words); ++k) {
                if (k > 0) {
                    unit += " or ";
                    numbered += ", ";
                }
                unit += WordAt(words, k);
                numbered += ControlName(n.kind, n.number) + " " + std::to_string(k) + " (" +
                            std::string(WordAt(words, k)) + ")";
            }
            if (unit.size() > 21) unit = std::string(WordAt(words, 0)) + " or ...";
            break;
        }
        case NamedValue::Camera:
            for (const CameraWord& w : kCameraWords) {
                if (!unit.empty()) {
                    unit += " or ";
                    numbered += ", ";
                }
                unit += w.word;
                numbered += ControlName(n.kind, w.radio) + " (" + std::string(w.word) + ")";
            }
            break;
        }
        Column(out, n.name, nameWidth);
        Column(out, unit, 40);
        Column(out, range, 18);
        out += numbered;
        out += '\n';
    }
    return out;
}

// Nothing comes back both for another option and for a name with no argument after it, so the
// caller must test for the bare name next. i moves only in the two-argument form. The test for '='
// keeps a longer option from matching: for "--model", "--model=glider" gives "glider", while
// "--models" has an s in that place.
std::optional<std::string_view> OptionValue(std::string_view name, int argc, char** argv, int& i)
{
    const std::string_view a = argv[i];
    if (a == name) {
        if (i + 1 >= argc) return std::nullopt;
        return std::string_view(argv[++i]);
    }
    if (a.size() > name.size() && a.substr(0, name.size()) == name && a[name.size()] == '=')
        return a.substr(name.size() + 1);
    return std::nullopt;
}

bool RunTrace(const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal, const Sink& sink,
              const Prepare& prepare)
{
    return WriteRows(RowFormat::Trace, events, ticks, decimal, sink, {}, prepare);
}

bool RunWithReference(RowFormat format, const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal,
                      const Sink& sink, const Prepare& prepare, const Prepare& shape, const Sink& referenceSink)
{
    ReferenceFlight reference(shape, decimal);
    RowWriter rows(format, decimal, referenceSink);
    bool written = true;
    // Row stands before written in the test, so a reference row is still attempted after an
    // earlier one failed, and one failure keeps written false to the end.
    reference.flight().OnTick(
        [&] { written = rows.Row(reference.ticks(), reference.sim(), reference.flight().cockpit()) && written; });
    // The main flight drives the reference: WriteRows hands its Flight to the callback, which
    // makes the reference follow it. The lambdas hold rows, written and reference by reference, so
    // these must live until the flight is over.
    const bool flown =
        WriteRows(format, events, ticks, decimal, sink, {}, prepare, 0, [&](Flight& f) { reference.Follow(f); });
    // Finish comes first so that the reference's rows are finished even when a row or the main
    // flight failed.
    return rows.Finish() && written && flown;
}

}  // namespace airlark::trace
