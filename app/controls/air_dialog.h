// "Полёт → Ветер…": the moving air's controls: the steady wind and its
// profile, the next gust's amplitude and length with a button that fires it,
// the turbulence's intensity and seed, and three thermals. Every change goes
// through the Cockpit's door, so the recorder hears it like any hand.
#pragma once

#include <QDialog>
#include <vector>

#include "cockpit/controls.h"
#include "flightlog/flight.h"

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

namespace airlark {

class AirDialog : public QDialog {
    Q_OBJECT
public:
    AirDialog(Flight& flight, QWidget* parent = nullptr);

    // The boxes from the Cockpit: shown, and whenever the controls changed
    // (a replay, a script or a key may have moved the air).
    void Sync();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A box in the control's unit, to a tenth.
    QDoubleSpinBox* Box(Air air, const QString& name);

    Cockpit& cockpit_;
    std::vector<std::pair<QDoubleSpinBox*, Air>> boxes_;
    QSpinBox* seed_;
    QCheckBox* profile_;
    bool syncing_ = false;
};

}  // namespace airlark
