/*
 * Shows how the current model holds itself in the air: static margin, equilibrium flight and the
 * motions after a disturbance, and offers a start from that equilibrium. After each tick of the
 * form, Update takes a Setup from the simulation and, when it differs from the last one, analyses
 * it, has FiguresOf turn the numbers into texts and lets Show place them. The last analysis also
 * feeds the neutral point drawn on the model. The constructor hooks the window into the menus, the
 * tick and the cockpit's search for a steady flight, so a trimmed start begun elsewhere can report
 * its failure here too.
 */
#include "stability_window.h"

#include <cmath>
#include <numbers>

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "main_window.h"

namespace airlark {

using namespace analysis;

namespace {

// Places after the separator; never "-0".
QString Number(double v, int decimals, char decimal)
{
    QString s = QString::number(v, 'f', decimals);
    if (s.toDouble() == 0) s = QString::number(0.0, 'f', decimals);
    s.replace(QLatin1Char('.'), QLatin1Char(decimal));
    return s;
}

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

QString Angle(double radians, char decimal)
{
    return Number(Degrees(radians), 1, decimal) + QStringLiteral("°");
}

// Two places below 10 s, one above.
QString Seconds(double s, char decimal)
{
    // The places are chosen by the unrounded value, so 9.996 is still below 10 and appears as
    // 10.00.
    return Number(s, s < 10 ? 2 : 1, decimal) + QStringLiteral(" с");
}

QString ModeName(ModeKind kind)
{
    switch (kind) {
    case ModeKind::ShortPeriod: return QStringLiteral("Короткопериодическое");
    case ModeKind::Phugoid: return QStringLiteral("Фугоида");
    case ModeKind::Oscillation: return QStringLiteral("Колебание");
    case ModeKind::Subsidence: return QStringLiteral("Затухание");
    case ModeKind::Divergence: return QStringLiteral("Расхождение");
    }
    return {};
}

// What the mode means to the one holding the transmitter.
QString ModeHint(const Mode& m)
{
    // A positive real part means the motion grows with time; exactly zero is worded as dying out.
    // Subsidence and divergence do not look at it, since their kind already says which way the
    // motion goes.
    const bool grows = m.real > 0;
    switch (m.kind) {
    case ModeKind::ShortPeriod:
        return grows ? QStringLiteral("Быстрое кивание носом раскачивается само: модель рвётся из рук.")
                     : QStringLiteral("Быстрое кивание носом после порыва или рывка руля; гаснет само.");
    case ModeKind::Phugoid:
        return grows ? QStringLiteral("Медленные волны нарастают: скорость держат рулём высоты.")
                     : QStringLiteral("Медленные волны: модель то разгоняется со снижением, то взмывает, "
                                      "теряя скорость; затухают.");
    case ModeKind::Oscillation:
        return grows ? QStringLiteral("Колебание тангажа и скорости нарастает.")
                     : QStringLiteral("Колебание тангажа и скорости; затухает.");
    case ModeKind::Subsidence: return QStringLiteral("Отклонение уходит само, без колебаний.");
    case ModeKind::Divergence:
        return QStringLiteral("Отклонение растёт само, без колебаний: модель уходит из равновесия.");
    }
    return {};
}

// The length shared by the row names in BuildWidgets and the values in Show. Both arrays must keep
// the same order, because a value finds its label by index alone.
constexpr int kTrimRows = 7;

}  // namespace

// Each text is the second half of a sentence: it starts in lower case, ends with a full stop and
// follows a lead-in such as "Равновесия нет: ". None gives an empty text.
QString NoTrimText(NoTrim reason)
{
    switch (reason) {
    case NoTrim::None: return {};
    case NoTrim::GravityOff: return QStringLiteral("гравитация выключена: без веса нет установившегося полёта.");
    case NoTrim::NoseUpEverywhere:
        return QStringLiteral("момент не уравновешивается до срыва: модель задирает нос на любом угле атаки.");
    case NoTrim::NoseDownEverywhere:
        return QStringLiteral("момент не уравновешивается до срыва: модель опускает нос на любом угле атаки.");
    case NoTrim::MomentUnbalanced:
        return QStringLiteral("момент не уравновешивается до срыва ни при какой скорости, которая держит вес.");
    case NoTrim::SpeedLimit: return QStringLiteral("для равновесия нужно больше предельных 100 м/с.");
    case NoTrim::ForcesExceedWeight:
        return QStringLiteral("тяга и воздух сильнее веса при любой скорости: модель разгоняется без конца.");
    }
    return {};
}

// Turns an analysis into display texts without touching a widget. When there is no equilibrium it
// returns early with noTrim set and with the flight figures and modes left empty; Show takes a
// non-empty noTrim as the sign to print dashes.
StabilityFigures FiguresOf(const Analysis& a, char decimal)
{
    StabilityFigures f;
    const NeutralPoint& np = a.neutral;
    // Metres to millimetres, positive ahead of the centre of gravity: 0.0123 reads "12.3 мм
    // впереди ЦТ". The sign is expressed by the words, so the number is printed without it.
    const double mm = np.position * 1000;
    // Below 0.05 mm one decimal place would show 0.0, and a direction beside it would mean
    // nothing.
    f.neutralPoint = std::fabs(mm) < 0.05 ? QStringLiteral("на ЦТ")
                                          : Number(std::fabs(mm), 1, decimal)
                                                + (mm > 0 ? QStringLiteral(" мм впереди ЦТ") : QStringLiteral(" мм позади ЦТ"));
    // Without an equilibrium the point belongs to an assumed flight state, so the text names that
    // state to keep the figure from being taken for the trimmed one.
    if (!np.atTrim) f.neutralPoint += QStringLiteral(" (при 10 м/с, крыло на нулевом угле атаки)");
    // The margin is a fraction of the chord: 0.125 is shown as 12.5 %.
    f.margin = Number(np.staticMargin * 100, 1, decimal) + QStringLiteral(" % хорды");
    switch (VerdictOf(np)) {
    case StaticVerdict::Stable:
        f.verdict = QStringLiteral("устойчив");
        f.verdictColour = QColor(0x1b, 0x7f, 0x37);
        break;
    case StaticVerdict::Neutral:
        f.verdict = QStringLiteral("нейтрален");
        f.verdictColour = QColor(0xb0, 0x6d, 0x00);
        break;
    case StaticVerdict::Unstable:
        f.verdict = QStringLiteral("неустойчив");
        f.verdictColour = QColor(0xc6, 0x28, 0x28);
        break;
    }

    const Trim& t = a.trim;
    if (!t.found) {
        f.noTrim = QStringLiteral("Равновесия нет: ") + NoTrimText(t.reason);
        return f;
    }
    // The same speed in both units: 12.5 m/s gives 45.0 km/h.
    f.speed = Number(t.speed, 1, decimal) + QStringLiteral(" м/с (") + Number(t.speed * 3.6, 1, decimal)
              + QStringLiteral(" км/ч)");
    f.wingAlpha = Angle(t.wingAlpha, decimal);
    f.pitch = Angle(t.pitch, decimal);
    const double path = Degrees(t.pathAngle);
    // The word is chosen with the precision of the printed angle: a path of -0.03° prints as 0.0°
    // and is called level, not a glide.
    f.pathAngle = Angle(t.pathAngle, decimal)
                  + (std::fabs(path) < 0.05 ? QStringLiteral(" (горизонтально)")
                     : path < 0             ? QStringLiteral(" (планирование)")
                                            : QStringLiteral(" (набор высоты)"));
    f.liftToDrag = Number(t.liftToDrag, 1, decimal);
    f.climbRate = Number(std::fabs(t.vy), 1, decimal) + (t.vy < 0 ? QStringLiteral(" м/с вниз") : QStringLiteral(" м/с вверх"));
    f.thrust = Number(t.thrust, 2, decimal) + QStringLiteral(" Н");

    for (const Mode& m : a.modes) {
        StabilityFigures::ModeRow row;
        row.name = ModeName(m.kind);
        row.period = m.period ? Seconds(*m.period, decimal) : QStringLiteral("—");
        row.damping = m.dampingRatio ? Number(*m.dampingRatio, 2, decimal) : QStringLiteral("—");
        // A mode that dies out shows the time to halve, one that grows the time to double. With
        // neither there is a dash, as for a missing period or damping ratio.
        row.time = m.halfTime     ? QStringLiteral("½ за ") + Seconds(*m.halfTime, decimal)
                   : m.doubleTime ? QStringLiteral("×2 за ") + Seconds(*m.doubleTime, decimal)
                                  : QStringLiteral("—");
        row.hint = ModeHint(m);
        f.modes.push_back(row);
    }
    return f;
}

StabilityWindow::StabilityWindow(MainWindow& window)
    : QWidget(&window, Qt::Tool), window_(window)
{
    setObjectName("StabilityWindow");
    setWindowTitle(QStringLiteral("Устойчивость"));
    // Comes before the hooks below, since the callbacks they install use the labels and buttons
    // made here.
    BuildWidgets();

    QAction* show = window.viewMenu()->addAction(QStringLiteral("Устойчивость"), this, [this] {
        // The qualifier is needed: inside this initialiser the plain name "show" means the local
        // QAction pointer, not the member function. Raising and activating matter when the window
        // is already open behind others.
        QWidget::show();
        raise();
        activateWindow();
    });
    show->setObjectName("actionStability");

    // Beside Start in the flight menu, enabled as Start is.
    QMenu* flight = window.flightMenu();
    auto* start = new QAction(QStringLiteral("Пуск в равновесии"), this);
    start->setObjectName("actionStartTrimmed");
    connect(start, &QAction::triggered, this, &StabilityWindow::StartTrimmed);
    QAction* after = nullptr;
    const QList<QAction*> actions = flight->actions();
    // Qt inserts before a given action, so the one following Start is looked for. If Start is last
    // or absent, the pointer stays null and insertAction appends at the end. Start must already be
    // in the menu for the entry to land beside it.
    for (int i = 0; i + 1 < actions.size(); ++i)
        if (actions[i]->objectName() == QLatin1String("actionStart")) after = actions[i + 1];
    flight->insertAction(after, start);
    // The state is taken as the menu opens, so the entry need not follow every change of the Start
    // button.
    connect(flight, &QMenu::aboutToShow, start,
            [this, start] { start->setEnabled(window_.form().cockpit().ui().buttonEnabled[1]); });

    // Whoever starts trimmed (menu, button, key, replay), the window says why
    // when there is no equilibrium.
    window.form().cockpit().findSteadyFlight = [this](const Simulation& s) {
        // Computed afresh from the simulation passed in and not taken from analysis_, which may be
        // out of date because Update skips its work while the window is hidden.
        const Trim t = FindTrim(SetupOf(s));
        if (!t.found) SayNoTrim(t.reason);
        return SteadyFlightOf(t);
    };
    // Polling after each tick spares the window any signals for changed model data; the comparison
    // in Update keeps an unchanged setup from being analysed again.
    window.form().AddAfterTick([this] { Update(); });
}

void StabilityWindow::BuildWidgets()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // always just fits its figures

