#pragma once

#include <QDialog>

class QLabel;

namespace airlark {

// The About window: the program's name, version and year beside a picture of
// a sailplane, with the licence and the libraries the program is built on. Created hidden with the main window as parent; the main window
// shows it with exec(), and QDialog centres it over its parent on every show.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent);

    QLabel* Image1;
    QLabel* title;
    QLabel* version;
    QLabel* year;
    QLabel* licence;  // not on the designed form: under the version

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();  // the texts in the language shown now
};

}  // namespace airlark
