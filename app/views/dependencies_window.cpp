#include "app/views/dependencies_window.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/views/stability_window.h"
#include "app/views/xy_plot.h"
#include "app/window/language.h"
#include "cockpit/control_table.h"
#include "sim/angles.h"

namespace airlark {

using namespace analysis;

namespace {

const QColor kCurve(20, 60, 160);
const QColor kReference(200, 110, 20);
const QColor kPresentMark(200, 30, 30);
const QColor kBestGlide(20, 130, 50);
const QColor kMinSink(130, 40, 160);
const QColor kUnstable(235, 170, 170);

// The CG shift is no control: its words and span are the window's own.
constexpr Hint kCgTitle = AIRLARK_HINT("airlark::DependenciesWindow", "Сдвиг ЦТ вперёд");
constexpr Hint kCgUnit = AIRLARK_HINT("airlark::DependenciesWindow", "мм");
constexpr SweepSpan kCgSpan{60, 0, 0};

// The swept bar's row; null for the CG shift.
const ControlRow* RowOf(const SweepParameter& p)
{
    return p.bar ? RowOfControl(ControlKind::ScrollBar, Number(*p.bar)) : nullptr;
}

QString Translated(const Hint& h)
{
    return QCoreApplication::translate(h.context.data(), h.text.data());
}

QString Title(const SweepParameter& p)
{
    const ControlRow* row = RowOf(p);
    return Translated(row ? row->sweepTitle : kCgTitle);
}

QString Unit(const SweepParameter& p)
{
    const ControlRow* row = RowOf(p);
    return Translated(row ? row->sweepUnit : kCgUnit);
}

// Places after the separator; never "-0" (the stability window's rule).
QString Number(double v, int decimals, char decimal)
{
    return DecimalText(v, decimals, decimal);
}

// A value of the parameter with its unit: "800 г", "-2,5°".
QString ValueText(const SweepParameter& p, double v, char decimal)
{
    const QString number = Number(v, p.bar == Bar::Elevator ? 1 : 0, decimal);
    const QString unit = Unit(p);
    return unit == QStringLiteral("°") || unit == QStringLiteral("%") ? number + unit
                                                                      : number + QLatin1Char(' ') + unit;
}

// What the sweep's plot shows: a figure of the equilibrium, or one of a
// mode's figures (by its kind and the field).
enum Field { kPeriod, kDamping, kHalf, kDouble };
enum Figure { kMargin, kSpeed, kPathAngle, kLiftToDrag, kSink };
constexpr int kModeFigure = 100;  // + kind * 10 + field
int ModeCode(ModeKind kind, Field field)
{
    return kModeFigure + int(kind) * 10 + int(field);
}

// The figure's value in a row (the k-th mode of a kind for a mode's), if it has one.
std::optional<double> ValueOf(const Analysis& a, int code, std::size_t k)
{
    if (code == kMargin) return k == 0 ? std::optional(a.neutral.staticMargin * 100) : std::nullopt;
    if (code < kModeFigure) {
        if (k != 0 || !a.trim.found) return std::nullopt;
        switch (code) {
        case kSpeed: return a.trim.speed;
        case kPathAngle: return Degrees(a.trim.pathAngle);
        case kLiftToDrag: return a.trim.liftToDrag;
        case kSink: return -double(a.trim.vy);
        default: return std::nullopt;
        }
    }
    const auto kind = ModeKind((code - kModeFigure) / 10);
    const auto field = Field((code - kModeFigure) % 10);
    std::size_t seen = 0;
    for (const Mode& m : a.modes) {
        if (m.kind != kind || seen++ != k) continue;
        switch (field) {
        case kPeriod: return m.period;
        case kDamping: return m.dampingRatio;
        case kHalf: return m.halfTime;
        case kDouble: return m.doubleTime;
        }
    }
    return std::nullopt;
}

// The least span of the figure's axis: what a figure moves by at least to
// matter, so that one that stands still is drawn flat.
double LeastSpanOf(int code)
{
    switch (code) {
    case kMargin: return 5;     // % of the chord
    case kSpeed: return 1;      // m/s
    case kPathAngle: return 2;  // °
    case kLiftToDrag: return 1;
    case kSink: return 0.5;  // m/s
    default: break;
    }
    return (code - kModeFigure) % 10 == kDamping ? 0.1 : 0.5;  // the ratio; s
}

std::size_t CountOf(const Analysis& a, int code)
{
    if (code < kModeFigure) return 1;
    const auto kind = ModeKind((code - kModeFigure) / 10);
    return std::size_t(std::count_if(a.modes.begin(), a.modes.end(), [&](const Mode& m) { return m.kind == kind; }));
}

std::int32_t PositionOf(Bar bar, double value, std::int32_t current)
{
    return ReadTypedValue(*BoxShowing(bar), QString::number(value, 'f', 6).toStdString(), '.', current).position;
}

// Blue at the range's start to red at its end.
QColor Along(double t)
{
    return QColor::fromHsvF(float((1 - std::clamp(t, 0.0, 1.0)) * 240.0 / 360.0), 0.85f, 0.85f);
}

// A page of the tabs: a row above the plot (if any), the plot, a wrapped note below.
XyPlot* AddPage(QTabWidget* tabs, QLayout* above, const char* plotName, QLabel*& note)
{
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    if (above) layout->addLayout(above);
    auto* plot = new XyPlot(page);
    plot->setObjectName(plotName);
    layout->addWidget(plot, 1);
    note = new QLabel(page);
    note->setWordWrap(true);
    layout->addWidget(note);
    tabs->addTab(page, QString());
    return plot;
}

}  // namespace

Polar PolarAt(const Simulation& s, const BarPositions& bars, bool presentThrottle)
{
    Simulation at = s;
    BarPositions positions = bars;
    if (!presentThrottle) at.in.ThrottleLever = positions[Bar::Throttle] = BarRangeOf(Bar::Throttle).max;
    return GlidePolar(at, positions);
}

Polar ReferencePolar(const Simulation& s, const BarPositions& bars, const models::Model& reference,
                     bool presentThrottle)
{
    Simulation other = models::SimulationOf(reference);
    other.in = s.in;      // the same lever and gravity as the flight
    other.laws = s.laws;  // and the same laws
    BarPositions at = bars;
    for (const models::ModelKey& key : models::kModelKeys) at[key.bar] = reference.At(key.bar);
    return PolarAt(other, at, presentThrottle);
}

SweepRange SweepLimits(const SweepParameter& parameter, const BarPositions& bars)
{
    if (!parameter.bar) {
        const ShiftRange r = CgShiftRange(bars);
        return {double(r.lo), double(r.hi)};
    }
    const BarRange& range = BarRangeOf(*parameter.bar);
    const double a = BoxValue(*parameter.bar, range.min), b = BoxValue(*parameter.bar, range.max);
    return {std::min(a, b), std::max(a, b)};
}

SweepRange DefaultSweepRange(const SweepParameter& parameter, const BarPositions& bars)
{
    const SweepRange limits = SweepLimits(parameter, bars);
    const double now = parameter.bar ? BoxValue(*parameter.bar, bars[*parameter.bar]) : 0;
    SweepRange r = limits;
    const ControlRow* row = RowOf(parameter);
    const SweepSpan& span = row ? row->sweepSpan : kCgSpan;
    if (span.half > 0)
        r = {now - span.half, now + span.half};
    else if (span.above > 0)
        r = {std::round(now * span.below), std::round(now * span.above)};
    r.from = std::clamp(r.from, limits.from, limits.to);
    r.to = std::clamp(r.to, limits.from, limits.to);
    return r;
}

DependenciesWindow::DependenciesWindow(const FlightLink& flight, ToolHost& host)
    : ToolWindow(host, "DependenciesWindow"), flight_(flight)
{
    BuildWidgets();
    resize(760, 600);
    action()->setObjectName("actionDependencies");

    // Shown, the page follows the setup at most once a tick; hidden, nothing.
    flight_.AfterTick([this] { Update(); });
    Retranslate();
}

void DependenciesWindow::BuildWidgets()
{
    auto* layout = new QVBoxLayout(this);

    // The sweep's parameter and range, for the first two pages.
    sweepControls_ = new QWidget(this);
    auto* controls = new QGridLayout(sweepControls_);
    controls->setContentsMargins(0, 0, 0, 0);
    parameterLabel_ = new QLabel(sweepControls_);
    parameterBox_ = new QComboBox(sweepControls_);
    parameterBox_->setObjectName("parameter");
    rangeLabel_ = new QLabel(sweepControls_);
    from_ = new QDoubleSpinBox(sweepControls_);
    from_->setObjectName("from");
    to_ = new QDoubleSpinBox(sweepControls_);
    to_->setObjectName("to");
    resetRange_ = new QPushButton(sweepControls_);
    resetRange_->setObjectName("resetRange");
    controls->addWidget(parameterLabel_, 0, 0);
    controls->addWidget(parameterBox_, 0, 1, 1, 3);
    controls->addWidget(rangeLabel_, 1, 0);
    controls->addWidget(from_, 1, 1);
    controls->addWidget(to_, 1, 2);
    controls->addWidget(resetRange_, 1, 3);
    controls->setColumnStretch(4, 1);
    layout->addWidget(sweepControls_);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("pages");
    layout->addWidget(tabs_, 1);

    // The pages in their order: what stands above the plot, the plot, a note below.
    auto* quantityRow = new QHBoxLayout;
    quantityLabel_ = new QLabel(this);
    quantityBox_ = new QComboBox(this);
    quantityBox_->setObjectName("quantity");
    quantityRow->addWidget(quantityLabel_);
    quantityRow->addWidget(quantityBox_);
    quantityRow->addStretch(1);
    sweepPlot_ = AddPage(tabs_, quantityRow, "sweepPlot", sweepHint_);
    locusPlot_ = AddPage(tabs_, nullptr, "locusPlot", locusHint_);
    locusPlot_->SetShadeLeftHalf(true);
    auto* throttleRow = new QHBoxLayout;
    throttleBox_ = new QCheckBox(this);
    throttleBox_->setObjectName("presentThrottle");
    throttleRow->addWidget(throttleBox_);
    polarPlot_ = AddPage(tabs_, throttleRow, "polarPlot", polarFigures_);
    polarPlot_->SetDownward(true);
    polarFigures_->setObjectName("polarFigures");
    polarFigures_->setTextFormat(Qt::PlainText);  // a pinned model's name is in it

    for (const SweepParameter& p : SweepParameters()) parameterBox_->addItem(QString(), QString::fromLatin1(p.name));
    connect(parameterBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (filling_ || index < 0) return;
        parameter_ = std::size_t(index);
        ResetRange();
        Update();
    });
    for (QDoubleSpinBox* box : {from_, to_})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!filling_) Update();
        });
    connect(resetRange_, &QPushButton::clicked, this, [this] {
        ResetRange();
        Update();
    });
    connect(quantityBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) ShowSweep();
    });
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) {
        sweepControls_->setVisible(page != kPolarPage);
        Update();
    });
    connect(throttleBox_, &QCheckBox::toggled, this, [this] { Update(); });

    sweepPlot_->clicked = [this](std::size_t, std::size_t index) { ApplyRow(index); };
    sweepPlot_->hoverText = [this](std::size_t series, std::size_t index) {
        const char decimal = flight_.decimal();
        const QPointF v = sweepPlot_->series()[series].points[index];
        return tr("%1 = %2: %3")
            .arg(Title(parameter()), ValueText(parameter(), v.x(), decimal), Number(v.y(), 2, decimal));
    };
    locusPlot_->hoverText = [this](std::size_t, std::size_t index) {
        const char decimal = flight_.decimal();
        const Root& r = roots_[index];
        const SweepRow& row = sweep_.rows[r.row];
        const Mode& m = row.analysis.modes[r.mode];
        const QString root = m.imag > 0 ? tr("%1 ± %2i").arg(Number(m.real, 3, decimal), Number(m.imag, 3, decimal))
                                        : Number(m.real, 3, decimal);
        return tr("%1: %2 1/с; %3 = %4")
            .arg(ModeName(m.kind), root, Title(parameter()), ValueText(parameter(), row.value, decimal));
    };
    polarPlot_->clicked = [this](std::size_t series, std::size_t index) {
        if (series != 0) return;  // the reference's points are not this model's
        flight_.cockpit().Apply(Bar::Elevator, polar_.rows[index].elevator);
        Update();
    };
    polarPlot_->hoverText = [this](std::size_t series, std::size_t index) {
        const char decimal = flight_.decimal();
        const PolarPoint& p = (series == 0 ? polar_ : *referencePolar_).rows[index];
        const QString text =
            tr("%1Руль высоты %2°: %3 м/с, снижение %4 м/с, качество %5")
                .arg(series == 0 ? QString() : tr("Эталон: "), Number(p.elevatorDeg, 1, decimal),
                     Number(p.speed, 2, decimal), Number(p.sink, 2, decimal), Number(p.liftToDrag, 1, decimal));
        return p.stable ? text : text + tr(" (неустойчиво)");
    };
}

