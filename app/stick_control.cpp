/*
 * Feeds joystick input to the form's controls before its steps and shows short-lived status
 * messages over the picture. The form's before-step callback runs Poll, the joystick layer asks
 * back for a device's mapping by its guid, and problems on the way end up in Status. A new mapping
 * goes to the live device first and to the settings only once accepted there.
 */
#include "stick_control.h"

#include <QLabel>
#include <QPointer>
#include <QSettings>

#include "design.h"
#include "form1.h"

namespace airlark {

namespace {

constexpr int kStatusLines = 3;
constexpr int kStatusMs = 6000;

}  // namespace

StickControl::StickControl(TForm1& form, std::unique_ptr<QSettings> store, QObject* parent)
    : QObject(parent), form_(form), store_(std::move(store)), settings_(*store_)
{
    // Over the picture's lower left corner, in the display's silver; hidden when quiet.
    overlay_ = new QLabel(&form_);
    overlay_->setObjectName("StickStatus");
    overlay_->setWordWrap(true);
    overlay_->setStyleSheet(QStringLiteral("color: silver;"));
    overlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay_->setGeometry(design::kImage1.x + 8, design::kImage1.y + design::kImage1.h - 56, 480, 50);
    overlay_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    overlay_->hide();
    quiet_.setSingleShot(true);
    quiet_.setInterval(kStatusMs);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        lines_.clear();
        overlay_->hide();
    });

    // Built after the overlay and the timer, because both callbacks may call Status, which uses
    // them.
    joysticks_ = std::make_unique<input::Joysticks>(
        [this](const input::Device& d) {
            QString problem;
            std::optional<input::StickMapping> m = settings_.Load(d.guid, problem);
            // A problem is only shown; whatever Load returned is still handed on.
            if (!problem.isEmpty()) Status(problem);
            return m;
        },
        [this](const std::string& message) { Status(QString::fromStdString(message)); });

    // The form may tick on after this object is gone (it is the older of the two).
    form_.AddBeforeStep([self = QPointer<StickControl>(this)] {
        if (self) self->Poll();
    });
}

StickControl::~StickControl() = default;

void StickControl::Poll()
{
    if (joysticks_->Poll(form_.cockpit())) form_.SyncControls();
}

QString StickControl::SetMapping(const input::Device& device, const input::StickMapping& m)
{
    // A refused mapping is not saved; an empty return means that neither step reported a problem.
    const std::string problem = joysticks_->SetMapping(device.id, m);
    if (!problem.empty()) return QString::fromStdString(problem);
    QString fault;
    settings_.Save(device.guid, device.name, m, fault);
    return fault;
}

void StickControl::Status(const QString& message)
{
    // The oldest lines make room, so at most three stay.
    lines_.append(message);
    while (lines_.size() > kStatusLines) lines_.removeFirst();
    overlay_->setText(lines_.join('\n'));
    overlay_->show();
    overlay_->raise();
    // Restarts the countdown: the text goes 6 s after the last message, not the first.
    quiet_.start();
}

}  // namespace airlark
