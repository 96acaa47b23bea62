// The key table at work on the window: an application-wide event filter, so
// its keys act on the flight whatever control of the window has the focus,
// and a focused scroll bar or button never sees them; a number box being
// edited keeps them (app/window/value_boxes lets a box have the focus only
// then). A held key
// acts again on auto-repeat only where the table says so (the elevator, the
// throttle); every other key acts once per press.
#pragma once

#include <functional>

#include <QHash>
#include <QKeySequence>
#include <QObject>

#include "input/key_table.h"

class QKeyEvent;
class TForm1;

namespace airlark {

class KeyControl : public QObject {
    Q_OBJECT
public:
    // showKeyList answers F1.
    KeyControl(TForm1& form, std::function<void()> showKeyList, QObject* parent = nullptr);
    ~KeyControl() override;

    // The key a table row names, for menus and the key list.
    static QKeySequence Key(const input::KeyBinding& binding);
    static QKeySequence KeyOf(input::KeyAction action);

    // The keys that are the window's rather than the controls' (a replay's);
    // unset, they do nothing.
    std::function<void(input::KeyAction)> windowAction;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const input::KeyBinding* Binding(const QKeyEvent& e) const;

    TForm1& form_;
    std::function<void()> showKeyList_;
    QHash<int, const input::KeyBinding*> byKey_;
};

}  // namespace airlark
