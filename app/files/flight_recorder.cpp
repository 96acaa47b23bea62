#include "app/files/flight_recorder.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <thread>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>

#include <unistd.h>

#include "app/controls/key_control.h"
#include "app/files/file_messages.h"
#include "app/files/save_whole.h"
#include "app/window/form1.h"
#include "app/window/language.h"
#include "fileio/regular_file.h"
#include "flightlog/rows.h"

namespace airlark {

namespace {

constexpr std::size_t kMaxScriptBytes = std::size_t(1) << 30;  // far beyond a year of flying

// A live file emptied for a new flight; written with write(2) from then on.
void StartAnew(QFile& file)
{
    if (::ftruncate(file.handle(), 0) == 0) ::lseek(file.handle(), 0, SEEK_SET);
}

QString Quoted(const QString& path)
{
    return FlightRecorder::tr("«%1»").arg(QDir::toNativeSeparators(path));
}

std::string Now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
}

FlightHeader Header(TForm1& form, std::int64_t ticks, const ControlState* setup, std::string model)
{
    return {"Airlark v" AIRLARK_VERSION, Now(), ticks, form.cockpit().decimal(), setup, std::move(model),
            form.cockpit().airModel()};
}

// Where the flight dialogs open: the documents folder, or home where it does not exist
// (a missing folder would turn up as a file name in the dialog).
QString DocumentsFolder()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(dir).isDir() ? dir : QDir::homePath();
}

// The file dialog, offering "полёт-DATE-TIME.ext" among the documents; "" when cancelled.
QString AskSavePath(QWidget& parent, const QString& title, const QString& kind, const char* ext)
{
    const QString dir = DocumentsFolder();
    const QString name = FlightRecorder::tr("полёт") +
                         QDateTime::currentDateTime().toString(QStringLiteral("'-'yyyy-MM-dd-HHmm'.'")) +
                         QLatin1String(ext);
    const QString filter = FlightRecorder::tr("%1 (*.%2);;Все файлы (*)").arg(kind, QLatin1String(ext));
    return QFileDialog::getSaveFileName(&parent, title, QDir(dir).filePath(name), filter);
}

// Ticks as seconds to a tenth, with the window's decimal separator.
QString Seconds(std::int64_t ticks, char decimal)
{
    return QString::number(double(ticks) / 100.0, 'f', 1).replace('.', QChar::fromLatin1(decimal));
}

// The seek slider counts in an int: a longer replay is cut into whole steps
// of `scale` ticks, its last step ending on the last tick.
std::int64_t SliderScale(std::int64_t end)
{
    return end / std::numeric_limits<int>::max() + 1;
}

std::int64_t TickAt(int value, std::int64_t end, int maximum)
{
    return value >= maximum ? end : std::int64_t(value) * SliderScale(end);
}

// Ticks a seek flies between two looks at the window's events: a few
// milliseconds' work.
constexpr std::int64_t kSeekSlice = 20000;
constexpr int kSeekShownAfterMs = 200;

}  // namespace

FlightRecorder::FlightRecorder(TForm1& form, QMainWindow& window, QMenu& fileMenu, QMenu& flightMenu)
    : QObject(&window),
      window_(window),
      form_(form),
      flight_(form_.flight()),
      player_(flight_, [this](const ScriptEvent& e) { ApplyEvent(e); })
{
    setObjectName("FlightRecorder");
    flight_.OnEvent([this](ControlKind kind, int number, std::int64_t value) { Heard(kind, number, value); });
    // Every tick flown, in the window or by a seek, and every new flight.
    flight_.OnTick([this] { TickDone(); });
    flight_.OnRestart([this] {
        recording_.Clear();
        flights_ = {};
        RestartFiles();
    });
    form_.AddBeforeStep([this] { BeforeStep(); });
    form_.AddAfterTick([this] {
        if (player_.Playing() && TicksRun() % 10 == 0) ShowReplayState();
    });
    form_.SetTickGate([this] { return player_.TicksThisFrame(); });

    // Over the picture's lower left corner, shown only while a replay runs.
    replayLabel_ = new QLabel(&form_);
    replayLabel_->setObjectName("ReplayLabel");
    replayLabel_->setTextFormat(Qt::PlainText);
    QPalette pal = replayLabel_->palette();
    pal.setColor(QPalette::WindowText, QColor(192, 192, 192));
    replayLabel_->setPalette(pal);
    replayLabel_->move(72, 622);
    replayLabel_->hide();

    QMenu* file = &fileMenu;
    QAction* quit = file->actions().isEmpty() ? nullptr : file->actions().constFirst();
    openAction_ = new QAction(this);
    openAction_->setObjectName("actionOpenFlight");
    // Ctrl+O and Ctrl+S belong to the model, the document a modeller edits.
    openAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    connect(openAction_, &QAction::triggered, this, &FlightRecorder::OpenFlight);
    saveAction_ = new QAction(this);
    saveAction_->setObjectName("actionSaveFlight");
    saveAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAction_, &QAction::triggered, this, [this] { SaveFlight(); });
    exportAction_ = new QAction(this);
    exportAction_->setObjectName("actionExportCsv");
    connect(exportAction_, &QAction::triggered, this, &FlightRecorder::ExportCsvDialog);
    file->insertActions(quit, {openAction_, saveAction_, exportAction_});
    file->insertSeparator(quit);
    flightMenu.addSeparator();
    instantAction_ = flightMenu.addAction(QString(), this, [this] { InstantReplay(); });
    instantAction_->setObjectName("actionInstantReplay");
    // Shown, not set as a shortcut: the key table's key does the work.
    connect(&flightMenu, &QMenu::aboutToShow, this, [this] { instantAction_->setEnabled(!player_.Playing()); });
    BuildStrip();
    Retranslate();
}