    auto* statics = new QGroupBox(QStringLiteral("Статическая устойчивость"), this);
    auto* sg = new QGridLayout(statics);
    neutralPoint_ = new QLabel(statics);
    margin_ = new QLabel(statics);
    verdict_ = new QLabel(statics);
    verdict_->setObjectName("verdict");
    sg->addWidget(new QLabel(QStringLiteral("Нейтральная точка:"), statics), 0, 0);
    sg->addWidget(neutralPoint_, 0, 1, 1, 2);
    sg->addWidget(new QLabel(QStringLiteral("Запас устойчивости:"), statics), 1, 0);
    sg->addWidget(margin_, 1, 1);
    sg->addWidget(verdict_, 1, 2);
    sg->setColumnStretch(2, 1);
    layout->addWidget(statics);

    auto* trim = new QGroupBox(QStringLiteral("Равновесие"), this);
    auto* tg = new QGridLayout(trim);
    const QString names[kTrimRows] = {
        QStringLiteral("Скорость:"),        QStringLiteral("Угол атаки крыла:"), QStringLiteral("Тангаж:"),
        QStringLiteral("Угол траектории:"), QStringLiteral("Качество:"),         QStringLiteral("Вертикальная скорость:"),
        QStringLiteral("Тяга:"),
    };
    // The labels are appended in row order, which makes the index in trimValues_ equal to the row,
    // 0 for the speed and 6 for the thrust.
    for (int i = 0; i < kTrimRows; ++i) {
        tg->addWidget(new QLabel(names[i], trim), i, 0);
        trimValues_.push_back(new QLabel(trim));
        tg->addWidget(trimValues_.back(), i, 1);
    }
    noTrim_ = new QLabel(trim);
    noTrim_->setObjectName("noTrim");
    noTrim_->setWordWrap(true);
    // Sits in the row below the seven figures and spans both columns. Show hides it while there is
    // an equilibrium.
    tg->addWidget(noTrim_, kTrimRows, 0, 1, 2);
    tg->setColumnStretch(1, 1);
    layout->addWidget(trim);

