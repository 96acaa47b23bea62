// The Python module `airlark`: the flight, the model files and the analysis
// of the very code the window and the command-line tools run. Nothing here
// flies or analyses on its own; it reads Python's arguments into scripts and
// models, calls the tools' cores and hands their figures back as arrays.
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <nlohmann/json.hpp>

#include "analysis/design.h"
#include "fileio/whole_file.h"
#include "flightlog/headless.h"
#include "flightlog/reference_flight.h"
#include "flightlog/rows.h"
#include "flightlog/script.h"
#include "models/builtin_models.h"
#include "models/model.h"
#include "models/model_file.h"
#include "tools/analyse.h"
#include "tools/trace.h"

namespace py = pybind11;

namespace {

using airlark::ScriptEvent;
using airlark::models::Model;
using airlark::models::ModelKey;

// ---- events

// A Python value as a script line writes it: a bool as 0 or 1, a number or a
// word as Python prints it.
std::string ValueText(const py::handle& value)
{
    if (py::isinstance<py::bool_>(value)) return value.cast<bool>() ? "1" : "0";
    if (py::isinstance<py::str>(value)) return value.cast<std::string>();
    if (py::isinstance<py::int_>(value) || py::isinstance<py::float_>(value)) return py::str(value).cast<std::string>();
    throw py::type_error("an event's value is a number, a bool or a word, not " +
                         py::str(py::type::of(value).attr("__name__")).cast<std::string>());
}

// The script text of events given as a list of (tick, control[, value]).
std::string ScriptOfTuples(const py::sequence& events)
{
    std::string text;
    std::size_t index = 0;
    for (const py::handle item : events) {
        const std::string where = "events[" + std::to_string(index++) + "]";
        if (!py::isinstance<py::tuple>(item) && !py::isinstance<py::list>(item))
            throw py::type_error(where + ": an event is a tuple (tick, control, value)");
        const py::sequence e = py::reinterpret_borrow<py::sequence>(item);
        if (e.size() < 2 || e.size() > 3)
            throw py::type_error(where + ": an event is a tuple (tick, control, value) or (tick, control)");
        if (!py::isinstance<py::int_>(e[0]) || py::isinstance<py::bool_>(e[0]))
            throw py::type_error(where + ": the tick is a whole number");
        if (!py::isinstance<py::str>(e[1])) throw py::type_error(where + ": the control is named by a string");
        text += py::str(e[0]).cast<std::string>() + ' ' + e[1].cast<std::string>();
        if (e.size() == 3 && !e[2].is_none()) text += ' ' + ValueText(e[2]);
        text += '\n';
    }
    return text;
}

// The events of a script text or a list of tuples, checked as airlark-trace
// checks a script; a fault is a ValueError naming the line (or the event).
std::vector<ScriptEvent> EventsOf(const py::object& events)
{
    std::string text;
    bool fromTuples = false;
    if (events.is_none()) {
    } else if (py::isinstance<py::str>(events)) {
        text = events.cast<std::string>();
    } else if (py::isinstance<py::sequence>(events)) {
        text = ScriptOfTuples(events);
        fromTuples = true;
    } else {
        throw py::type_error("events are a script text or a list of (tick, control, value)");
    }
    std::vector<ScriptEvent> out;
    if (const auto error = airlark::ReadScript(text, out)) {
        const std::string where =
            fromTuples ? "events[" + std::to_string(error->line - 1) + "]" : "line " + std::to_string(error->line);
        throw py::value_error(where + ": " + error->message);
    }
    return out;
}

// ---- models

// A model in Python: the model itself and the name its faults are told under.
struct PyModel {
    Model model;
    std::string source = "model";
};

const ModelKey* KeyNamed(std::string_view group, std::string_view name)
{
    for (const ModelKey& key : airlark::models::kModelKeys)
        if (key.group == group && key.name == name) return &key;
    return nullptr;
}

// Sets one key by the loader's own checks: the model's document with the new
// value, read as a file is read; a fault is the loader's message.
void SetKey(PyModel& m, std::string_view group, std::string_view name, const py::handle& value)
{
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(airlark::models::WriteModel(m.model));
    nlohmann::ordered_json& slot = group.empty() ? doc[std::string(name)] : doc[std::string(group)][std::string(name)];
    if (value.is_none())
        slot = nullptr;
    else if (py::isinstance<py::bool_>(value))
        slot = value.cast<bool>();
    else if (py::isinstance<py::int_>(value)) {
        // A whole number beyond 64 bits is out of every range anyway.
        const double v = value.cast<double>();
        if (std::fabs(v) < 9.0e18)
            slot = value.cast<std::int64_t>();
        else
            slot = v;
    } else if (py::isinstance<py::float_>(value))
        slot = value.cast<double>();
    else if (py::isinstance<py::str>(value))
        slot = value.cast<std::string>();
    else
        throw py::type_error("a model's value is a number or a string");
    Model out;
    if (const auto error = airlark::models::ParseModel(doc.dump(), m.source, out))
        throw py::value_error(error->message);
    m.model = out;
}

py::object GetKey(const PyModel& m, const ModelKey& key)
{
    const double v = airlark::models::ValueOf(key, m.model.At(key.bar));
    if (key.shown == airlark::models::Shown::Halved) return py::float_(v);
    return py::int_(std::int64_t(v));
}

// A group of keys ("wing"), read and set through its model.
struct ModelGroup {
    py::object owner;  // the PyModel, kept alive
    std::string group;
};

PyModel LoadModel(const std::string& path)
{
    PyModel m;
    m.source = path;
    std::optional<airlark::models::ModelError> error;
    {
        py::gil_scoped_release released;
        error = airlark::models::LoadModelFile(path, m.model);
    }
    if (error) throw py::value_error(error->message);
    return m;
}

PyModel BuiltinModel(std::string name)
{
    if (name.ends_with(".json")) name.resize(name.size() - 5);
    const std::optional<std::size_t> index = airlark::models::BuiltInIndex(name);
    if (!index)
        throw py::value_error("no built-in model '" + name + "' (one of " + airlark::models::BuiltInNames() + ")");
    PyModel m;
    m.source = std::string(airlark::models::kBuiltInModels[*index]);
    if (const auto error = airlark::models::LoadBuiltInModel(*index, m.model)) throw py::value_error(error->message);
    return m;
}

// Written whole or not at all, as the window saves (fileio/whole_file.h):
// anything but a regular file or a new path is refused, the mode is kept, a
// link is written through.
void SaveModel(const PyModel& m, const std::string& path)
{
    const std::string text = airlark::models::WriteModel(m.model);
    airlark::WriteFault fault;
    {
        py::gil_scoped_release released;
        fault = airlark::WriteWholeFile(path, text);
    }
    if (fault.kind == airlark::WriteFault::Kind::NulInPath)
        throw py::value_error("path " + py::repr(py::str(path)).cast<std::string>() + " holds a NUL");
    if (fault) {
        const std::string message = path + ": cannot write: " + airlark::FaultText(fault);
        PyErr_SetString(PyExc_OSError, message.c_str());
        throw py::error_already_set();
    }
}

// ---- flight

// The CSV's columns (kCsvHeader's names without their units), in its order.
constexpr std::array<const char*, airlark::kCsvFigures> kFigureColumns = {
    "x", "y", "pitch", "vx", "vy", "airspeed", "climb_rate", "wing_angle_of_attack", "throttle", "thrust", "elevator"};

// The CSV's power columns, last, in its order.
constexpr std::array<const char*, 4> kPowerColumns = {"rpm", "current", "battery_voltage", "used"};

// A new one-dimensional array of n values and where they are. Straight
// through numpy's own constructor: a one-tick flight's 15 columns cost less
// than through array_t's general one.
template <class T>
py::array NewColumn(py::ssize_t n, T*& data)
{
    const auto& api = py::detail::npy_api::get();
    PyObject* descr = api.PyArray_DescrFromType_(py::detail::npy_format_descriptor<T>::value);
    if (!descr) throw py::error_already_set();
    Py_intptr_t dims[1] = {n};
    PyObject* array = api.PyArray_NewFromDescr_(api.PyArray_Type_, descr, 1, dims, nullptr, nullptr, 0, nullptr);
    if (!array) throw py::error_already_set();
    data = reinterpret_cast<T*>(py::detail::array_proxy(array)->data);
    return py::reinterpret_steal<py::array>(array);
}

airlark::Prepare PrepareOf(const std::optional<Model>& model)
{
    if (!model) return {};
    return [model = *model](airlark::Cockpit& cockpit) { airlark::models::ApplyModel(cockpit, model); };
}

std::optional<Model> ModelOf(const py::object& model)
{
    if (model.is_none()) return std::nullopt;
    if (py::isinstance<py::str>(model)) return BuiltinModel(model.cast<std::string>()).model;
    return model.cast<const PyModel&>().model;
}

// The text rows split into lines, without their ends.
py::list Lines(const std::string& text, airlark::RowFormat format)
{
    const std::string_view end = format == airlark::RowFormat::Csv ? "\r\n" : "\n";
    py::list rows;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = text.find(end, at);
        rows.append(py::str(text.data() + at, next - at));
        at = next + end.size();
    }
    return rows;
}

