/*
 * Ties a recording of control events to the form's frame cycle and moves that recording to and
 * from files. Widget actions and replayed events both pass through the Cockpit, whose listener
 * ends in Heard, so a replay is recorded like a flight by hand. BeforeStep feeds due events in
 * ahead of the simulation step, and AfterTick writes the trace once the frame is counted. Both
 * rely on TicksRun, which Replay rebases when it starts a new flight. File operations hand back a
 * message text, and the menu handlers at the end show it.
 */
#include "flight_recorder.h"

#include <atomic>
#include <cstdio>
#include <limits>
#include <thread>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include "language.h"
#include "form1.h"
#include "main_window.h"
#include "rows.h"
#include "save_whole.h"

namespace airlark {

namespace {

// ReplayFile holds the whole script in memory, so it checks this bound before reading. The shift
// gives 1 073 741 824 bytes.
constexpr qint64 kMaxScriptBytes = qint64(1) << 30;  // far beyond a year of flying

QString Quoted(const QString& path)
{
    return FlightRecorder::tr("«%1»").arg(QDir::toNativeSeparators(path));
}

// Local time to whole seconds, with no zone offset.
std::string Now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
}

// SaveTo passes the tick count and the control state. The live record file gets -1 and nullptr
// instead, because its header is written while the flight is still going on.
FlightHeader Header(TForm1& form, std::int64_t ticks, const ControlState* setup)
{
    return {"Airlark v" AIRLARK_VERSION, Now(), ticks, form.cockpit().decimal(), setup};
}


// The file dialog, offering "полёт-DATE-TIME.ext" among the documents; "" when cancelled.
QString AskSavePath(QWidget& parent, const QString& title, const QString& kind, const char* ext)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The time has no colon, which Windows does not allow in a file name. Two saves within one
    // minute are offered the same name.
    const QString name = FlightRecorder::tr("полёт") + QDateTime::currentDateTime().toString(
                             QStringLiteral("'-'yyyy-MM-dd-HHmm'.'")) + QLatin1String(ext);
    const QString filter = FlightRecorder::tr("%1 (*.%2);;Все файлы (*)").arg(kind, QLatin1String(ext));
    return QFileDialog::getSaveFileName(&parent, title, QDir(dir).filePath(name), filter);
}

}  // namespace

FlightRecorder::FlightRecorder(MainWindow& window)
    : QObject(&window), window_(window), form_(window.form())
{
    setObjectName("FlightRecorder");
    // The form may have drawn frames already, so the flight counts from here and not from zero.
    startFrame_ = form_.FrameCount();
    // These closures hold this and stay with the form, and nothing here takes them back, so the
    // recorder has to live as long as the form runs ticks.
    form_.cockpit().AddApplyListener(
        [this](ControlKind kind, int number, std::int64_t value) { Heard(kind, number, value); });
    form_.AddBeforeStep([this] { BeforeStep(); });
    form_.AddAfterTick([this] { AfterTick(); });

    // Over the picture's lower left corner, shown only while a replay runs.
    replayLabel_ = new QLabel(&form_);
    replayLabel_->setObjectName("ReplayLabel");
    replayLabel_->setTextFormat(Qt::PlainText);
    QPalette pal = replayLabel_->palette();
    pal.setColor(QPalette::WindowText, QColor(192, 192, 192));
    replayLabel_->setPalette(pal);
    replayLabel_->move(72, 622);
    replayLabel_->hide();

    QMenu* file = window.fileMenu();
    // The first action in the File menu is taken as the one to insert before. With an empty menu
    // it is null, and Qt then appends the new actions and the separator at the end.
    QAction* quit = file->actions().isEmpty() ? nullptr : file->actions().constFirst();
    openAction_ = new QAction(this);
    openAction_->setObjectName("actionOpenFlight");
    openAction_->setShortcut(QKeySequence::Open);
    connect(openAction_, &QAction::triggered, this, &FlightRecorder::OpenFlight);
    saveAction_ = new QAction(this);
    saveAction_->setObjectName("actionSaveFlight");
    saveAction_->setShortcut(QKeySequence::Save);
    connect(saveAction_, &QAction::triggered, this, [this] { SaveFlight(); });
    exportAction_ = new QAction(this);
    exportAction_->setObjectName("actionExportCsv");
    connect(exportAction_, &QAction::triggered, this, &FlightRecorder::ExportCsvDialog);
    file->insertActions(quit, {openAction_, saveAction_, exportAction_});
    file->insertSeparator(quit);
    Retranslate();
}

