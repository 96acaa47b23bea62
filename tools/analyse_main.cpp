// airlark-analyse [--model FILE] [--balance MARGIN] [--trim-speed V]
//                 [--sweep PARAM FROM TO N] [--polar] [SCRIPT]
// Sets the model up from a model file, then from a script of control events
// (applied in file order, ticks ignored), and prints its stability as one
// JSON object: the equilibrium, the neutral point and static margin, the
// dynamic modes, where the CG sits on the chord; and what each design option
// asks for beside them. Exit status: 0 done (also after --help and --version, which
// print to standard output), 1 output failed, 2 bad command line, bad model
// file or bad script (nothing on standard output).
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "analysis/design.h"
#include "analysis/stability.h"
#include "cockpit/controls.h"
#include "models/model_file.h"
#include "sim/angles.h"
#include "tools/trace.h"

namespace {

using airlark::analysis::Analysis;
using Json = nlohmann::ordered_json;

// The sweep's parameters, a comma between; breaking a line (indented as the
// help's descriptions) past `width` characters when width is given.
std::string ParameterNames(std::size_t width = 0)
{
    std::string names;
    std::size_t line = 0;
    for (const airlark::analysis::SweepParameter& p : airlark::analysis::SweepParameters()) {
        if (!names.empty()) {
            names += ',';
            if (width && line + 2 + std::strlen(p.name) > width) {
                names += "\n                ";
                line = 0;
            } else {
                names += ' ';
                line += 2;
            }
        }
        names += p.name;
        line += std::strlen(p.name);
    }
    return names;
}

void PrintUsage(std::FILE* to)
{
    std::fprintf(to,
                 "usage: airlark-analyse [--model FILE] [--balance MARGIN] [--trim-speed V]\n"
                 "                       [--sweep PARAM FROM TO N] [--polar] [SCRIPT]\n"
                 "Prints the equilibrium, the neutral point and static margin and the dynamic\n"
                 "modes of the model as a model file and a script of control events set it up,\n"
                 "as JSON.\n"
                 "  --model FILE  a model file (docs/model-format.md), applied first\n"
                 "  --balance MARGIN  the CG shift (whole mm, all x positions alike) for the\n"
                 "                static margin nearest MARGIN %%\n"
                 "  --trim-speed V  the elevator step whose equilibrium flies nearest V m/s\n"
                 "  --sweep PARAM FROM TO N  the analysis at N values of PARAM from FROM to TO,\n"
                 "                each rounded to the nearest bar step; PARAM is one of\n"
                 "                %s\n"
                 "  --polar       the glide polar over the elevator's range at the throttle set\n"
                 "  --help        print this help and exit\n"
                 "  --version     print the version and exit\n"
                 "  SCRIPT        a file of events 'TICK CONTROL [VALUE]' applied in order (ticks\n"
                 "                ignored), or - for standard input; without both the design's setup\n",
                 ParameterNames(60).c_str());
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

Json TrimJson(const airlark::analysis::Trim& t)
{
    Json trim;
    trim["found"] = t.found;
    trim["reason"] = t.found ? Json(nullptr) : Json(airlark::analysis::Sentence(t.reason));
    if (t.found) {
        trim["speed_ms"] = Figure(t.speed);
        trim["vx_ms"] = Figure(t.vx);
        trim["vy_ms"] = Figure(t.vy);
        trim["pitch_deg"] = Figure(airlark::Degrees(t.pitch));
        trim["path_angle_deg"] = Figure(airlark::Degrees(t.pathAngle));
        trim["wing_alpha_deg"] = Figure(airlark::Degrees(t.wingAlpha));
        trim["thrust_n"] = Figure(t.thrust);
        trim["lift_to_drag"] = Figure(t.liftToDrag);
        trim["climb_rate_ms"] = Figure(t.vy);
    }
    return trim;
}

Json ModesJson(const std::vector<airlark::analysis::Mode>& all)
{
    Json modes = Json::array();
    for (const airlark::analysis::Mode& m : all) {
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
    return modes;
}

Json ToJson(const Analysis& a, const airlark::analysis::Setup& setup)
{
    const airlark::analysis::Balancing b = airlark::analysis::BalancingOf(setup, a.neutral);
    Json out;
    out["trim"] = TrimJson(a.trim);
    out["neutral_point_mm"] = Figure(a.neutral.position * 1000);
    out["static_margin_percent"] = Figure(a.neutral.staticMargin * 100);
    out["modes"] = ModesJson(a.modes);
    out["cg_percent_chord"] = Figure(b.cgPercent);
    out["neutral_point_percent_chord"] = Figure(b.neutralPercent);
    out["cg_range_percent_chord"] = {{"margin_15_percent", Figure(b.cgForwardPercent)},
                                     {"margin_5_percent", Figure(b.cgAftPercent)}};
    out["mean_chord_mm"] = Figure(b.meanChord * 1000);
    out["tail_volume"] = Figure(b.tailVolume);
    return out;
}

Json Reason(bool found, const std::string& reason)
{
    return found ? Json(nullptr) : Json(reason);
}

Json BalanceJson(const airlark::analysis::BalanceResult& r)
{
    Json out;
    out["found"] = r.found;
    out["reason"] = Reason(r.found, r.reason);
    const auto ifFound = [&](Json v) { return r.found ? v : Json(nullptr); };
    out["cg_shift_mm"] = ifFound(r.cgShift);
    out["wing_x_mm"] = ifFound(r.wingX);
    out["stab_x_mm"] = ifFound(r.stabX);
    out["prop_x_mm"] = ifFound(r.propX);
    out["static_margin_percent"] = ifFound(Figure(r.staticMargin * 100));
    return out;
}

Json TrimSpeedJson(const airlark::analysis::SpeedTrim& r)
{
    Json out;
    out["found"] = r.found;
    out["reason"] = Reason(r.found, r.reason);
    out["elevator_deg"] = r.found ? Figure(r.elevatorDeg) : Json(nullptr);
    out["speed_ms"] = r.found ? Figure(r.trim.speed) : Json(nullptr);
    return out;
}

Json SweepJson(const airlark::analysis::SweepParameter& parameter, const airlark::analysis::Sweep& sweep)
{
    Json rows = Json::array();
    for (const airlark::analysis::SweepRow& row : sweep.rows) {
        Json r;
        r["value"] = Figure(row.value);
        r["static_margin_percent"] = Figure(row.analysis.neutral.staticMargin * 100);
        r["trim"] = TrimJson(row.analysis.trim);
        r["modes"] = ModesJson(row.analysis.modes);
        rows.push_back(std::move(r));
    }
    Json out;
    out["parameter"] = parameter.name;
    out["rows"] = std::move(rows);
    return out;
}

Json PolarPointJson(const airlark::analysis::PolarPoint& p)
{
    Json out;
    out["elevator_deg"] = Figure(p.elevatorDeg);
    out["speed_ms"] = Figure(p.speed);
    out["sink_ms"] = Figure(p.sink);
    out["lift_to_drag"] = Figure(p.liftToDrag);
    return out;
}

Json PolarJson(const airlark::analysis::Polar& polar)
{
    Json rows = Json::array();
    for (const airlark::analysis::PolarPoint& p : polar.rows) rows.push_back(PolarPointJson(p));
    Json out;
    out["rows"] = std::move(rows);
    out["best_glide"] = polar.bestGlide ? PolarPointJson(polar.rows[*polar.bestGlide]) : Json(nullptr);
    out["min_sink"] = polar.minSink ? PolarPointJson(polar.rows[*polar.minSink]) : Json(nullptr);
    return out;
}

// A finite number and nothing else.
std::optional<double> Number(std::string_view text)
{
    const std::string s(text);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

constexpr int kMaxSweepValues = 10001;

struct SweepAsked {
    const airlark::analysis::SweepParameter* parameter = nullptr;
    double from = 0, to = 0;
    int n = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    const char* script = nullptr;
    std::optional<std::string> modelFile;
    std::optional<double> balance, trimSpeed;
    std::optional<SweepAsked> sweep;
    bool polar = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (const auto value = airlark::trace::OptionValue("--model", argc, argv, i)) {
            modelFile = std::string(*value);
            continue;
        }
        if (a == "--model") return Usage("--model needs a value");
        if (const auto value = airlark::trace::OptionValue("--balance", argc, argv, i)) {
            if (!(balance = Number(*value))) return Usage("--balance needs a margin in %");
            continue;
        }
        if (a == "--balance") return Usage("--balance needs a margin in %");
        if (const auto value = airlark::trace::OptionValue("--trim-speed", argc, argv, i)) {
            trimSpeed = Number(*value);
            if (!trimSpeed || !(*trimSpeed > 0)) return Usage("--trim-speed needs a speed in m/s above 0");
            continue;
        }
        if (a == "--trim-speed") return Usage("--trim-speed needs a speed in m/s above 0");
        if (a == "--sweep") {
            if (i + 4 >= argc) return Usage("--sweep needs PARAM FROM TO N");
            SweepAsked asked;
            asked.parameter = airlark::analysis::SweepParameterNamed(argv[i + 1]);
            if (!asked.parameter)
                return Usage("unknown sweep parameter '" + std::string(argv[i + 1]) + "' (one of " + ParameterNames() +
                             ")");
            const std::optional<double> from = Number(argv[i + 2]), to = Number(argv[i + 3]), n = Number(argv[i + 4]);
            if (!from || !to) return Usage("--sweep needs numbers FROM and TO");
            if (!n || *n != std::floor(*n) || *n < 1 || *n > kMaxSweepValues)
                return Usage("--sweep needs a whole N from 1 to " + std::to_string(kMaxSweepValues));
            asked.from = *from;
            asked.to = *to;
            asked.n = int(*n);
            sweep = asked;
            i += 4;
            continue;
        }
        if (a == "--polar") {
            polar = true;
            continue;
        }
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
    airlark::Cockpit cockpit(sim, '.', airlark::analysis::FindSteadyFlight);
    cockpit.FormCreate();
    if (modelFile) airlark::models::ApplyModel(cockpit, model);

    if (script) {
        // Ticks are ignored: every event counts, in file order, whatever its tick.
        std::vector<airlark::trace::ScriptEvent> events;
        if (!airlark::trace::ReadScriptFile("airlark-analyse", script, airlark::trace::kEveryTick, events)) return 2;
        for (const airlark::trace::ScriptEvent& e : events) cockpit.Apply(e.kind, e.number, e.value);
    }

    const airlark::analysis::Setup setup = airlark::analysis::SetupOf(sim);
    Json out = ToJson(airlark::analysis::Analyse(setup), setup);
    const airlark::BarPositions& bars = cockpit.ui().bars;
    if (sweep) {
        const airlark::analysis::Sweep swept =
            airlark::analysis::RunSweep(sim, bars, *sweep->parameter, sweep->from, sweep->to, sweep->n);
        if (!swept.ok) return Usage("--sweep: " + swept.error);
        out["sweep"] = SweepJson(*sweep->parameter, swept);
    }
    if (balance) out["balance"] = BalanceJson(airlark::analysis::FindBalance(sim, bars, *balance / 100));
    if (trimSpeed) out["trim_speed"] = TrimSpeedJson(airlark::analysis::FindElevatorForSpeed(sim, bars, *trimSpeed));
    if (polar) out["polar"] = PolarJson(airlark::analysis::GlidePolar(sim, bars));
    const std::string text = out.dump() + "\n";
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "airlark-analyse: cannot write: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
