// "Полёт → Аэродром и колёса…": the airfield's switch, the hand launch's
// speed and angle and the wheels' contact points, and a button that launches.
// Every change goes through the Cockpit's door, so the recorder hears it like
// any hand; the boxes follow values a replay or a script moves.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QDialog>

#include "cockpit/controls.h"

class QAbstractSpinBox;
class QCheckBox;
class QPushButton;

namespace airlark {

class FieldDialog : public QDialog {
    Q_OBJECT
public:
    FieldDialog(Cockpit& cockpit, QWidget* parent = nullptr);

    // The boxes from the Cockpit, shown and then four times a second.
    void Sync();

    // Hears every change the dialog makes, after the Cockpit took it (the
    // window mirrors the buttons a launch enables).
    std::function<void()> changed;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A box of the control's value as its row shows it: tenths with one
    // decimal, whole numbers without.
    QAbstractSpinBox* Box(Field field, const char* name);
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
