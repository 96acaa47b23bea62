#include "app/views/balance_tools.h"

#include <cmath>
#include <cstdlib>

#include <QAction>
#include <QInputDialog>
#include <QLocale>
#include <QMenu>
#include <QTimer>

#include "analysis/design.h"
#include "app/views/stability_window.h"
#include "app/window/main_window.h"
#include "cockpit/controls.h"

namespace airlark {

namespace {

// The bars a CG shift moves, in the order the search moved them.
constexpr Bar kCgBars[] = {Bar::PropX, Bar::WingX, Bar::StabX};

// A CG shift in words: "12 мм вперёд".
QString ShiftText(int shift)
{
    return shift > 0   ? BalanceTools::tr("%1 мм вперёд").arg(shift)
           : shift < 0 ? BalanceTools::tr("%1 мм назад").arg(-shift)
                       : BalanceTools::tr("нынешнего места");
}

}  // namespace

BalanceTools::BalanceTools(MainWindow& window, QWidget* dialogParent)
    : QObject(dialogParent), window_(window), dialogParent_(dialogParent)
{
    // At the flight menu's end, after the tools of the flight.
    QMenu* flight = window.flightMenu();
    flight->addSeparator();
    placeCg_ = flight->addAction(QString(), this, &BalanceTools::AskPlaceCg);
    placeCg_->setObjectName("actionPlaceCg");
    trimSpeed_ = flight->addAction(QString(), this, &BalanceTools::AskTrimSpeed);
    trimSpeed_->setObjectName("actionTrimSpeed");
    // Ctrl+Z is free: the model's and the flight's file actions hold O and S,
    // and a number box being typed into takes the key for its own undo first.
    undo_ = flight->addAction(QString(), this, &BalanceTools::Undo);
    undo_->setObjectName("actionUndoDesign");
    undo_->setShortcut(QKeySequence::Undo);

    // A hand on a bar (after its handler ran), and a tick (a restart moves
    // bars without a hand), may end the undo.
    window.form().cockpit().AddApplyListener([this](ControlKind, int, std::int64_t) {
        if (refreshDue_) return;
        refreshDue_ = true;
        QTimer::singleShot(0, this, [this] {
            refreshDue_ = false;
            Refresh();
        });
    });
    window.form().AddAfterTick([this] {
        if (!changes_.empty()) Refresh();
    });
    Retranslate();
}

void BalanceTools::Retranslate()
{
    placeCg_->setText(tr("Подобрать ЦТ…"));
    trimSpeed_->setText(tr("Подобрать руль высоты…"));
    Refresh();
}

BalanceTools::Outcome BalanceTools::PlaceCg(double targetMargin)
{
    TForm1& form = window_.form();
    const Cockpit& cockpit = form.cockpit();
    const char decimal = cockpit.decimal();
    const analysis::BalanceResult b = analysis::FindBalance(form.sim(), cockpit.ui().bars, targetMargin);
    const QString target = DecimalText(targetMargin * 100, 1, decimal);
    const QString nearest = DecimalText(b.nearestMargin * 100, 1, decimal);
    Outcome out;
    if (!b.found) {
        // What the bars allow and the nearest they give: every other shift
        // within their travel comes out farther from the target.
        out.text =
            tr("Запас %1 % не получить: крыло, стабилизатор и винт вместе сдвигают ЦТ лишь от %2 до %3. "
               "Ближе всего — %4 % хорды (%5); никакой другой сдвиг в этих пределах не ближе.")
                .arg(target, ShiftText(b.range.lo), ShiftText(b.range.hi), nearest,
                     b.nearestShift == 0 ? tr("ЦТ на нынешнем месте") : tr("ЦТ на %1").arg(ShiftText(b.nearestShift)));
        Say(out);
        return out;
    }
    out.done = true;
    const QString reached = DecimalText(b.staticMargin * 100, 1, decimal);
    if (b.cgShift == 0) {
        out.text = tr("ЦТ уже на месте: запас %1 % хорды (просили %2 %).").arg(reached, target);
        Say(out);
        return out;
    }
    Set(Kind::Cg, {{Bar::PropX, b.propX}, {Bar::WingX, b.wingX}, {Bar::StabX, b.stabX}});
    out.text = tr("ЦТ сдвинут на %1 (крыло, стабилизатор и винт — на %2 мм в другую сторону): "
                  "запас %3 % хорды (просили %4 %; шаг в 1 мм точнее не даёт). Отменить: Ctrl+Z.")
                   .arg(ShiftText(b.cgShift))
                   .arg(std::abs(b.cgShift))
                   .arg(reached, target);
    Say(out);
    return out;
}

BalanceTools::Outcome BalanceTools::TrimForSpeed(double speed)
{
    TForm1& form = window_.form();
    const Cockpit& cockpit = form.cockpit();
    const char decimal = cockpit.decimal();
    const analysis::SpeedTrim t = analysis::FindElevatorForSpeed(form.sim(), cockpit.ui().bars, speed);
    const QString asked = DecimalText(speed, 1, decimal);
    Outcome out;
    if (!t.found) {
        out.text = t.slowest ? tr("Равновесия около %1 м/с при нынешнем газе нет: руль высоты даёт равновесие "
                                  "на скоростях от %2 до %3 м/с.")
                                   .arg(asked, DecimalText(*t.slowest, 1, decimal), DecimalText(*t.fastest, 1, decimal))
                             : tr("При нынешнем газе равновесия нет ни при каком положении руля высоты.");
        Say(out);
        return out;
    }
    out.done = true;
    Set(Kind::Elevator, {{Bar::Elevator, t.elevator}});
    out.text = tr("Руль высоты %1°: равновесие при нынешнем газе — %2 м/с (просили %3 м/с; шаг руля 0,5°). "
                  "«Пуск в равновесии» полетит так. Отменить: Ctrl+Z.")
                   .arg(DecimalText(t.elevatorDeg, 1, decimal), DecimalText(t.trim.speed, 1, decimal), asked);
    Say(out);
    return out;
}

void BalanceTools::Set(Kind kind, const Positions& after)
{
    TForm1& form = window_.form();
    Cockpit& cockpit = form.cockpit();
    Change change{kind, {}, {}};
    for (const auto& [bar, position] : after) change.before.emplace_back(bar, cockpit.ui().bar(bar));
    // The one door, bar by bar: recorded, and the model is edited.
    for (const auto& [bar, position] : after) cockpit.Apply(bar, position);
    for (const auto& [bar, position] : after) change.after.emplace_back(bar, cockpit.ui().bar(bar));
    changes_.push_back(std::move(change));
    if (changes_.size() > kUndoDepth) changes_.erase(changes_.begin());
    Refresh();
}

bool BalanceTools::StillAsLeft(const Change& change) const
{
    const ControlState& ui = window_.form().cockpit().ui();
    for (const auto& [bar, position] : change.after)
        if (ui.bar(bar) != position) return false;
    return true;
}

bool BalanceTools::canUndo() const
{
    return !changes_.empty() && StillAsLeft(changes_.back());
}

bool BalanceTools::Undo()
{
    Refresh();
    if (changes_.empty()) return false;
    const Change change = changes_.back();
    changes_.pop_back();
    TForm1& form = window_.form();
    for (const auto& [bar, position] : change.before) form.cockpit().Apply(bar, position);
    Refresh();
    Say({true, change.kind == Kind::Cg ? tr("Подбор ЦТ отменён: крыло, стабилизатор и винт на прежних местах.")
                                       : tr("Подбор руля высоты отменён: руль на прежнем месте.")});
    return true;
}

void BalanceTools::Refresh()
{
    // Older changes lie under the newest: once it is gone by another hand, so are they.
    if (!changes_.empty() && !StillAsLeft(changes_.back())) changes_.clear();
    const QString text = changes_.empty()                   ? tr("Отменить подбор")
                         : changes_.back().kind == Kind::Cg ? tr("Отменить подбор ЦТ")
                                                            : tr("Отменить подбор руля высоты");
    if (undo_->text() != text) undo_->setText(text);
    undo_->setEnabled(!changes_.empty());
}

void BalanceTools::Say(const Outcome& outcome)
{
    if (said) said(outcome);
}

double BalanceTools::AskNumber(const char* objectName, const QString& title, const QString& label, double value,
                               double min, double max, bool* ok)
{
    // Over the window that will say what the tool did.
    if (!dialogParent_->isVisible()) dialogParent_->show();
    QInputDialog dialog(dialogParent_);
    dialog.setObjectName(QString::fromLatin1(objectName));
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    // The number written as the number boxes write it.
    QLocale locale = window_.form().cockpit().decimal() == ',' ? QLocale(QLocale::Russian) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    dialog.setLocale(locale);
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setDoubleDecimals(1);
    dialog.setDoubleRange(min, max);
    dialog.setDoubleValue(value);
    *ok = dialog.exec() == QDialog::Accepted;
    return dialog.doubleValue();
}

void BalanceTools::AskPlaceCg()
{
    const analysis::Analysis now = analysis::Analyse(analysis::SetupOf(window_.form().sim()));
    const char decimal = window_.form().cockpit().decimal();
    bool ok = false;
    const double percent = AskNumber("placeCgDialog", tr("Подобрать ЦТ"),
                                     tr("Запас устойчивости, % хорды (сейчас %1 %).\n"
                                        "ЦТ сдвигается целыми миллиметрами: крыло, стабилизатор и винт вместе.")
                                         .arg(DecimalText(now.neutral.staticMargin * 100, 1, decimal)),
                                     lastMargin_ * 100, -50, 80, &ok);
    if (!ok) return;
    lastMargin_ = percent / 100;
    PlaceCg(lastMargin_);
}

void BalanceTools::AskTrimSpeed()
{
    const analysis::Trim now = analysis::FindTrim(analysis::SetupOf(window_.form().sim()));
    bool ok = false;
    const double speed = AskNumber("trimSpeedDialog", tr("Подобрать руль высоты"),
                                   tr("Скорость равновесия при нынешнем газе, м/с.\n"
                                      "Руль высоты встанет на ближайший к ней шаг в 0,5°."),
                                   now.found ? std::round(now.speed * 10) / 10 : 10.0, 1, 100, &ok);
    if (ok) TrimForSpeed(speed);
}

}  // namespace airlark