void DependenciesWindow::Retranslate()
{
    SetTitle(tr("Зависимости"));
    tabs_->setTabText(kSweepPage, tr("Зависимости от параметра"));
    tabs_->setTabText(kLocusPage, tr("Корневой годограф"));
    tabs_->setTabText(kPolarPage, tr("Поляра планирования"));
    parameterLabel_->setText(tr("Параметр:"));
    rangeLabel_->setText(tr("Диапазон:"));
    resetRange_->setText(tr("Сбросить диапазон"));
    quantityLabel_->setText(tr("Показать:"));
    sweepHint_->setText(tr("Пунктир — нынешнее значение. Щелчок по точке ставит это значение на модель."));
    throttleBox_->setText(tr("При нынешнем газе (иначе на малом газе)"));
    {
        const QSignalBlocker blocker(parameterBox_);
        const std::vector<SweepParameter>& all = SweepParameters();
        for (std::size_t i = 0; i < all.size(); ++i)
            parameterBox_->setItemText(int(i), tr("%1, %2").arg(Title(all[i]), Unit(all[i])));
    }
    FillQuantities();
    ShowSweep();
    ShowPolar();
}

void DependenciesWindow::FillQuantities()
{
    const int code = quantityBox_->currentData().isValid() ? quantityBox_->currentData().toInt() : kMargin;
    filling_ = true;
    quantityBox_->clear();
    quantityBox_->addItem(tr("Запас устойчивости, % хорды"), kMargin);
    quantityBox_->addItem(tr("Скорость равновесия, м/с"), kSpeed);
    quantityBox_->addItem(tr("Угол траектории, °"), kPathAngle);
    quantityBox_->addItem(tr("Качество"), kLiftToDrag);
    quantityBox_->addItem(tr("Скорость снижения, м/с"), kSink);
    for (const ModeKind kind : {ModeKind::ShortPeriod, ModeKind::Phugoid, ModeKind::Oscillation}) {
        quantityBox_->addItem(tr("%1: период, с").arg(ModeName(kind)), ModeCode(kind, kPeriod));
        quantityBox_->addItem(tr("%1: демпфирование").arg(ModeName(kind)), ModeCode(kind, kDamping));
        quantityBox_->addItem(tr("%1: время до ½, с").arg(ModeName(kind)), ModeCode(kind, kHalf));
        quantityBox_->addItem(tr("%1: время до ×2, с").arg(ModeName(kind)), ModeCode(kind, kDouble));
    }
    quantityBox_->addItem(tr("%1: время до ½, с").arg(ModeName(ModeKind::Subsidence)),
                          ModeCode(ModeKind::Subsidence, kHalf));
    quantityBox_->addItem(tr("%1: время до ×2, с").arg(ModeName(ModeKind::Divergence)),
                          ModeCode(ModeKind::Divergence, kDouble));
    quantityBox_->setCurrentIndex(std::max(0, quantityBox_->findData(code)));
    filling_ = false;
}

