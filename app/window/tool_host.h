// What a tool of the program asks of the window it lives in: the window
// itself (the parent of its windows and dialogs), a place in its menus, its
// caption's status, and a spot beside the design area. The main window is
// the host; a tool never reaches the other tools through it.
#pragma once

#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace airlark {

class ToolHost {
public:
    enum class Menu { File, View, Flight, Help };  // "Файл", "Вид", "Полёт", "Справка"

    virtual ~ToolHost() = default;

    virtual QWidget& parentWindow() = 0;
    virtual QMenu& menu(Menu menu) = 0;
    // "Файл → Выход", the file menu's last: actions of a document go before it.
    virtual QAction& quitAction() = 0;

    // The program's own caption ("Airlark v1.6.3"), the title of its messages.
    virtual QString caption() const = 0;
    // A status before the caption ("Планер* — Airlark v1.6.3"); empty: the caption alone.
    virtual void ShowStatus(const QString& status) = 0;

    // Moves a tool window beside the design area, where the screen has room
    // for it; a window the screen has no room for there stays where it is.
    virtual void PlaceBeside(QWidget& tool) = 0;
};

}  // namespace airlark