// The flight's rows; with a reference, (the rows, the reference's rows).
py::object TextRows(airlark::RowFormat format, const std::vector<ScriptEvent>& events, std::int64_t ticks, char decimal,
                    const std::optional<Model>& model, const std::optional<Model>& reference)
{
    std::string text;
    std::string referenceText;
    const auto into = [](std::string& out) {
        return [&out](std::string_view piece) {
            out += piece;
            return true;
        };
    };
    {
        py::gil_scoped_release released;
        if (reference)
            airlark::trace::RunWithReference(format, events, ticks, decimal, into(text), PrepareOf(model),
                                             PrepareOf(reference), into(referenceText));
        else
            airlark::WriteRows(format, events, ticks, decimal, into(text), {}, PrepareOf(model));
    }
    if (!reference) return Lines(text, format);
    return py::make_tuple(Lines(text, format), Lines(referenceText, format));
}

// The CSV's figures of one flight as numpy arrays, a value per tick.
class Columns {
public:
    explicit Columns(std::int64_t ticks)
    {
        const auto n = py::ssize_t(ticks);
        time_ = NewColumn(n, timeAt_);
        for (std::size_t i = 0; i < figures_.size(); ++i) figures_[i] = NewColumn(n, figureAt_[i]);
        stall_ = NewColumn(n, stallAt_);
        flight_ = NewColumn(n, flightAt_);
        flying_ = NewColumn(n, flyingAt_);
        height_ = NewColumn(n, heightAt_);
        wind_ = NewColumn(n, windAt_);
        contact_ = NewColumn(n, contactAt_);
        verdict_ = NewColumn(n, verdictAt_);
        for (std::size_t k = 0; k < power_.size(); ++k) power_[k] = NewColumn(n, powerAt_[k]);
    }