    auto* dynamics = new QGroupBox(QStringLiteral("Движения после возмущения"), this);
    auto* dl = new QVBoxLayout(dynamics);
    modes_ = new QTableWidget(0, 5, dynamics);
    modes_->setObjectName("modes");
    modes_->setHorizontalHeaderLabels({QStringLiteral("Движение"), QStringLiteral("Период"),
                                       QStringLiteral("Демпфирование"), QStringLiteral("До ½ или ×2"),
                                       QStringLiteral("Что это значит")});
    modes_->verticalHeader()->hide();
    modes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    modes_->setSelectionMode(QAbstractItemView::NoSelection);
    modes_->setFocusPolicy(Qt::NoFocus);
    modes_->setWordWrap(true);
    // Scroll bars are not needed because Show sets the table's height to the sum of its rows.
    modes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    modes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    modes_->horizontalHeader()->setStretchLastSection(true);
    // The window is fixed to its size hint and cannot be widened by hand, so this width decides
    // how much room is left for the last column's wrapped text.
    modes_->setMinimumWidth(720);
    dl->addWidget(modes_);
    noModes_ = new QLabel(QStringLiteral("Без равновесия нет и движений около него."), dynamics);
    dl->addWidget(noModes_);
    layout->addWidget(dynamics);

    marker_ = new QCheckBox(QStringLiteral("Нейтральная точка на модели"), this);
    marker_->setObjectName("neutralPointBox");
    // Update comes first so that the marker uses a current analysis, even if the window skipped
    // ticks. ShowMarker is still called on its own, because Update returns early for an unchanged
    // setup and, when the box was just cleared in a hidden window, does not reach it either.
    connect(marker_, &QCheckBox::toggled, this, [this] {
        Update();
        ShowMarker();
    });
    startTrimmed_ = new QPushButton(QStringLiteral("Пуск в равновесии"), this);
    startTrimmed_->setObjectName("startTrimmed");
    connect(startTrimmed_, &QPushButton::clicked, this, &StabilityWindow::StartTrimmed);
    auto* row = new QHBoxLayout;
    row->addWidget(marker_);
    row->addStretch(1);
    row->addWidget(startTrimmed_);
    layout->addLayout(row);

