// The joysticks at work on the window: read at the start of every tick,
// before the step, so a stick's move reaches that very step; mappings from
// the settings store; messages shown over the picture for a while.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QStringList>
#include <QTimer>

#include "app/controls/stick_settings.h"
#include "input/joystick.h"

class QLabel;
class QSettings;
class TForm1;

namespace airlark {

class StickControl : public QObject {
    Q_OBJECT
public:
    // store: where the mappings live (the program passes the user's store).
    StickControl(TForm1& form, std::unique_ptr<QSettings> store, QObject* parent = nullptr);
    ~StickControl() override;

    // Another store; none (--fresh, the screenshots): mappings neither read
    // nor written, so no device acts until mapped in the dialog.
    void UseStore(std::unique_ptr<QSettings> store);

    input::Joysticks& joysticks() { return *joysticks_; }
    TForm1& form() { return form_; }

    // The mapping stored for a device; none without one (or without a store).
    std::optional<input::StickMapping> StoredMapping(const std::string& guid, QString& problem) const;

    // A mapping chosen in the dialog: stored under the device's GUID and
    // acting from the next tick. Returns what went wrong, empty if nothing.
    QString SetMapping(const input::Device& device, const input::StickMapping& m);

    // Shown over the picture, the last few lines, until a few quiet seconds pass.
    void Status(const QString& message);
    QStringList statusLines() const { return lines_; }

    // The joystick layer's news and a mapping's fault in the language shown.
    static QString Describe(const input::StickNews& news);
    static QString Describe(const input::MappingFault& fault);

private:
    void Poll();

    TForm1& form_;
    std::unique_ptr<QSettings> store_;
    std::optional<StickSettings> settings_;  // on store_, if any
    std::unique_ptr<input::Joysticks> joysticks_;
    QLabel* overlay_ = nullptr;
    QStringList lines_;
    QTimer quiet_;
};

}  // namespace airlark
