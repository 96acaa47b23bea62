#include "app/controls/stick_dialog.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/controls/stick_control.h"
#include "app/window/form1.h"
#include "cockpit/readout_format.h"
#include "input/joystick.h"

namespace airlark {

namespace {

using input::AxisMapping;
using input::Calibration;
using input::Device;

constexpr int kRefreshMs = 30;
// Less travel than this (an eighth of the range) is no move: calibration keeps the old ends.
constexpr std::int32_t kLeastTravel = 8192;

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

QSpinBox* Percent(int min, int max)
{
    auto* spin = new QSpinBox;
    spin->setRange(min, max);
    spin->setSuffix(QStringLiteral(" %"));
    return spin;
}

// none, then "<what> 1" .. "<what> n".
void Choices(QComboBox* box, const QString& none, const QString& what, std::size_t n)
{
    box->clear();
    box->addItem(none);
    for (std::size_t i = 1; i <= n; ++i) box->addItem(what + ' ' + QString::number(i));
}

// Empty, with no figure: nothing to show.
void Blank(QProgressBar* bar)
{
    if (bar->value() >= bar->minimum()) bar->reset();  // reset repaints at once
}

void Light(QLabel* lamp, bool on)
{
    const QVariant lit = lamp->property("lit");
    if (lit.isValid() && lit.toBool() == on) return;  // restyling costs a relayout
    lamp->setProperty("lit", on);
    lamp->setStyleSheet(on ? QStringLiteral("background: #3c3; padding: 2px 6px;")
                           : QStringLiteral("background: palette(mid); padding: 2px 6px;"));
}

}  // namespace

StickDialog::StickDialog(StickControl& sticks, QWidget* parent) : QDialog(parent), sticks_(sticks)
{
    setObjectName("StickDialog");
    setWindowTitle(tr("Пульт и джойстик"));

    // The devices across the top; a device's axes beside what they are
    // assigned to; what the model gets at the bottom.
    auto* grid = new QGridLayout;
    QWidget* raw = nullptr;
    grid->addWidget(BuildDevices(raw), 0, 0, 1, 2);
    grid->addWidget(raw, 1, 0, 2, 1);
    grid->addWidget(BuildMapping(), 1, 1);
    grid->addWidget(BuildCalibration(), 2, 1);
    grid->addWidget(BuildTest(), 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    message_ = new QLabel;
    message_->setObjectName("StickMessage");
    message_->setTextFormat(Qt::PlainText);  // a device's name is its maker's text
    message_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Закрыть"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(message_);
    layout->addWidget(buttons);

    refresh_.setInterval(kRefreshMs);
    connect(&refresh_, &QTimer::timeout, this, &StickDialog::Refresh);
    Refresh();
}

QWidget* StickDialog::BuildDevices(QWidget*& raw)
{
    auto* box = new QGroupBox(tr("Устройства"));
    devices_ = new QListWidget;
    devices_->setObjectName("Devices");
    devices_->setMaximumHeight(64);
    connect(devices_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) Select(devices_->item(row)->data(Qt::UserRole).toInt());
    });

    raw = new QGroupBox(tr("Оси и кнопки устройства"));
    axesGrid_ = new QGridLayout;
    buttonsLit_ = new QLabel;
    buttonsLit_->setObjectName("ButtonsHeld");
    auto* rawLayout = new QVBoxLayout(raw);
    rawLayout->addLayout(axesGrid_);
    rawLayout->addWidget(buttonsLit_);
    rawLayout->addStretch();

    auto* layout = new QVBoxLayout(box);
    layout->addWidget(devices_);
    return box;
}

