/*
 * Runs the model entries of the file menu and keeps the current model's names, file path, recent
 * list and pinned reference. Opening, resetting and restoring go through Use, which applies the
 * model to the Cockpit, synchronises the form and takes over the names. In the other direction,
 * Current reads the values back from the Cockpit and joins them with the kept names, for saving
 * and pinning. The caption is rebuilt after a change of name, file or language. Constructing a
 * ModelMenu needs a window whose menus already exist.
 */
#include "model_menu.h"

#include <cmath>

#include <QAction>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "language.h"
#include "main_window.h"
#include "model_file.h"
#include "save_whole.h"
#include "stability.h"
#include "stability_window.h"

// Stands outside the namespace because Q_INIT_RESOURCE declares a function that must be found at
// global scope.
static void InitModelResources() { Q_INIT_RESOURCE(models); }

namespace airlark {

namespace {

constexpr int kRecentCount = 8;

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A menu entry shows '&' as itself, not as a mnemonic.
QString MenuText(QString s) { return s.replace('&', QStringLiteral("&&")); }

// A model's name from a file name: one line, at most the allowed length.
std::string NameFromFile(const QString& path)
{
    // Works on whole code points, so the cut below cannot split a surrogate pair. completeBaseName
    // drops just the last suffix: "wing.v2.json" gives "wing.v2".
    QList<uint> chars = QFileInfo(path).completeBaseName().toUcs4();
    // Control characters, line breaks and tabs among them, become spaces, which keeps the name on
    // one line.
    for (uint& c : chars)
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) c = ' ';
    chars = chars.mid(0, qsizetype(models::kMaxNameChars));
    const QString name = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size());
    // Trimming serves the test alone: a blank name gets the fallback, another keeps its outer
    // spaces.
    return name.trimmed().isEmpty() ? std::string("Модель") : name.toStdString();
}

}  // namespace

