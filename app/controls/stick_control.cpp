#include "app/controls/stick_control.h"

#include <QLabel>
#include <QPointer>
#include <QSettings>

#include "app/window/design.h"
#include "app/window/form1.h"

namespace airlark {

namespace {

constexpr int kStatusLines = 3;
constexpr int kStatusMs = 6000;

}  // namespace

StickControl::StickControl(TForm1& form, std::unique_ptr<QSettings> store, QObject* parent)
    : QObject(parent), form_(form)
{
    UseStore(std::move(store));
    // Over the picture's lower left corner, in the display's silver, above
    // the replay's line and left of the pause caption; hidden when quiet.
    overlay_ = new QLabel(&form_);
    overlay_->setObjectName("StickStatus");
    overlay_->setTextFormat(Qt::PlainText);  // a device's name is its maker's text
    overlay_->setWordWrap(true);
    overlay_->setStyleSheet(QStringLiteral("color: silver;"));
    overlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay_->setGeometry(design::kImage1.x + 8, design::kImage1.y + design::kImage1.h - 120, 370, 96);
    overlay_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    overlay_->hide();
    quiet_.setSingleShot(true);
    quiet_.setInterval(kStatusMs);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        lines_.clear();
        overlay_->hide();
    });

    joysticks_ = std::make_unique<input::Joysticks>(
        [this](const input::Device& d) {
            QString problem;
            std::optional<input::StickMapping> m = StoredMapping(d.guid, problem);
            if (!problem.isEmpty()) Status(problem);
            return m;
        },
        [this](const input::StickNews& news) { Status(Describe(news)); });

    // The form may tick on after this object is gone (it is the older of the two).
    form_.AddBeforeStep([self = QPointer<StickControl>(this)] {
        if (self) self->Poll();
    });
}

StickControl::~StickControl() = default;

void StickControl::UseStore(std::unique_ptr<QSettings> store)
{
    settings_.reset();
    store_ = std::move(store);
    if (store_) settings_.emplace(*store_);
}

std::optional<input::StickMapping> StickControl::StoredMapping(const std::string& guid, QString& problem) const
{
    problem.clear();
    if (!settings_) return std::nullopt;
    return settings_->Load(guid, problem);
}

void StickControl::Poll()
{
    const Flight::Batch batch(form_.flight());  // the widgets follow once, if a stick moved
    joysticks_->Poll(form_.cockpit());
}

QString StickControl::SetMapping(const input::Device& device, const input::StickMapping& m)
{
    if (const std::optional<input::MappingFault> fault = joysticks_->SetMapping(device.id, m)) return Describe(*fault);
    if (!settings_) return tr("Настройка действует, но не сохраняется: программа запущена без хранилища настроек.");
    QString problem;
    settings_->Save(device.guid, device.name, m, problem);
    return problem;
}

QString StickControl::Describe(const input::StickNews& news)
{
    using Kind = input::StickNews::Kind;
    const QString name = QString::fromStdString(news.name);
    const QString detail = QString::fromStdString(news.detail);
    switch (news.kind) {
    case Kind::Unavailable: return tr("Джойстики недоступны: %1").arg(detail);
    case Kind::OpenFailed: return tr("Джойстик не открылся: %1").arg(detail);
    case Kind::Plugged: return tr("Джойстик «%1» подключён").arg(name);
    case Kind::PluggedUnmapped:
        return tr("Джойстик «%1» подключён; назначьте оси: «Полёт → Пульт и джойстик…»").arg(name);
    case Kind::MappingSetAside:
        return tr("Джойстик «%1» подключён, но его настройка не применена: %2").arg(name, Describe(news.fault));
    case Kind::Unplugged: return tr("Джойстик «%1» отключён").arg(name);
    case Kind::UnpluggedHolding: return tr("Джойстик «%1» отключён: ручки остаются на местах").arg(name);
    }
    return {};
}

QString StickControl::Describe(const input::MappingFault& fault)
{
    using What = input::MappingFault::What;
    using Part = input::MappingFault::Part;
    QString part;
    switch (fault.part) {
    case Part::Throttle: part = tr("газ"); break;
    case Part::Elevator: part = tr("руль высоты"); break;
    case Part::StartPause: part = tr("«Пуск»/пауза"); break;
    case Part::Stop: part = tr("«Стоп»"); break;
    }
    const QString number = QString::number(fault.index + 1);  // counted from 1, as the dialog shows them
    switch (fault.what) {
    case What::NoSuchAxis: return tr("у устройства нет оси %1 (%2)").arg(number, part);
    case What::NoSuchButton: return tr("у устройства нет кнопки %1 (%2)").arg(number, part);
    case What::Calibration: return tr("калибровка оси %1 (%2) неверна").arg(number, part);
    case What::OutOfRange: return tr("зона, экспонента или расход вне пределов (%1)").arg(part);
    }
    return {};
}

void StickControl::Status(const QString& message)
{
    lines_.append(message);
    while (lines_.size() > kStatusLines) lines_.removeFirst();
    overlay_->setText(lines_.join('\n'));
    overlay_->show();
    overlay_->raise();
    quiet_.start();
}

}  // namespace airlark
