// "Вид → Эталон в полёте": the pinned model ("Файл → Запомнить как эталон")
// flies beside the present one, from the same start and with the same hands
// on the flight controls, drawn as a see-through outline with its own path.
// Off by default: then nothing of it runs and the picture is the design's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "app/window/tool_host.h"
#include "cockpit/controls.h"
#include "draw/ghost.h"
#include "flightlog/script.h"
#include "models/model.h"
#include "scene/trail.h"
#include "sim/state.h"

class QAction;
class TForm1;

namespace airlark {

class FlightRecorder;

// The pinned model's flight, as airlark-trace --model flies it: start-up,
// the model's bars, then the present flight's shared events at the ticks
// they reached the present flight.
class GhostFlight {
public:
    GhostFlight(const models::Model& model, char decimal);
    GhostFlight(const GhostFlight&) = delete;
    GhostFlight& operator=(const GhostFlight&) = delete;

    // Whether an event of the present flight is the ghost's too. The model's
    // shape is its own: what a model file keeps (its bars and its wheels) and
    // a button that resets such a bar are not shared (ShapesTheModel).
    // Everything else is: throttle, elevator and its reset, start, stop,
    // pause, the trimmed start, gravity, the cameras and zoom, slow-down, the
    // air, the airfield and the hand launch, and what only shows things.
    static bool Shared(ControlKind kind, int number);

    // Keeps a shared event, to be applied once `tick` ticks have run.
    void Hear(std::int64_t tick, ControlKind kind, int number, std::int64_t value);
    // Flies on until `ticks` ticks have run since the start; none when there.
    void FlyTo(std::int64_t ticks);
    // Back to start-up with the model, as the present flight restarts.
    void Restart();

    const Simulation& sim() const { return sim_; }
    std::int64_t ticks() const { return ticks_; }
    const GhostScene& scene() const { return scene_; }

private:
    models::Model model_;
    char decimal_;
    Simulation sim_;
    std::unique_ptr<Cockpit> cockpit_;  // acts on sim_
    std::vector<ScriptEvent> pending_;  // heard, from next_ on not yet applied
    std::size_t next_ = 0;
    std::int64_t ticks_ = 0;
    Trail trail_;
    GhostScene scene_{&sim_, &trail_};
};

class GhostView : public QObject {
    Q_OBJECT
public:
    // Adds its action to the host's "Вид" menu and joins the form's frame
    // cycle, at the recorder's ticks.
    GhostView(TForm1& form, FlightRecorder& recorder, ToolHost& host);

    // The model to fly beside (the pinned one); none: nothing flies and the
    // action waits disabled.
    void SetModel(const std::optional<models::Model>& model);

    QAction* action() const { return action_; }
    // The flight beside, while shown.
    const GhostFlight* flight() const { return flight_.get(); }
    void Retranslate();  // its texts in the language shown

private:
    // A new ghost when shown with a model, flown through the flight so far.
    void Rebuild();

    TForm1& form_;
    FlightRecorder& recorder_;
    std::optional<models::Model> model_;
    std::unique_ptr<GhostFlight> flight_;
    QAction* action_ = nullptr;
};

}  // namespace airlark