QString WriteModelFile(const QString& path, const models::Model& model)
{
    const QString reason = SaveWhole(path, models::WriteModel(model));
    return reason.isEmpty() ? reason : QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

// Copies the window title before any model name is put in front of it; ShowCaption builds on this
// bare caption. The design's names are set directly, without Use, so named_ stays false and the
// controls are not touched.
ModelMenu::ModelMenu(MainWindow& window)
    : QObject(&window)
    , window_(window)
    , caption_(window.windowTitle())
{
    const models::Model design = models::DesignModel();
    name_ = design.name;
    description_ = design.description;
    nameEn_ = design.nameEn;
    descriptionEn_ = design.descriptionEn;
    report = [this](const QString& message) { QMessageBox::warning(&window_, caption_, message); };
    figuresOf = [](const models::Model& m) {
        const analysis::Analysis a = analysis::Analyse(analysis::SetupOf(models::SimulationOf(m)));
        // A typographic minus, as in the descriptions.
        const long percent = std::lround(a.neutral.staticMargin * 100);
        // The sign is added by hand and labs removes the plain one: a margin of -0.054 rounds to
        // -5 and shows as "−5 %". A value that rounds to zero gets no sign.
        return tr("запас %1 %").arg((percent < 0 ? QStringLiteral("−") : QString()) + QString::number(std::labs(percent)));
    };
    // The stability window shows the pinned model beside the current one.
    connect(this, &ModelMenu::pinnedChanged, this, [this] { window_.stability().Compare(pinned_); });
    BuildActions();
    // The window's language change is seen through this filter, since the menu is a plain QObject
    // and not a widget.
    window_.installEventFilter(this);
}

QString ModelMenu::Filter()
{
    return tr("Модели Airlark (*.json);;Все файлы (*)");
}

std::optional<models::Model> ModelMenu::BuiltIn(std::size_t index)
{
    // Done here because this static function can be called before a ModelMenu exists.
    InitModelResources();
    if (index >= models::kBuiltInModels.size()) return std::nullopt;
    const QString name = QString::fromLatin1(models::kBuiltInModels[index]);
    QFile file(QStringLiteral(":/models/") + name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    models::Model m;
    // ParseModel's result tests true on a fault, so the model is returned just when there was
    // none.
    if (models::ParseModel(std::string_view(bytes.constData(), std::size_t(bytes.size())), name.toStdString(), m))
        return std::nullopt;
    return m;
}

void ModelMenu::BuildActions()
{
    QMenu* file = window_.fileMenu();
    QAction* quit = window_.findChild<QAction*>(QStringLiteral("actionQuit"));  // null: append
    // Inserts before the quit action, so the order of these calls is the order in the menu.
    const auto add = [&](const char* objectName, auto slot) {
        QAction* a = new QAction(file);
        a->setObjectName(QString::fromLatin1(objectName));
        connect(a, &QAction::triggered, this, slot);
        file->insertAction(quit, a);
        return a;
    };

    // Ctrl+O and Ctrl+S belong to the flight's file actions.
    open_ = add("actionOpenModel", [this] { OpenDialog(); });
    open_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    save_ = add("actionSaveModel", [this] { Save(); });
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveAs_ = add("actionSaveModelAs", [this] { SaveAsDialog(); });

    recentMenu_ = new QMenu(file);
    recentMenu_->setObjectName(QStringLiteral("menuRecentModels"));
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
    file->insertMenu(quit, recentMenu_);

    // The built-in models' names and descriptions are their files' text, in
    // the file's form for the language shown.
    builtInMenu_ = new QMenu(file);
    QMenu* builtIn = builtInMenu_;
    builtIn->setObjectName(QStringLiteral("menuModels"));
    for (std::size_t i = 0; i < models::kBuiltInModels.size(); ++i) {
        const std::optional<models::Model> m = BuiltIn(i);
        // An unreadable model gets no entry, but the others keep their table index: if 1 fails,
        // the next is still actionModel_2 and opens model 2.
        if (!m) continue;
        QAction* a = builtIn->addAction(EntryText(*m));
        a->setObjectName(QStringLiteral("actionModel_") + QString::number(i));
        connect(a, &QAction::triggered, this, [this, i] { OpenBuiltIn(i); });
        // The parsed model is kept with its action, so a language change can rebuild the text
        // without reading the resource again.
        builtIns_.emplace_back(a, *m);
    }
    connect(builtIn, &QMenu::aboutToShow, this, [this] { ShowFigures(); });
    file->insertMenu(quit, builtIn);

    file->insertSeparator(quit);
    reset_ = add("actionResetModel", [this] { ResetToDesign(); });
    pin_ = add("actionPinModel", [this] { Pin(); });
    unpin_ = add("actionUnpinModel", [this] { SetPinned(std::nullopt); });
    unpin_->setEnabled(false);
    // Pin and SetPinned both emit pinnedChanged, so the enabled state follows either one.
    connect(this, &ModelMenu::pinnedChanged, unpin_, [this] { unpin_->setEnabled(pinned_.has_value()); });
    if (quit) file->insertSeparator(quit);
    Retranslate();
}

void ModelMenu::Retranslate()
{
    open_->setText(tr("Открыть модель…"));
    save_->setText(tr("Сохранить модель"));
    saveAs_->setText(tr("Сохранить модель как…"));
    recentMenu_->setTitle(tr("Недавние модели"));
    builtInMenu_->setTitle(tr("Модели"));
    reset_->setText(tr("Сбросить к исходной"));
    pin_->setText(tr("Запомнить как эталон"));
    unpin_->setText(tr("Забыть эталон"));
    for (auto& [action, model] : builtIns_) action->setText(EntryText(model));
    // The loop above has just wiped the figures. Clearing the flag lets ShowFigures past its early
    // return to add them again.
    if (figuresShown_) {  // their words too
        figuresShown_ = false;
        ShowFigures();
    }
    ShowCaption();
}

bool ModelMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The event is observed, not consumed, so the window still runs its own changeEvent.
    if (watched == &window_ && event->type() == QEvent::LanguageChange) Retranslate();
    return QObject::eventFilter(watched, event);
}

void ModelMenu::FillRecentMenu()
{
    recentMenu_->clear();
    for (int i = 0; i < recent_.size(); ++i) {
        // Copied into the slot because Open reorders recent_, which would make a stored index or
        // reference point at another file.
        const QString path = recent_[i];
        QAction* a = recentMenu_->addAction(MenuText(QString::number(i + 1) + QStringLiteral("  ")
                                                     + QDir::toNativeSeparators(path)));
        connect(a, &QAction::triggered, this, [this, path] { Open(path); });
    }
    if (recent_.isEmpty()) recentMenu_->addAction(tr("(пусто)"))->setEnabled(false);
}

QString ModelMenu::EntryText(const models::Model& m)
{
    const Language language = CurrentLanguage();
    return MenuText(Text(models::NameIn(m, language)) + QStringLiteral(" — ")
                    + Text(models::DescriptionIn(m, language)));
}

void ModelMenu::ShowFigures()
{
    // The analysis waits until the menu first opens, and later openings reuse the texts.
    if (figuresShown_ || !figuresOf) return;
    figuresShown_ = true;
    // After a tab, the text stands in the column of the shortcuts.
    for (auto& [action, model] : builtIns_) action->setText(EntryText(model) + QLatin1Char('\t') + figuresOf(model));
}

bool ModelMenu::Open(const QString& path)
{
    models::Model m;
    // Loads into a local model, so a fault leaves the controls, names and path as they were.
    if (const auto error = models::LoadModelFile(QFile::encodeName(path).toStdString(), m, CurrentLanguage())) {
        report(tr("Не удалось открыть модель.") + QStringLiteral("\n\n") + Text(error->message));
        return false;
    }
    // An absolute path stays valid if the working directory changes, and lets Remember recognise
    // the same file given in two ways.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    Use(m, absolute);
    Remember(absolute);
    return true;
}

bool ModelMenu::OpenBuiltIn(std::size_t index)
{
    const std::optional<models::Model> m = BuiltIn(index);
    if (!m) return false;
    // The empty path makes Save ask for a file, as a built-in model has none to write to.
    Use(*m, QString());
    return true;
}

bool ModelMenu::SaveAs(const QString& path)
{
    models::Model m = Current();
    // An unnamed model takes the file's name, and its English name is cleared because it belonged
    // to the old one. A named model keeps both, whatever the file is called.
    if (!named_) {
        m.name = NameFromFile(path);
        m.nameEn.clear();
    }
    if (const QString fault = WriteModelFile(path, m); !fault.isEmpty()) {
        report(tr("Не удалось сохранить модель.") + QStringLiteral("\n\n") + fault);
        return false;
    }
    // The members change after the write has succeeded, so a failed save leaves name, path and
    // caption alone.
    name_ = m.name;
    nameEn_ = m.nameEn;
    path_ = QFileInfo(path).absoluteFilePath();
    named_ = true;
    Remember(path_);
    ShowCaption();
    return true;
}

void ModelMenu::ResetToDesign()
{
    Use(models::DesignModel(), QString());
    // Use has set named_ and shown the design's name, so the flag is cleared after it and the
    // caption drawn once more.
    named_ = false;
    ShowCaption();
}

void ModelMenu::Pin()
{
    // A copy of the present state: moving the controls later does not alter the reference.
    pinned_ = Current();
    emit pinnedChanged();
}

models::Model ModelMenu::Current() const
{
    models::Model m = models::ModelFromCockpit(window_.form().cockpit(), name_, description_);
    m.nameEn = nameEn_;
    m.descriptionEn = descriptionEn_;
    return m;
}

void ModelMenu::Restore(const models::Model& model, const QString& path, bool named)
{
    Use(model, path);
    // Must follow Use, which sets named_ to true. The recent list is left alone here.
    named_ = named;
    ShowCaption();
}

void ModelMenu::SetRecent(const QStringList& paths)
{
    recent_ = paths.mid(0, kRecentCount);
}

void ModelMenu::SetPinned(std::optional<models::Model> model)
{
    pinned_ = std::move(model);
    emit pinnedChanged();
}

void ModelMenu::OpenDialog()
{
    // Starts from the current file, else the most recent one, else the home directory.
    const QString start = path_.isEmpty() ? (recent_.isEmpty() ? QDir::homePath() : recent_.first()) : path_;
    const QString path = QFileDialog::getOpenFileName(&window_, tr("Открыть модель"),
                                                      QFileInfo(start).absolutePath(), Filter());
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) Open(path);
}

