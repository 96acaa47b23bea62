/*
 * Carries the program's state between the live window, cockpit and model menu and one group of the
 * settings store. On the way in, Restore has a Reader fill a Stored and hands its values to the
 * live objects only when no fault came back. On the way out, Save reads the same objects and
 * rewrites the group, triggered by the event filter when the window gets its Close event. Both
 * directions share kGroup, kVersion, kSwitches and the key names, so a key added on one side needs
 * its counterpart on the other. A null store turns both into no-ops.
 */
#include "settings.h"

#include <optional>

#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QWidget>

#include "flight_plots.h"
#include "language.h"
#include "main_window.h"
#include "stability_window.h"
#include "stick_control.h"
#include "model_file.h"
#include "model_menu.h"

namespace airlark {

namespace {

// Reader accepts this number alone. A group written with any other number is refused at its first
// key, before the rest is looked at.
constexpr int kVersion = 1;
const QString kGroup = QStringLiteral("session");

// The switches by their check box.
struct Switch {
    const char* key;
    int checkBox;
};
// The key is the name in the store, the number is the check box in the cockpit. The two differ
// from the array position: "gravity" is entry 1 here but check box 2.
constexpr Switch kSwitches[] = {{"axis", 1}, {"gravity", 2}, {"display", 3}, {"vectors", 4}};

// Everything the store holds, checked before any of it is used.
struct Stored {
    models::Model model;
    QString modelPath;
    bool modelNamed = false;
    QStringList recentModels;
    std::optional<models::Model> pinnedModel;
    bool staticCamera = false;
    int zoom = 0;
    int slowDown = 0;
    // Indexed by position in kSwitches, not by check box number, so switches[0] belongs to check
    // box 1.
    bool switches[std::size(kSwitches)] = {};
    QByteArray windowGeometry;
    QStringList toolWindows;
};

// Typed access to the keys with one shared error slot. Each helper returns false after putting the
// reason into fault_, so a chain joined by || stops at the first bad key and fault_ describes
// exactly that one. The caller must have begun the group already, because keys are looked up by
// their bare names.
class Reader {
public:
    explicit Reader(QSettings& store) : store_(store) {}

    // The fault of the first key that is missing or wrong; nullopt when all are good.
    std::optional<QString> Read(Stored& s)
    {
        int version = 0;
        // Equal bounds make this an exact match: a stored 2 gives a fault that names 1 as the
        // allowed value.
        if (!Whole("version", kVersion, kVersion, version)) return fault_;
        if (!Model("model", s.model) || !Text("modelPath", s.modelPath) || !Flag("modelNamed", s.modelNamed)
            || !List("recentModels", s.recentModels))
            return fault_;
        QString pinned;
        if (!Text("pinnedModel", pinned)) return fault_;
        // An empty text means that no model is pinned, which is how Save writes it. Anything else
        // must parse, and a broken pinned model rejects the store just as a broken current model
        // does.
        if (!pinned.isEmpty()) {
            s.pinnedModel.emplace();
            if (!Document("pinnedModel", pinned, *s.pinnedModel)) return fault_;
        }
        QString camera;
        if (!Text("camera", camera)) return fault_;
        if (camera != QLatin1String("following") && camera != QLatin1String("static")) {
            Fault("camera", camera, Session::tr("following или static"));
            return fault_;
        }
        s.staticCamera = camera == QLatin1String("static");
        // The limits come from the same scroll bars, 7 and 12, that Restore sets and Save reads,
        // so a stored position outside the bar is refused, not clamped.
        const BarRange& zoom = BarRangeOf(7);
        const BarRange& slowDown = BarRangeOf(12);
        if (!Whole("zoom", zoom.min, zoom.max, s.zoom) || !Whole("slowDown", slowDown.min, slowDown.max, s.slowDown))
            return fault_;
        for (std::size_t i = 0; i < std::size(kSwitches); ++i)
            if (!Flag(kSwitches[i].key, s.switches[i])) return fault_;
        if (!Bytes("windowGeometry", s.windowGeometry) || !List("toolWindows", s.toolWindows)) return fault_;
        return std::nullopt;
    }

private:
    // Returns false in every case so that a check can end with "return Fault(...)". The value is
    // cut to 40 characters to keep a long text from flooding the message. All four texts go into
    // one arg call, so a "%1" inside the stored value is not taken for a placeholder.
    bool Fault(const char* key, const QString& value, const QString& allowed)
    {
        fault_ = Session::tr("ключ %1/%2: «%3»; допустимо: %4")
                     .arg(kGroup, QLatin1String(key), value.left(40), allowed);
        return false;
    }

