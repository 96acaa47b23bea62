#include "app/controls/air_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "app/window/control_hints.h"

namespace airlark {

AirDialog::AirDialog(Flight& flight, QWidget* parent) : ControlsDialog(flight, parent)
{
    setObjectName("AirDialog");
    setWindowTitle(tr("Ветер"));

    auto* form = new QFormLayout;
    form->addRow(design::HintOf(Air::Wind), Box(Air::Wind, "windBox"));
    profile_ = new QCheckBox(design::HintOf(Air::WindProfile), this);
    profile_->setObjectName("windProfileBox");
    connect(profile_, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_) cockpit_.Apply(Air::WindProfile, on ? 1 : 0);
    });
    form->addRow(profile_);
    form->addRow(design::HintOf(Air::GustAmplitude), Box(Air::GustAmplitude, "gustAmplitudeBox"));
    form->addRow(design::HintOf(Air::GustLength), Box(Air::GustLength, "gustLengthBox"));
    form->addRow(design::HintOf(Air::Turbulence), Box(Air::Turbulence, "turbulenceBox"));
    const AirRange& seedRange = *AirRangeOf(Number(Air::TurbulenceSeed));
    seed_ = new QSpinBox(this);
    seed_->setObjectName("turbulenceSeedBox");
    seed_->setRange(seedRange.min, seedRange.max);
    seed_->setKeyboardTracking(false);
    connect(seed_, &QSpinBox::valueChanged, this, [this](int v) {
        if (!syncing_) cockpit_.Apply(Air::TurbulenceSeed, v);
    });
    form->addRow(design::HintOf(Air::TurbulenceSeed), seed_);

    auto* thermals = new QGroupBox(tr("Термики: поток Аллена (NASA/TM-2006-214382), у земли слабее"), this);
    auto* grid = new QGridLayout(thermals);
    grid->addWidget(new QLabel(tr("x оси, м")), 0, 1);
    grid->addWidget(new QLabel(tr("w* дня, м/с (0 — нет)")), 0, 2);
    grid->addWidget(new QLabel(tr("R прежнего воздуха, м")), 0, 3);
    const Air columns[3][3] = {{Air::Thermal1X, Air::Thermal1Speed, Air::Thermal1Radius},
                               {Air::Thermal2X, Air::Thermal2Speed, Air::Thermal2Radius},
                               {Air::Thermal3X, Air::Thermal3Speed, Air::Thermal3Radius}};
    const char* const parts[3] = {"X", "Speed", "Radius"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::number(i + 1)), i + 1, 0);
        for (int k = 0; k < 3; ++k)
            grid->addWidget(Box(columns[i][k], QStringLiteral("thermal%1%2Box").arg(i + 1).arg(parts[k])), i + 1,
                            k + 1);
    }
    grid->addWidget(new QLabel(design::HintOf(Air::ThermalZi)), 4, 0, 1, 3);
    grid->addWidget(Box(Air::ThermalZi, "thermalZiBox"), 4, 3);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
    QPushButton* gust = buttons->addButton(design::HintOf(Air::Gust), QDialogButtonBox::ActionRole);
    gust->setObjectName("gustButton");
    gust->setAutoDefault(false);
    connect(gust, &QPushButton::clicked, this, [this] { cockpit_.Apply(Air::Gust); });
    QPushButton* still = buttons->addButton(tr("Штиль"), QDialogButtonBox::ActionRole);
    still->setObjectName("stillAirButton");
    still->setToolTip(tr("Весь воздух в покое: без ветра, порывов, турбулентности и подъёма термиков"));
    still->setAutoDefault(false);
    connect(still, &QPushButton::clicked, this, [this] {
        const Flight::Batch batch(flight_);  // the boxes follow once
        cockpit_.StillAir();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(thermals);
    Finish(layout, tr("Без ветра, порывов, турбулентности и термиков полёт тот же, что и всегда."), buttons);
}

QDoubleSpinBox* AirDialog::Box(Air air, const QString& name)
{
    const AirRange& range = *AirRangeOf(Number(air));
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(name);
    box->setToolTip(design::HintOf(air));  // the thermals' grid says only its columns
    box->setDecimals(1);
    box->setSingleStep(0.1);
    box->setRange(range.min / 10.0, range.max / 10.0);
    box->setKeyboardTracking(false);
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, air](double v) {
        if (!syncing_) cockpit_.Apply(air, std::lround(v * 10));
    });
    boxes_.emplace_back(box, air);
    return box;
}

void AirDialog::Sync()
{
    syncing_ = true;
    const ControlState& ui = cockpit_.ui();
    // Not under the user's typing.
    for (const auto& [box, air] : boxes_) {
        const double held = ui.air(air) / 10.0;
        if (!box->hasFocus() && box->value() != held) box->setValue(held);
    }
    const int seed = ui.air(Air::TurbulenceSeed);
    if (!seed_->hasFocus() && seed_->value() != seed) seed_->setValue(seed);
    profile_->setChecked(ui.air(Air::WindProfile) != 0);
    syncing_ = false;
}

}  // namespace airlark