void FlightRecorder::BuildStrip()
{
    // In the menu bar's free right end, and hidden but during a replay: the
    // designed picture keeps every pixel, and the window its height (within
    // a 768 px screen).
    strip_ = new QToolBar(&window_);
    strip_->setObjectName("ReplayBar");
    strip_->setMovable(false);
    strip_->setFloatable(false);
    strip_->toggleViewAction()->setVisible(false);
    strip_->layout()->setContentsMargins(0, 0, 0, 0);  // no taller than the menu bar
    window_.menuBar()->setCornerWidget(strip_);
    strip_->hide();

    holdAction_ = strip_->addAction(QString());
    holdAction_->setObjectName("actionHoldReplay");
    holdAction_->setCheckable(true);
    connect(holdAction_, &QAction::toggled, this, [this](bool held) { HoldReplay(held); });
    speedBox_ = new QComboBox(strip_);
    speedBox_->setObjectName("ReplaySpeed");
    speedBox_->setFocusPolicy(Qt::NoFocus);  // the keys stay the flight's
    for (const char* speed : {"¼×", "½×", "1×", "2×", "4×", "8×"}) speedBox_->addItem(QString::fromUtf8(speed));
    connect(speedBox_, &QComboBox::activated, this, [this](int index) { SetReplaySpeed(index); });
    strip_->addWidget(speedBox_);
    seekSlider_ = new QSlider(Qt::Horizontal, strip_);
    seekSlider_->setObjectName("ReplaySeek");
    seekSlider_->setFocusPolicy(Qt::NoFocus);
    seekSlider_->setTracking(false);  // seeks where it is let go
    seekSlider_->setMinimumWidth(400);
    connect(seekSlider_, &QSlider::valueChanged, this,
            [this](int value) { SeekReplay(TickAt(value, player_.End(), seekSlider_->maximum())); });
    strip_->addWidget(seekSlider_);
    stripTime_ = new QLabel(strip_);
    stripTime_->setObjectName("ReplayTime");
    stripTime_->setTextFormat(Qt::PlainText);
    strip_->addWidget(stripTime_);
}

void FlightRecorder::Retranslate()
{
    openAction_->setText(tr("Открыть полёт…"));
    saveAction_->setText(tr("Сохранить полёт…"));
    exportAction_->setText(tr("Экспорт CSV…"));
    instantAction_->setText(tr("Повтор последних секунд") + '\t' +
                            KeyControl::KeyOf(input::KeyAction::InstantReplay).toString(QKeySequence::NativeText));
    const QString hold = KeyControl::KeyOf(input::KeyAction::ReplayHold).toString(QKeySequence::NativeText);
    holdAction_->setText(tr("Стоп-кадр"));
    holdAction_->setToolTip(tr("Остановить повтор и продолжить (%1)").arg(hold));
    speedBox_->setToolTip(
        tr("Скорость повтора (%1 медленнее, %2 быстрее)")
            .arg(KeyControl::KeyOf(input::KeyAction::ReplaySlower).toString(QKeySequence::NativeText),
                 KeyControl::KeyOf(input::KeyAction::ReplayFaster).toString(QKeySequence::NativeText)));
    seekSlider_->setToolTip(
        tr("Перейти к моменту повтора: полёт пролетается заново (%1 на 10 с назад, %2 вперёд)")
            .arg(KeyControl::KeyOf(input::KeyAction::ReplayBack).toString(QKeySequence::NativeText),
                 KeyControl::KeyOf(input::KeyAction::ReplayForward).toString(QKeySequence::NativeText)));
    ShowReplayState();
}

