// The program's window: a menu bar above the design area (TForm1), whose
// every pixel keeps its place relative to the area's top-left corner. Tools
// beside the design area add their actions to these menus.
#pragma once

#include <QMainWindow>

#include "form1.h"

class QMenu;

namespace airlark {

class StabilityWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(char decimal = TForm1::SystemDecimal(), QWidget* parent = nullptr);

    TForm1& form() { return *form_; }

    QMenu* fileMenu() const { return file_; }      // "Файл"
    QMenu* viewMenu() const { return view_; }      // "Вид"
    QMenu* flightMenu() const { return flight_; }  // "Полёт"
    QMenu* helpMenu() const { return help_; }      // "Справка"

    StabilityWindow& stability() { return *stability_; }  // "Вид → Устойчивость"

    // Presses a design button through the Cockpit, as a click would.
    void Press(int button);

private:
    void BuildMenus();

    TForm1* form_;
    QMenu* file_ = nullptr;
    QMenu* view_ = nullptr;
    QMenu* flight_ = nullptr;
    QMenu* help_ = nullptr;
    StabilityWindow* stability_ = nullptr;
};

}  // namespace airlark