void DependenciesWindow::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    if (!ranged_) ResetRange();
    Update();
}

const SweepParameter& DependenciesWindow::parameter() const
{
    return SweepParameters()[parameter_];
}

double DependenciesWindow::presentValue() const
{
    const SweepParameter& p = parameter();
    return p.bar ? BoxValue(*p.bar, flight_.cockpit().ui().bar(*p.bar)) : 0;
}

void DependenciesWindow::ChooseParameter(std::size_t index)
{
    parameterBox_->setCurrentIndex(int(index));
}

void DependenciesWindow::SetRange(double from, double to)
{
    filling_ = true;
    from_->setValue(from);
    to_->setValue(to);
    filling_ = false;
    ranged_ = true;
    Update();
}

void DependenciesWindow::ShowPage(Page page)
{
    tabs_->setCurrentIndex(page);
}

void DependenciesWindow::UsePresentThrottle(bool on)
{
    throttleBox_->setChecked(on);
}

void DependenciesWindow::ResetRange()
{
    const BarPositions& bars = flight_.cockpit().ui().bars;
    const SweepRange limits = SweepLimits(parameter(), bars);
    const SweepRange r = DefaultSweepRange(parameter(), bars);
    filling_ = true;
    for (QDoubleSpinBox* box : {from_, to_}) {
        const bool halves = parameter().bar == Bar::Elevator;
        box->setDecimals(halves ? 1 : 0);
        box->setSingleStep(halves ? 0.5 : 1);
        // cg: the shift's limits move with every shift applied; the sweep clamps to them.
        box->setRange(parameter().bar ? limits.from : -1000, parameter().bar ? limits.to : 1000);
        box->setSuffix(QStringLiteral(" ") + Unit(parameter()));
    }
    from_->setValue(r.from);
    to_->setValue(r.to);
    filling_ = false;
    ranged_ = true;
}

