// Joystick mappings in the user's settings store, one group per device GUID
// ("joystick/<GUID>"), so a device finds its mapping again at every plug.
// Axes and buttons are stored counted from 1 as the dialog shows them, 0 for
// none; flags as 0 or 1.
#pragma once

#include <optional>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "input/stick_mapping.h"

class QSettings;
class QVariant;

namespace airlark {

class StickSettings {
    Q_DECLARE_TR_FUNCTIONS(StickSettings)

public:
    explicit StickSettings(QSettings& store) : store_(store) {}

    // None when nothing is stored for the device. A mapping the store cannot
    // give whole is none too, and problem says why.
    std::optional<input::StickMapping> Load(const std::string& guid, QString& problem) const;

    // False, with the reason in problem, when the store did not take it.
    bool Save(const std::string& guid, const std::string& name, const input::StickMapping& m, QString& problem);

    // Whether `key` (below "joystick/<GUID>/") is one this program writes,
    // and its value one it can read.
    static bool Owns(const QString& key, const QVariant& value);

private:
    QString StoreFault() const;

    QSettings& store_;
};

}  // namespace airlark
