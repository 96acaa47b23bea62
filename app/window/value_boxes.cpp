#include "app/window/value_boxes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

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
        box->installEventFilter(this);
        // Enter applies and hands the keys back to the shortcuts; leaving
        // the box applies what was typed.
        connect(box, &QLineEdit::returnPressed, this, [this, &of, box] {
            Commit(of);
            box->clearFocus();
        });
        connect(box, &QLineEdit::editingFinished, this, [this, &of] { Commit(of); });
    }
}

bool ValueBoxes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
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
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), text, box, {}, kNoteMilliseconds);
}

}  // namespace airlark
