// The remembered settings: the window is found as it was left. Read at
// start-up, written when the window closes, in the group "session" of the
// program's one store (QSettings, organisation and application "Airlark";
// other parts keep their own groups there). What is read is checked whole
// before any of it is used: a store that cannot be read, or holds a value
// this version does not know, is ignored with one message, and the program
// starts as designed. Without a store (--fresh) nothing is read or written.
#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

class QSettings;
class QWidget;

namespace airlark {

class MainWindow;
class ModelMenu;

class Session : public QObject {
    Q_OBJECT
public:
    // store: null for a session that neither reads nor writes, nor lets the
    // language choice or the stick mappings write.
    Session(MainWindow& window, ModelMenu& models, std::unique_ptr<QSettings> store);
    ~Session() override;

    // A tool window beside the design area, remembered open by its name (the
    // window's own stability and plots windows are registered already).
    // Register before Restore.
    void AddToolWindow(const QString& name, QWidget* window);

    // Brings back what the store holds. Returns the message for a store that
    // was ignored, else an empty text.
    QString Restore();

    // Writes the present state (also done when the window closes).
    void Save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& window_;
    ModelMenu& models_;
    std::unique_ptr<QSettings> store_;
    std::vector<std::pair<QString, QPointer<QWidget>>> tools_;
};

}  // namespace airlark