    // Tells a missing key, which is a fault and gives nullopt, from a key that is present with an
    // invalid value. The latter is passed on, because List takes it for an empty list.
    std::optional<QVariant> Value(const char* key)
    {
        const QVariant v = store_.value(QLatin1String(key));
        if (!store_.contains(QLatin1String(key))) {
            fault_ = Session::tr("ключ %1/%2 отсутствует").arg(kGroup, QLatin1String(key));
            return std::nullopt;
        }
        return v;
    }

    // Scalars come back from the file as text (within one process, as written).
    bool Text(const char* key, QString& out)
    {
        const auto v = Value(key);
        if (!v) return false;
        const int type = v->typeId();
        // Numbers and switches not yet read back from the file are still Int or Bool. Their
        // toString gives "7" or "true", the same text the file would give, so Whole and Flag need
        // one path only. Lists, byte arrays and invalid values are refused here.
        if (type != QMetaType::QString && type != QMetaType::Int && type != QMetaType::Bool)
            return Fault(key, v->toString(), Session::tr("текст"));
        out = v->toString();
        return true;
    }

    bool Whole(const char* key, int low, int high, int& out)
    {
        QString s;
        if (!Text(key, s)) return false;
        bool ok = false;
        // toInt clears ok for an empty text, for trailing letters and for a number too large for
        // int, so all of these end in the same fault as a value out of range. The target is left
        // untouched on failure.
        const int n = s.toInt(&ok);
        if (!ok || n < low || n > high) {
            return Fault(key, s, low == high ? QString::number(low)
                                             : Session::tr("целое от %1 до %2").arg(low).arg(high));
        }
        out = n;
        return true;
    }

    bool Flag(const char* key, bool& out)
    {
        QString s;
        if (!Text(key, s)) return false;
        // Only these two exact spellings pass; "1", "True" or an empty text is a fault.
        if (s != QLatin1String("true") && s != QLatin1String("false"))
            return Fault(key, s, Session::tr("true или false"));
        out = s == QLatin1String("true");
        return true;
    }

    bool List(const char* key, QStringList& out)
    {
        const auto v = Value(key);
        if (!v) return false;
        // An empty list comes back as no value at all, one entry as a plain text.
        if (!v->isValid()) {
            out.clear();
            return true;
        }
        // An empty text becomes an empty list, not a list holding one empty entry.
        if (v->typeId() == QMetaType::QString) {
            out = v->toString().isEmpty() ? QStringList() : QStringList{v->toString()};
            return true;
        }
        if (v->typeId() != QMetaType::QStringList) return Fault(key, v->toString(), Session::tr("список"));
        out = v->toStringList();
        return true;
    }

    bool Bytes(const char* key, QByteArray& out)
    {
        const auto v = Value(key);
        if (!v) return false;
        if (v->typeId() != QMetaType::QByteArray) return Fault(key, v->toString(), Session::tr("байты"));
        out = v->toByteArray();
        return true;
    }

    bool Model(const char* key, models::Model& out)
    {
        QString document;
        return Text(key, document) && Document(key, document, out);
    }

    bool Document(const char* key, const QString& document, models::Model& out)
    {
        // The parser gets the full key, such as "session/model", as the document's name. Its own
        // message becomes the fault as it stands, without the wording of Fault.
        const std::string name = (kGroup + QLatin1Char('/') + QLatin1String(key)).toStdString();
        if (const auto error = models::ParseModel(document.toStdString(), name, out, CurrentLanguage())) {
            fault_ = QString::fromStdString(error->message);
            return false;
        }
        return true;
    }

