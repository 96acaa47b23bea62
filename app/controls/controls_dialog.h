// A dialog over some of the flight's controls off the designed form (the
// air's, the airfield's). Every change goes through the Cockpit's door, so
// the recorder hears it like any hand; the boxes follow the Cockpit when
// shown and whenever the flight says the controls changed (a replay, a
// script, a key, a new flight), never under the user's typing.
#pragma once

#include <QDialog>

#include "cockpit/controls.h"
#include "flightlog/flight.h"

class QDialogButtonBox;
class QVBoxLayout;

namespace airlark {

class ControlsDialog : public QDialog {
    Q_OBJECT
public:
    // Its boxes say nothing more: one left mid-edit would commit its value
    // as the dialog hides in QDialog's destructor, after the flight is gone.
    ~ControlsDialog() override;

    // The boxes from the Cockpit.
    virtual void Sync() = 0;

protected:
    ControlsDialog(Flight& flight, QWidget* parent);
    // The last of the layout, a note on what the controls leave as it was
    // and the buttons; then the boxes from the Cockpit, and from now on
    // whenever the controls changed.
    void Finish(QVBoxLayout* layout, const QString& note, QDialogButtonBox* buttons);
    void showEvent(QShowEvent* event) override;
    // Enter takes the box's value (the box has read it by now) and the
    // dialog stays, the keys with it: no default button closes it and lets
    // the next keys reach the flight.
    void keyPressEvent(QKeyEvent* event) override;

    Flight& flight_;
    Cockpit& cockpit_;
    bool syncing_ = false;  // set while Sync moves the boxes: no event goes out
};

}  // namespace airlark
