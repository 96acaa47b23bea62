#include "app/controls/air_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace airlark {

AirDialog::AirDialog(Cockpit& cockpit, QWidget* parent) : QDialog(parent), cockpit_(cockpit)
{
    setObjectName("AirDialog");
    setWindowTitle(tr("Ветер"));
    wind_ = Box(Air::Wind, "windBox");
    amplitude_ = Box(Air::GustAmplitude, "gustAmplitudeBox");
    length_ = Box(Air::GustLength, "gustLengthBox");

    auto* form = new QFormLayout;
    form->addRow(tr("Ветер, м/с (встречный > 0)"), wind_);
    form->addRow(tr("Порыв: амплитуда, м/с (вверх > 0)"), amplitude_);
    form->addRow(tr("Порыв: длина, м"), length_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
    QPushButton* gust = buttons->addButton(tr("Порыв"), QDialogButtonBox::ActionRole);
    gust->setObjectName("gustButton");
    gust->setAutoDefault(false);
    connect(gust, &QPushButton::clicked, this, [this] { cockpit_.Apply(Air::Gust); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* note = new QLabel(tr("Без ветра и порывов полёт тот же, что и всегда."));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addWidget(buttons);
    Sync();

    // A replay, a script or a new flight moves the air without the dialog.
    auto* follow = new QTimer(this);
    connect(follow, &QTimer::timeout, this, &AirDialog::Sync);
    follow->start(250);
}

QDoubleSpinBox* AirDialog::Box(Air air, const char* name)
{
    const AirRange& range = *AirRangeOf(Number(air));
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(name);
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setRange(range.min / 10.0, range.max / 10.0);
    box->setKeyboardTracking(false);
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, air](double v) {
        if (!syncing_) cockpit_.Apply(air, std::lround(v * 10));
    });
    return box;
}

void AirDialog::Sync()
{
    syncing_ = true;
    const ControlState& ui = cockpit_.ui();
    const std::pair<QDoubleSpinBox*, Air> boxes[] = {
        {wind_, Air::Wind}, {amplitude_, Air::GustAmplitude}, {length_, Air::GustLength}};
    for (const auto& [box, air] : boxes) {
        // Not under the user's typing.
        const double held = ui.air(air) / 10.0;
        if (!box->hasFocus() && box->value() != held) box->setValue(held);
    }
    syncing_ = false;
}

void AirDialog::showEvent(QShowEvent* event)
{
    Sync();
    QDialog::showEvent(event);
}

}  // namespace airlark
