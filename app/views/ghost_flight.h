// "Вид → Эталон в полёте": the pinned model ("Файл → Запомнить как эталон")
// flies beside the present one as a ReferenceFlight (flightlog/), from the
// same start and with the same hands on the flight controls, drawn as a
// see-through outline with its own path. Off by default: then nothing of it
// runs and the picture is the design's.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "app/window/flight_link.h"
#include "app/window/tool_host.h"
#include "draw/ghost.h"
#include "flightlog/reference_flight.h"
#include "flightlog/script.h"
#include "models/model.h"
#include "scene/trail.h"

class QAction;

namespace airlark {

class GhostView : public QObject {
    Q_OBJECT
public:
    // Adds its action to the host's "Вид" menu; flies beside the window's
    // flight.
    GhostView(const FlightLink& flight, ToolHost& host);

    // The events the flight has heard so far (the recorder's, wired by the
    // main window): shown mid-flight, the reference flies them first.
    std::function<std::vector<ScriptEvent>()> flownSoFar;

    // The model to fly beside (the pinned one); none: nothing flies and the
    // action waits disabled.
    void SetModel(const std::optional<models::Model>& model);

    QAction* action() const { return action_; }
    // The flight beside, while shown.
    const ReferenceFlight* flight() const { return flight_.get(); }
    void Retranslate();  // its texts in the language shown

private:
    // A new ghost when shown with a model, flown through the flight so far.
    void Rebuild();

    FlightLink link_;
    std::optional<models::Model> model_;
    std::unique_ptr<ReferenceFlight> flight_;
    Trail trail_;  // the reference's path
    GhostScene scene_;
    QAction* action_ = nullptr;
};

}  // namespace airlark
