#include "app/controls/controls_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace airlark {

ControlsDialog::ControlsDialog(Flight& flight, QWidget* parent)
    : QDialog(parent), flight_(flight), cockpit_(flight.cockpit())
{
}

void ControlsDialog::Finish(QVBoxLayout* layout, const QString& note, QDialogButtonBox* buttons)
{
    auto* label = new QLabel(note);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addWidget(buttons);
    Sync();
    // The flight outlives the dialog but in tests, hence the guard.
    flight_.OnControlsChanged([self = QPointer<ControlsDialog>(this)] {
        if (self) self->Sync();
    });
}

void ControlsDialog::showEvent(QShowEvent* event)
{
    Sync();
    QDialog::showEvent(event);
}

}  // namespace airlark
