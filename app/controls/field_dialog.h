// "Полёт → Аэродром и колёса…": the airfield's switch, the hand launch's
// speed and angle and the wheels' contact points, and a button that launches.
#pragma once

#include <utility>
#include <vector>

#include "app/controls/controls_dialog.h"

class QAbstractSpinBox;
class QCheckBox;
class QPushButton;

namespace airlark {

class FieldDialog : public ControlsDialog {
    Q_OBJECT
public:
    FieldDialog(Flight& flight, QWidget* parent = nullptr);
    void Sync() override;

private:
    // A box of the control's value as its row shows it: tenths with one
    // decimal, whole numbers without.
    QAbstractSpinBox* Box(Field field, const char* name);
    void Act(Field field, std::int64_t value);

    QCheckBox* airfield_;
    QPushButton* launch_ = nullptr;
    struct Boxed {
        QAbstractSpinBox* box;
        Field field;
        int divisor;
    };
    std::vector<Boxed> boxes_;
};

}  // namespace airlark
