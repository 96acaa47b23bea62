// The window's flight recorder. From start-up on it hears every control event
// at the Cockpit's door and keeps it with the number of ticks run before it,
// exactly as airlark-trace counts them; the flight is those events, so it
// saves them as a script, replays a script in the window, writes the
// --record and --trace-out files as the flight goes, and exports CSV by
// flying the events again headless.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "flightlog/flight.h"
#include "flightlog/recording.h"
#include "flightlog/replay.h"
#include "flightlog/rows.h"
#include "flightlog/script.h"
#include "input/key_table.h"

class QAction;
class QComboBox;
class QFile;
class QLabel;
class QMainWindow;
class QMenu;
class QSlider;
class QToolBar;
class TForm1;

namespace airlark {

class FlightRecorder : public QObject {
    Q_OBJECT
public:
    // Listens to the form's Cockpit and joins its frame cycle; adds its
    // actions to the window's File and Flight menus and its replay strip to
    // the window.
    FlightRecorder(TForm1& form, QMainWindow& window, QMenu& fileMenu, QMenu& flightMenu);
    ~FlightRecorder() override;

    // Ticks run since the flight started (start-up, or the start of a replay): the flight's own count.
    std::int64_t TicksRun() const { return flight_.ticks(); }
    const FlightRecording& recording() const { return recording_; }
    bool Replaying() const { return player_.Playing(); }

    // Each returns "" when all went well, else the message for the user; a
    // fault changes nothing of the flight and leaves no partial file.

    // The flight so far as a script under its comment header, written whole (SaveWhole).
    QString SaveTo(const QString& path) const;
    // Reads a whole script, then restarts the flight and replays it.
    QString ReplayFile(const QString& path);
    // Restarts the flight and replays the events at their ticks, on to
    // tick `end` at least (a saved flight's ticks flown); model: the model
    // document the recording names ("" none).
    void Replay(std::vector<ScriptEvent> events, const std::string& model = {}, std::int64_t end = 0);
    // The flight so far as CSV, flown again headless on a worker thread; a
    // progress dialog shows when it takes longer than half a second.
    // lastFlight: only the rows of the session's last flight while it flew.
    QString ExportCsv(const QString& path, bool lastFlight = false);
    // The same, then a message: where the file went, or why it did not.
    void ExportCsvAndTell(const QString& path, bool lastFlight = false);

    // The replay's own controls, on its strip below the design area (shown
    // only while a replay runs) and on keys; none of them touches the
    // controls, so none takes the flight over.
    static constexpr int kSpeedCount = ReplayPlayer::kSpeedCount;  // 1/4x, 1/2x, 1x, 2x, 4x, 8x
    bool ReplayHeld() const { return player_.Held(); }
    void HoldReplay(bool held);
    int ReplaySpeed() const { return player_.Speed(); }  // index of the speeds
    void SetReplaySpeed(int index);
    // The replay's last tick; 0 when none runs.
    std::int64_t ReplayEnd() const { return player_.End(); }
    // Flies the replay to `tick` (clamped to 0 .. its end) at full speed:
    // back, again from its start; on, from here. In slices, the window's
    // events handled between them (the timer's frames wait), with a
    // progress dialog that can cancel once it takes longer than 0.2 s; a
    // cancelled seek leaves the replay at the tick it reached.
    void SeekReplay(std::int64_t tick);
    bool Seeking() const { return seeking_; }
    void CancelSeek() { seekCancelled_ = true; }
    void ReplayKey(input::KeyAction action);

    // "Полёт → Повтор последних секунд": the last kInstantSpan ticks of this
    // flight replayed from its own recording (no file), at the strip's
    // speeds; at its end the flight is live again exactly where it stood,
    // or, when it stood crashed, at the restart (Space's Stop and Пуск).
    static constexpr std::int64_t kInstantSpan = 1000;  // 10 s
    void InstantReplay();

    // The flights of this flight's session so far, counted as the CSV counts them.
    const FlightCount& flights() const { return flights_; }

    // From now on, every event appended to the file and flushed at once; the
    // file starts anew with each new flight.
    QString RecordTo(const QString& path);
    // From now on, the runner's row of every tick flown, flushed each tick.
    QString TraceTo(const QString& path);

    // Its texts in the language shown.
    void Retranslate();

    // The model the bars show now, as a model file's document, for the
    // headers of the flights written; unset, they name none.
    std::function<std::string()> modelDocument;

    // Asked before "Открыть полёт…" replaces the bars; false stops it.
    std::function<bool()> mayResetModel;

    // Where the last replayed recording was found cut mid-line; "" when whole.
    const QString& replayNotice() const { return replayNotice_; }

signals:
    // A replay restarts the flight: its bars are now the recording's, and
    // model is the model its header names ("" when it names none).
    void replayStarted(const std::string& model);
    // A recording's replay ended (taken over, or flown to its end): the bars
    // are what its events built. Not after the instant replay, which ends
    // with the flight's own bars.
    void replayEnded();

private:
    void Heard(ControlKind kind, int number, std::int64_t value);
    void BeforeStep();
    void ApplyEvent(const ScriptEvent& e);
    void TickDone();  // after each tick flown, in the window or re-flown
    void BuildStrip();
    void ShowStrip();
    void EndReplay();
    void ReplayOver();  // the last event applied and the last tick reached
    void ShowReplayState();
    void RestartFiles();
    void WriteLive(QFile& file, const std::string& text, const char* what);

    bool SaveFlight();  // false: not saved
    void OpenFlight();
    void ExportCsvDialog();

    QMainWindow& window_;
    TForm1& form_;
    Flight& flight_;
    FlightRecording recording_;
    ReplayPlayer player_;
    std::unique_ptr<QFile> recordFile_;
    std::unique_ptr<QFile> traceFile_;
    std::string row_;  // reused for each row written
    QLabel* replayLabel_ = nullptr;
    FlightCount flights_;
    QToolBar* strip_ = nullptr;
    QAction* holdAction_ = nullptr;
    QComboBox* speedBox_ = nullptr;
    QSlider* seekSlider_ = nullptr;
    QLabel* stripTime_ = nullptr;
    QString replayNotice_;
    std::string flightModel_;  // the model document of a replayed flight's header
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* exportAction_ = nullptr;
    QAction* instantAction_ = nullptr;
    bool instant_ = false;            // the replay playing is the instant one
    bool restartAfterCrash_ = false;  // and it began after a crash
    bool seeking_ = false;
    bool seekCancelled_ = false;
};

}  // namespace airlark
