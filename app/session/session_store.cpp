#include "app/session/session_store.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QWidget>

#include "app/controls/stick_control.h"
#include "app/controls/stick_settings.h"
#include "app/files/model_menu.h"
#include "app/session/main_window.h"
#include "app/views/dependencies_window.h"
#include "app/views/flight_plots.h"
#include "app/views/power_window.h"
#include "app/views/stability_window.h"
#include "app/views/trail_view.h"
#include "app/window/language.h"
#include "models/model_file.h"

namespace airlark {

namespace {

// Version 2 added the saved model, the trail, the neutral-point marker and
// the tool windows' places; a store without a version is of version 1.
constexpr int kVersion = 2;
const QString kGroup = QStringLiteral("session");
constexpr qint64 kMaxStoreBytes = qint64(1) << 20;  // a real store is a few kB
constexpr int kFaultsShown = 10;

// The switches by their check box.
struct Switch {
    const char* key;
    Check check;
};
constexpr Switch kSwitches[] = {
    {"axis", Check::Axis}, {"gravity", Check::Gravity}, {"display", Check::Osd}, {"vectors", Check::Vectors}};

// A text from the store as a message may show it: one line, not too long.
QString Shown(QString s)
{
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char('?');
    return s.size() > 40 ? s.left(40) + QStringLiteral("…") : s;
}

QString Shown(const QVariant& v)
{
    return Shown(v.typeId() == QMetaType::QStringList ? v.toStringList().join(QStringLiteral(", ")) : v.toString());
}

QString Aside(const QString& file)
{
    return file + QStringLiteral(".bad");
}

// The message for a store ignored whole.
QString IgnoredWhole(const QString& file, const QString& why, bool kept)
{
    QString text = Session::tr("Сохранённые настройки пропущены: программа начинает с исходных значений.") +
                   QStringLiteral("\n\n%1: %2").arg(file, why);
    if (kept) text += QStringLiteral("\n\n") + Session::tr("Прежний файл сохранён как %1").arg(Aside(file));
    return text;
}

// What the store holds; a key that is missing or wrong stays unset, and the
// window keeps what it has for it.
struct Stored {
    std::optional<models::Model> model;
    std::optional<models::Model> savedModel;
    QString modelPath;
    bool modelNamed = false;
    std::optional<QStringList> recentModels;
    std::optional<models::Model> pinnedModel;
    std::optional<bool> staticCamera;
    std::optional<int> laws;  // Aero::Laws
    std::optional<int> zoom;
    std::optional<int> slowDown;
    std::array<std::optional<bool>, std::size(kSwitches)> switches;
    std::optional<QByteArray> windowGeometry;
    std::optional<QStringList> toolWindows;
    std::optional<bool> trail;
    std::optional<bool> neutralPoint;
    std::optional<bool> electric;  // the power system
    std::vector<std::pair<QString, QByteArray>> places;
};

// Reads the group "session" key by key, each fault one line of `faults`.
class Reader {
public:
    Reader(QSettings& store, QStringList& faults) : store_(store), faults_(faults) {}

