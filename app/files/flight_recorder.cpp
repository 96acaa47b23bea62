#include "app/files/flight_recorder.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <thread>

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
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
#include <QSaveFile>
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
#include "flightlog/headless.h"
#include "flightlog/rows.h"

namespace airlark {

namespace {

constexpr std::size_t kMaxScriptBytes = std::size_t(1) << 30;  // far beyond a year of flying
constexpr std::int64_t kSeekStep = 1000;                       // ticks a seek key moves: 10 s as designed

// Per speed: ticks run per timer frame, and frames per tick for the slow ones.
constexpr int kTicksPerFrame[FlightRecorder::kSpeedCount] = {1, 1, 1, 2, 4, 8};
constexpr int kFramesPerTick[FlightRecorder::kSpeedCount] = {4, 2, 1, 1, 1, 1};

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
    return {"Airlark v" AIRLARK_VERSION, Now(), ticks, form.cockpit().decimal(), setup, std::move(model)};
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

}  // namespace

FlightRecorder::FlightRecorder(TForm1& form, QMainWindow& window, QMenu& fileMenu)
    : QObject(&window), window_(window), form_(form)
{
    setObjectName("FlightRecorder");
    startFrame_ = form_.FrameCount();
    form_.cockpit().AddApplyListener(
        [this](ControlKind kind, int number, std::int64_t value) { Heard(kind, number, value); });
    form_.AddBeforeStep([this] { BeforeStep(); });
    form_.AddAfterTick([this] { AfterTick(); });
    form_.SetTickGate([this] { return TicksThisFrame(); });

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
    connect(seekSlider_, &QSlider::valueChanged, this, [this](int tick) { SeekReplay(tick); });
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

std::int64_t FlightRecorder::TicksRun() const
{
    return std::int64_t(form_.FrameCount() - startFrame_);
}

void FlightRecorder::Heard(ControlKind kind, int number, std::int64_t value)
{
    // Any hand on the controls takes over from the replay at this moment.
    if (replay_ && !replayActing_) EndReplay();
    if (!recording_.Add(TicksRun(), kind, number, value)) return;
    if (recordFile_) {
        std::string line;
        AppendEvent(line, recording_.last(), kRecordedForm);
        WriteLive(*recordFile_, line, "--record");
    }
}

void FlightRecorder::BeforeStep()
{
    if (!replay_) return;
    // The events of this tick, as the runner applies them: once TicksRun() ticks have run.
    const std::int64_t t = TicksRun();
    std::vector<ScriptEvent>& events = replay_->events;
    bool acted = false;
    replayActing_ = true;
    for (; replay_->next < events.size() && events[replay_->next].tick <= t; ++replay_->next) {
        ApplyEvent(events[replay_->next]);
        acted = true;
    }
    replayActing_ = false;
    if (acted) form_.SyncControls();
    if (replay_->next == events.size() && t >= replay_->end) EndReplay();
}

void FlightRecorder::ApplyEvent(const ScriptEvent& e)
{
    // About changes nothing of the flight; its modal dialog would hold the replay up.
    if (e.kind == ControlKind::Button && e.number == Number(Button::About))
        Heard(e.kind, e.number, e.value);
    else
        form_.cockpit().Apply(e.kind, e.number, e.value);
}

void FlightRecorder::AfterTick()
{
    TickDone();
    if (replay_ && TicksRun() % 10 == 0) ShowReplayState();
}

void FlightRecorder::TickDone()
{
    flights_.Tick(form_.sim());
    if (!traceFile_) return;
    row_.clear();
    AppendTraceRow(row_, TicksRun(), form_.sim(), form_.cockpit().decimal());
    WriteLive(*traceFile_, row_, "--trace-out");
}

int FlightRecorder::TicksThisFrame()
{
    if (!replay_) return 1;
    if (replay_->held) return 0;
    const int speed = replay_->speed;
    if (++replay_->frames % kFramesPerTick[speed] != 0) return 0;
    // Not past the replay's end in one frame: from there on the flight is live, at 1x.
    const std::int64_t left = replay_->end - TicksRun();
    return left > 0 ? int(std::min<std::int64_t>(kTicksPerFrame[speed], left)) : 1;
}

void FlightRecorder::HoldReplay(bool held)
{
    if (!replay_ || replay_->held == held) return;
    replay_->held = held;
    ShowStrip();
}

void FlightRecorder::SetReplaySpeed(int index)
{
    if (!replay_) return;
    replay_->speed = std::clamp(index, 0, kSpeedCount - 1);
    replay_->frames = 0;
    ShowStrip();
}

void FlightRecorder::SeekReplay(std::int64_t tick)
{
    if (!replay_) return;
    const std::int64_t target = std::clamp<std::int64_t>(tick, 0, replay_->end);
    if (target < TicksRun()) {
        // Back: the same flight again from its start, as Replay() begins it.
        form_.RestartFlight();
        startFrame_ = form_.FrameCount();
        recording_.Clear();
        flights_ = {};
        replay_->next = 0;
        RestartFiles();
    }
    // Flown as the window flies it, without drawing; each tick counts as a frame run.
    replayActing_ = true;
    FlyOn(
        form_.sim(), form_.cockpit(), replay_->events, replay_->next, TicksRun(), target,
        [this](const ScriptEvent& e) { ApplyEvent(e); },
        [this](std::int64_t, const Simulation&, const Cockpit&) {
            --startFrame_;
            TickDone();
            return true;
        });
    replayActing_ = false;
    emit seekFlown();
    form_.SyncControls();
    form_.Redraw();
    if (replay_->next == replay_->events.size() && TicksRun() >= replay_->end)
        EndReplay();
    else
        ShowReplayState();
}

void FlightRecorder::ReplayKey(input::KeyAction action)
{
    if (!replay_) return;
    switch (action) {
    case input::KeyAction::ReplayHold: HoldReplay(!replay_->held); break;
    case input::KeyAction::ReplaySlower: SetReplaySpeed(replay_->speed - 1); break;
    case input::KeyAction::ReplayFaster: SetReplaySpeed(replay_->speed + 1); break;
    case input::KeyAction::ReplayBack: SeekReplay(TicksRun() - kSeekStep); break;
    case input::KeyAction::ReplayForward: SeekReplay(TicksRun() + kSeekStep); break;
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
    form_.RestartFlight();
    startFrame_ = form_.FrameCount();
    recording_.Clear();
    flights_ = {};
    // The bars are the recording's from now on, whatever model was open.
    flightModel_ = model;
    emit replayStarted(model);
    RestartFiles();
    const std::int64_t last = events.empty() ? 0 : events.back().tick;
    replay_ = ReplayState{std::move(events), 0, std::max(last, end)};
    ShowReplayState();
}

void FlightRecorder::EndReplay()
{
    replay_.reset();
    replayLabel_->hide();
    strip_->hide();
}

void FlightRecorder::ShowStrip()
{
    if (!replay_) return;
    const QSignalBlocker quiet(seekSlider_);
    holdAction_->setChecked(replay_->held);
    speedBox_->setCurrentIndex(replay_->speed);
    seekSlider_->setRange(0, int(std::min<std::int64_t>(replay_->end, std::numeric_limits<int>::max())));
    if (!seekSlider_->isSliderDown())
        seekSlider_->setValue(int(std::min<std::int64_t>(TicksRun(), seekSlider_->maximum())));
    strip_->show();
}

void FlightRecorder::ShowReplayState()
{
    if (!replay_) return;
    const std::int64_t last = replay_->end;
    const char decimal = form_.cockpit().decimal();
    const auto seconds = [decimal](std::int64_t ticks) {
        return QString::number(double(ticks) / 100.0, 'f', 1).replace('.', QChar::fromLatin1(decimal));
    };
    replayLabel_->setText(
        tr("Повтор полёта: %1 с из %2 с. Любое действие берёт управление.").arg(seconds(TicksRun()), seconds(last)));
    stripTime_->setText(tr("%1 с из %2 с").arg(seconds(TicksRun()), seconds(replay_->end)));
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
    std::string text =
        FlightScriptHeader(Header(form_, -1, nullptr, modelDocument ? modelDocument() : std::string()), kRecordedForm);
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
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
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
            const bool written = WriteRows(RowFormat::Csv, events, ticks, '.', sink, progress, {}, onlyFlight);
            if (!written) {
                reason = cancelled ? QString() : file.errorString();
                file.cancelWriting();
            } else if (!CommitWhole(file)) {
                reason = file.errorString();
            }
        }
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
        dialog.setValue(ticks > 0 ? int(done * 1000 / ticks) : 0);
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