FlightRecorder::~FlightRecorder() = default;

void FlightRecorder::Heard(ControlKind kind, int number, std::int64_t value)
{
    // Any hand on the controls takes over from the replay at this moment.
    if (player_.Playing() && !player_.Acting()) EndReplay();
    if (!recording_.Add(TicksRun(), kind, number, value)) return;
    if (recordFile_) {
        std::string line;
        AppendEvent(line, recording_.last(), kRecordedForm);
        WriteLive(*recordFile_, line, "--record");
    }
}

void FlightRecorder::BeforeStep()
{
    if (!player_.Playing()) return;
    player_.BeforeTick();
    if (player_.Over()) ReplayOver();
}

void FlightRecorder::ApplyEvent(const ScriptEvent& e)
{
    // About changes nothing of the flight; its modal dialog would hold the replay up.
    if (e.kind == ControlKind::Button && e.number == Number(Button::About))
        Heard(e.kind, e.number, e.value);
    else
        form_.cockpit().Apply(e.kind, e.number, e.value);
}

void FlightRecorder::TickDone()
{
    flights_.Tick(form_.sim());
    if (!traceFile_) return;
    row_.clear();
    AppendTraceRow(row_, TicksRun(), form_.sim(), form_.cockpit().decimal());
    WriteLive(*traceFile_, row_, "--trace-out");
}

void FlightRecorder::HoldReplay(bool held)
{
    if (!player_.Playing() || player_.Held() == held) return;
    player_.Hold(held);
    ShowStrip();
}

void FlightRecorder::SetReplaySpeed(int index)
{
    if (!player_.Playing()) return;
    player_.SetSpeed(index);
    ShowStrip();
}

