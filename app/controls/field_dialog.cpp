#include "app/controls/field_dialog.h"

#include <cmath>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/window/control_hints.h"

namespace airlark {

FieldDialog::FieldDialog(Flight& flight, QWidget* parent) : ControlsDialog(flight, parent)
{
    setObjectName("FieldDialog");
    setWindowTitle(tr("Аэродром и колёса"));
    airfield_ = new QCheckBox(design::HintOf(Field::Airfield), this);
    airfield_->setObjectName("airfieldBox");
    connect(airfield_, &QCheckBox::toggled, this, [this](bool on) { Act(Field::Airfield, on ? 1 : 0); });

    auto* form = new QFormLayout;
    form->addRow(design::HintOf(Field::LaunchSpeed), Box(Field::LaunchSpeed, "launchSpeedBox"));
    form->addRow(design::HintOf(Field::LaunchAngle), Box(Field::LaunchAngle, "launchAngleBox"));
    form->addRow(design::HintOf(Field::MainWheelX), Box(Field::MainWheelX, "mainWheelXBox"));
    form->addRow(design::HintOf(Field::MainWheelY), Box(Field::MainWheelY, "mainWheelYBox"));
    form->addRow(design::HintOf(Field::TailWheelX), Box(Field::TailWheelX, "tailWheelXBox"));
    form->addRow(design::HintOf(Field::TailWheelY), Box(Field::TailWheelY, "tailWheelYBox"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
    launch_ = buttons->addButton(design::HintOf(Field::HandLaunch), QDialogButtonBox::ActionRole);
    launch_->setObjectName("launchButton");
    launch_->setAutoDefault(false);
    connect(launch_, &QPushButton::clicked, this, [this] { Act(Field::HandLaunch, 0); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(airfield_);
    layout->addLayout(form);
    Finish(layout,
           tr("Колёса — точки касания земли в осях модели: X вперёд, Y вверх. "
              "Без аэродрома полёт тот же, что и всегда."),
           buttons);
}

void FieldDialog::Act(Field field, std::int64_t value)
{
    if (syncing_) return;
    cockpit_.Apply(field, value);
}

QAbstractSpinBox* FieldDialog::Box(Field field, const char* name)
{
    // Tenths show one decimal, whole numbers none.
    const ControlRow& row = *RowOfControl(ControlKind::Field, Number(field));
    const AirRange& range = *FieldRangeOf(Number(field));
    const int divisor = row.divisor;
    const int decimals = divisor > 1 ? 1 : 0;
    QAbstractSpinBox* made = nullptr;
    if (decimals > 0) {
        auto* box = new QDoubleSpinBox(this);
        box->setDecimals(decimals);
        box->setSingleStep(1.0 / divisor);
        box->setRange(double(range.min) / divisor, double(range.max) / divisor);
        connect(box, &QDoubleSpinBox::valueChanged, this,
                [this, field, divisor](double v) { Act(field, std::lround(v * divisor)); });
        made = box;
    } else {
        auto* box = new QSpinBox(this);
        box->setRange(range.min, range.max);
        box->setSingleStep(5);
        connect(box, &QSpinBox::valueChanged, this, [this, field](int v) { Act(field, v); });
        made = box;
    }
    made->setObjectName(QString::fromLatin1(name));
    made->setKeyboardTracking(false);
    boxes_.push_back({made, field, divisor});
    return made;
}

void FieldDialog::Sync()
{
    syncing_ = true;
    const ControlState& ui = cockpit_.ui();
    const bool on = ui.field(Field::Airfield) != 0;
    if (airfield_->isChecked() != on) airfield_->setChecked(on);
    if (launch_) launch_->setEnabled(on);
    for (const Boxed& b : boxes_) {
        if (b.box->hasFocus()) continue;  // not under the user's typing
        const std::int32_t held = ui.field(b.field);
        if (auto* d = qobject_cast<QDoubleSpinBox*>(b.box)) {
            if (d->value() != double(held) / b.divisor) d->setValue(double(held) / b.divisor);
        } else if (auto* i = qobject_cast<QSpinBox*>(b.box); i && i->value() != held) {
            i->setValue(held);
        }
    }
    syncing_ = false;
}

}  // namespace airlark