StickDialog::AxisRow StickDialog::BuildAxisRow(QGridLayout* grid, int row, const QString& caption, bool throttle)
{
    AxisRow r;
    r.axis = new QComboBox;
    r.invert = new QCheckBox(tr("обратно"));
    r.deadBand = Percent(0, input::kMaxDeadBand);
    r.deadBand->setToolTip(tr("Зона нечувствительности у точки покоя"));
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(r.axis, row, 1);
    grid->addWidget(r.invert, row, 2);
    auto* details = new QHBoxLayout;
    if (throttle) {
        r.kind = new QComboBox;
        r.kind->addItems({tr("ручка без возврата"), tr("стик с пружиной")});
        details->addWidget(r.kind);
    }
    details->addWidget(new QLabel(tr("зона")));
    details->addWidget(r.deadBand);
    if (!throttle) {
        r.expo = Percent(0, input::kMaxExpo);
        r.rate = Percent(input::kMinRate, 100);
        r.rate->setToolTip(tr("Доля полного отклонения ±40°"));
        details->addWidget(new QLabel(tr("экспонента")));
        details->addWidget(r.expo);
        details->addWidget(new QLabel(tr("расход")));
        details->addWidget(r.rate);
    }
    details->addStretch();
    grid->addLayout(details, row + 1, 1, 1, 2);

    const auto edited = [this] { MappingEdited(); };
    connect(r.axis, &QComboBox::currentIndexChanged, this, edited);
    connect(r.invert, &QCheckBox::toggled, this, edited);
    if (r.kind) connect(r.kind, &QComboBox::currentIndexChanged, this, edited);
    for (QSpinBox* spin : {r.deadBand, r.expo, r.rate})
        if (spin) connect(spin, &QSpinBox::valueChanged, this, edited);
    return r;
}

QWidget* StickDialog::BuildMapping()
{
    auto* box = new QGroupBox(tr("Назначение"));
    mappingBox_ = box;
    auto* grid = new QGridLayout(box);
    throttle_ = BuildAxisRow(grid, 0, tr("Газ"), true);
    elevator_ = BuildAxisRow(grid, 2, tr("Руль высоты"), false);
    throttle_.axis->setObjectName("ThrottleAxis");
    elevator_.axis->setObjectName("ElevatorAxis");

    startPauseButton_ = new QComboBox;
    startPauseButton_->setObjectName("StartPauseButton");
    stopButton_ = new QComboBox;
    stopButton_->setObjectName("StopButton");
    grid->addWidget(new QLabel(tr("«Пуск» и пауза")), 4, 0);
    grid->addWidget(startPauseButton_, 4, 1);
    grid->addWidget(new QLabel(tr("«Стоп»")), 5, 0);
    grid->addWidget(stopButton_, 5, 1);
    for (QComboBox* b : {startPauseButton_, stopButton_})
        connect(b, &QComboBox::currentIndexChanged, this, [this] { MappingEdited(); });
    return box;
}

