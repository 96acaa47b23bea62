// The number boxes beside the bars take typed values. Enter or leaving a box
// applies its value through the Cockpit's door as the bar's own move, so it
// is recorded and replayed; Esc puts the box's text back; Up and Down move
// the value a step of the bar at once. A value beyond the bar's range or
// between its steps is taken to the nearest the bar allows, and a note under
// the box says so for a few seconds; text that is not a number is refused.
// A box has the keyboard only while the user edits it (clicked or tabbed
// into); focus handed on by a control that went away is refused, and Esc,
// Enter or a click elsewhere gives the keys back to the flight.
// The boxes look as designed until one is clicked.
#pragma once

#include <array>
#include <functional>

#include <QObject>
#include <QString>

#include "cockpit/controls.h"

class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace airlark {

class ValueBoxes : public QObject {
    Q_OBJECT
public:
    // boxOf gives the window's widget of each box; sync mirrors the Cockpit
    // in the window after a value was applied.
    ValueBoxes(const std::function<QLineEdit*(Box)>& boxOf, Cockpit& cockpit, std::function<void()> sync,
               QObject* parent = nullptr);
    ~ValueBoxes() override;

    // What the last value taken or refused was told ("" when it was taken as typed).
    const QString& lastNote() const { return lastNote_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Commit(const BoxOfBar& of);
    void Restore(const BoxOfBar& of);
    void Step(const BoxOfBar& of, int direction);  // +1: the shown value up
    void Note(const BoxOfBar& of, const QString& text);
    void FocusChanged(QWidget* old, QWidget* now);
    const BoxOfBar* BoxOf(const QObject* widget) const;
    QLineEdit* Widget(const BoxOfBar& of) const { return edits_[std::size_t(Number(of.box))]; }

    std::array<QLineEdit*, kEditCount + 1> edits_{};  // at the box's number; slot 0 unused
    Cockpit& cockpit_;
    std::function<void()> sync_;
    QString lastNote_;
    QLabel* note_ = nullptr;  // made at the first note, in the boxes' window
    QTimer* noteTimer_ = nullptr;
    QLineEdit* editing_ = nullptr;  // the box the user is editing
    int focusReason_ = 0;           // of the last box's focus-in
};

}  // namespace airlark