void FlightRecorder::Retranslate()
{
    openAction_->setText(tr("Открыть полёт…"));
    saveAction_->setText(tr("Сохранить полёт…"));
    exportAction_->setText(tr("Экспорт CSV…"));
    ShowReplayState();
}

// Defined here, where QFile is a complete type; the header only declares it, and the unique_ptr
// members need the full type to delete it.
FlightRecorder::~FlightRecorder() = default;

// RestartFlight leaves the form's frame counter running, hence the subtraction: frame 1500 with a
// start at 1200 gives 300 ticks.
std::int64_t FlightRecorder::TicksRun() const
{
    return std::int64_t(form_.FrameCount() - startFrame_);
}

// An action by hand during a replay ends the replay but not the recording. The replayed events
// stay, and the new one follows them in the same flight.
void FlightRecorder::Heard(ControlKind kind, int number, std::int64_t value)
{
    // Any hand on the controls takes over from the replay at this moment.
    if (replay_ && !replayActing_) EndReplay();
    // An event that Add turns down is not written to the live file either, which keeps the file in
    // step with the recording.
    if (!recording_.Add(TicksRun(), kind, number, value)) return;
    if (recordFile_) {
        std::string line;
        AppendEvent(line, recording_.last());
        WriteLive(*recordFile_, line, "--record");
    }
}

// Runs inside the form's tick, before FrameStep and before the frame is counted, so an event at
// tick 0 acts ahead of the first step.
void FlightRecorder::BeforeStep()
{
    if (!replay_) return;
    // The events of this tick, as the runner applies them: once TicksRun() ticks have run.
    const std::int64_t t = TicksRun();
    std::vector<ScriptEvent>& events = replay_->events;
    bool acted = false;
    // Apply comes back through Heard. Without this flag Heard would take the event for a hand's
    // and destroy the very list being walked here.
    replayActing_ = true;
    // Needs the events in ascending tick order. With ticks 0, 250, 250 and t = 250, both later
    // events are applied in this one call and next becomes 3.
    for (; replay_->next < events.size() && events[replay_->next].tick <= t; ++replay_->next) {
        const ScriptEvent& e = events[replay_->next];
        // About changes nothing of the flight; its modal dialog would hold the replay up.
        if (e.kind == ControlKind::Button && e.number == 3) Heard(e.kind, e.number, e.value);
        else form_.cockpit().Apply(e.kind, e.number, e.value);
        acted = true;
    }
    replayActing_ = false;
    // One update for the whole batch. SyncControls blocks the signals of bars, tick boxes and
    // radio buttons, so setting them does not apply the events again.
    if (acted) form_.SyncControls();
    // The replay ends with its last event, and the flight goes on from there under the user's
    // hand. An empty script ends at the first step.
    if (replay_->next == events.size()) EndReplay();
}

// The form has counted the frame by now, so the row of the first tick carries 1.
void FlightRecorder::AfterTick()
{
    // Ten ticks are 0.1 s, the smallest step the label shows.
    if (replay_ && TicksRun() % 10 == 0) ShowReplayState();
    if (!traceFile_) return;
    row_.clear();
    AppendTraceRow(row_, TicksRun(), form_.sim(), form_.cockpit().decimal());
    WriteLive(*traceFile_, row_, "--trace-out");
}

// Flushes after each write, so a short write and a failed flush both count as failure. On failure
// the owning pointer is reset, which destroys the QFile; callers must not use their reference
// after this call.
void FlightRecorder::WriteLive(QFile& file, const std::string& text, const char* what)
{
    if (file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.flush()) return;
    // The flight and its recording go on; only this file stops.
    const QString reason = file.errorString();
    std::fprintf(stderr, "airlark: %s %s: %s; no more is written to it\n", what,
                 qPrintable(QDir::toNativeSeparators(file.fileName())), qPrintable(reason));
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Airlark"),
                                tr("Запись в %1 прервана: %2. Полёт и его запись в памяти продолжаются.")
                                    .arg(Quoted(file.fileName()), reason),
                                QMessageBox::Ok, &window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the tick that failed to write can finish; exec() would hold it
    // here.
    box->open();
    (&file == recordFile_.get() ? recordFile_ : traceFile_).reset();
}

void FlightRecorder::Replay(std::vector<ScriptEvent> events)
{
    // The order matters. The start frame is taken and the recording cleared after the restart, so
    // nothing heard during it remains. The files are restarted before the new replay is set, and
    // BeforeStep finds it at the next tick.
    form_.RestartFlight();
    startFrame_ = form_.FrameCount();
    recording_.Clear();
    RestartFiles();
    replay_ = ReplayState{std::move(events), 0};
    ShowReplayState();
}

