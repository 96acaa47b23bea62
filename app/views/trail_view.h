// "Вид → След": the CG's path over the last 30 s, drawn in the flight picture
// under the model. Off by default, so the picture is the design's; the path
// is kept from start-up, so switching it on shows the last 30 s at once.
#pragma once

#include <QObject>

#include "app/window/flight_link.h"
#include "app/window/tool_host.h"
#include "scene/trail.h"

class QAction;

namespace airlark {

class TrailView : public QObject {
    Q_OBJECT
public:
    TrailView(const FlightLink& flight, ToolHost& host);

    const Trail& trail() const { return trail_; }
    QAction* action() const { return action_; }
    void Retranslate();  // its texts in the language shown

private:
    Trail trail_;
    QAction* action_ = nullptr;
};

}  // namespace airlark