    QSettings& store_;
    QString fault_;
};

}  // namespace

// The window is the QObject parent and so deletes the session with itself.
Session::Session(MainWindow& window, ModelMenu& models, std::unique_ptr<QSettings> store)
    : QObject(&window)
    , window_(window)
    , models_(models)
    , store_(std::move(store))
{
    AddToolWindow(QStringLiteral("stability"), &window_.stability());
    AddToolWindow(QStringLiteral("plots"), &window_.plots());
    if (store_) {
        window_.installEventFilter(this);
    } else {
        // Nothing of this session reaches the store, nor comes from it.
        window_.RememberLanguage(false);
        window_.sticks().UseStore(nullptr);
    }
}

// Defined here because the header only declares QSettings, and destroying the unique_ptr needs the
// complete type.
Session::~Session() = default;

void Session::AddToolWindow(const QString& name, QWidget* window)
{
    // Held through QPointer, so a window destroyed earlier turns into null and is skipped by
    // Restore and Save.
    tools_.emplace_back(name, window);
}

QString Session::Restore()
{
    if (!store_) return {};
    const QString file = store_->fileName();
    const auto ignored = [&](const QString& why) {
        // Kept aside, so that writing at close loses nothing of it.
        const QString aside = file + QStringLiteral(".bad");
        // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first. If
        // the copy still fails, the message leaves out the sentence about the kept file.
        QFile::remove(aside);
        const bool kept = QFile::copy(file, aside);
        QString text = tr("Сохранённые настройки пропущены: программа начинает с исходных значений.")
                       + QStringLiteral("\n\n%1: %2").arg(file, why);
        if (kept) text += QStringLiteral("\n\n") + tr("Прежний файл сохранён как %1").arg(aside);
        return text;
    };
    if (store_->status() != QSettings::NoError) return ignored(tr("файл не читается"));

    store_->beginGroup(kGroup);
    // No keys directly in the group means there is nothing to restore, as on a first start. This
    // is tested apart from Reader, which would report the missing version as a fault.
    const bool empty = store_->childKeys().isEmpty();
    Stored s;
    const std::optional<QString> fault = empty ? std::nullopt : Reader(*store_).Read(s);
    // Ended before any return, since Save begins the group again on the same object and would
    // otherwise write to "session/session".
    store_->endGroup();
    if (empty) return {};
    if (fault) return ignored(*fault);

    // Up to here no live object has been changed; a fault found above leaves the partly filled
    // Stored unused.
    models_.Restore(s.model, s.modelPath, s.modelNamed);
    models_.SetRecent(s.recentModels);
    models_.SetPinned(s.pinnedModel);

    // The zoom first: the static camera then fixes the scale at its own.
    Cockpit& cockpit = window_.form().cockpit();
    cockpit.Apply(ControlKind::ScrollBar, 7, s.zoom);
    cockpit.Apply(ControlKind::RadioButton, s.staticCamera ? 1 : 2, 0);
    cockpit.Apply(ControlKind::ScrollBar, 12, s.slowDown);
    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        cockpit.Apply(ControlKind::CheckBox, kSwitches[i].checkBox, s.switches[i] ? 1 : 0);
    window_.form().SyncControls();

    window_.restoreGeometry(s.windowGeometry);
    // Only opens windows: one that the list does not name is left as it is, and a stored name that
    // nobody registered is passed over.
    for (const auto& [name, tool] : tools_)
        if (tool && s.toolWindows.contains(name)) tool->show();
    return {};
}

void Session::Save()
{
    if (!store_) return;
    if (store_->status() == QSettings::FormatError) {
        // A store that could not be read is not written into: start it afresh
        // (Restore kept the old one aside).
        const QString file = store_->fileName();
        const QSettings::Format format = store_->format();
        // The old object is destroyed before its file is removed, so that it cannot touch the path
        // once the new store has taken it over.
        store_.reset();
        QFile::remove(file);
        store_ = std::make_unique<QSettings>(file, format);
    }
    const ControlState& ui = window_.form().cockpit().ui();
    QSettings& st = *store_;
    st.beginGroup(kGroup);
    st.remove(QString());  // the whole group, so no key of another version stays behind
    st.setValue("version", kVersion);
    st.setValue("model", QString::fromStdString(models::WriteModel(models_.Current())));
    st.setValue("modelPath", models_.path());
    st.setValue("modelNamed", models_.named());
    st.setValue("recentModels", models_.recent());
    st.setValue("pinnedModel",
                models_.pinned() ? QString::fromStdString(models::WriteModel(*models_.pinned())) : QString());
    st.setValue("camera", ui.radio1Static ? QStringLiteral("static") : QStringLiteral("following"));
    st.setValue("zoom", ui.bar[7]);
    st.setValue("slowDown", ui.bar[12]);
    for (const Switch& sw : kSwitches) st.setValue(sw.key, ui.checked[std::size_t(sw.checkBox)]);
    st.setValue("windowGeometry", window_.saveGeometry());
    QStringList open;
    // Relies on running before the main window has handled its Close event, while the tool windows
    // that go down with it still count as visible.
    for (const auto& [name, tool] : tools_)
        if (tool && tool->isVisible()) open << name;
    st.setValue("toolWindows", open);
    st.endGroup();
    // Writes the file now instead of waiting for the event loop or the destructor, as the program
    // may be about to end.
    st.sync();
}

bool Session::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event ahead of the window and lets it through, so saving neither delays
    // nor prevents the close. The state is written even if the window then declines to close.
    if (watched == &window_ && event->type() == QEvent::Close) Save();
    return QObject::eventFilter(watched, event);
}

}  // namespace airlark
