// The remembered settings: the window is found as it was left. Read at
// start-up, written when the window closes, in the group "session" of the
// program's one store (QSettings, organisation and application "Airlark";
// other parts keep their own groups there). What is read is checked whole
// key by key: a bad or foreign key is dropped with a message naming it (the
// rest is used), a store that cannot be read as text is set aside whole, and
// either way the old file is kept as Airlark.conf.bad. Without a store
// (--fresh) nothing is read or written.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

#include "app/window/flight_link.h"

class QSettings;
class QWidget;

namespace airlark {

class MainWindow;

// The file of the program's own store (QSettings' default), found without
// opening it.
QString StoreFile();

// Looks at the store without blocking before QSettings touches it: anything
// but a regular text file of sensible size (a FIFO, a device, a symlink
// loop, binary bytes, NUL, UTF-16) is renamed to FILE.bad. Returns the
// message for the user, or an empty text when the store is fine or absent.
QString SetAsideUnreadableStore(const QString& file);
class ModelMenu;

class Session : public QObject {
    Q_OBJECT
public:
    // store: null for a session that neither reads nor writes, nor lets the
    // language choice or the stick mappings write.
    Session(MainWindow& window, ModelMenu& models, std::unique_ptr<QSettings> store);
    ~Session() override;

    // A tool window beside the design area, remembered open by its name (the
    // window's own tool windows are registered already).
    // Register before Restore.
    void AddToolWindow(const QString& name, QWidget* window);

    // Brings back what the store holds. Returns the message for a store that
    // was ignored, else an empty text.
    QString Restore();

    // Writes the present state (also done when the window closes). Returns
    // the message when the store could not be written, else an empty text.
    QString Save();

    // A store that could not be written at close ends here (after standard
    // error); a message box unless a test catches it.
    std::function<void(const QString& message)> report;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& window_;
    FlightLink flight_;  // the window's
    ModelMenu& models_;
    std::unique_ptr<QSettings> store_;
    std::vector<std::pair<QString, QPointer<QWidget>>> tools_;
};

}  // namespace airlark