QWidget* StickDialog::BuildCalibration()
{
    auto* box = new QGroupBox(tr("Калибровка"));
    calibrationBox_ = box;
    stepText_ = new QLabel;
    stepText_->setObjectName("StepText");
    stepText_->setWordWrap(true);
    stepText_->setMinimumWidth(320);
    stepButton_ = new QPushButton;
    stepButton_->setObjectName("StepButton");
    cancelStep_ = new QPushButton(tr("Отмена"));
    connect(stepButton_, &QPushButton::clicked, this, &StickDialog::CalibrationStep);
    connect(cancelStep_, &QPushButton::clicked, this, [this] {
        step_ = Step::Off;
        ShowMapping();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(stepButton_);
    buttons->addWidget(cancelStep_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(stepText_);
    layout->addLayout(buttons);
    return box;
}

QWidget* StickDialog::BuildTest()
{
    auto* box = new QGroupBox(tr("Проверка: что ручки дают модели"));
    testBox_ = box;
    throttleOut_ = new QProgressBar;
    throttleOut_->setObjectName("ThrottleOut");
    throttleOut_->setRange(0, 100);
    throttleOut_->setFormat(QStringLiteral("%v %"));
    elevatorOut_ = new QProgressBar;
    elevatorOut_->setObjectName("ElevatorOut");
    elevatorOut_->setRange(-80, 80);  // the elevator in half-degrees: nose down to the right
    startPauseLamp_ = new QLabel(tr("«Пуск»/пауза"));
    stopLamp_ = new QLabel(tr("«Стоп»"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Газ")), 0, 0);
    grid->addWidget(throttleOut_, 0, 1);
    grid->addWidget(new QLabel(tr("Руль высоты (пикирование вправо)")), 1, 0);
    grid->addWidget(elevatorOut_, 1, 1);
    auto* lamps = new QHBoxLayout;
    lamps->addWidget(startPauseLamp_);
    lamps->addWidget(stopLamp_);
    lamps->addStretch();
    grid->addLayout(lamps, 2, 1);
    testNote_ = new QLabel;
    testNote_->setObjectName("StickTestNote");
    grid->addWidget(testNote_, 3, 0, 1, 2);
    return box;
}

void StickDialog::showEvent(QShowEvent* event)
{
    Refresh();
    refresh_.start();
    QDialog::showEvent(event);
}

void StickDialog::hideEvent(QHideEvent* event)
{
    refresh_.stop();
    step_ = Step::Off;  // a half-done calibration is dropped
    ShowMapping();
    QDialog::hideEvent(event);
}

const Device* StickDialog::Selected() const
{
    return sticks_.joysticks().Find(deviceId_);
}

void StickDialog::Refresh()
{
    const input::Joysticks& js = sticks_.joysticks();
    if (js.generation() != generation_) {
        generation_ = js.generation();
        ListDevices();
    }
    const Device* d = Selected();
    if (d) ShowLive(*d);
    ShowTest(d);
}

void StickDialog::ListDevices()
{
    const auto& all = sticks_.joysticks().devices();
    const QSignalBlocker block(devices_);
    devices_->clear();
    int current = -1;
    for (const Device& d : all) {
        const QString state = d.driver     ? tr("настроено")
                              : !d.problem ? tr("не настроено")
                                           : tr("настройка не подходит");
        auto* item = new QListWidgetItem(
            tr("%1 — осей %2, кнопок %3 — %4").arg(Text(d.name)).arg(d.axes.size()).arg(d.buttons.size()).arg(state));
        item->setData(Qt::UserRole, d.id);
        devices_->addItem(item);
        if (d.id == deviceId_) current = devices_->count() - 1;
    }
    if (all.empty()) {
        devices_->addItem(tr("Нет устройств: подключите джойстик, геймпад или пульт по USB"));
        devices_->item(0)->setFlags(Qt::NoItemFlags);
        Select(-1);
        return;
    }
    if (current < 0) {
        current = 0;
        Select(all[0].id);
    }
    devices_->setCurrentRow(current);
}

void StickDialog::Select(std::int32_t id)
{
    const bool same = id == deviceId_;
    deviceId_ = id;
    const Device* d = Selected();
    mappingBox_->setEnabled(d != nullptr);
    calibrationBox_->setEnabled(d != nullptr);
    if (same && d) return;
    step_ = Step::Off;

    // One row per axis: its number, the raw reading as a bar, the number.
    while (QLayoutItem* item = axesGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    axisBars_.clear();
    axisValues_.clear();
    const std::size_t axes = d ? d->axes.size() : 0;
    for (std::size_t a = 0; a < axes; ++a) {
        auto* bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("RawAxis%1").arg(a + 1));
        bar->setRange(-32768, 32767);
        bar->setTextVisible(false);
        auto* value = new QLabel;
        value->setMinimumWidth(48);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        axesGrid_->addWidget(new QLabel(tr("Ось %1").arg(a + 1)), int(a), 0);
        axesGrid_->addWidget(bar, int(a), 1);
        axesGrid_->addWidget(value, int(a), 2);
        axisBars_.push_back(bar);
        axisValues_.push_back(value);
    }

    {
        const QSignalBlocker b1(throttle_.axis), b2(elevator_.axis), b3(startPauseButton_), b4(stopButton_);
        Choices(throttle_.axis, tr("нет"), tr("ось"), axes);
        Choices(elevator_.axis, tr("нет"), tr("ось"), axes);
        Choices(startPauseButton_, tr("нет"), tr("кнопка"), d ? d->buttons.size() : 0);
        Choices(stopButton_, tr("нет"), tr("кнопка"), d ? d->buttons.size() : 0);
    }

    // The mapping acting now; else the stored one, if it fits; else none yet.
    mapping_ = {};
    Tell({});
    if (d && d->driver) {
        mapping_ = d->driver->mapping();
    } else if (d) {
        QString problem;
        if (std::optional<input::StickMapping> stored = sticks_.StoredMapping(d->guid, problem);
            stored && !CheckMapping(*stored, int(d->axes.size()), int(d->buttons.size())))
            mapping_ = *stored;
        if (d->problem) problem = StickControl::Describe(*d->problem);
        Tell(problem.isEmpty() ? tr("Выберите оси газа и руля высоты; настройка сохранится сама.")
                               : tr("Сохранённая настройка не подошла (%1); назначьте заново.").arg(problem));
    }
    ShowMapping();
}

void StickDialog::ShowMapping()
{
    showing_ = true;
    const auto show = [](const AxisRow& r, const AxisMapping& a) {
        r.axis->setCurrentIndex(a.axis + 1);
        r.invert->setChecked(a.invert);
        if (r.kind) r.kind->setCurrentIndex(a.centred ? 1 : 0);
        r.deadBand->setValue(a.deadBand);
        if (r.expo) r.expo->setValue(a.expo);
        if (r.rate) r.rate->setValue(a.rate);
    };
    show(throttle_, mapping_.throttle);
    show(elevator_, mapping_.elevator);
    startPauseButton_->setCurrentIndex(mapping_.startPauseButton + 1);
    stopButton_->setCurrentIndex(mapping_.stopButton + 1);
    showing_ = false;

    switch (step_) {
    case Step::Off:
        stepText_->setText(
            tr("Назначьте оси, затем нажмите «Калибровать»: два шага научат программу "
               "концам хода и центру ваших стиков."));
        stepButton_->setText(tr("Калибровать"));
        break;
    case Step::Centre:
        stepText_->setText(tr("Шаг 1 из 2. Отпустите стики, чтобы они встали в центр, и нажмите «Далее»."));
        stepButton_->setText(tr("Далее"));
        break;
    case Step::Travel:
        stepText_->setText(
            tr("Шаг 2 из 2. Подвигайте все стики и ручку газа до упоров во все "
               "стороны, затем нажмите «Готово»."));
        stepButton_->setText(tr("Готово"));
        break;
    }
    cancelStep_->setVisible(step_ != Step::Off);
}

void StickDialog::MappingEdited()
{
    if (showing_ || !Selected()) return;
    const auto read = [](const AxisRow& r, AxisMapping& a) {
        const int axis = r.axis->currentIndex() - 1;
        if (axis != a.axis) a.cal = {};  // another axis: its own ends are not known yet
        a.axis = axis;
        a.invert = r.invert->isChecked();
        if (r.kind) a.centred = r.kind->currentIndex() == 1;
        // A lever calibrated without a centre gets one halfway, should it become a stick.
        if (!(a.cal.min < a.cal.centre && a.cal.centre < a.cal.max))
            a.cal.centre = std::int32_t((std::int64_t(a.cal.min) + a.cal.max) / 2);
        a.deadBand = r.deadBand->value();
        if (r.expo) a.expo = r.expo->value();
        if (r.rate) a.rate = r.rate->value();
    };
    read(throttle_, mapping_.throttle);
    read(elevator_, mapping_.elevator);
    mapping_.startPauseButton = startPauseButton_->currentIndex() - 1;
    mapping_.stopButton = stopButton_->currentIndex() - 1;
    Store();
}

void StickDialog::Store()
{
    const Device* d = Selected();
    if (!d) return;
    const QString problem = sticks_.SetMapping(*d, mapping_);
    Tell(problem.isEmpty() ? tr("Настройка сохранена и уже действует.") : problem);
    generation_ = ~std::uint64_t(0);  // the list shows the new state at the next refresh
}

void StickDialog::CalibrationStep()
{
    const Device* d = Selected();
    if (!d) return;
    switch (step_) {
    case Step::Off: step_ = Step::Centre; break;
    case Step::Centre:
        seen_.clear();
        for (std::int16_t r : d->axes) seen_.push_back({r, r, r});
        step_ = Step::Travel;
        break;
    case Step::Travel: {
        step_ = Step::Off;
        QStringList kept;
        bool any = false;
        for (AxisMapping* a : {&mapping_.throttle, &mapping_.elevator}) {
            if (a->axis < 0 || std::size_t(a->axis) >= seen_.size()) continue;
            any = true;
            Calibration c = seen_[std::size_t(a->axis)];
            if (!a->centred) c.centre = std::int32_t((std::int64_t(c.min) + c.max) / 2);
            const bool moved = std::int64_t(c.max) - c.min >= kLeastTravel;
            if (moved && c.min < c.centre && c.centre < c.max) {
                a->cal = c;
            } else {
                kept << QString::number(a->axis + 1);
            }
        }
        ShowMapping();
        Store();
        if (!any) {
            Tell(tr("Калибровать нечего: сначала назначьте оси."));
        } else if (!kept.isEmpty()) {
            Tell(tr("Ось %1 почти не двигалась: её калибровка прежняя.").arg(kept.join(", ")));
        } else {
            Tell(tr("Калибровка сохранена."));
        }
        return;
    }
    }
    ShowMapping();
}

void StickDialog::ShowLive(const Device& d)
{
    for (std::size_t a = 0; a < d.axes.size() && a < axisBars_.size(); ++a) {
        axisBars_[a]->setValue(d.axes[a]);
        axisValues_[a]->setText(QString::number(d.axes[a]));
        if (step_ == Step::Travel && a < seen_.size()) {
            seen_[a].min = std::min<std::int32_t>(seen_[a].min, d.axes[a]);
            seen_[a].max = std::max<std::int32_t>(seen_[a].max, d.axes[a]);
        }
    }
    QStringList held;
    for (std::size_t b = 0; b < d.buttons.size(); ++b)
        if (d.buttons[b]) held << QString::number(b + 1);
    buttonsLit_->setText(tr("Нажаты кнопки: %1").arg(held.isEmpty() ? tr("нет") : held.join(", ")));
}

void StickDialog::ShowTest(const Device* d)
{
    testBox_->setEnabled(d != nullptr);
    const QString note = !d ? tr("Нет устройства: модель слушается только мыши и клавиш.")
                         : d->driver ? tr("Модель в окне слушается ручек и сейчас.")
                                     : tr("Устройство не настроено: модель его ручек не слушается.");
    if (testNote_->text() != note) testNote_->setText(note);

    // What the model gets, through the very arithmetic the ticks use; an
    // unassigned stick shows an empty bar.
    const auto reading = [d](const AxisMapping& a) -> std::optional<std::int16_t> {
        if (!d || a.axis < 0 || std::size_t(a.axis) >= d->axes.size()) return std::nullopt;
        return d->axes[std::size_t(a.axis)];
    };
    if (const auto r = reading(mapping_.throttle)) {
        throttleOut_->setValue(50 - int(std::nearbyint(input::ThrottleBar(*r, mapping_.throttle))));
    } else {
        Blank(throttleOut_);
    }
    if (const auto r = reading(mapping_.elevator)) {
        const int halfDegrees = -int(std::nearbyint(input::ElevatorBar(*r, mapping_.elevator)));
        elevatorOut_->setValue(halfDegrees);
        elevatorOut_->setFormat(Text(FormatReadout(halfDegrees / 2.0, sticks_.form().cockpit().decimal())) + "°");
    } else {
        Blank(elevatorOut_);
    }
    const auto pressed = [d](int button) {
        return d && button >= 0 && std::size_t(button) < d->buttons.size() && d->buttons[std::size_t(button)];
    };
    Light(startPauseLamp_, pressed(mapping_.startPauseButton));
    Light(stopLamp_, pressed(mapping_.stopButton));
}

void StickDialog::Tell(const QString& text)
{
    message_->setText(text);
}

}  // namespace airlark