void FlightRecorder::EndReplay()
{
    replay_.reset();
    replayLabel_->hide();
}

void FlightRecorder::ShowReplayState()
{
    if (!replay_) return;
    // The total shown is the tick of the last event, since the replay ends there.
    const std::int64_t last = replay_->events.empty() ? 0 : replay_->events.back().tick;
    const char decimal = form_.cockpit().decimal();
    // A hundred ticks make a second: 1234 ticks show as 12.3, or 12,3 with a comma as the decimal
    // sign.
    const auto seconds = [decimal](std::int64_t ticks) {
        return QString::number(double(ticks) / 100.0, 'f', 1).replace('.', QChar::fromLatin1(decimal));
    };
    replayLabel_->setText(tr("Повтор полёта: %1 с из %2 с. Любое действие берёт управление.")
                              .arg(seconds(TicksRun()), seconds(last)));
    replayLabel_->adjustSize();
    replayLabel_->show();
    replayLabel_->raise();
}

void FlightRecorder::RestartFiles()
{
    // The same open file is emptied and used again. Each pointer is tested by itself, so a failure
    // on the record file does not keep the trace from restarting.
    if (recordFile_) {
        recordFile_->resize(0);
        recordFile_->seek(0);
        WriteLive(*recordFile_, FlightScriptHeader(Header(form_, -1, nullptr)), "--record");
    }
    if (traceFile_) {
        traceFile_->resize(0);
        traceFile_->seek(0);
        WriteLive(*traceFile_, std::string(kTraceHeader), "--trace-out");
    }
}

QString FlightRecorder::RecordTo(const QString& path)
{
    // The new file replaces the member only once it is open, so a failed open leaves an earlier
    // recording file at work.
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return tr("Не удалось открыть %1 для записи: %2").arg(Quoted(path), file->errorString());
    recordFile_ = std::move(file);
    std::string text = FlightScriptHeader(Header(form_, -1, nullptr));
    recording_.AppendScript(text);  // what this flight has heard so far
    WriteLive(*recordFile_, text, "--record");
    return {};
}

// Rows begin with the next tick flown. Unlike RecordTo, nothing earlier is filled in, because the
// recorder keeps events and not rows.
QString FlightRecorder::TraceTo(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return tr("Не удалось открыть %1 для записи: %2").arg(Quoted(path), file->errorString());
    traceFile_ = std::move(file);
    WriteLive(*traceFile_, std::string(kTraceHeader), "--trace-out");
    return {};
}

QString FlightRecorder::SaveTo(const QString& path) const
{
    const std::string text = FlightScript(recording_, Header(form_, TicksRun(), &form_.cockpit().ui()));
    const QString reason = SaveWhole(path, text);
    if (reason.isEmpty()) return {};
    // The two-argument arg fills both places in one pass, so a path that contains "%2" is not
    // altered.
    return tr("Не удалось сохранить полёт в %1: %2. Прежний файл, если он был, не изменён.")
        .arg(Quoted(path), reason);
}

// Every check comes before Replay, the first call that touches the current flight, so a refused
// script leaves it as it was.
QString FlightRecorder::ReplayFile(const QString& path)
{
    QFile file(path);
    const auto fault = [&path](const QString& why) {
        return tr("Не удалось открыть полёт %1: %2. Текущий полёт не изменён.").arg(Quoted(path), why);
    };
    if (!file.open(QIODevice::ReadOnly)) return fault(file.errorString());
    if (file.size() > kMaxScriptBytes) return fault(tr("файл больше 1 ГБ"));
    const QByteArray text = file.readAll();
    // readAll has no failure result of its own; a read that broke off shows only in error().
    if (file.error() != QFileDevice::NoError) return fault(file.errorString());

    std::vector<ScriptEvent> events;
    if (const auto error = ReadScript(std::string_view(text.constData(), std::size_t(text.size())), events))
        return fault(tr("строка %1: %2").arg(error->line).arg(QString::fromStdString(FaultText(error->details, CurrentLanguage()))));
    // The recording counts ticks in 32 bits: some 16 months of flight.
    if (!events.empty() && events.back().tick > std::int64_t(std::numeric_limits<std::uint32_t>::max()))
        return fault(tr("такт %1 слишком далёк").arg(events.back().tick));
    Replay(std::move(events));
    return {};
}