    // After the tick `t` (1 for the first): needs no GIL.
    void Row(std::int64_t t, const airlark::Simulation& sim, const airlark::Cockpit& cockpit)
    {
        clock_.Tick(sim, cockpit);
        count_.Tick(sim);
        const std::size_t i = std::size_t(t - 1);
        timeAt_[i] = clock_.Seconds();
        const std::array<float, airlark::kCsvFigures> v = airlark::CsvFigures(sim);
        for (std::size_t k = 0; k < v.size(); ++k) figureAt_[k][i] = double(v[k]);
        stallAt_[i] = sim.readout.Stalled;
        flightAt_[i] = count_.number;
        flyingAt_[i] = count_.flying;
        const airlark::CsvGround g = airlark::CsvGroundOf(sim);
        heightAt_[i] = g.airfield ? double(g.height) : std::numeric_limits<double>::quiet_NaN();
        windAt_[i] = double(g.wind);
        contactAt_[i] = g.contact;
        verdictAt_[i] = std::int8_t(g.verdict);
        const airlark::CsvPower p = airlark::CsvPowerOf(sim);
        const double none = std::numeric_limits<double>::quiet_NaN();
        const float figures[] = {p.rpm, p.current, p.voltage, p.usedMah};
        for (std::size_t k = 0; k < power_.size(); ++k) powerAt_[k][i] = p.electric ? double(figures[k]) : none;
    }

