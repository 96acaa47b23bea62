#include "app/controls/controls_dialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace airlark {

ControlsDialog::ControlsDialog(Flight& flight, QWidget* parent)
    : QDialog(parent), flight_(flight), cockpit_(flight.cockpit())
{
}

ControlsDialog::~ControlsDialog()
{
    for (QWidget* w : findChildren<QWidget*>()) w->blockSignals(true);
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

void ControlsDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ControlsDialog::showEvent(QShowEvent* event)
{
    Sync();
    QDialog::showEvent(event);
}

}  // namespace airlark