void ModelMenu::Save()
{
    if (path_.isEmpty()) SaveAsDialog();
    else SaveAs(path_);
}

void ModelMenu::SaveAsDialog()
{
    const QString folder = path_.isEmpty() ? (recent_.isEmpty() ? QDir::homePath()
                                                                : QFileInfo(recent_.first()).absolutePath())
                                           : QFileInfo(path_).absolutePath();
    const QString suggested = QDir(folder).filePath(Text(name_) + QStringLiteral(".json"));
    const QString path = QFileDialog::getSaveFileName(&window_, tr("Сохранить модель как"), suggested, Filter());
    if (!path.isEmpty()) SaveAs(path);
}

// Replaces the whole current model: Cockpit values first, then the controls, then names and path.
// Callers must have a valid model, since nothing here can refuse it; those wanting the bare
// caption reset named_ afterwards.
void ModelMenu::Use(const models::Model& model, const QString& path)
{
    TForm1& form = window_.form();
    models::ApplyModel(form.cockpit(), model);
    form.SyncControls();
    name_ = model.name;
    description_ = model.description;
    nameEn_ = model.nameEn;
    descriptionEn_ = model.descriptionEn;
    path_ = path;
    named_ = true;
    ShowCaption();
}

void ModelMenu::Remember(const QString& path)
{
    // Removing before prepending avoids duplicates and moves a known file to the front: a, b, c
    // becomes c, a, b after c is used. A ninth entry drops off the end.
    recent_.removeAll(path);
    recent_.prepend(path);
    recent_ = recent_.mid(0, kRecentCount);
}

void ModelMenu::ShowCaption()
{
    // A throwaway model carrying just the two names, so that NameIn picks the one for the current
    // language.
    models::Model names;
    names.name = name_;
    names.nameEn = nameEn_;
    const QString name = Text(models::NameIn(names, CurrentLanguage()));
    window_.setWindowTitle(named_ ? name + QStringLiteral(" — ") + caption_ : caption_);
}

}  // namespace airlark