    py::dict Dict() const
    {
        py::dict out;
        out["time"] = time_;
        for (std::size_t k = 0; k < figures_.size(); ++k) out[kFigureColumns[k]] = figures_[k];
        out["stall"] = stall_;
        out["flight"] = flight_;
        out["flying"] = flying_;
        out["height_above_ground"] = height_;
        out["wind"] = wind_;
        out["contact"] = contact_;
        out["verdict"] = verdict_;
        for (std::size_t k = 0; k < power_.size(); ++k) out[kPowerColumns[k]] = power_[k];
        return out;
    }

private:
    py::array time_, stall_, flight_, flying_, height_, wind_, contact_, verdict_;
    std::array<py::array, airlark::kCsvFigures> figures_;
    double* timeAt_ = nullptr;
    std::array<double*, airlark::kCsvFigures> figureAt_{};
    bool* stallAt_ = nullptr;
    std::int64_t* flightAt_ = nullptr;
    bool* flyingAt_ = nullptr;
    double* heightAt_ = nullptr;
    double* windAt_ = nullptr;
    bool* contactAt_ = nullptr;
    std::int8_t* verdictAt_ = nullptr;
    std::array<py::array, 4> power_;
    std::array<double*, 4> powerAt_{};
    airlark::FlightClock clock_;
    airlark::FlightCount count_;
};

py::object Fly(const py::object& events, std::int64_t ticks, const py::object& model, const std::string& rows,
               const std::string& decimal, const py::object& reference)
{
    if (ticks < 0) throw py::value_error("ticks: a flight of 0 ticks or more");
    if (decimal != "," && decimal != ".") throw py::value_error("decimal: ',' or '.'");
    const std::vector<ScriptEvent> script = EventsOf(events);
    const std::optional<Model> flown = ModelOf(model);
    const std::optional<Model> beside = ModelOf(reference);
    if (rows == "trace") return TextRows(airlark::RowFormat::Trace, script, ticks, decimal[0], flown, beside);
    if (rows == "csv") return TextRows(airlark::RowFormat::Csv, script, ticks, '.', flown, beside);
    if (rows != "arrays") throw py::value_error("rows: 'arrays', 'trace' or 'csv', not '" + rows + "'");

    Columns main(ticks);
    std::optional<Columns> besideColumns;
    if (beside) besideColumns.emplace(ticks);
    {
        py::gil_scoped_release released;
        // The reference beside, as the window's and airlark-trace --reference fly it.
        std::optional<airlark::ReferenceFlight> referenceFlight;
        airlark::Join join;
        if (beside) {
            referenceFlight.emplace(PrepareOf(beside), ',');
            airlark::ReferenceFlight& r = *referenceFlight;
            r.flight().OnTick([&r, &besideColumns] { besideColumns->Row(r.ticks(), r.sim(), r.flight().cockpit()); });
            join = [&r](airlark::Flight& f) { r.Follow(f); };
        }
        airlark::FlyHeadless(
            script, ticks, ',',
            [&](std::int64_t t, const airlark::Simulation& sim, const airlark::Cockpit& cockpit) {
                main.Row(t, sim, cockpit);
                return true;
            },
            PrepareOf(flown), join);
    }
    py::dict out = main.Dict();
    if (besideColumns) out["reference"] = besideColumns->Dict();
    return out;
}

// ---- analysis

py::object AnalyseWith(airlark::tools::AnalyseRequest& request, const py::object& events, const py::object& model,
                       const char* part)
{
    request.events = EventsOf(events);
    request.model = ModelOf(model);
    airlark::tools::AnalyseResult result;
    {
        py::gil_scoped_release released;
        result = airlark::tools::AnalyseJson(request);
    }
    if (!result.error.empty()) throw py::value_error("sweep: " + result.error);
    py::object all = py::module_::import("json").attr("loads")(result.json);
    return part ? all[part] : all;
}

py::object Analyse(const py::object& events, const py::object& model)
{
    airlark::tools::AnalyseRequest request;
    return AnalyseWith(request, events, model, nullptr);
}

py::object Balance(double margin, const py::object& events, const py::object& model)
{
    if (!airlark::analysis::MarginAskable(margin / 100))
        throw py::value_error("margin: " + airlark::analysis::MarginAskedRange());
    airlark::tools::AnalyseRequest request;
    request.balance = margin;
    return AnalyseWith(request, events, model, "balance");
}

