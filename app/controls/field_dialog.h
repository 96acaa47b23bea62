// "Полёт → Аэродром и колёса…": the airfield's switch, the hand launch's
// speed and angle and the wheels' contact points, and a button that launches.
// Every change goes through the Cockpit's door, so the recorder hears it like
// any hand; the boxes follow the flight whenever it says the controls changed.
#pragma once

#include <utility>
#include <vector>

#include <QDialog>

#include "cockpit/controls.h"
#include "flightlog/flight.h"

class QAbstractSpinBox;
class QCheckBox;
class QPushButton;

namespace airlark {

class FieldDialog : public QDialog {
    Q_OBJECT
public:
    FieldDialog(Flight& flight, QWidget* parent = nullptr);

    // The boxes from the Cockpit: shown, and whenever the controls changed.
    void Sync();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A box in the control's steps shown as value / divisor with `decimals` places.
    QAbstractSpinBox* Box(Field field, const char* name, int divisor, int decimals);
    void Act(Field field, std::int64_t value);

    Cockpit& cockpit_;
    QCheckBox* airfield_;
    QPushButton* launch_ = nullptr;
    struct Boxed {
        QAbstractSpinBox* box;
        Field field;
        int divisor;
    };
    std::vector<Boxed> boxes_;
    bool syncing_ = false;
};

}  // namespace airlark
