#include "app/controls/key_control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "app/window/form1.h"

namespace airlark {

KeyControl::KeyControl(TForm1& form, std::function<void()> showKeyList, QObject* parent)
    : QObject(parent), form_(form), showKeyList_(std::move(showKeyList))
{
    for (const input::KeyBinding& b : input::kKeys) byKey_.insert(Key(b)[0].key(), &b);
    qApp->installEventFilter(this);
}

KeyControl::~KeyControl()
{
    qApp->removeEventFilter(this);
}

QKeySequence KeyControl::Key(const input::KeyBinding& binding)
{
    return QKeySequence::fromString(QString::fromUtf8(binding.key.data(), qsizetype(binding.key.size())),
                                    QKeySequence::PortableText);
}

QKeySequence KeyControl::KeyOf(input::KeyAction action)
{
    for (const input::KeyBinding& b : input::kKeys)
        if (b.action == action) return Key(b);
    return {};
}

const input::KeyBinding* KeyControl::Binding(const QKeyEvent& e) const
{
    // With Ctrl, Alt or Shift a key is someone else's (the menus' shortcuts).
    if (e.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return nullptr;
    return byKey_.value(e.key(), nullptr);
}

bool KeyControl::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != form_.window()) return false;  // dialogs and menus keep their keys
    const auto* key = static_cast<QKeyEvent*>(event);
    const input::KeyBinding* b = Binding(*key);
    if (!b) return false;
    // A box being typed into keeps its keys (digits, arrows, Space, Home);
    // only the key list still answers.
    const auto* box = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    if (box && !box->isReadOnly() && b->action != input::KeyAction::KeyList) return false;

    if (type == QEvent::ShortcutOverride) {
        // Accepted: no shortcut takes the key, and it comes back here as a press.
        event->accept();
        return true;
    }
    if (type == QEvent::KeyPress && (!key->isAutoRepeat() || b->repeats)) {
        if (b->action == input::KeyAction::KeyList) {
            if (showKeyList_) showKeyList_();
        } else if (input::IsReplayAction(b->action)) {
            if (windowAction) windowAction(b->action);
        } else {
            const Flight::Batch batch(form_.flight());  // the widgets follow once
            input::ApplyKeyAction(form_.cockpit(), b->action);
        }
    }
    return true;  // the focused control sees neither the press nor its release
}

}  // namespace airlark
