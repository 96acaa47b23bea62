// "Полёт → Центровка…": the CG as the modeller measures it on the real
// aeroplane. Either its distance behind the wing's leading edge, or the
// readings of two scales under the main wheels and under the tail (or nose)
// wheel at the wheels' places ("Аэродром и колёса…"), by the lever rule.
// Both are put by the balance tools' one CG shift, through the Cockpit's
// cg_from_leading_edge (recorded as one event), and taken back by Ctrl+Z.
#pragma once

#include "app/controls/controls_dialog.h"
#include "app/window/flight_link.h"

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace airlark {

class BalanceTools;

class CentringDialog : public ControlsDialog {
    Q_OBJECT
public:
    CentringDialog(const FlightLink& flight, BalanceTools& tools, QWidget* parent);
    void Sync() override;  // the CG now, the wheels' places, the scales' CG

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    BalanceTools& tools_;
    QLabel* leadingEdgeLabel_;
    QSpinBox* leadingEdge_;
    QPushButton* placeLeadingEdge_;
    QLabel* now_;
    QGroupBox* scales_;
    QLabel* mainLabel_;
    QLabel* tailLabel_;
    QDoubleSpinBox* mainReading_;
    QDoubleSpinBox* tailReading_;
    QLabel* wheels_;
    QLabel* fromScales_;
    QPushButton* placeScales_;
    QLabel* said_;
    QLabel* note_;
    QPushButton* close_;
};

}  // namespace airlark