    status_ = new QLabel(this);
    status_->setObjectName("status");
    status_->setWordWrap(true);
    status_->setStyleSheet(QStringLiteral("color: #c62828"));
    status_->hide();
    layout->addWidget(status_);
}

void StabilityWindow::showEvent(QShowEvent* event)
{
    // The first time beside the main window, where the screen leaves room.
    if (!placed_) {
        // Set whether or not the window is moved, so later openings leave it where the user put
        // it.
        placed_ = true;
        const QRect main = window_.frameGeometry();
        const QScreen* screen = window_.screen();
        const QRect room = screen ? screen->availableGeometry() : QRect();
        const QPoint beside = main.topRight() + QPoint(8, 0);
        // Moves only if the whole window fits into the screen's available area, starting 8 pixels
        // to the right of the main window's frame. Without a screen the area is empty, contains
        // nothing, and the default place stands.
        if (room.contains(QRect(beside, sizeHint()))) move(beside);
    }
    QWidget::showEvent(event);
    // Ticks that passed while the window was hidden may have been skipped, so the figures are
    // brought up to date at once and not at the next tick.
    Update();
}

void StabilityWindow::Update()
{
    TForm1& form = window_.form();
    // Done ahead of the early returns, so the button follows Start even when the setup has not
    // changed.
    startTrimmed_->setEnabled(form.cockpit().ui().buttonEnabled[1]);
    // The analysis is skipped when nobody sees its result. A ticked marker keeps it going with the
    // window hidden, because the point is drawn in the main window.
    if (!isVisible() && !marker_->isChecked()) return;
    const Setup setup = SetupOf(form.sim());
    // An empty analysed_ forces the first analysis; after that, only a setup that compares unequal
    // leads to a new one.
    if (analysed_ && *analysed_ == setup) return;
    analysed_ = setup;
    analysis_ = Analyse(setup);
    Show(FiguresOf(analysis_, form.cockpit().decimal()));
    ShowMarker();
}

