// "Подобрать ЦТ…" and "Подобрать руль высоты…" of the stability window: the
// design assistant's searches (analysis/design) set on the model through the
// Cockpit, as any hand sets it (recorded, and the model marked as edited).
// "Центровка…" puts the CG where the modeller measured it (behind the
// leading edge, or from two scales) through the Cockpit's
// cg_from_leading_edge. Each change is one step of a small undo ("Отменить
// подбор", Ctrl+Z) that brings back every bar it moved.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>

#include "app/window/flight_link.h"
#include "app/window/tool_host.h"
#include "cockpit/control_ids.h"

class QAction;
class QWidget;

namespace airlark {

class BalanceTools : public QObject {
    Q_OBJECT
public:
    // Adds its actions to the host's flight menu; dialogs open over dialogParent.
    BalanceTools(const FlightLink& flight, ToolHost& host, QWidget* dialogParent);

    // What a tool did, or why it did nothing, in the language shown.
    struct Outcome {
        bool done = false;
        QString text;
    };

    // Moves the CG for a static margin (of the chord: 0.10 is 10 %) by
    // shifting the wing, the stabiliser and the propeller alike in whole
    // millimetres.
    Outcome PlaceCg(double targetMargin);
    // Puts the CG mm behind the wing's leading edge by the one CG shift (the
    // control cg_from_leading_edge, so recorded as one event).
    Outcome PlaceCgBehindLeadingEdge(int mm);
    // The CG from two scales' readings (g) under the main wheels and under
    // the tail (or nose) wheel, at the wheels' places the airfield dialog
    // sets; put there as above.
    Outcome PlaceCgFromScales(double mainReading, double tailReading);
    // Sets the elevator step whose equilibrium at the present throttle flies
    // nearest the speed (m/s).
    Outcome TrimForSpeed(double speed);
    // Takes the last change back, while its bars still stand as it left
    // them; a hand on one of them since ends the undo.
    bool Undo();
    bool canUndo() const;

    // The dialogs: ask for the target, then act; the outcome goes to said.
    void AskPlaceCg();
    void AskTrimSpeed();
    void ShowCentring();  // "Полёт → Центровка…"

    QAction* centringAction() const { return centring_; }
    QAction* placeCgAction() const { return placeCg_; }
    QAction* trimSpeedAction() const { return trimSpeed_; }
    QAction* undoAction() const { return undo_; }

    // Hears every outcome, the dialogs' too.
    std::function<void(const Outcome& outcome)> said;

    void Retranslate();  // the actions' texts in the language shown now

private:
    enum class Kind : std::uint8_t { Cg, Elevator };
    using Move = std::function<void()>;
    using Positions = std::vector<std::pair<Bar, std::int32_t>>;
    struct Change {
        Kind kind;
        Positions before, after;
    };
    static constexpr std::size_t kUndoDepth = 32;

    // Moves the bars through the Cockpit and remembers the change for undo.
    void Set(Kind kind, const Positions& after);
    // Remembers the bars before and after a move that goes through the Cockpit.
    void Remember(Kind kind, const std::vector<Bar>& bars, const Move& move);
    bool StillAsLeft(const Change& change) const;
    void Refresh();  // drops a change whose bars were moved since; the undo action's text and state
    void Say(const Outcome& outcome);
    double AskNumber(const char* objectName, const QString& title, const QString& label, double value, double min,
                     double max, bool* ok);

    FlightLink flight_;
    QWidget* dialogParent_;
    QWidget* window_;  // the main window
    std::vector<Change> changes_;
    bool refreshDue_ = false;
    double lastMargin_ = 0.10;  // the dialog offers what was asked last
    QAction* centring_ = nullptr;
    QWidget* centringDialog_ = nullptr;  // made when first asked for
    QAction* placeCg_ = nullptr;
    QAction* trimSpeed_ = nullptr;
    QAction* undo_ = nullptr;
};

}  // namespace airlark
