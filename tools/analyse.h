// airlark-analyse's answer as a library: the stability of a setup and what
// each design option asks for, as the one JSON text the program prints. The
// program and the Python module both call it, so their answers are the same
// bytes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/design.h"
#include "flightlog/script.h"
#include "models/model.h"

namespace airlark::tools {

// The sweep's parameters, a comma between; breaking a line (indented as the
// help's descriptions) past `width` characters when width is given.
std::string SweepParameterNames(std::size_t width = 0);

inline constexpr int kMaxSweepValues = 10001;

struct SweepAsked {
    const analysis::SweepParameter* parameter = nullptr;
    double from = 0, to = 0;
    int n = 0;
};

// What to analyse: the model (none: the design's), the events applied in
// order with their ticks ignored, and the design options asked for.
struct AnalyseRequest {
    std::optional<models::Model> model;
    std::vector<ScriptEvent> events;
    std::optional<double> balance;    // a static margin, %
    std::optional<double> trimSpeed;  // m/s
    std::optional<SweepAsked> sweep;
    bool polar = false;
    // Instead of the analysis, the model file the analysis flies: the model
    // with the events applied, as "Сохранить модель" writes it.
    bool printModel = false;
};

struct AnalyseResult {
    std::string json;   // one object and a newline; empty on a fault
    std::string error;  // the sweep's fault, as --sweep tells it; empty when done
};

AnalyseResult AnalyseJson(const AnalyseRequest& request);

// The request's model and events on a Cockpit, as the analysis takes them.
void SetUp(const AnalyseRequest& request, Cockpit& cockpit);

}  // namespace airlark::tools
