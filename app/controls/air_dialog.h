// "Полёт → Ветер…": the moving air's controls: the steady wind and its
// profile, the next gust's amplitude and length with a button that fires it,
// the turbulence's intensity and seed, and three thermals.
#pragma once

#include <vector>

#include "app/controls/controls_dialog.h"

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

namespace airlark {

class AirDialog : public ControlsDialog {
    Q_OBJECT
public:
    AirDialog(Flight& flight, QWidget* parent = nullptr);
    void Sync() override;

private:
    // A box in the control's unit, to a tenth.
    QDoubleSpinBox* Box(Air air, const QString& name);

    std::vector<std::pair<QDoubleSpinBox*, Air>> boxes_;
    QSpinBox* seed_;
    QCheckBox* profile_;
};

}  // namespace airlark