py::object TrimSpeed(double v, const py::object& events, const py::object& model)
{
    if (!std::isfinite(v) || !(v > 0)) throw py::value_error("v: a speed in m/s above 0");
    airlark::tools::AnalyseRequest request;
    request.trimSpeed = v;
    return AnalyseWith(request, events, model, "trim_speed");
}

py::object Sweep(const std::string& param, double from, double to, std::int64_t n, const py::object& events,
                 const py::object& model)
{
    airlark::tools::SweepAsked asked;
    asked.parameter = airlark::analysis::SweepParameterNamed(param.c_str());
    if (!asked.parameter)
        throw py::value_error("unknown sweep parameter '" + param + "' (one of " +
                              airlark::tools::SweepParameterNames() + ")");
    if (!std::isfinite(from) || !std::isfinite(to)) throw py::value_error("sweep: from and to are finite numbers");
    if (n < 1 || n > airlark::tools::kMaxSweepValues)
        throw py::value_error("sweep: n is whole, from 1 to " + std::to_string(airlark::tools::kMaxSweepValues));
    asked.from = from;
    asked.to = to;
    asked.n = int(n);
    airlark::tools::AnalyseRequest request;
    request.sweep = asked;
    return AnalyseWith(request, events, model, "sweep");
}

py::object Polar(const py::object& events, const py::object& model)
{
    airlark::tools::AnalyseRequest request;
    request.polar = true;
    return AnalyseWith(request, events, model, "polar");
}

void DefineModel(py::module_& module)
{
    py::class_<ModelGroup>(module, "ModelGroup", "A group of a model's keys (wing, stabiliser, propeller, motor).")
        .def("__getattr__",
             [](const ModelGroup& g, const std::string& name) {
                 const ModelKey* key = KeyNamed(g.group, name);
                 if (!key) throw py::attribute_error("'" + g.group + "' has no key '" + name + "'");
                 return GetKey(g.owner.cast<const PyModel&>(), *key);
             })
        .def("__setattr__", [](ModelGroup& g, const std::string& name,
                               const py::object& value) { SetKey(g.owner.cast<PyModel&>(), g.group, name, value); })
        .def("__dir__",
             [](const ModelGroup& g) {
                 py::list names;
                 for (const ModelKey& key : airlark::models::kModelKeys)
                     if (key.group == g.group) names.append(std::string(key.name));
                 return names;
             })
        .def("__repr__", [](const ModelGroup& g) {
            std::string text = g.group + "(";
            const PyModel& owner = g.owner.cast<const PyModel&>();
            bool first = true;
            for (const ModelKey& key : airlark::models::kModelKeys) {
                if (key.group != g.group) continue;
                text += (first ? "" : ", ") + std::string(key.name) + "=" +
                        py::repr(GetKey(owner, key)).cast<std::string>();
                first = false;
            }
            return text + ")";
        });

    py::class_<PyModel> model(module, "Model",
                              "A model file's aeroplane: its geometry and power set, a name and a description.\n"
                              "Every key of the file reads and sets as an attribute (model.mass_g,\n"
                              "model.wing.x_mm); a value the file could not hold raises ValueError naming\n"
                              "the key, in the loader's words. A new Model() is the design's.");
    model.def(py::init([] {
             return PyModel{airlark::models::DesignModel(), "model"};
         }))
        .def_static("load", &LoadModel, py::arg("path"),
                    "Reads a model file (docs/model-format.md); ValueError names the key at fault.")
        .def_static("builtin", &BuiltinModel, py::arg("name"), "A built-in model by name: one of Model.builtins().")
        .def_static(
            "builtins",
            [] {
                std::vector<std::string> names;
                for (std::size_t i = 0; i < airlark::models::kBuiltInModels.size(); ++i)
                    names.emplace_back(airlark::models::BuiltInName(i));
                return names;
            },
            "The built-in models' names, in the order of the window's menu.")
        .def_static(
            "from_json",
            [](const std::string& text) {
                PyModel m;
                if (const auto error = airlark::models::ParseModel(text, m.source, m.model))
                    throw py::value_error(error->message);
                return m;
            },
            py::arg("text"), "A model from a model file's text.")
        .def("save", &SaveModel, py::arg("path"),
             "Writes the model file whole or not at all, as the window saves: the mode kept, a link written through; "
             "anything but a regular file or a new path raises OSError, a NUL in the path ValueError.")
        .def(
            "to_json", [](const PyModel& m) { return airlark::models::WriteModel(m.model); },
            "The model file's text, as save writes it.")
        .def(
            "copy", [](const PyModel& m) { return m; }, "An independent copy.")
        .def("__copy__", [](const PyModel& m) { return m; })
        .def("__deepcopy__", [](const PyModel& m, const py::object&) { return m; })
        .def("__eq__",
             [](const PyModel& a, const py::object& b) {
                 return py::isinstance<PyModel>(b) && a.model == b.cast<const PyModel&>().model;
             })
        .def("__repr__", [](const PyModel& m) { return "<airlark.Model '" + m.model.name + "'>"; });
    model.attr("__hash__") = py::none();

    const auto text = [&](const char* name, std::string Model::*field, const char* doc) {
        model.def_property(
            name, [field](const PyModel& m) { return m.model.*field; },
            [name](PyModel& m, const py::object& v) { SetKey(m, "", name, v); }, doc);
    };
    text("name", &Model::name, "One line, 1 to 64 characters.");
    text("description", &Model::description, "One line, up to 200 characters.");
    text("name_en", &Model::nameEn, "The English name; '' when the model has none.");
    text("description_en", &Model::descriptionEn, "The English description; '' when the model has none.");

    for (const ModelKey& key : airlark::models::kModelKeys) {
        if (!key.group.empty()) continue;
        const std::string name(key.name);
        model.def_property(
            name.c_str(), [k = key](const PyModel& m) { return GetKey(m, k); },
            [name](PyModel& m, const py::object& v) { SetKey(m, "", name, v); });
    }
    for (const char* group : {"wing", "stabiliser", "propeller", "motor"}) {
        model.def_property_readonly(group, [group](const py::object& self) { return ModelGroup{self, group}; });
    }
}

}  // namespace

