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

#include "flightlog/recording.h"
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
    // actions to the window's File menu and its replay strip to the window.
    FlightRecorder(TForm1& form, QMainWindow& window, QMenu& fileMenu);
    ~FlightRecorder() override;

    // Ticks run since the flight started (start-up, or the start of a replay).
    std::int64_t TicksRun() const;
    const FlightRecording& recording() const { return recording_; }
    bool Replaying() const { return replay_.has_value(); }

    // Each returns "" when all went well, else the message for the user; a
    // fault changes nothing of the flight and leaves no partial file.

    // The flight so far as a script under its comment header (QSaveFile).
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
    static constexpr int kSpeedCount = 6;  // 1/4x, 1/2x, 1x, 2x, 4x, 8x
    bool ReplayHeld() const { return replay_ && replay_->held; }
    void HoldReplay(bool held);
    int ReplaySpeed() const { return replay_ ? replay_->speed : 2; }  // index of the speeds
    void SetReplaySpeed(int index);
    // The replay's last tick; 0 when none runs.
    std::int64_t ReplayEnd() const { return replay_ ? replay_->end : 0; }
    // Flies the replay to `tick` (clamped to 0 .. its end) at full speed:
    // back, again from its start; on, from here.
    void SeekReplay(std::int64_t tick);
    void ReplayKey(input::KeyAction action);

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
    // A seek has flown the flight on to its tick without drawing; the frame
    // is drawn right after.
    void seekFlown();

private:
    struct ReplayState {
        std::vector<ScriptEvent> events;
        std::size_t next = 0;
        std::int64_t end = 0;  // its last tick
        bool held = false;
        int speed = 2;   // 1x
        int frames = 0;  // timer frames, for the slow speeds
    };

    void Heard(ControlKind kind, int number, std::int64_t value);
    void BeforeStep();
    void ApplyEvent(const ScriptEvent& e);
    void AfterTick();
    void TickDone();       // after each tick flown, in the window or re-flown
    int TicksThisFrame();  // the replay's speed at the form's tick gate
    void BuildStrip();
    void ShowStrip();
    void EndReplay();
    void ShowReplayState();
    void RestartFiles();
    void WriteLive(QFile& file, const std::string& text, const char* what);

    bool SaveFlight();  // false: not saved
    void OpenFlight();
    void ExportCsvDialog();

    QMainWindow& window_;
    TForm1& form_;
    FlightRecording recording_;
    std::uint64_t startFrame_ = 0;  // the form's frame count when the flight started
    std::optional<ReplayState> replay_;
    bool replayActing_ = false;  // events from the replay, not from a hand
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
};

}  // namespace airlark
