#include "app/controls/stick_settings.h"

#include <type_traits>
#include <utility>

#include <QSettings>

namespace airlark {

namespace {

using input::AxisMapping;
using input::StickMapping;

enum class Kind {
    Number,
    Flag,   // 0 or 1
    Index,  // counted from 1 in the store, 0 for none; from 0 in the mapping, -1 for none
};

// Every stored value of a mapping with its key: one list for reading and writing.
template <typename F>
void ForEachField(StickMapping& m, F&& field)
{
    const std::pair<const char*, AxisMapping*> sticks[] = {{"throttle/", &m.throttle}, {"elevator/", &m.elevator}};
    for (const auto& [group, a] : sticks) {
        const QString g = QString::fromLatin1(group);
        field(g + "axis", a->axis, Kind::Index);
        field(g + "invert", a->invert, Kind::Flag);
        field(g + "centred", a->centred, Kind::Flag);
        field(g + "min", a->cal.min, Kind::Number);
        field(g + "centre", a->cal.centre, Kind::Number);
        field(g + "max", a->cal.max, Kind::Number);
        field(g + "deadBand", a->deadBand, Kind::Number);
        field(g + "expo", a->expo, Kind::Number);
        field(g + "rate", a->rate, Kind::Number);
    }
    field(QStringLiteral("startPauseButton"), m.startPauseButton, Kind::Index);
    field(QStringLiteral("stopButton"), m.stopButton, Kind::Index);
}

QString Group(const std::string& guid)
{
    return QStringLiteral("joystick/") + QString::fromStdString(guid) + '/';
}

}  // namespace

QString StickSettings::StoreFault() const
{
    return store_.status() == QSettings::AccessError ? tr("хранилище настроек недоступно")
                                                     : tr("хранилище настроек испорчено");
}

bool StickSettings::Owns(const QString& key, const QVariant& value)
{
    if (key == QLatin1String("name")) return value.typeId() == QMetaType::QString;
    bool known = false;
    StickMapping m;
    ForEachField(m, [&](const QString& field, auto&, Kind) { known = known || field == key; });
    bool number = false;
    value.toString().toInt(&number);
    return known && number;
}

std::optional<StickMapping> StickSettings::Load(const std::string& guid, QString& problem) const
{
    problem.clear();
    if (store_.status() != QSettings::NoError) {
        problem = tr("%1: настройки джойстиков не прочитаны").arg(StoreFault());
        return std::nullopt;
    }
    const QString group = Group(guid);
    store_.beginGroup(group);
    const bool stored = !store_.allKeys().isEmpty();
    store_.endGroup();
    if (!stored) return std::nullopt;

    StickMapping m;
    ForEachField(m, [&](const QString& key, auto& value, Kind kind) {
        if (!problem.isEmpty()) return;
        bool ok = false;
        int v = store_.value(group + key).toInt(&ok);
        const bool fits = kind == Kind::Flag ? v == 0 || v == 1 : kind == Kind::Index ? v >= 0 : true;
        if (!ok || !fits) {
            problem = tr("сохранённая настройка джойстика испорчена (%1): не применена").arg(key);
            return;
        }
        if (kind == Kind::Index) v -= 1;
        value = static_cast<std::remove_reference_t<decltype(value)>>(v);
    });
    if (!problem.isEmpty()) return std::nullopt;
    return m;
}

bool StickSettings::Save(const std::string& guid, const std::string& name, const StickMapping& m, QString& problem)
{
    problem.clear();
    // Writing over a store that could not be read would lose what it holds.
    if (store_.status() == QSettings::NoError) {
        const QString group = Group(guid);
        store_.setValue(group + "name", QString::fromStdString(name));
        StickMapping copy = m;
        ForEachField(copy, [&](const QString& key, auto& value, Kind kind) {
            store_.setValue(group + key, int(value) + (kind == Kind::Index ? 1 : 0));
        });
        store_.sync();
        if (store_.status() == QSettings::NoError) return true;
    }
    problem = tr("%1: настройка джойстика не сохранена").arg(StoreFault());
    return false;
}

}  // namespace airlark
