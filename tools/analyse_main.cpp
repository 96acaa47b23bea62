// airlark-analyse [--model FILE] [SCRIPT]
// Sets the model up from a model file, then from a script of control events
// (applied in file order, ticks ignored), and prints its stability as one
// JSON object: the equilibrium, the neutral point and static margin, the
// dynamic modes. Exit status: 0 done (also after --help and --version, which
// print to standard output), 1 output failed, 2 bad command line, bad model
// file or bad script (nothing on standard output).
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "controls.h"
#include "model_file.h"
#include "stability.h"
#include "trace.h"

namespace {

using airlark::analysis::Analysis;
using Json = nlohmann::ordered_json;

void PrintUsage(std::FILE* to)
{
    std::fprintf(to,
                 "usage: airlark-analyse [--model FILE] [SCRIPT]\n"
                 "Prints the equilibrium, the neutral point and static margin and the dynamic\n"
                 "modes of the model as a model file and a script of control events set it up,\n"
                 "as JSON.\n"
                 "  --model FILE  a model file (docs/model-format.md), applied first\n"
                 "  --help        print this help and exit\n"
                 "  --version     print the version and exit\n"
                 "  SCRIPT        a file of events 'TICK CONTROL [VALUE]' applied in order (ticks\n"
                 "                ignored), or - for standard input; without both the design's setup\n");
}

int Usage(const std::string& fault)
{
    std::fprintf(stderr, "airlark-analyse: %s\n", fault.c_str());
    PrintUsage(stderr);
    return 2;
}

// Six significant digits: the figures' own precision is lower still.
Json Figure(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return std::strtod(text, nullptr);
}

Json Optional(const std::optional<double>& v)
{
    return v ? Figure(*v) : Json(nullptr);
}

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

Json ToJson(const Analysis& a)
{
    const airlark::analysis::Trim& t = a.trim;
    Json trim;
    trim["found"] = t.found;
    trim["reason"] = t.found ? Json(nullptr) : Json(airlark::analysis::Sentence(t.reason));
    if (t.found) {
        trim["speed_ms"] = Figure(t.speed);
        trim["vx_ms"] = Figure(t.vx);
        trim["vy_ms"] = Figure(t.vy);
        trim["pitch_deg"] = Figure(Degrees(t.pitch));
        trim["path_angle_deg"] = Figure(Degrees(t.pathAngle));
        trim["wing_alpha_deg"] = Figure(Degrees(t.wingAlpha));
        trim["thrust_n"] = Figure(t.thrust);
        trim["lift_to_drag"] = Figure(t.liftToDrag);
        trim["climb_rate_ms"] = Figure(t.vy);
    }

    Json modes = Json::array();
    for (const airlark::analysis::Mode& m : a.modes) {
        Json mode;
        mode["name"] = airlark::analysis::NameOf(m.kind);
        mode["real"] = Figure(m.real);
        mode["imag"] = Figure(m.imag);
        mode["period_s"] = Optional(m.period);
        mode["damping_ratio"] = Optional(m.dampingRatio);
        mode["half_time_s"] = Optional(m.halfTime);
        mode["double_time_s"] = Optional(m.doubleTime);
        modes.push_back(std::move(mode));
    }

    Json out;
    out["trim"] = std::move(trim);
    out["neutral_point_mm"] = Figure(a.neutral.position * 1000);
    out["static_margin_percent"] = Figure(a.neutral.staticMargin * 100);
    out["modes"] = std::move(modes);
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* script = nullptr;
    std::optional<std::string> modelFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (const auto value = airlark::trace::OptionValue("--model", argc, argv, i)) {
            modelFile = std::string(*value);
            continue;
        }
        if (a == "--model") return Usage("--model needs a value");
        if (a == "--help") {
            PrintUsage(stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (a == "--version") {
            std::printf("airlark-analyse %s\n", AIRLARK_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (a.size() > 1 && a[0] == '-') return Usage("unknown option '" + std::string(a) + "'");
        if (script) return Usage("more than one SCRIPT");
        script = argv[i];
    }

    airlark::models::Model model;
    if (modelFile) {
        if (const auto error = airlark::models::LoadModelFile(*modelFile, model)) {
            std::fprintf(stderr, "airlark-analyse: %s\n", error->message.c_str());
            return 2;
        }
    }

    airlark::Simulation sim;
    airlark::Cockpit cockpit(sim, '.');
    cockpit.findSteadyFlight = airlark::analysis::FindSteadyFlight;
    cockpit.FormCreate();
    if (modelFile) airlark::models::ApplyModel(cockpit, model);

    if (script) {
        // Ticks are ignored: every event counts, in file order, whatever its tick.
        std::vector<airlark::trace::ScriptEvent> events;
        if (!airlark::trace::ReadScriptFile("airlark-analyse", script, airlark::trace::kEveryTick, events))
            return 2;
        for (const airlark::trace::ScriptEvent& e : events) cockpit.Apply(e.kind, e.number, e.value);
    }

    const std::string text = ToJson(airlark::analysis::Analyse(airlark::analysis::SetupOf(sim))).dump() + "\n";
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "airlark-analyse: cannot write: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
