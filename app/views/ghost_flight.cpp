#include "app/views/ghost_flight.h"

#include <algorithm>
#include <limits>

#include <QAction>
#include <QMenu>

#include "analysis/stability.h"
#include "app/files/flight_recorder.h"
#include "app/window/form1.h"
#include "app/window/main_window.h"
#include "cockpit/control_spec.h"
#include "flightlog/headless.h"

namespace airlark {

GhostFlight::GhostFlight(const models::Model& model, char decimal) : model_(model), decimal_(decimal)
{
    Restart();
}

bool GhostFlight::Shared(ControlKind kind, int number)
{
    return !ShapesTheModel(kind, number);
}

void GhostFlight::Hear(std::int64_t tick, ControlKind kind, int number, std::int64_t value)
{
    if (!Shared(kind, number) || number < 0 || number > std::numeric_limits<std::uint8_t>::max()) return;
    // As a script keeps it: a bar clamps a saturated position alike.
    const auto saturated = std::int32_t(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max()));
    pending_.push_back({tick, saturated, kind, std::uint8_t(number)});
}

void GhostFlight::FlyTo(std::int64_t ticks)
{
    if (ticks <= ticks_) return;
    FlyOn(sim_, *cockpit_, pending_, next_, ticks_, ticks, {},
          [this](std::int64_t, const Simulation& s, const Cockpit&) {
              trail_.Add(s);
              return true;
          });
    ticks_ = ticks;
    if (next_ == pending_.size()) {
        pending_.clear();
        next_ = 0;
    }
}

void GhostFlight::Restart()
{
    cockpit_.reset();
    sim_ = Simulation{};
    cockpit_ = std::make_unique<Cockpit>(sim_, decimal_, analysis::FindSteadyFlight);
    cockpit_->FormCreate();
    models::ApplyModel(*cockpit_, model_);
    pending_.clear();
    next_ = 0;
    ticks_ = 0;
    trail_.Clear();
}

GhostView::GhostView(MainWindow& window) : QObject(&window), window_(window)
{
    setObjectName("GhostView");
    TForm1& form = window.form();
    FlightRecorder& recorder = window.recorder();
    // The recorder's tick count is the flight's, through replays and seeks.
    form.cockpit().AddApplyListener([this, &recorder](ControlKind kind, int number, std::int64_t value) {
        if (flight_) flight_->Hear(recorder.TicksRun(), kind, number, value);
    });
    form.AddStepHook([this, &recorder] {
        if (flight_) flight_->FlyTo(recorder.TicksRun() + 1);  // the tick about to be flown
    });
    form.AddRestartHook([this] {
        if (flight_) flight_->Restart();
    });
    connect(&recorder, &FlightRecorder::seekFlown, this, [this, &recorder] {
        if (flight_) flight_->FlyTo(recorder.TicksRun());
    });

    action_ = window.viewMenu()->addAction(QString());
    action_->setObjectName("actionGhost");
    action_->setCheckable(true);
    action_->setEnabled(false);  // until a model is pinned
    connect(action_, &QAction::toggled, this, [this] { Rebuild(); });
    Retranslate();
}

void GhostView::SetModel(const std::optional<models::Model>& model)
{
    model_ = model;
    action_->setEnabled(model_.has_value());
    if (action_->isChecked()) Rebuild();
}

void GhostView::Rebuild()
{
    TForm1& form = window_.form();
    form.SetGhost(nullptr);
    flight_.reset();
    if (action_->isChecked() && model_) {
        flight_ = std::make_unique<GhostFlight>(*model_, form.cockpit().decimal());
        // Shown mid-flight, the pinned model has flown the flight so far.
        const FlightRecorder& recorder = window_.recorder();
        for (const ScriptEvent& e : recorder.recording().Events()) flight_->Hear(e.tick, e.kind, e.number, e.value);
        flight_->FlyTo(recorder.TicksRun());
        form.SetGhost(&flight_->scene());
    }
    form.Redraw();
}

void GhostView::Retranslate()
{
    action_->setText(tr("Эталон в полёте"));
    action_->setToolTip(tr("Запомненный эталон летит рядом с моделью с теми же ручками"));
}

}  // namespace airlark