void FlightRecorder::SeekReplay(std::int64_t tick)
{
    if (!player_.Playing() || seeking_) return;
    // Flown as the window flies it, without drawing; the recorder hears the
    // restart and every tick as the flight tells them. Sliced on this thread,
    // so the one flight stays the window's: no copy to fly elsewhere and hand
    // back, and a cancel leaves a whole flight at the tick reached.
    const TForm1::Hold hold(form_);  // the timer's frames wait for the seek
    seeking_ = true;
    seekCancelled_ = false;
    const std::int64_t target = player_.Aim(tick);
    const std::int64_t from = TicksRun();
    std::unique_ptr<QProgressDialog> progress;
    QElapsedTimer clock;
    clock.start();
    while (!player_.SeekOn(target, kSeekSlice) && !seekCancelled_) {
        if (!progress && clock.elapsed() >= kSeekShownAfterMs) {
            progress = std::make_unique<QProgressDialog>(
                tr("Повтор: полёт заново до %1 с…").arg(Seconds(target, form_.cockpit().decimal())), tr("Отмена"), 0,
                1000, &window_);
            progress->setObjectName("SeekProgress");
            // Modal: no hand reaches the flight while it is re-flown.
            progress->setWindowModality(Qt::ApplicationModal);
            progress->setMinimumDuration(0);
            progress->setAutoReset(false);
            progress->setAutoClose(false);
            connect(progress.get(), &QProgressDialog::canceled, this, &FlightRecorder::CancelSeek);
            progress->show();
        }
        if (progress) progress->setValue(int(1000.0 * double(TicksRun() - from) / double(target - from)));
        // Before the dialog shows, a key or a click waits: it would take the
        // replay over in the middle of a seek.
        QCoreApplication::processEvents(progress ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        if (!player_.Playing() || (progress && progress->wasCanceled())) break;
    }
    progress.reset();
    seeking_ = false;
    form_.Redraw();
    if (player_.Over())
        ReplayOver();
    else
        ShowReplayState();
}

void FlightRecorder::InstantReplay()
{
    if (player_.Playing() || seeking_) return;
    // The flight's own events, flown again from its start at full speed to
    // 10 s before now, then played; its end is now, where the flight goes on
    // live exactly as it stood, since the same events give the same ticks.
    const std::int64_t now = TicksRun();
    instant_ = true;
    restartAfterCrash_ = form_.cockpit().crashed();
    player_.Start(recording_.Events(), now);
    ShowReplayState();
    SeekReplay(now - kInstantSpan);
}

void FlightRecorder::ReplayKey(input::KeyAction action)
{
    if (action == input::KeyAction::InstantReplay) return InstantReplay();
    if (!player_.Playing()) return;
    switch (action) {
    case input::KeyAction::ReplayHold: HoldReplay(!player_.Held()); break;
    case input::KeyAction::ReplaySlower: SetReplaySpeed(player_.Speed() - 1); break;
    case input::KeyAction::ReplayFaster: SetReplaySpeed(player_.Speed() + 1); break;
    case input::KeyAction::ReplayBack: SeekReplay(TicksRun() - ReplayPlayer::kSeekStep); break;
    case input::KeyAction::ReplayForward: SeekReplay(TicksRun() + ReplayPlayer::kSeekStep); break;
    default: break;
    }
}

void FlightRecorder::WriteLive(QFile& file, const std::string& text, const char* what)
{
    // One write(2) per row, so a full disk cuts at most this row, and that
    // row is taken back: the file ends on a whole row.
    const int fd = file.handle();
    const off_t before = ::lseek(fd, 0, SEEK_CUR);
    std::size_t done = 0;
    int error = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += std::size_t(n);
    }
    if (error == 0) return;
    if (done > 0 && before >= 0 && ::ftruncate(fd, before) == 0) ::lseek(fd, before, SEEK_SET);
    // The flight and its recording go on; only this file stops.
    std::fprintf(stderr, "airlark: %s %s: %s; no more is written to it\n", what,
                 qPrintable(QDir::toNativeSeparators(file.fileName())), std::strerror(error));
    PlainMessage(QMessageBox::Warning, QStringLiteral("Airlark"),
                 tr("Запись в %1 прервана: %2. Полёт и его запись в памяти продолжаются.")
                     .arg(Quoted(file.fileName()), SystemErrorText(error)),
                 &window_)
        ->open();
    (&file == recordFile_.get() ? recordFile_ : traceFile_).reset();
}

void FlightRecorder::Replay(std::vector<ScriptEvent> events, const std::string& model, std::int64_t end)
{
    // The bars are the recording's from now on, whatever model was open; the
    // files start anew with the flight, under its header.
    flightModel_ = model;
    instant_ = false;
    player_.Start(std::move(events), end);
    emit replayStarted(model);
    ShowReplayState();
}

void FlightRecorder::EndReplay()
{
    if (!player_.Playing()) return;
    if (seeking_) CancelSeek();
    player_.Stop();
    replayLabel_->hide();
    strip_->hide();
    if (!instant_) emit replayEnded();
    instant_ = false;
}

void FlightRecorder::ReplayOver()
{
    const bool restart = instant_ && restartAfterCrash_;
    EndReplay();
    // Back where the flight stood; after a crash that is the restart, as Space gives it.
    if (!restart || !form_.cockpit().crashed()) return;
    const Flight::Batch batch(flight_);
    input::ApplyKeyAction(form_.cockpit(), input::KeyAction::StartOrPause);
}

void FlightRecorder::ShowStrip()
{
    if (!player_.Playing()) return;
    const QSignalBlocker quiet(seekSlider_);
    holdAction_->setChecked(player_.Held());
    speedBox_->setCurrentIndex(player_.Speed());
    const std::int64_t scale = SliderScale(player_.End());
    seekSlider_->setRange(0, int(player_.End() / scale));
    if (!seekSlider_->isSliderDown()) seekSlider_->setValue(int(TicksRun() / scale));
    strip_->show();
}

void FlightRecorder::ShowReplayState()
{
    if (!player_.Playing()) return;
    const std::int64_t last = player_.End();
    const auto seconds = [this](std::int64_t ticks) { return Seconds(ticks, form_.cockpit().decimal()); };
    replayLabel_->setText(
        tr("Повтор полёта: %1 с из %2 с. Любое действие берёт управление.").arg(seconds(TicksRun()), seconds(last)));
    stripTime_->setText(tr("%1 с из %2 с").arg(seconds(TicksRun()), seconds(last)));
    ShowStrip();
    replayLabel_->adjustSize();
    replayLabel_->show();
    replayLabel_->raise();
}

