#include "app/views/ghost_flight.h"

#include <QAction>
#include <QMenu>

#include "app/window/form1.h"
#include "scene/outlines.h"

namespace airlark {

GhostView::GhostView(const FlightLink& flight, ToolHost& host) : QObject(&host.parentWindow()), link_(flight)
{
    setObjectName("GhostView");
    action_ = host.menu(ToolHost::Menu::View).addAction(QString());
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
    TForm1& form = link_.area();
    form.SetGhost(nullptr);
    flight_.reset();
    trail_.Clear();
    if (action_->isChecked() && model_) {
        flight_ = std::make_unique<ReferenceFlight>(
            [model = *model_](Cockpit& cockpit) { models::ApplyModel(cockpit, model); }, link_.decimal());
        Flight& beside = flight_->flight();
        beside.OnTick([this, &beside] { trail_.Add(beside.sim()); });
        beside.OnRestart([this] { trail_.Clear(); });
        // Shown mid-flight, the pinned model has flown the flight so far.
        if (flownSoFar)
            for (const ScriptEvent& e : flownSoFar()) flight_->Hear(e.tick, e.kind, e.number, e.value);
        flight_->FlyTo(link_.flight().ticks());
        flight_->Follow(link_.flight());  // from here on as the runners fly it
        scene_ = {&beside.sim(), &trail_};
        form.SetGhost(&scene_);
    }
    form.Redraw();
}

void GhostView::Retranslate()
{
    action_->setText(tr("Эталон в полёте"));
    action_->setToolTip(tr("Запомненный эталон летит рядом с моделью с теми же ручками"));
}

}  // namespace airlark