void DependenciesWindow::Compare(const std::optional<models::Model>& reference)
{
    pinned_ = reference;
    Update();
}

void DependenciesWindow::Update()
{
    if (!isVisible()) return;
    const Simulation& sim = flight_.sim();
    const BarPositions& bars = flight_.cockpit().ui().bars;
    BarPositions key = bars;
    key[Bar::Zoom] = key[Bar::SlowDown] = 0;  // the picture's, not the model's
    const Setup setup = SetupOf(sim);

    if (tabs_->currentIndex() == kPolarPage) {
        PolarKey now{setup, key, throttleBox_->isChecked(), pinned_};
        if (polared_ == now) return;
        // The pinned model's curve depends on none of the present bars but
        // the lever: a bar's drag works out only the model's own.
        ReferenceKey reference{now.reference, now.presentThrottle ? sim.in.ThrottleLever : 0, sim.in.GravityTicked,
                               now.presentThrottle};
        if (!now.reference) {
            referencePolar_.reset();
        } else if (referenced_ != reference) {
            referencePolar_ = ReferencePolar(sim, bars, *now.reference, now.presentThrottle);
        }
        referenced_ = std::move(reference);
        polar_ = PolarAt(sim, bars, now.presentThrottle);
        polared_ = std::move(now);
        ShowPolar();
        return;
    }

    SweepKey now{setup, key, parameter_, from_->value(), to_->value()};
    if (swept_ == now) return;
    swept_ = now;
    const SweepRange limits = SweepLimits(parameter(), bars);
    const double from = std::clamp(now.from, limits.from, limits.to);
    const double to = std::clamp(now.to, limits.from, limits.to);
    sweep_ = RunSweep(sim, bars, parameter(), from, to, from == to ? 1 : kSweepPoints);
    present_ = Analyse(setup);
    presentValue_ = presentValue();
    ShowSweep();
}