void FlightRecorder::RestartFiles()
{
    if (recordFile_) {
        StartAnew(*recordFile_);
        WriteLive(*recordFile_, FlightScriptHeader(Header(form_, -1, nullptr, flightModel_), kRecordedForm),
                  "--record");
    }
    if (traceFile_) {
        StartAnew(*traceFile_);
        WriteLive(*traceFile_, std::string(kTraceHeader), "--trace-out");
    }
}

QString FlightRecorder::RecordTo(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return tr("Не удалось открыть %1 для записи: %2").arg(Quoted(path), file->errorString());
    recordFile_ = std::move(file);
    // A replay of this flight (the instant one) starts the file anew under the same model.
    flightModel_ = modelDocument ? modelDocument() : std::string();
    std::string text = FlightScriptHeader(Header(form_, -1, nullptr, flightModel_), kRecordedForm);
    recording_.AppendScript(text, kRecordedForm);  // what this flight has heard so far
    WriteLive(*recordFile_, text, "--record");
    return {};
}

QString FlightRecorder::TraceTo(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return tr("Не удалось открыть %1 для записи: %2").arg(Quoted(path), file->errorString());
    traceFile_ = std::move(file);
    WriteLive(*traceFile_, std::string(kTraceHeader), "--trace-out");
    return {};
}

QString FlightRecorder::SaveTo(const QString& path) const
{
    const std::string text = FlightScript(
        recording_, Header(form_, TicksRun(), &form_.cockpit().ui(), modelDocument ? modelDocument() : std::string()),
        kRecordedForm);
    const QString reason = SaveWhole(path, text);
    if (reason.isEmpty()) return {};
    return tr("Не удалось сохранить полёт в %1: %2. Прежний файл, если он был, не изменён.").arg(Quoted(path), reason);
}

QString FlightRecorder::ReplayFile(const QString& path)
{
    const auto fault = [&path](const QString& why) {
        return tr("Не удалось открыть полёт %1: %2. Текущий полёт не изменён.").arg(Quoted(path), why);
    };
    const RegularFile file = ReadRegularFile(QFile::encodeName(path).toStdString(), kMaxScriptBytes);
    if (file.fault != RegularFile::Fault::None) return fault(ReadFaultText(file, tr("1 ГБ")));
    const std::string& text = file.bytes;

    std::vector<ScriptEvent> events;
    ScriptHeader header;
    if (const auto error = ReadScript(text, events, {}, &header))
        return fault(tr("строка %1: %2")
                         .arg(error->line)
                         .arg(QString::fromStdString(FaultText(error->details, CurrentLanguage()))));
    // The recording counts ticks in 32 bits: some 16 months of flight.
    if (!events.empty() && events.back().tick > std::int64_t(std::numeric_limits<std::uint32_t>::max()))
        return fault(tr("такт %1 слишком далёк").arg(events.back().tick));
    form_.cockpit().SetAirModel(header.air);  // before its restart: the air it was flown in
    Replay(std::move(events), header.model, header.ticksFlown);
    replayNotice_.clear();
    if (header.cutLine > 0) {
        // A crash or a full disk stopped the writing mid-line: that line is not flown.
        replayNotice_ = tr("Запись полёта %1 оборвана на строке %2; повтор идёт до строки %3, последней целой.")
                            .arg(Quoted(path))
                            .arg(header.cutLine)
                            .arg(header.cutLine - 1);
        std::fprintf(stderr, "airlark: %s\n", qPrintable(replayNotice_));
        PlainMessage(QMessageBox::Information, QStringLiteral("Airlark"), replayNotice_, &window_)->open();
    }
    return {};
}