    void Read(Stored& s, const QStringList& tools)
    {
        int version = 1;  // none: a store of before the version was written
        if (store_.contains(QStringLiteral("version"))) Whole("version", 1, kVersion, version);
        version_ = version;

        // Read or not, these belong to the model's key, never foreign.
        used_ << QStringLiteral("modelPath") << QStringLiteral("modelNamed") << QStringLiteral("modelSaved");
        std::optional<models::Model> model = Model("model", 1);
        if (model) {
            // The path and the name belong to the model: without it they mean nothing.
            QString path;
            bool named = false;
            if (Text("modelPath", path, 1) && Flag("modelNamed", named, 1)) {
                s.modelPath = path;
                s.modelNamed = named;
                s.model = model;
                s.savedModel = Model("modelSaved", 2);
            }
        }
        s.recentModels = List("recentModels", 1);
        QString pinned;
        if (Text("pinnedModel", pinned, 1)) {
            if (pinned.isEmpty())
                s.pinnedModel.reset();
            else
                s.pinnedModel = Document("pinnedModel", pinned);
        }
        QString camera;
        if (Text("camera", camera, 1)) {
            if (camera == QLatin1String("following") || camera == QLatin1String("static"))
                s.staticCamera = camera == QLatin1String("static");
            else
                Fault("camera", camera, Session::tr("following или static"));
        }
        // Optional: a store without it (an older one) flies the designed laws.
        constexpr int kNeverMissing = std::numeric_limits<int>::max();
        QString laws;
        if (Text("aerodynamics", laws, kNeverMissing)) {
            const ControlRow& row = *RowOfControl(ControlKind::Aero, Number(Aero::Laws));
            if (const int k = WordValue(row, laws.toStdString()); k >= 0)
                s.laws = k;
            else
                Fault("aerodynamics", laws, QString::fromStdString(WordsText(row)));
        }
        const BarRange& zoom = BarRangeOf(Bar::Zoom);
        const BarRange& slowDown = BarRangeOf(Bar::SlowDown);
        if (int n = 0; Whole("zoom", zoom.min, zoom.max, n)) s.zoom = n;
        if (int n = 0; Whole("slowDown", slowDown.min, slowDown.max, n)) s.slowDown = n;
        for (std::size_t i = 0; i < std::size(kSwitches); ++i)
            if (bool on = false; Flag(kSwitches[i].key, on, 1)) s.switches[i] = on;
        s.windowGeometry = Bytes("windowGeometry", 1);
        s.toolWindows = List("toolWindows", 1);
        if (bool on = false; Flag("trail", on, 2)) s.trail = on;
        if (bool on = false; Flag("neutralPoint", on, 2)) s.neutralPoint = on;
        // Written since the power system came, within version 2: never missed.
        QString power;
        if (Text("power", power, kVersion + 1)) {
            if (power == QLatin1String("designed") || power == QLatin1String("electric"))
                s.electric = power == QLatin1String("electric");
            else
                Fault("power", power, Session::tr("designed или electric"));
        }
        for (const QString& tool : tools) {
            const QByteArray key = (QStringLiteral("place/") + tool).toUtf8();
            if (!store_.contains(QString::fromUtf8(key))) {
                used_ << QString::fromUtf8(key);
                continue;
            }
            if (auto place = Bytes(key.constData(), 2)) s.places.emplace_back(tool, *place);
        }
    }

    // The keys of the group this version reads; any other is foreign.
    const QStringList& used() const { return used_; }

private:
    void Fault(const char* key, const QVariant& value, const QString& allowed)
    {
        faults_ << Session::tr("ключ %1/%2: «%3»; допустимо: %4")
                       .arg(kGroup, QString::fromUtf8(key), Shown(value), allowed);
    }

    // Missing is a fault only for a key its version already wrote.
    std::optional<QVariant> Value(const char* key, int since)
    {
        const QString name = QString::fromUtf8(key);
        used_ << name;
        if (!store_.contains(name)) {
            if (version_ >= since) faults_ << Session::tr("ключ %1/%2 отсутствует").arg(kGroup, name);
            return std::nullopt;
        }
        return store_.value(name);
    }

    // Scalars come back from the file as text (within one process, as written).
    bool Text(const char* key, QString& out, int since)
    {
        const auto v = Value(key, since);
        if (!v) return false;
        const int type = v->typeId();
        if (type != QMetaType::QString && type != QMetaType::Int && type != QMetaType::Bool) {
            Fault(key, *v, Session::tr("текст"));
            return false;
        }
        out = v->toString();
        return true;
    }

    bool Whole(const char* key, int low, int high, int& out)
    {
        const auto v = Value(key, 1);
        if (!v) return false;
        bool ok = false;
        const int n = v->typeId() == QMetaType::QStringList ? 0 : v->toString().toInt(&ok);
        if (!ok || n < low || n > high) {
            Fault(key, *v, low == high ? QString::number(low) : Session::tr("целое от %1 до %2").arg(low).arg(high));
            return false;
        }
        out = n;
        return true;
    }

    bool Flag(const char* key, bool& out, int since)
    {
        const auto v = Value(key, since);
        if (!v) return false;
        const QString s = v->typeId() == QMetaType::QStringList ? QString() : v->toString();
        if (s != QLatin1String("true") && s != QLatin1String("false")) {
            Fault(key, *v, Session::tr("true или false"));
            return false;
        }
        out = s == QLatin1String("true");
        return true;
    }