void DependenciesWindow::ShowSweep()
{
    const char decimal = flight_.decimal();
    const QString axis = tr("%1, %2").arg(Title(parameter()), Unit(parameter()));
    const int code = quantityBox_->currentData().toInt();

    // One curve for each mode of the kind a row has (the first, the second...).
    std::size_t curves = CountOf(present_, code);
    for (const SweepRow& row : sweep_.rows) curves = std::max(curves, CountOf(row.analysis, code));
    std::vector<XyPlot::Series> series(curves);
    for (std::size_t k = 0; k < curves; ++k) {
        series[k].colour = kCurve;
        for (const SweepRow& row : sweep_.rows)
            series[k].points.emplace_back(row.value, ValueOf(row.analysis, code, k).value_or(qQNaN()));
    }
    // The margin leaps where the lift peaks or the equilibrium is lost: marked, not joined.
    if (code == kMargin && curves > 0)
        for (std::size_t i = 1; i < sweep_.rows.size(); ++i)
            if (MarginJumps(sweep_.rows[i - 1].analysis.neutral, sweep_.rows[i].analysis.neutral))
                series[0].jumps.push_back(i);
    std::vector<XyPlot::Mark> marks;
    for (std::size_t k = 0; k < curves; ++k)
        if (const auto v = ValueOf(present_, code, k))
            marks.push_back(
                {{presentValue_, *v}, k == 0 ? tr("сейчас: %1").arg(Number(*v, 2, decimal)) : QString(), kPresentMark});
    sweepPlot_->SetAxes(axis, quantityBox_->currentText());
    sweepPlot_->SetLeastSpan(LeastSpanOf(code));
    sweepPlot_->SetJumpLabel(tr("скачок: срыв или нет равновесия"));
    sweepPlot_->SetSeries(std::move(series));
    sweepPlot_->SetMarks(std::move(marks));
    sweepPlot_->SetPresentX(presentValue_);
    bool any = false;
    for (const XyPlot::Series& s : sweepPlot_->series())
        for (const QPointF& p : s.points) any = any || std::isfinite(p.y());
    sweepPlot_->SetMessage(!swept_     ? QString()
                           : any       ? QString()
                           : sweep_.ok ? tr("Этой величины нет нигде в диапазоне: нет равновесия или такого движения.")
                                       : QString::fromStdString(sweep_.error));

    // The locus: every root of every row, coloured by the parameter.
    std::vector<XyPlot::Series> roots(1);
    roots[0].joined = false;
    roots_.clear();
    const std::size_t n = sweep_.rows.size();
    for (std::size_t r = 0; r < n; ++r) {
        const QColor colour = Along(n > 1 ? double(r) / double(n - 1) : 0);
        const std::vector<Mode>& modes = sweep_.rows[r].analysis.modes;
        for (std::size_t m = 0; m < modes.size(); ++m)
            for (const double sign : {1.0, -1.0}) {
                if (sign < 0 && !(modes[m].imag > 0)) continue;
                roots[0].points.emplace_back(modes[m].real, sign * modes[m].imag);
                roots[0].pointColours.push_back(colour);
                roots_.push_back({r, m});
            }
    }
    std::vector<XyPlot::Mark> present;
    for (const Mode& m : present_.modes) {
        present.push_back({{m.real, m.imag}, ModeName(m.kind), Qt::black});
        if (m.imag > 0) present.push_back({{m.real, -m.imag}, QString(), Qt::black});
    }
    locusPlot_->SetAxes(tr("Действительная часть, 1/с"), tr("Мнимая часть, 1/с"));
    locusPlot_->SetSeries(std::move(roots));
    locusPlot_->SetMarks(std::move(present));
    locusPlot_->SetMessage(roots_.empty() && swept_ ? tr("Ни в одной точке диапазона нет равновесия.") : QString());
    if (n > 0)
        locusHint_->setText(tr("Цвет — %1: синий %2, красный %3. Кольца — корни сейчас; слева от оси (зелёное) — "
                               "затухающие движения.")
                                .arg(Title(parameter()), ValueText(parameter(), sweep_.rows.front().value, decimal),
                                     ValueText(parameter(), sweep_.rows.back().value, decimal)));
    else
        locusHint_->clear();
}