QString FlightRecorder::ExportCsv(const QString& path, bool lastFlight)
{
    if (lastFlight && flights_.number == 0) return tr("Полёта ещё не было: нажмите «Пуск».");
    const std::int64_t onlyFlight = lastFlight ? flights_.number : 0;
    const std::vector<ScriptEvent> events = recording_.Events();
    const std::int64_t ticks = TicksRun();
    const AirModel airModel = form_.cockpit().airModel();  // the headless flight flies the same air
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    QString reason;

    // The headless flight touches nothing of the window's, which holds
    // while the progress shows (a modal dialog).
    std::thread worker([&] {
        WholeFileWriter file(FilePath(path));
        if (!file.fault()) {
            const auto sink = [&file](std::string_view s) { return file.Write(s); };
            const auto progress = [&](std::int64_t t) {
                done = t;
                return !cancelled.load();
            };
            // Cancelled or cut, the writer drops its temporary: the old file stays.
            const auto air = [airModel](Cockpit& c) { c.SetAirModel(airModel); };
            if (WriteRows(RowFormat::Csv, events, ticks, '.', sink, progress, air, onlyFlight)) file.Commit();
        }
        if (!cancelled) reason = WriteFaultText(file.fault());
        finished = true;
    });

    exportAction_->setEnabled(false);
    QProgressDialog dialog(tr("Экспорт полёта в CSV…"), tr("Отмена"), 0, 1000, &window_);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (dialog.wasCanceled()) cancelled = true;
        if (finished) {
            loop.quit();
            return;
        }
        dialog.setValue(ticks > 0 ? int(1000.0 * double(done) / double(ticks)) : 0);
    });
    poll.start(20);
    loop.exec();
    worker.join();
    exportAction_->setEnabled(true);

    if (cancelled && reason.isEmpty()) return tr("Экспорт отменён; файл не записан.");
    if (reason.isEmpty()) return {};
    return tr("Не удалось записать CSV в %1: %2. Прежний файл, если он был, не изменён.").arg(Quoted(path), reason);
}

bool FlightRecorder::SaveFlight()
{
    const QString path = AskSavePath(window_, tr("Сохранить полёт"), tr("Полёты"), "txt");
    if (path.isEmpty()) return false;
    const QString error = SaveTo(path);
    if (error.isEmpty()) return true;
    WarnPlain(&window_, tr("Сохранить полёт"), error);
    return false;
}

void FlightRecorder::OpenFlight()
{
    const QString path =
        QFileDialog::getOpenFileName(&window_, tr("Открыть полёт"), DocumentsFolder(),
                                     tr("%1 (*.%2);;Все файлы (*)").arg(tr("Полёты"), QStringLiteral("txt")));
    if (path.isEmpty()) return;
    if (mayResetModel && !mayResetModel()) return;  // the replay starts from the design's bars
    if (recording_.size() > 0) {
        QMessageBox ask(QMessageBox::Question, tr("Открыть полёт"),
                        tr("Повтор начнёт полёт заново, и текущий полёт будет заменён. Сохранить его?"),
                        QMessageBox::Cancel, &window_);
        QPushButton* save = ask.addButton(tr("Сохранить…"), QMessageBox::AcceptRole);
        QPushButton* replace = ask.addButton(tr("Заменить"), QMessageBox::DestructiveRole);
        ask.exec();
        if (ask.clickedButton() == save ? !SaveFlight() : ask.clickedButton() != replace) return;
    }
    const QString error = ReplayFile(path);
    if (!error.isEmpty()) WarnPlain(&window_, tr("Открыть полёт"), error);
}

void FlightRecorder::ExportCsvDialog()
{
    bool lastFlight = false;
    if (flights_.number > 0) {
        QMessageBox ask(QMessageBox::Question, tr("Экспорт CSV"),
                        tr("Записать последний полёт (от «Пуск» до «Стоп») или весь сеанс с его начала?"),
                        QMessageBox::Cancel, &window_);
        QPushButton* last = ask.addButton(tr("Последний полёт"), QMessageBox::AcceptRole);
        QPushButton* whole = ask.addButton(tr("Весь сеанс"), QMessageBox::AcceptRole);
        ask.setDefaultButton(last);
        ask.exec();
        if (ask.clickedButton() != last && ask.clickedButton() != whole) return;
        lastFlight = ask.clickedButton() == last;
    }
    const QString path = AskSavePath(window_, tr("Экспорт CSV"), QStringLiteral("CSV"), "csv");
    if (!path.isEmpty()) ExportCsvAndTell(path, lastFlight);
}

void FlightRecorder::ExportCsvAndTell(const QString& path, bool lastFlight)
{
    const QString error = ExportCsv(path, lastFlight);
    if (!error.isEmpty()) {
        WarnPlain(&window_, tr("Экспорт CSV"), error);
        return;
    }
    // Where it went: a file dialog's last folder is soon forgotten.
    QMessageBox* done =
        PlainMessage(QMessageBox::Information, tr("Экспорт CSV"), tr("CSV записан в %1.").arg(Quoted(path)), &window_);
    done->exec();
}

}  // namespace airlark