// Takes finished texts and knows nothing of the analysis behind them. It differs from
// QWidget::show by its capital letter alone.
void StabilityWindow::Show(const StabilityFigures& f)
{
    neutralPoint_->setText(f.neutralPoint);
    margin_->setText(f.margin);
    verdict_->setText(f.verdict);
    verdict_->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(f.verdictColour.name()));

    const QString values[kTrimRows] = {f.speed, f.wingAlpha, f.pitch, f.pathAngle, f.liftToDrag, f.climbRate, f.thrust};
    for (int i = 0; i < kTrimRows; ++i) trimValues_[std::size_t(i)]->setText(f.noTrim.isEmpty() ? values[i] : QStringLiteral("—"));
    noTrim_->setText(f.noTrim);
    noTrim_->setVisible(!f.noTrim.isEmpty());

    modes_->setRowCount(int(f.modes.size()));
    for (int r = 0; r < modes_->rowCount(); ++r) {
        const StabilityFigures::ModeRow& m = f.modes[std::size_t(r)];
        const QString cells[] = {m.name, m.period, m.damping, m.time, m.hint};
        // The table takes ownership of the new items and deletes the ones they replace, so
        // repeated calls do not pile up.
        for (int c = 0; c < 5; ++c) modes_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // The figures as wide as they need, the hint wraps in the rest.
    for (int c = 0; c < 4; ++c) modes_->resizeColumnToContents(c);
    // Must follow the column widths, as the wrapped hint's height depends on the width left for
    // it.
    modes_->resizeRowsToContents();
    // Header, both frame edges and each row: a header of 24, a frame of 1 and two rows of 30 give
    // 24 + 2 + 60 = 86 pixels. The fixed-size layout then fits the window around it.
    int height = modes_->horizontalHeader()->height() + 2 * modes_->frameWidth();
    for (int r = 0; r < modes_->rowCount(); ++r) height += modes_->rowHeight(r);
    modes_->setFixedHeight(height);
    modes_->setVisible(!f.modes.empty());
    noModes_->setVisible(f.modes.empty());
}

// Uses the last analysis as it stands, so callers run Update or Analyse first. The position is
// stored even with the box cleared; the overlay flag alone decides whether it is drawn.
void StabilityWindow::ShowMarker()
{
    TForm1& form = window_.form();
    form.sim().pic.NeutralPointPt = {float(analysis_.neutral.position), 0};
    form.overlays().neutralPoint = marker_->isChecked();
}

void StabilityWindow::StartTrimmed()
{
    // Hidden before the start, not after: a failed search calls SayNoTrim during StartTrimmed, and
    // hiding the line later would wipe out the new message.
    status_->hide();
    window_.form().cockpit().StartTrimmed();
    window_.form().SyncControls();
}

void StabilityWindow::SayNoTrim(NoTrim reason)
{
    status_->setText(QStringLiteral("Пуск без равновесия: ") + NoTrimText(reason));
    status_->show();
    // Opens the window if need be, since the start may have come from a menu or a key while it was
    // closed. Unlike the menu action it does not ask for activation.
    QWidget::show();
    raise();
}

}  // namespace airlark