void DependenciesWindow::ShowPolar()
{
    const char decimal = flight_.decimal();
    std::vector<XyPlot::Series> series;
    std::vector<XyPlot::Mark> marks;
    QStringList figures;
    std::optional<QPointF> tangent;
    bool unstable = false;
    const auto add = [&](const Polar& polar, const QColor& colour, const QString& who) {
        XyPlot::Series s;
        s.colour = colour;
        for (const PolarPoint& p : polar.rows) {
            s.points.emplace_back(p.speed, p.sink);
            // An equilibrium the model does not hold by itself: a pale point.
            s.pointColours.push_back(p.stable ? colour : kUnstable);
            unstable = unstable || !p.stable;
        }
        series.push_back(std::move(s));
        if (!polar.bestGlide || !polar.minSink) {
            figures << tr("%1: равновесия нет ни при каком положении руля высоты.").arg(who);
            return;
        }
        const PolarPoint& best = polar.rows[*polar.bestGlide];
        const PolarPoint& least = polar.rows[*polar.minSink];
        const bool own = &polar == &polar_;
        marks.push_back({{best.speed, best.sink},
                         own ? tr("наибольшее качество %1").arg(Number(best.liftToDrag, 1, decimal)) : QString(),
                         kBestGlide,
                         true});
        marks.push_back({{least.speed, least.sink},
                         own ? tr("наименьшее снижение %1 м/с").arg(Number(least.sink, 2, decimal)) : QString(),
                         kMinSink,
                         true});
        if (own) tangent = QPointF(best.speed, best.sink);
        figures << tr("%1: наибольшее качество %2 при %3 м/с (руль %4°); наименьшее снижение %5 м/с при %6 м/с "
                      "(руль %7°).")
                       .arg(who, Number(best.liftToDrag, 1, decimal), Number(best.speed, 1, decimal),
                            Number(best.elevatorDeg, 1, decimal), Number(least.sink, 2, decimal),
                            Number(least.speed, 1, decimal), Number(least.elevatorDeg, 1, decimal));
    };
    std::vector<std::pair<QString, QColor>> legend;
    add(polar_, kCurve, tr("Модель"));
    if (referencePolar_ && polared_ && polared_->reference) {
        // Its name in the language shown now.
        const QString name = QString::fromStdString(models::NameIn(*polared_->reference, CurrentLanguage()));
        add(*referencePolar_, kReference, tr("Эталон «%1»").arg(name));
        legend = {{tr("Модель"), kCurve}, {tr("Эталон «%1»").arg(name), kReference}};
    }
    polarPlot_->SetLegend(std::move(legend));
    // The present elevator's point on the model's curve.
    const std::int32_t elevator = flight_.cockpit().ui().bar(Bar::Elevator);
    for (const PolarPoint& p : polar_.rows)
        if (p.elevator == elevator) marks.push_back({{p.speed, p.sink}, tr("руль сейчас"), kPresentMark});
    polarPlot_->SetAxes(tr("Скорость, м/с"), tr("Скорость снижения, м/с (вниз)"));
    polarPlot_->SetSeries(std::move(series));
    polarPlot_->SetMarks(std::move(marks));
    polarPlot_->SetLine(tangent);
    // The useful part: from the slowest point to twice the best glide's
    // speed, where a dive's steep sink would squash the rest.
    std::optional<QRectF> view;
    if (polar_.bestGlide) {
        std::vector<const Polar*> curves = {&polar_};
        if (referencePolar_) curves.push_back(&*referencePolar_);
        const double hi = polar_.rows[*polar_.bestGlide].speed * 2;
        double lo = HUGE_VAL, sink = 0;
        for (const Polar* curve : curves)
            for (const PolarPoint& p : curve->rows) {
                lo = std::min(lo, p.speed);
                if (p.speed <= hi) sink = std::max(sink, p.sink);
            }
        lo = std::floor(lo - 0.5);
        view = QRectF(lo, 0, hi - lo, sink * 1.1 + 0.1);
    }
    polarPlot_->SetView(view);
    if (unstable) figures << tr("Бледные точки — равновесие неустойчиво: модель сама его не удержит.");
    polarFigures_->setText(polared_ ? figures.join(QLatin1Char('\n')) : QString());
}

void DependenciesWindow::ApplyRow(std::size_t row)
{
    if (row >= sweep_.rows.size()) return;
    Cockpit& cockpit = flight_.cockpit();
    const SweepParameter& p = parameter();
    const double value = sweep_.rows[row].value;
    // Through the one door, as a hand on the bar: recorded like any control.
    if (p.bar) {
        cockpit.Apply(*p.bar, PositionOf(*p.bar, value, cockpit.ui().bar(*p.bar)));
    } else {
        const BarPositions bars = cockpit.ui().bars;
        const int shift = int(std::lround(value));
        for (const Bar bar : kCgBars) cockpit.Apply(bar, bars[bar] - shift);
    }
    Update();
}

}  // namespace airlark
