// "Вид → Эталон в полёте": the pinned model ("Файл → Запомнить как эталон")
// flies beside the present one as a ReferenceFlight (flightlog/), from the
// same start and with the same hands on the flight controls, drawn as a
// see-through outline with its own path. Off by default: then nothing of it
// runs and the picture is the design's.
#pragma once

#include <memory>
#include <optional>

#include <QObject>

#include "app/window/tool_host.h"
#include "draw/ghost.h"
#include "flightlog/reference_flight.h"
#include "models/model.h"
#include "scene/trail.h"

class QAction;
class TForm1;

namespace airlark {

class FlightRecorder;

class GhostView : public QObject {
    Q_OBJECT
public:
    // Adds its action to the host's "Вид" menu; flies beside the form's
    // flight, taking the flight so far from the recorder when shown.
    GhostView(TForm1& form, FlightRecorder& recorder, ToolHost& host);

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

    TForm1& form_;
    FlightRecorder& recorder_;
    std::optional<models::Model> model_;
    std::unique_ptr<ReferenceFlight> flight_;
    Trail trail_;  // the reference's path
    GhostScene scene_;
    QAction* action_ = nullptr;
};

}  // namespace airlark
