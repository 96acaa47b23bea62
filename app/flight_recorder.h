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
#include <vector>

#include <QObject>
#include <QString>

#include "recording.h"
#include "script.h"

class QAction;
class QFile;
class QLabel;
class TForm1;

namespace airlark {

class MainWindow;

class FlightRecorder : public QObject {
    Q_OBJECT
public:
    // Listens to the window's Cockpit and joins its frame cycle; adds its
    // actions to the File menu.
    explicit FlightRecorder(MainWindow& window);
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
    // Restarts the flight and replays the events at their ticks.
    void Replay(std::vector<ScriptEvent> events);
    // The flight so far as CSV, flown again headless on a worker thread; a
    // progress dialog shows when it takes longer than half a second.
    QString ExportCsv(const QString& path);

    // From now on, every event appended to the file and flushed at once; the
    // file starts anew with each new flight.
    QString RecordTo(const QString& path);
    // From now on, the runner's row of every tick flown, flushed each tick.
    QString TraceTo(const QString& path);

    // Its texts in the language shown.
    void Retranslate();

    // Asked before "Открыть полёт…" replaces the bars; false stops it.
    std::function<bool()> mayResetModel;

private:
    struct ReplayState {
        std::vector<ScriptEvent> events;
        std::size_t next = 0;
    };

    void Heard(ControlKind kind, int number, std::int64_t value);
    void BeforeStep();
    void AfterTick();
    void EndReplay();
    void ShowReplayState();
    void RestartFiles();
    void WriteLive(QFile& file, const std::string& text, const char* what);

    bool SaveFlight();  // false: not saved
    void OpenFlight();
    void ExportCsvDialog();

    MainWindow& window_;
    TForm1& form_;
    FlightRecording recording_;
    std::uint64_t startFrame_ = 0;  // the form's frame count when the flight started
    std::optional<ReplayState> replay_;
    bool replayActing_ = false;     // events from the replay, not from a hand
    std::unique_ptr<QFile> recordFile_;
    std::unique_ptr<QFile> traceFile_;
    std::string row_;               // reused for each row written
    QLabel* replayLabel_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* exportAction_ = nullptr;
};

}  // namespace airlark
