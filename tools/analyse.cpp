#include "tools/analyse.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <nlohmann/json.hpp>

#include "analysis/stability.h"
#include "cockpit/controls.h"
#include "models/model_file.h"
#include "sim/angles.h"

namespace airlark::tools {

namespace {

using airlark::analysis::Analysis;
using Json = nlohmann::ordered_json;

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
    out["cg_behind_leading_edge_mm"] = Figure(b.cgBehindLeadingEdge * 1000);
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
    out["stable"] = p.stable;  // as the window's polar draws the point: full or pale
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

}  // namespace

std::string SweepParameterNames(std::size_t width)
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

void SetUp(const AnalyseRequest& request, Cockpit& cockpit)
{
    cockpit.FormCreate();
    if (request.model) airlark::models::ApplyModel(cockpit, *request.model);
    // Ticks are ignored: every event counts, in order, whatever its tick.
    for (const ScriptEvent& e : request.events) cockpit.Apply(e.kind, e.number, e.value);
}

AnalyseResult AnalyseJson(const AnalyseRequest& request)
{
    airlark::Simulation sim;
    airlark::Cockpit cockpit(sim, '.', airlark::analysis::FindSteadyFlight);
    SetUp(request, cockpit);
    if (request.printModel)
        return {airlark::models::WriteModel(
                    airlark::models::ModelFromCockpit(cockpit, request.model.value_or(airlark::models::DesignModel()))),
                {}};

    const airlark::analysis::Setup setup = airlark::analysis::SetupOf(sim);
    Json out = ToJson(airlark::analysis::Analyse(setup), setup);
    // On the airfield's wheels, as the model stands at the threshold.
    out["lift_off_speed"] = Optional(airlark::analysis::LiftOffSpeed(setup, sim.field));
    const airlark::BarPositions& bars = cockpit.ui().bars;
    if (const auto& sweep = request.sweep) {
        const airlark::analysis::Sweep swept =
            airlark::analysis::RunSweep(sim, bars, *sweep->parameter, sweep->from, sweep->to, sweep->n);
        if (!swept.ok) return {{}, swept.error};
        out["sweep"] = SweepJson(*sweep->parameter, swept);
    }
    if (request.balance)
        out["balance"] = BalanceJson(airlark::analysis::FindBalance(sim, bars, *request.balance / 100));
    if (request.trimSpeed)
        out["trim_speed"] = TrimSpeedJson(airlark::analysis::FindElevatorForSpeed(sim, bars, *request.trimSpeed));
    if (request.polar) out["polar"] = PolarJson(airlark::analysis::GlidePolar(sim, bars));
    return {out.dump() + "\n", {}};
}

}  // namespace airlark::tools
