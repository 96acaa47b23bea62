#include "app/window/value_boxes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include "cockpit/readout_format.h"

namespace airlark {

namespace {

constexpr int kNoteMilliseconds = 4000;

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ValueBoxes::ValueBoxes(const std::array<QLineEdit*, kEditCount + 1>& edits, Cockpit& cockpit,
                       std::function<void()> sync, QObject* parent)
    : QObject(parent), edits_(edits), cockpit_(cockpit), sync_(std::move(sync))
{
    for (int k = 1; k <= kEditCount; ++k) {
        QLineEdit* box = edits_[std::size_t(k)];
        box->setReadOnly(false);
        box->installEventFilter(this);
        // Enter applies and hands the keys back to the shortcuts; leaving
        // the box applies what was typed.
        connect(box, &QLineEdit::returnPressed, this, [this, k, box] {
            Commit(k);
            box->clearFocus();
        });
        connect(box, &QLineEdit::editingFinished, this, [this, k] { Commit(k); });
    }
}

bool ValueBoxes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (int k = 1; k <= kEditCount; ++k) {
        if (edits_[std::size_t(k)] != watched) continue;
        switch (key) {
        case Qt::Key_Escape:
            Restore(k);
            edits_[std::size_t(k)]->clearFocus();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // A step of the bar up or down in the box's own terms, at once,
            // from what was typed if anything was.
            Commit(k);
            Step(k, key == Qt::Key_Up ? 1 : -1);
            return true;
        default: return false;
        }
    }
    return false;
}

void ValueBoxes::Step(int k, int direction)
{
    const BoxOfBar& of = *BoxOfEdit(k);
    const std::int64_t now = cockpit_.ui().bar[std::size_t(of.bar)];
    cockpit_.Apply(ControlKind::ScrollBar, of.bar, now + std::int64_t(direction) * of.sign);
    Restore(k);
}

void ValueBoxes::Commit(int k)
{
    QLineEdit* box = edits_[std::size_t(k)];
    if (!box->isModified()) return;  // nothing typed since the box was last written
    const BoxOfBar& of = *BoxOfEdit(k);
    const std::int32_t now = cockpit_.ui().bar[std::size_t(of.bar)];
    const QString typed = box->text();
    const TypedValue value = ReadTypedValue(of, typed.toStdString(), cockpit_.decimal(), now);
    if (value.outcome != TypedValue::Outcome::Refused && value.position != now)
        cockpit_.Apply(ControlKind::ScrollBar, of.bar, value.position);
    Restore(k);  // the text the Cockpit now holds

    const QString shown = box->text();
    switch (value.outcome) {
    case TypedValue::Outcome::Exact: lastNote_.clear(); break;
    case TypedValue::Outcome::Rounded: {
        const std::string step = of.divisor == 1 ? std::string("1") : FormatReadout(1.0 / of.divisor, cockpit_.decimal());
        Note(k, tr("Шаг этого значения — %1: взято %2").arg(Text(step), shown));
        break;
    }
    case TypedValue::Outcome::Clamped: {
        const BoxLimits limits = BoxLimitsOf(of, cockpit_.decimal());
        Note(k, tr("Допустимо от %1 до %2: взято %3").arg(Text(limits.low), Text(limits.high), shown));
        break;
    }
    case TypedValue::Outcome::Refused:
        Note(k, tr("«%1» — не число; значение не изменено").arg(typed.trimmed()));
        break;
    }
}

void ValueBoxes::Restore(int k)
{
    sync_();
    QLineEdit* box = edits_[std::size_t(k)];
    box->setText(Text(cockpit_.ui().edit[std::size_t(k)]));  // also while it has the focus
}

void ValueBoxes::Note(int k, const QString& text)
{
    lastNote_ = text;
    QLineEdit* box = edits_[std::size_t(k)];
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), text, box, {}, kNoteMilliseconds);
}

}  // namespace airlark