QString FlightRecorder::ExportCsv(const QString& path)
{
    // Events and tick count are copied before the worker starts, so events heard during the export
    // do not reach it.
    const std::vector<ScriptEvent> events = recording_.Events();
    const std::int64_t ticks = TicksRun();
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    // Not atomic: the worker alone writes it, and this thread reads it only after join().
    QString reason;

    // The flight goes on meanwhile; the headless flight touches nothing of it.
    std::thread worker([&] {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            reason = file.errorString();
        } else {
            const auto sink = [&file](std::string_view s) {
                return file.write(s.data(), qint64(s.size())) == qint64(s.size());
            };
            const auto progress = [&](std::int64_t t) {
                done = t;
                return !cancelled.load();
            };
            // The decimal sign is fixed to a point here, whatever the cockpit shows.
            const bool written = WriteRows(RowFormat::Csv, events, ticks, '.', sink, progress);
            if (!written) {
                // An empty reason marks a cancelled export and keeps it apart from a write error
                // in the messages at the end.
                reason = cancelled ? QString() : file.errorString();
                file.cancelWriting();
            } else if (!CommitWhole(file)) {
                reason = file.errorString();
            }
        }
        // Set last, so that once the poll sees it the join has next to nothing to wait for.
        finished = true;
    });

    // The loop below keeps the window alive, so the action is disabled to keep a second export
    // from starting meanwhile.
    exportAction_->setEnabled(false);
    QProgressDialog dialog(tr("Экспорт полёта в CSV…"), tr("Отмена"), 0, 1000, &window_);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500);
    // Otherwise reaching 1000 would reset and hide the dialog while the worker may still be
    // committing the file.
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QEventLoop loop;
    QTimer poll;
    // The worker must not touch widgets, so this timer carries the state across: cancellation one
    // way, progress and completion the other.
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (dialog.wasCanceled()) cancelled = true;
        if (finished) {
            loop.quit();
            return;
        }
        // Progress in thousandths: 4500 of 18000 ticks gives 250. A flight without ticks would
        // divide by zero.
        dialog.setValue(ticks > 0 ? int(done * 1000 / ticks) : 0);
    });
    poll.start(20);
    loop.exec();
    worker.join();
    exportAction_->setEnabled(true);

    if (cancelled && reason.isEmpty()) return tr("Экспорт отменён; файл не записан.");
    if (reason.isEmpty()) return {};
    return tr("Не удалось записать CSV в %1: %2. Прежний файл, если он был, не изменён.")
        .arg(Quoted(path), reason);
}

// False covers both a cancelled dialog and a failed save, the latter after a warning, so that
// OpenFlight keeps the current flight in either case.
bool FlightRecorder::SaveFlight()
{
    const QString path = AskSavePath(window_, tr("Сохранить полёт"), tr("Полёты"), "txt");
    if (path.isEmpty()) return false;
    const QString error = SaveTo(path);
    if (error.isEmpty()) return true;
    QMessageBox::warning(&window_, tr("Сохранить полёт"), error);
    return false;
}

void FlightRecorder::OpenFlight()
{
    const QString path = QFileDialog::getOpenFileName(
        &window_, tr("Открыть полёт"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        tr("%1 (*.%2);;Все файлы (*)").arg(tr("Полёты"), QStringLiteral("txt")));
    if (path.isEmpty()) return;
    // With no events recorded there is nothing to lose, and the question is skipped.
    if (recording_.size() > 0) {
        QMessageBox ask(QMessageBox::Question, tr("Открыть полёт"),
                        tr("Повтор начнёт полёт заново, и текущий полёт будет заменён. Сохранить его?"),
                        QMessageBox::Cancel, &window_);
        QPushButton* save = ask.addButton(tr("Сохранить…"), QMessageBox::AcceptRole);
        QPushButton* replace = ask.addButton(tr("Заменить"), QMessageBox::DestructiveRole);
        ask.exec();
        // Going on takes either a save that succeeded or the replace button. Cancel, a closed box
        // or a failed save leaves the flight running.
        if (ask.clickedButton() == save ? !SaveFlight() : ask.clickedButton() != replace) return;
    }
    const QString error = ReplayFile(path);
    if (!error.isEmpty()) QMessageBox::warning(&window_, tr("Открыть полёт"), error);
}

// An empty result covers success alone; a cancelled export also returns a text and is shown in the
// same box.
void FlightRecorder::ExportCsvDialog()
{
    const QString path = AskSavePath(window_, tr("Экспорт CSV"), QStringLiteral("CSV"), "csv");
    if (path.isEmpty()) return;
    const QString error = ExportCsv(path);
    if (!error.isEmpty()) QMessageBox::warning(&window_, tr("Экспорт CSV"), error);
}

}  // namespace airlark
