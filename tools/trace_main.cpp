// airlark-trace [--ticks N] [--decimal C] [--csv] [--model NAME|FILE]
//               [--reference NAME|FILE --reference-rows OUT] SCRIPT
// airlark-trace --list-controls | --list-models
// Flies the model headless from a script of control events and prints one
// tab-separated row per tick, or with --csv the flight's CSV rows. Exit
// status: 0 done (also after --help, --version, --list-controls and --list-models, which
// print to standard output), 1 output failed, 2 bad command line, bad model file or bad script
// (then nothing is written to standard output).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cockpit/texts.h"
#include "fileio/whole_file.h"
#include "models/builtin_models.h"
#include "tools/trace.h"

namespace {

// ParseTicks's limit of ten characters and the wording of the --ticks error in main both follow
// from this value, so a change here means changing them too.
constexpr std::int64_t kMaxTicks = 1'000'000'000;  // rows are streamed; this only bounds the run time

// The stream is a parameter because --help prints this text to standard output as its result,
// while Usage sends it to standard error and so keeps standard output empty for a bad command
// line.
void PrintUsage(std::FILE* to)
{
    std::fprintf(to,
                 "usage: airlark-trace [--ticks N] [--decimal C] [--csv] [--model NAME|FILE]\n"
                 "                     [--reference NAME|FILE --reference-rows OUT] SCRIPT\n"
                 "       airlark-trace --list-controls | --list-models\n"
                 "Flies the model headless from a script of control events and prints one\n"
                 "tab-separated row per tick.\n"
                 "  --ticks N     ticks to run, 0 .. %lld (default 100)\n"
                 "  --decimal C   decimal separator of the label texts: ',' (default) or '.'\n"
                 "  --csv         CSV rows instead: time, position, pitch, speeds, angle of attack,\n"
                 "                throttle, thrust, elevator and stall, with '.' decimals\n"
                 "  --model NAME|FILE  a built-in model by name (trainer, glider, ...), a model\n"
                 "                file or an XFLR5 plane (.xml), applied before the first tick;\n"
                 "                what a plane's model cannot keep is said on standard error\n"
                 "  --reference NAME|FILE  a reference model flown beside, with the script's\n"
                 "                events that do not shape the model, as the window's reference\n"
                 "  --reference-rows OUT  where the reference's rows go, written whole\n"
                 "  --list-controls  print the controls a script names, their units and ranges,\n"
                 "                and exit\n"
                 "  --list-models print the built-in models' names and what each teaches, and exit\n"
                 "  --help        print this help and exit\n"
                 "  --version     print the version and exit\n"
                 "  SCRIPT        a file of events 'TICK CONTROL [VALUE]' (such as '12 throttle 60'),\n"
                 "                or - for standard input\n"
                 "The manual: man airlark-trace (the script's controls, the model file's keys,\n"
                 "the rows' columns); man airlark for the window.\n",
                 static_cast<long long>(kMaxTicks));
}

// Tells the fault first and the help after it, then hands back exit status 2, so that main can
// leave with a plain "return Usage(...)".
int Usage(const std::string& fault)
{
    std::fprintf(stderr, "airlark-trace: %s\n", fault.c_str());
    PrintUsage(stderr);
    return 2;
}

// Accepts decimal digits alone: a sign, a space or a suffix is refused. ticks is assigned only on
// success, so a refused text leaves the caller's value as it was.
bool ParseTicks(std::string_view s, std::int64_t& ticks)
{
    // The length is checked before the loop so that v cannot overflow: ten digits give at most
    // 9999999999, far within 64 bits. Leading zeros count too, so "0000000100" is 100 but one more
    // zero is refused.
    if (s.empty() || s.size() > 10) return false;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // Ten digits can still exceed the bound: "1000000000" passes, "1000000001" fails here.
    if (v > kMaxTicks) return false;
    ticks = v;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::int64_t ticks = 100;
    char decimal = ',';
    bool csv = false;
    const char* script = nullptr;
    std::optional<std::string> modelFile;
    std::optional<std::string> referenceFile;
    std::optional<std::string> referenceRows;

    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        std::string_view value;
        // Captures i by reference because OptionValue moves it past a separate value, so the loop
        // does not take that value for the next argument. a still holds the option's own name
        // afterwards, and value is set only on a match.
        const auto option = [&](std::string_view name) {
            const std::optional<std::string_view> v = airlark::trace::OptionValue(name, argc, argv, i);
            if (v) value = *v;
            return v.has_value();
        };
        // The options that print and exit act as soon as the loop reaches them. Faults in earlier
        // arguments are therefore told first, and later arguments are not looked at.
        if (a == "--help") {
            PrintUsage(stdout);
            // Standard output may be buffered, so a failed write may show only at this flush.
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (a == "--list-controls") {
            const std::string list = airlark::trace::ControlList();
            const bool written = std::fwrite(list.data(), 1, list.size(), stdout) == list.size();
            // Both results count: a short fwrite must give status 1 even if the flush after it
            // succeeds.
            return std::fflush(stdout) == 0 && written ? 0 : 1;
        }
        if (a == "--list-models") {
            const std::string list = airlark::models::BuiltInModelList();
            const bool written = std::fwrite(list.data(), 1, list.size(), stdout) == list.size();
            return std::fflush(stdout) == 0 && written ? 0 : 1;
        }
        if (a == "--version") {
            std::printf("airlark-trace %s\n%s", AIRLARK_VERSION, airlark::kLicenceNotice);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (option("--ticks")) {
            if (!ParseTicks(value, ticks)) return Usage("--ticks needs a whole number from 0 to 1000000000");
        } else if (option("--decimal")) {
            if (value != "," && value != ".") return Usage("--decimal needs ',' or '.'");
            decimal = value[0];
        } else if (a == "--csv") {
            csv = true;
        } else if (option("--model")) {
            modelFile = std::string(value);
        } else if (option("--reference")) {
            referenceFile = std::string(value);
        } else if (option("--reference-rows")) {
            referenceRows = std::string(value);
        } else if (a == "--ticks" || a == "--decimal" || a == "--model" || a == "--reference" ||
                   a == "--reference-rows") {
            // Reached when the option is the last argument, as in "SCRIPT --ticks", since option()
            // then finds no value. This test has to stay before the next one, which would call the
            // name unknown.
            return Usage(std::string(a) + " needs a value");
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" is too short for this test and goes on to become SCRIPT, meaning standard
            // input. A file whose name begins with a dash can be given as "./-name".
            return Usage("unknown option '" + std::string(a) + "'");
        } else if (script) {
            return Usage("more than one SCRIPT");
        } else {
            script = argv[i];
        }
    }
    if (!script) return Usage("missing SCRIPT");
    if (referenceFile.has_value() != referenceRows.has_value())
        return Usage("--reference and --reference-rows go together");

    airlark::models::Model model;
    airlark::models::Model reference;
    // Pairs each optional name with the model it fills. The pointers reach main's own variables,
    // so what is loaded outlives the loop. Loading comes before the script is read and before any
    // row, so a bad model leaves standard output empty.
    for (const auto& [file, into] : {std::pair{&modelFile, &model}, std::pair{&referenceFile, &reference}}) {
        if (!*file) continue;
        // Fresh for each model, so notes on the first are not repeated under the second's name.
        airlark::models::Imported imported;
        if (const auto error = airlark::models::LoadNamedModel(**file, *into, airlark::Language::English, &imported)) {
            std::fprintf(stderr, "airlark-trace: %s\n", error->message.c_str());
            return 2;
        }
        // What was not kept is only a notice; the run goes on.
        if (!imported.notKept.empty())
            std::fprintf(stderr, "airlark-trace: %s: %s\n", (*file)->c_str(), imported.notKept.c_str());
    }

    std::vector<airlark::trace::ScriptEvent> events;
    airlark::AirModel air = airlark::AirModel::Earlier;
    // ReadScriptFile has already told the fault, so only the status is left to give.
    if (!airlark::trace::ReadScriptFile("airlark-trace", script, ticks, events, &air)) return 2;

    const auto sink = [](std::string_view out) { return std::fwrite(out.data(), 1, out.size(), stdout) == out.size(); };
    // Called once the cockpit is in its start-up state and before the first tick. It reads air,
    // modelFile and model by reference.
    const auto prepare = [&](airlark::Cockpit& cockpit) {
        cockpit.SetAirModel(air);  // the air the script states; without a statement, the earlier air
        if (modelFile) airlark::models::ApplyModel(cockpit, model);
    };
    const airlark::RowFormat format = csv ? airlark::RowFormat::Csv : airlark::RowFormat::Trace;
    if (!referenceFile) {
        // The flush is tried only after all rows were accepted, and catches a failure of those
        // still buffered.
        if (!airlark::WriteRows(format, events, ticks, decimal, sink, {}, prepare) || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "airlark-trace: cannot write the rows: %s\n", std::strerror(errno));
            return 1;
        }
        return 0;
    }

    airlark::WholeFileWriter out(*referenceRows);
    // Checked before the flight, so an output that cannot be opened ends the run before any row is
    // printed.
    if (out.fault()) {
        std::fprintf(stderr, "airlark-trace: %s: cannot write: %s\n", referenceRows->c_str(),
                     airlark::FaultText(out.fault()).c_str());
        return 1;
    }
    const auto shape = [&](airlark::Cockpit& cockpit) { airlark::models::ApplyModel(cockpit, reference); };
    const auto referenceSink = [&](std::string_view rows) { return out.Write(rows); };
    const bool written =
        airlark::trace::RunWithReference(format, events, ticks, decimal, sink, prepare, shape, referenceSink);
    // Standard output is flushed before Commit, so a failure there returns with the reference's
    // rows uncommitted.
    if (!written || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "airlark-trace: cannot write the rows: %s\n", std::strerror(errno));
        return 1;
    }
    // Committing can itself fail; the status is then 1 although the script's own rows are already
    // out.
    if (!out.Commit()) {
        std::fprintf(stderr, "airlark-trace: %s: cannot write: %s\n", referenceRows->c_str(),
                     airlark::FaultText(out.fault()).c_str());
        return 1;
    }
    return 0;
}