PYBIND11_MODULE(airlark, m)
{
    m.doc() =
        "Airlark's flight and analysis from Python: the same C++ code as airlark-trace\n"
        "and airlark-analyse, with the same results.";
    m.attr("__version__") = AIRLARK_VERSION;
    // Told at import, not at the first flight: an interpreter without numpy
    // (another installation than the one the module was built for) says so here.
    py::module_::import("numpy");
    DefineModel(m);

    m.def("fly", &Fly, py::arg("events"), py::arg("ticks"), py::arg("model") = py::none(), py::kw_only(),
          py::arg("rows") = "arrays", py::arg("decimal") = ",", py::arg("reference") = py::none(),
          "Flies `ticks` ticks (1/100 s each as designed) from the window's start-up state,\n"
          "after `model` (a Model or a built-in's name), applying the events: a script text or\n"
          "a list of (tick, control, value). Gives the CSV's columns as numpy arrays (float64,\n"
          "stall and flying bool, flight int64), one value per tick; rows='trace' gives\n"
          "airlark-trace's lines (header first) and rows='csv' the CSV's, without line ends.\n"
          "With `reference` (a Model or a built-in's name) that model flies beside with the\n"
          "events that do not shape the model, as the window's reference: its arrays under\n"
          "'reference', or with text rows a pair (rows, the reference's rows).\n"
          "The GIL is released while flying.");
    m.def("analyse", &Analyse, py::arg("events") = "", py::arg("model") = py::none(),
          "airlark-analyse's JSON as a dict: the equilibrium, neutral point, static margin, modes.");
    m.def("balance", &Balance, py::arg("margin"), py::arg("events") = "", py::arg("model") = py::none(),
          "As --balance: the CG shift for the static margin nearest `margin` %.");
    m.def("trim_speed", &TrimSpeed, py::arg("v"), py::arg("events") = "", py::arg("model") = py::none(),
          "As --trim-speed: the elevator whose equilibrium flies nearest `v` m/s.");
    m.def("sweep", &Sweep, py::arg("param"), py::arg("start"), py::arg("stop"), py::arg("n"), py::arg("events") = "",
          py::arg("model") = py::none(), "As --sweep: the analysis at n values of `param` from start to stop.");
    m.def("polar", &Polar, py::arg("events") = "", py::arg("model") = py::none(),
          "As --polar: the glide polar over the elevator's range at the throttle set, each row with "
          "whether the model holds it by itself (stable).");
}
