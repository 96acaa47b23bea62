// A tool window beside the design area, as every tool window of the program
// is set up: a window of the host's, its entry in the host's "Вид" menu
// (ticked while it shows, like every entry there), and its texts set again
// by Retranslate() on a switch of language.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "app/window/tool_host.h"

class QAction;

namespace airlark {

// Where a tool window of client `size` opens, its client rectangle, with
// `frame` the window manager's frame around it: beside the main window's
// frame `main`, to its right, else to its left, where `room` (the screen's
// free part) has space for it; else against the room's edge on the roomier
// side, over the main window (a tool stays above its main window). Its top
// beside the main window's top, and never beyond the room: a window larger
// than the room shrinks to it.
QRect PlaceBeside(const QRect& main, const QMargins& frame, QSize size, const QRect& room);

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // Every text in the language shown now; the window's own constructor
    // calls it once its widgets stand.
    virtual void Retranslate() = 0;

    // Its entry in "Вид".
    QAction* action() const { return action_; }

protected:
    // Its entry in "Вид" ticked while it shows; unticking hides it.
    ToolWindow(ToolHost& host, const char* objectName);

    // The window's title and its entry's text, one text.
    void SetTitle(const QString& title);

    // Sets the size it first opens at, unless one was given; by default the
    // size its constructor set.
    virtual void FitToContents() {}

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Tick(bool shown);

    ToolHost& host_;
    QAction* action_;
    bool placed_ = false;  // shown once: where it is now is the user's
};

}  // namespace airlark
