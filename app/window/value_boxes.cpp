#include "app/window/value_boxes.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "cockpit/readout_format.h"

namespace airlark {

namespace {

constexpr int kNoteMilliseconds = 4000;

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

ValueBoxes::ValueBoxes(const std::function<QLineEdit*(Box)>& boxOf, Cockpit& cockpit, std::function<void()> sync,
                       QObject* parent)
    : QObject(parent), cockpit_(cockpit), sync_(std::move(sync))
{
    for (const BoxOfBar& of : kBoxes) {
        QLineEdit* box = boxOf(of.box);
        edits_[std::size_t(Number(of.box))] = box;
        box->setReadOnly(false);
        // Enter applies and hands the keys back to the shortcuts; leaving
        // the box applies what was typed.
        connect(box, &QLineEdit::returnPressed, this, [this, &of, box] {
            Commit(of);
            box->clearFocus();
        });
        connect(box, &QLineEdit::editingFinished, this, [this, &of] { Commit(of); });
    }
    noteTimer_ = new QTimer(this);
    noteTimer_->setSingleShot(true);
    noteTimer_->setInterval(kNoteMilliseconds);
    connect(noteTimer_, &QTimer::timeout, this, [this] {
        if (note_) note_->hide();
    });
    connect(qApp, &QApplication::focusChanged, this, &ValueBoxes::FocusChanged);
    qApp->installEventFilter(this);  // a click elsewhere ends the editing
}

ValueBoxes::~ValueBoxes()
{
    qApp->removeEventFilter(this);
}

const BoxOfBar* ValueBoxes::BoxOf(const QObject* widget) const
{
    for (const BoxOfBar& of : kBoxes)
        if (Widget(of) == widget) return &of;
    return nullptr;
}

void ValueBoxes::FocusChanged(QWidget* old, QWidget* now)
{
    auto* box = qobject_cast<QLineEdit*>(now);
    if (!box || !BoxOf(box)) return;
    const auto reason = Qt::FocusReason(focusReason_);
    // Tab from a control still there is the user's; a button disabled by its
    // own click (Пуск, Стоп) or a hidden panel hands the focus on by Tab too.
    const bool tabbed = (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
                        (!old || (old->isEnabled() && old->isVisible()));
    const bool back =
        reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
    // The program's own setFocus (OtherFocusReason) is deliberate as a click is.
    const bool asked =
        reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    if (asked || tabbed || (back && box == editing_)) {
        editing_ = box;
        return;
    }
    editing_ = nullptr;
    box->clearFocus();  // the keys stay the flight's
}

bool ValueBoxes::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (editing_ && editing_->hasFocus() && watched->isWidgetType() && watched != editing_) {
            const auto* w = static_cast<QWidget*>(watched);
            if (w->window() == editing_->window() && !editing_->isAncestorOf(w)) editing_->clearFocus();
        }
        return false;
    case QEvent::FocusIn:
        if (BoxOf(watched)) focusReason_ = int(static_cast<QFocusEvent*>(event)->reason());
        return false;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A menu or another window for a while: the editing goes on after it.
        if (watched == editing_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason)
            editing_ = nullptr;
        return false;
    }
    case QEvent::KeyPress: break;
    default: return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (const BoxOfBar& of : kBoxes) {
        if (Widget(of) != watched) continue;
        switch (key) {
        case Qt::Key_Escape:
            Restore(of);
            Widget(of)->clearFocus();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // A step of the bar up or down in the box's own terms, at once,
            // from what was typed if anything was.
            Commit(of);
            Step(of, key == Qt::Key_Up ? 1 : -1);
            return true;
        default: return false;
        }
    }
    return false;
}

void ValueBoxes::Step(const BoxOfBar& of, int direction)
{
    const std::int64_t now = cockpit_.ui().bar(of.bar);
    cockpit_.Apply(of.bar, now + std::int64_t(direction) * of.sign);
    Restore(of);
}

void ValueBoxes::Commit(const BoxOfBar& of)
{
    QLineEdit* box = Widget(of);
    if (!box->isModified()) return;  // nothing typed since the box was last written
    const std::int32_t now = cockpit_.ui().bar(of.bar);
    const QString typed = box->text();
    const TypedValue value = ReadTypedValue(of, typed.toStdString(), cockpit_.decimal(), now);
    if (value.outcome != TypedValue::Outcome::Refused && value.position != now) cockpit_.Apply(of.bar, value.position);
    Restore(of);  // the text the Cockpit now holds

    const QString shown = box->text();
    switch (value.outcome) {
    case TypedValue::Outcome::Exact: lastNote_.clear(); break;
    case TypedValue::Outcome::Rounded: {
        const std::string step =
            of.divisor == 1 ? std::string("1") : FormatReadout(1.0 / of.divisor, cockpit_.decimal());
        Note(of, tr("Шаг этого значения — %1: взято %2").arg(Text(step), shown));
        break;
    }
    case TypedValue::Outcome::Clamped: {
        const BoxLimits limits = BoxLimitsOf(of, cockpit_.decimal());
        Note(of, tr("Допустимо от %1 до %2: взято %3").arg(Text(limits.low), Text(limits.high), shown));
        break;
    }
    case TypedValue::Outcome::Refused:
        Note(of, tr("«%1» — не число; значение не изменено").arg(typed.trimmed()));
        break;
    }
}

void ValueBoxes::Restore(const BoxOfBar& of)
{
    sync_();
    Widget(of)->setText(Text(cockpit_.ui().edit(of.box)));  // also while it has the focus
}

void ValueBoxes::Note(const BoxOfBar& of, const QString& text)
{
    lastNote_ = text;
    QLineEdit* box = Widget(of);
    QWidget* window = box->window();
    // A label of its own rather than a tooltip, which the next focus change
    // or key would hide at once: the note outlives Enter and leaving the box.
    if (!note_ || note_->parentWidget() != window) {
        delete note_;
        note_ = new QLabel(window);
        note_->setObjectName(QStringLiteral("BoxNote"));
        note_->setAttribute(Qt::WA_TransparentForMouseEvents);
        note_->setAutoFillBackground(true);
        note_->setFrameShape(QFrame::Box);
        note_->setMargin(2);
        note_->setForegroundRole(QPalette::ToolTipText);
        note_->setBackgroundRole(QPalette::ToolTipBase);
    }
    note_->setText(text);
    note_->adjustSize();
    QPoint at = box->mapTo(window, QPoint(0, box->height() + 2));
    at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - note_->width())));
    if (at.y() + note_->height() > window->height())
        at.setY(box->mapTo(window, QPoint(0, 0)).y() - note_->height() - 2);
    note_->move(at);
    note_->raise();
    note_->show();
    noteTimer_->start();
}

}  // namespace airlark
