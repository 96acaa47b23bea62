// "Полёт → Ветер…": the moving air's controls, the steady wind and the next
// gust's amplitude and length, and a button that fires the gust. Every change
// goes through the Cockpit's door, so the recorder hears it like any hand.
#pragma once

#include <QDialog>

#include "cockpit/controls.h"

class QDoubleSpinBox;

namespace airlark {

class AirDialog : public QDialog {
    Q_OBJECT
public:
    AirDialog(Cockpit& cockpit, QWidget* parent = nullptr);

    // The boxes from the Cockpit, shown and then four times a second: a
    // replay or a script may have moved the air.
    void Sync();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QDoubleSpinBox* Box(Air air, const char* name);

    Cockpit& cockpit_;
    QDoubleSpinBox* wind_;
    QDoubleSpinBox* amplitude_;
    QDoubleSpinBox* length_;
    bool syncing_ = false;
};

}  // namespace airlark