    std::optional<QStringList> List(const char* key, int since)
    {
        const auto v = Value(key, since);
        if (!v) return std::nullopt;
        // An empty list comes back as no value at all, one entry as a plain text.
        if (!v->isValid()) return QStringList();
        if (v->typeId() == QMetaType::QString)
            return v->toString().isEmpty() ? QStringList() : QStringList{v->toString()};
        if (v->typeId() != QMetaType::QStringList) {
            Fault(key, *v, Session::tr("список"));
            return std::nullopt;
        }
        return v->toStringList();
    }

    std::optional<QByteArray> Bytes(const char* key, int since)
    {
        const auto v = Value(key, since);
        if (!v) return std::nullopt;
        if (v->typeId() != QMetaType::QByteArray) {
            Fault(key, *v, Session::tr("байты"));
            return std::nullopt;
        }
        return v->toByteArray();
    }

    std::optional<models::Model> Model(const char* key, int since)
    {
        QString document;
        if (!Text(key, document, since)) return std::nullopt;
        return Document(key, document);
    }

    std::optional<models::Model> Document(const char* key, const QString& document)
    {
        const std::string name = (kGroup + QLatin1Char('/') + QLatin1String(key)).toStdString();
        models::Model m;
        if (const auto error = models::ParseModel(document.toStdString(), name, m, CurrentLanguage())) {
            faults_ << QString::fromStdString(error->message);
            return std::nullopt;
        }
        return m;
    }

