// A tool window beside the design area, as every tool window of the program
// is set up: a window of the host's, its entry in the host's "Вид" menu
// (ticked while it shows, or one that brings it up), and its texts set again
// by Retranslate() on a switch of language.
#pragma once

#include <QWidget>

#include "app/window/tool_host.h"

class QAction;

namespace airlark {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // Every text in the language shown now; the window's own constructor
    // calls it once its widgets stand.
    virtual void Retranslate() = 0;

    // Its entry in "Вид".
    QAction* action() const { return action_; }

protected:
    enum class Entry {
        Ticked,  // ticked while shown; unticking hides it
        Brings,  // shows it, raised and active
    };
    ToolWindow(ToolHost& host, const char* objectName, Entry entry);

    // The window's title and its entry's text, one text.
    void SetTitle(const QString& title);

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Tick(bool shown);

    QAction* action_;
};

}  // namespace airlark
