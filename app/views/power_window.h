// "Вид → Силовая установка": the power set, what the electric chain does now
// (rpm, current, voltage, power in and out, efficiency, charge used, time
// left, and the flight time in level cruise), and its bench tables: thrust, current, rpm, power and efficiency
// against the throttle standing still, as a maker's test table, and against
// the airspeed at full throttle, from the battery's present state. Hidden by
// default; the figures are analysis/power_table's.
#pragma once

#include <optional>

#include "analysis/power_table.h"
#include "app/window/flight_link.h"
#include "app/window/tool_window.h"

class QLabel;
class QTableWidget;

namespace airlark {

class XyPlot;

class PowerWindow : public ToolWindow {
    Q_OBJECT
public:
    PowerWindow(const FlightLink& flight, ToolHost& host);

    void Retranslate() override;

    // The live figures and the tables from the flight as it is now.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowLive();

    FlightLink flight_;
    QLabel* set_ = nullptr;
    QLabel* live_ = nullptr;
    QLabel* source_ = nullptr;
    QTableWidget* bench_ = nullptr;
    QTableWidget* speeds_ = nullptr;
    XyPlot* plot_ = nullptr;
    // The level cruise, found again when the controls change (the trim
    // searches take a millisecond or so, too much for every tick); its minutes
    // follow the charge drawn each tick.
    std::optional<analysis::Cruise> cruise_;
};

}  // namespace airlark