    QSettings& store_;
    QStringList& faults_;
    QStringList used_;
    int version_ = kVersion;
};

}  // namespace

QString StoreFile()
{
    // Where QSettings keeps the organisation's application store on this system.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName() +
           QStringLiteral(".conf");
}

QString SetAsideUnreadableStore(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    QString why;
    // stat does not open: a FIFO or a device cannot hold the program up here.
    if (::stat(path.constData(), &st) != 0) {
        if (errno == ENOENT) return {};  // none yet
        if (errno != ELOOP) return {};   // QSettings will say it cannot read it
        why = Session::tr("ссылка ведёт по кругу");
    } else if (!S_ISREG(st.st_mode)) {
        why = Session::tr("не обычный файл");
    } else if (st.st_size > kMaxStoreBytes) {
        why = Session::tr("больше %1 байт").arg(kMaxStoreBytes);
    } else {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = f.read(kMaxStoreBytes + 1);
        const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
        if (bytes.size() > kMaxStoreBytes)
            why = Session::tr("больше %1 байт").arg(kMaxStoreBytes);
        else if (bytes.contains('\0') || models::InvalidUtf8At(text))
            why = Session::tr("файл не читается: не текст UTF-8");
    }
    if (why.isEmpty()) return {};
    // Renamed, not copied: a FIFO's or a loop's contents are never read.
    QFile::remove(Aside(file));
    const bool kept = std::rename(path.constData(), QFile::encodeName(Aside(file)).constData()) == 0;
    if (!kept) why += QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char(')');
    return IgnoredWhole(file, why, kept);
}

Session::Session(MainWindow& window, ModelMenu& models, std::unique_ptr<QSettings> store)
    : QObject(&window), window_(window), flight_(window.form()), models_(models), store_(std::move(store))
{
    report = [this](const QString& message) { QMessageBox::warning(&window_, window_.windowTitle(), message); };
    AddToolWindow(QStringLiteral("stability"), &window_.stability());
    AddToolWindow(QStringLiteral("plots"), &window_.plots());
    AddToolWindow(QStringLiteral("dependencies"), &window_.dependencies());
    AddToolWindow(QStringLiteral("power"), &window_.power());
    // Also without a store: closing then asks about unsaved model edits.
    window_.installEventFilter(this);
    if (!store_) {
        // Nothing of this session reaches the store, nor comes from it.
        window_.RememberLanguage(false);
        window_.sticks().UseStore(nullptr);
    }
}

Session::~Session() = default;

void Session::AddToolWindow(const QString& name, QWidget* window)
{
    tools_.emplace_back(name, window);
}

QString Session::Restore()
{
    if (!store_) return {};
    const QString file = store_->fileName();
    const auto keepAside = [&] {
        QFile::remove(Aside(file));
        return QFile::copy(file, Aside(file));
    };
    if (store_->status() != QSettings::NoError) return IgnoredWhole(file, tr("файл не читается"), keepAside());

    QStringList faults;
    QStringList foreign;  // keys dropped from the store
    const QStringList keys = store_->allKeys();
    if (keys.isEmpty()) {
        // Nothing in it, yet not empty: a store cut short, or not one at all.
        QFile f(file);
        if (f.open(QIODevice::ReadOnly) && !f.read(kMaxStoreBytes).trimmed().isEmpty())
            faults << tr("ключ %1/%2 отсутствует").arg(kGroup, QStringLiteral("version"));
    }

    Stored s;
    QStringList tools;
    for (const auto& [name, tool] : tools_) tools << name;
    store_->beginGroup(kGroup);
    const bool hasSession = !store_->allKeys().isEmpty();
    Reader reader(*store_, faults);
    if (hasSession) reader.Read(s, tools);
    store_->endGroup();

    // Every key outside what this version reads is dropped.
    const QString sessionPrefix = kGroup + QLatin1Char('/');
    const QString stickPrefix = QStringLiteral("joystick/");
    for (const QString& key : keys) {
        const QVariant value = store_->value(key);
        QString fault;
        if (key == QLatin1String("language")) {
            if (!ParseLanguage(value.toString()) || value.typeId() != QMetaType::QString)
                fault = tr("ключ %1: «%2»; допустимо: %3").arg(key, Shown(value), QStringLiteral("ru, en"));
        } else if (key.startsWith(sessionPrefix)) {
            if (!reader.used().contains(key.mid(sessionPrefix.size())))
                fault = tr("ключ %1: не из настроек программы").arg(Shown(key));
        } else if (key.startsWith(stickPrefix) && key.count(QLatin1Char('/')) >= 2) {
            const QString field = key.mid(key.indexOf(QLatin1Char('/'), stickPrefix.size()) + 1);
            if (!StickSettings::Owns(field, value))
                fault = tr("ключ %1: «%2» не читается").arg(Shown(key), Shown(value));
        } else {
            fault = tr("ключ %1: не из настроек программы").arg(Shown(key));
        }
        if (fault.isEmpty()) continue;
        faults << fault;
        foreign << key;
    }
    // A joystick entry the device cannot load whole (a key lost or spoilt)
    // would be told again at every plug: it goes whole, told once.
    store_->beginGroup(QStringLiteral("joystick"));
    const QStringList sticks = store_->childGroups();
    store_->endGroup();
    for (const QString& guid : sticks) {
        if (guid.isEmpty()) continue;  // its keys are told above
        const QString group = stickPrefix + guid + QLatin1Char('/');
        QString problem;
        StickSettings(*store_).Load(guid.toStdString(), problem);
        if (!problem.isEmpty()) faults << tr("ключ %1: %2").arg(Shown(stickPrefix + guid), problem);
        bool spoilt = !problem.isEmpty();
        for (const QString& key : keys) spoilt = spoilt || (key.startsWith(group) && foreign.contains(key));
        if (!spoilt) continue;
        for (const QString& key : keys)
            if (key.startsWith(group) && !foreign.contains(key)) foreign << key;
    }

    QString message;
    if (!faults.isEmpty()) {
        // Kept aside before anything of it goes, so that nothing is lost.
        const bool kept = keepAside();
        // Written afresh with what is kept: a key QSettings cannot name
        // again (an empty part, "joystick//x") goes as well.
        std::vector<std::pair<QString, QVariant>> keep;
        for (const QString& key : keys)
            if (!foreign.contains(key)) keep.emplace_back(key, store_->value(key));
        store_->clear();
        for (const auto& [key, value] : keep) store_->setValue(key, value);
        QStringList shown = faults.mid(0, kFaultsShown);
        if (faults.size() > kFaultsShown) shown << tr("и ещё %1").arg(faults.size() - kFaultsShown);
        message = tr("Часть сохранённых настроек пропущена, остальное восстановлено.") +
                  QStringLiteral("\n\n%1:\n").arg(file) + shown.join(QLatin1Char('\n'));
        if (kept) message += QStringLiteral("\n\n") + tr("Прежний файл сохранён как %1").arg(Aside(file));
    }
    if (!hasSession) return message;

    if (s.model) models_.Restore(*s.model, s.modelPath, s.modelNamed, s.savedModel.value_or(*s.model));
    if (s.recentModels) models_.SetRecent(*s.recentModels);
    if (s.pinnedModel) models_.SetPinned(s.pinnedModel);

    // The zoom first: the static camera then fixes the scale at its own.
    Cockpit& cockpit = flight_.cockpit();
    if (s.zoom) cockpit.Apply(Bar::Zoom, *s.zoom);
    if (s.staticCamera) cockpit.Apply(*s.staticCamera ? Radio::StaticCamera : Radio::FollowingCamera);
    if (s.slowDown) cockpit.Apply(Bar::SlowDown, *s.slowDown);
    if (s.laws) cockpit.Apply(Aero::Laws, *s.laws);
    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        if (s.switches[i]) cockpit.Apply(kSwitches[i].check, *s.switches[i]);
    if (s.trail) window_.trail().action()->setChecked(*s.trail);
    if (s.neutralPoint) window_.stability().ShowNeutralPoint(*s.neutralPoint);
    if (s.electric) cockpit.Apply(Power::System, *s.electric ? 1 : 0);

    if (s.windowGeometry) window_.restoreGeometry(*s.windowGeometry);
    for (const auto& [name, tool] : tools_) {
        if (!tool) continue;
        for (const auto& [placed, geometry] : s.places)
            if (placed == name) tool->restoreGeometry(geometry);
        if (s.toolWindows && s.toolWindows->contains(name)) tool->show();
    }
    return message;
}

QString Session::Save()
{
    if (!store_) return {};
    if (store_->status() == QSettings::FormatError) {
        // A store that could not be read is not written into: start it afresh
        // (Restore kept the old one aside).
        const QString file = store_->fileName();
        const QSettings::Format format = store_->format();
        store_.reset();
        QFile::remove(file);
        store_ = std::make_unique<QSettings>(file, format);
    }
    const ControlState& ui = flight_.cockpit().ui();
    QSettings& st = *store_;
    st.beginGroup(kGroup);
    st.remove(QString());  // the whole group, so no key of another version stays behind
    st.setValue("version", kVersion);
    st.setValue("model", QString::fromStdString(models::WriteModel(models_.Current())));
    st.setValue("modelSaved", QString::fromStdString(models::WriteModel(models_.saved())));
    st.setValue("modelPath", models_.path());
    st.setValue("modelNamed", models_.named());
    st.setValue("recentModels", models_.recent());
    st.setValue("pinnedModel",
                models_.pinned() ? QString::fromStdString(models::WriteModel(*models_.pinned())) : QString());
    st.setValue("camera", ui.staticCamera ? QStringLiteral("static") : QStringLiteral("following"));
    const std::string_view laws =
        WordAt(RowOfControl(ControlKind::Aero, Number(Aero::Laws))->words, ui.aero(Aero::Laws));
    st.setValue("aerodynamics", QString::fromUtf8(laws.data(), qsizetype(laws.size())));
    st.setValue("zoom", ui.bar(Bar::Zoom));
    st.setValue("slowDown", ui.bar(Bar::SlowDown));
    for (const Switch& sw : kSwitches) st.setValue(sw.key, ui.checked(sw.check));
    st.setValue("trail", window_.trail().action()->isChecked());
    st.setValue("neutralPoint", window_.stability().neutralPointShown());
    st.setValue("power", ui.power(Power::System) != 0 ? QStringLiteral("electric") : QStringLiteral("designed"));
    st.setValue("windowGeometry", window_.saveGeometry());
    QStringList open;
    for (const auto& [name, tool] : tools_) {
        if (!tool) continue;
        if (tool->isVisible()) open << name;
        // A window never shown has no place of its own yet.
        if (tool->testAttribute(Qt::WA_WState_Created))
            st.setValue(QStringLiteral("place/") + name, tool->saveGeometry());
    }
    st.setValue("toolWindows", open);
    st.endGroup();
    st.sync();
    if (st.status() == QSettings::NoError) return {};
    return tr("Настройки не сохранены: не удалось записать %1").arg(st.fileName());
}

bool Session::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Close) {
        // With a store the edits are kept there (and the "*" with them); without
        // one, closing would lose them.
        if (!store_ && !models_.MayDiscardEdits()) {
            event->ignore();
            return true;
        }
        if (const QString fault = Save(); !fault.isEmpty()) {
            std::fprintf(stderr, "airlark: %s\n", qPrintable(fault));
            report(fault);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace airlark
