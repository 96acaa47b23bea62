#include "form1.h"

#include <chrono>
#include <functional>
#include <utility>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "about_dialog.h"
#include "cameras.h"
#include "chart.h"
#include "control_hints.h"
#include "design.h"
#include "flight.h"
#include "fonts.h"
#include "hr_timer.h"
#include "icon.h"
#include "language.h"
#include "outlines.h"
#include "picture_box.h"
#include "readout_format.h"
#include "stability.h"
#include "value_boxes.h"
#include "world_wrap.h"

using namespace airlark;

namespace {

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowCloseButtonHint;

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A design caption in the language shown now.
QString Tr(const char* source) { return QCoreApplication::translate("TForm1", source); }

QString Name(const char* kind, int number)
{
    return QString::fromLatin1(kind) + QString::number(number);
}

void Place(QWidget* w, const design::Rect& r) { w->setGeometry(r.x, r.y, r.w, r.h); }

void SetColor(QWidget* w, QPalette::ColorRole role, QColor color)
{
    QPalette pal = w->palette();
    pal.setColor(role, color);
    w->setPalette(pal);
}

// The design's toolkit sets captions closer to their tick boxes and tabs a
// little narrower than Qt's style: with Qt's spacing the camera captions
// would lose their last pixels, and the last tab would slip under Button13,
// which lies over the panel's top right corner.
class DesignMetrics : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_TabBarTabHSpace: return 12;
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing: return 4;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

}  // namespace

TForm1::TForm1(char decimal, QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : kWindowFlags)
    , cockpit_(sim_, decimal)
{
    RegisterFontSubstitutes();
    setObjectName("Form1");
    setWindowTitle("Airlark v1.6.3");
    setWindowIcon(AirlarkIcon());
    setFont(WindowFont());
    setFixedSize(design::kClientWidth, design::kClientHeight);

    BuildControls();
    BuildPanel();
    BuildOverlays();
    SetFocusOrder();
    Retranslate();      // every text, and the Cockpit's mirrored
    ConnectControls();  // no handler runs while the window is built
    FormCreate();

    // Centre the client area; the window manager's frame is not known yet.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && !parent)
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

TForm1::~TForm1()
{
    // Stop the ticks before any control they write goes away.
    hrTimer_.reset();
}

char TForm1::SystemDecimal()
{
    const QString point = QLocale::system().decimalPoint();
    return point == QLatin1String(",") ? ',' : '.';
}

QWidget* TForm1::Container(int place)
{
    return place == 0 ? static_cast<QWidget*>(this) : tabs_[std::size_t(place)];
}

void TForm1::BuildControls()
{
    // Creation order is stacking order: the flight picture at the bottom,
    // then the labels over it, the curves, the chart background, and every
    // control on top.
    image1_ = new PictureBox(this);
    image1_->setObjectName("Image1");
    Place(image1_, design::kImage1);
    image1_->SetSource(&picture_.image());

    // The panel's tabs exist before any label is placed on them; they join
    // the window with the panel, after every other control.
    for (std::size_t t = 1; t < tabs_.size(); ++t) {
        tabs_[t] = new QWidget;
        tabs_[t]->setObjectName(Name("TabSheet", int(t)));
        tabs_[t]->setFont(font());  // labels size themselves before the tab joins the window
    }

    for (const design::LabelDesign& d : design::Labels()) {
        auto* label = new QLabel(Container(int(d.place)));
        labels_[std::size_t(d.number)] = label;
        label->setObjectName(Name("Label", d.number));
        label->setTextFormat(Qt::PlainText);
        Place(label, d.rect);
        // The texts come with Retranslate(); all but the readout size themselves to them.
        switch (d.kind) {
        case design::LabelKind::Caption:
            break;
        case design::LabelKind::Osd:
            SetColor(label, QPalette::WindowText, QColor(192, 192, 192));
            label->hide();
            break;
        case design::LabelKind::Readout:
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            break;
        case design::LabelKind::Stall:
            label->setFont(StallFont());
            SetColor(label, QPalette::WindowText, QColor(255, 255, 0));
            label->hide();
            break;
        case design::LabelKind::Superscript:
            label->setFont(SuperscriptFont());
            break;
        case design::LabelKind::Underlined: {
            QFont f = label->font();
            f.setUnderline(true);
            label->setFont(f);
            break;
        }
        }
    }

    image3_ = new PictureBox(this);
    image3_->setObjectName("Image3");
    Place(image3_, design::kImage3);
    image3_->hide();

    image2_ = new PictureBox(this);
    image2_->setObjectName("Image2");
    Place(image2_, design::kImage2);
    image2_->SetImage(BlackAsTransparent(ChartBackground()));
    image2_->hide();

    shape2_ = new Shape(QColor(192, 192, 192), this);
    shape2_->setObjectName("Shape2");
    Place(shape2_, design::kShape2);
    shape1_ = new Shape(QColor(0, 84, 135), this);
    shape1_->setObjectName("Shape1");
    Place(shape1_, design::kShape2);

    for (const design::BarDesign& d : design::Bars()) {
        const BarRange& range = BarRangeOf(d.number);
        auto* bar = new QScrollBar(range.vertical ? Qt::Vertical : Qt::Horizontal,
                                   Container(int(d.place)));
        bars_[std::size_t(d.number)] = bar;
        bar->setObjectName(Name("ScrollBar", d.number));
        Place(bar, d.rect);
        bar->setRange(range.min, range.max);
        bar->setSingleStep(1);
        bar->setPageStep(range.largeChange);
        bar->setValue(range.design);
        bar->setFocusPolicy(Qt::StrongFocus);
    }

    for (const design::EditDesign& d : design::Edits()) {
        auto* edit = new QLineEdit(Container(int(d.place)));
        edits_[std::size_t(d.number)] = edit;
        edit->setObjectName(Name("Edit", d.number));
        Place(edit, d.rect);
        // The boxes are as narrow as their longest number; Qt's inner margin
        // would otherwise scroll a minus sign out of sight.
        edit->setTextMargins(-1, 0, -1, 0);
    }

    for (const design::ButtonDesign& d : design::Buttons()) {
        auto* button = new QPushButton(this);
        buttons_[std::size_t(d.number)] = button;
        button->setObjectName(Name("Button", d.number));
        Place(button, d.rect);
    }

    for (const design::CheckDesign& d : design::CheckBoxes()) {
        auto* check = new QCheckBox(this);
        checks_[std::size_t(d.number)] = check;
        check->setObjectName(Name("CheckBox", d.number));
        Place(check, d.rect);
    }

    radio1_ = new QRadioButton(this);
    radio1_->setObjectName("RadioButton1");
    Place(radio1_, design::kRadioButton1);
    radio2_ = new QRadioButton(this);
    radio2_->setObjectName("RadioButton2");
    Place(radio2_, design::kRadioButton2);
    // An explicit group: Qt's automatic exclusivity would also reach the
    // profile button on the settings panel, a descendant of the window.
    auto* cameras = new QButtonGroup(this);
    cameras->addButton(radio1_);
    cameras->addButton(radio2_);
}

void TForm1::BuildPanel()
{
    panel1_ = new QFrame(this);
    pageControl1_ = new QTabWidget(panel1_);
    panel1_->setObjectName("Panel1");
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1_->setAutoFillBackground(true);
    Place(panel1_, design::kPanel1);
    panel1_->hide();

    pageControl1_->setObjectName("PageControl1");
    Place(pageControl1_, design::kPageControl1);
    for (std::size_t t = 1; t < tabs_.size(); ++t) pageControl1_->addTab(tabs_[t], QString());
    pageControl1_->setCurrentIndex(1);

    radio3_ = new QRadioButton(tabs_[4]);
    radio3_->setObjectName("RadioButton3");
    Place(radio3_, design::kRadioButton3);
    radio3_->setChecked(true);

    // The toggle button lies in front of the panel's top right corner.
    buttons_[13]->raise();

    // Created last, so that it is also freed last, after every user.
    auto* metrics = new DesignMetrics;
    metrics->setParent(this);
    pageControl1_->tabBar()->setStyle(metrics);
    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{
             checks_[1], checks_[2], checks_[3], checks_[4], radio1_, radio2_, radio3_})
        box->setStyle(metrics);
}

void TForm1::BuildOverlays()
{
    // Not a control of the design: hidden, and so the design's picture, unless paused.
    pauseCaption_ = new QLabel(this);
    pauseCaption_->setObjectName("PauseCaption");
    QFont big = StallFont();
    big.setPixelSize(32);
    pauseCaption_->setFont(big);
    pauseCaption_->setStyleSheet(QStringLiteral("color: white; border: 2px solid white; padding: 2px 14px;"));
    pauseCaption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pauseCaption_->hide();
}

void TForm1::PlacePauseCaption()
{
    pauseCaption_->setText(tr("Пауза"));
    pauseCaption_->adjustSize();
    MovePauseCaption();
}

void TForm1::MovePauseCaption()
{
    // At the top of the picture, clear of the model, the display's texts and
    // the stall warning; under the settings panel while that covers the top.
    const int w = pauseCaption_->width();
    const QRect panel(design::kPanel1.x, design::kPanel1.y, design::kPanel1.w, design::kPanel1.h);
    if (cockpit_.ui().panelVisible)
        pauseCaption_->move(panel.center().x() - w / 2, panel.bottom() + 12);
    else
        pauseCaption_->move(design::kImage1.x + design::kImage1.w / 2 - w / 2, design::kImage1.y + 10);
}

void TForm1::Retranslate()
{
    cockpit_.SetLanguage(CurrentLanguage());
    QPoint areaSquared;  // the design place of the area's "2"
    for (const design::LabelDesign& d : design::Labels()) {
        QLabel* label = labels_[std::size_t(d.number)];
        if (d.number == 25) areaSquared = QPoint(d.rect.x, d.rect.y);
        const bool rewrittenByTicks = d.kind == design::LabelKind::Osd || d.kind == design::LabelKind::Readout;
        if (rewrittenByTicks && frames_ > 0) continue;  // ShowReadouts below
        if (d.kind == design::LabelKind::Readout)
            label->setText(Tr(d.caption));
        else
            labelSizes_.SetText(label, Tr(d.caption));
    }
    for (const design::ButtonDesign& d : design::Buttons()) {
        buttons_[std::size_t(d.number)]->setText(Tr(d.caption));
        if (d.hint) buttons_[std::size_t(d.number)]->setToolTip(Tr(d.hint));
    }
    for (const design::CheckDesign& d : design::CheckBoxes()) checks_[std::size_t(d.number)]->setText(Tr(d.caption));
    for (const design::ControlHint& h : design::ControlHints())
        findChild<QWidget*>(QString::fromLatin1(h.objectName))->setToolTip(Tr(h.text));
    for (const design::ResetHint& h : design::ResetHints()) {
        auto* button = findChild<QWidget*>(QString::fromLatin1(h.button));
        button->setToolTip(button->toolTip() + u'\n' + findChild<QWidget*>(QString::fromLatin1(h.bar))->toolTip());
    }
    for (const BoxOfBar& box : kBoxes)
        edits_[std::size_t(box.edit)]->setToolTip(bars_[std::size_t(box.bar)]->toolTip() + u'\n' + Tr(design::kTypeValueHint));
    radio1_->setText(tr("Статичная камера"));
    radio2_->setText(tr("Следящая камера"));
    radio3_->setText(tr("Абстрактный симметричный"));
    const auto tabs = design::TabCaptions();
    for (int t = 0; t < int(tabs.size()); ++t) pageControl1_->setTabText(t, Tr(tabs[std::size_t(t)]));

    // The area's "2" keeps its design place behind the Russian caption and
    // follows a translated one, one pixel behind, as the loading's "2" does.
    const QLabel* area = labels_[33];
    if (CurrentLanguage() != Language::Russian) areaSquared.setX(area->x() + area->width() + 1);
    labels_[25]->move(areaSquared);
    PlacePauseCaption();

    SyncControls();
    if (frames_ > 0) ShowReadouts();
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) labelSizes_.Forget();
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void TForm1::SetFocusOrder()
{
    const auto order = design::FocusOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget* first = findChild<QWidget*>(QString::fromLatin1(order[i - 1]));
        QWidget* second = findChild<QWidget*>(QString::fromLatin1(order[i]));
        setTabOrder(first, second);
    }
}

void TForm1::ConnectControls()
{
    // Every widget acts through the Cockpit's one door, where the recorder listens.
    const auto act = [this](ControlKind kind, int k, std::int64_t value) {
        cockpit_.Apply(kind, k, value);
        SyncControls();
    };
    for (int k = 1; k <= kBarCount; ++k) {
        connect(bars_[std::size_t(k)], &QScrollBar::valueChanged, this,
                [act, k](int value) { act(ControlKind::ScrollBar, k, value); });
    }
    for (int k = 1; k <= kButtonCount; ++k) {
        connect(buttons_[std::size_t(k)], &QPushButton::clicked, this,
                [act, k] { act(ControlKind::Button, k, 0); });
    }
    for (int k = 1; k <= kCheckBoxCount; ++k) {
        connect(checks_[std::size_t(k)], &QCheckBox::toggled, this,
                [act, k](bool ticked) { act(ControlKind::CheckBox, k, ticked); });
    }
    // A radio button's handler runs only when it becomes checked.
    const std::pair<QRadioButton*, int> radios[] = {{radio1_, 1}, {radio2_, 2}};
    for (const auto& [radio, k] : radios) {
        connect(radio, &QRadioButton::toggled, this, [act, k = k](bool on) {
            if (on) act(ControlKind::RadioButton, k, 0);
        });
    }
    valueBoxes_ = new ValueBoxes(edits_, cockpit_, [this] { SyncControls(); }, this);
    cockpit_.onAbout = [this] { ShowAbout(); };
    cockpit_.findSteadyFlight = analysis::FindSteadyFlight;
    cockpit_.onWingShapeChanged = [this] { RedrawChart(); };
}

void TForm1::FormCreate()
{
    hrTimer_ = std::make_unique<THRTimer>([this](std::function<void()> fn) {
        QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
    });
    hrTimer_->SetInterval(10);
    hrTimer_->SetOnTimer([this](THRTimer&) { TimerTick(); });
    hrTimer_->SetEnabled(true);
    // Qt paints every widget through its backing store: double-buffered.

    cockpit_.FormCreate();
    SyncControls();  // the wing area and the wing loading with its superscript

    const auto seed = std::chrono::steady_clock::now().time_since_epoch().count();
    ScatterDots(sim_.pic, kPictureWidth, kPictureHeight, std::uint64_t(seed));
    FillOutlineTables(sim_.pic);
    RedrawChart();
}

void TForm1::RestartFlight()
{
    cockpit_.Restart();
    SyncControls();
    RedrawChart();
}

void TForm1::CreateAboutWindow()
{
    if (about_) return;
    about_ = new TForm2(this);
    about_->setWindowIcon(AirlarkIcon());
}

void TForm1::ShowAbout()
{
    CreateAboutWindow();
    about_->exec();  // ticks keep arriving through the dialog's own loop
}

void TForm1::TimerTick()
{
    const int ticks = tickGate_ ? tickGate_() : 1;
    for (int i = 0; i < ticks; ++i) RunTick();
}

void TForm1::Redraw()
{
    DrawFrame();
    ShowReadouts();
    image1_->update(picture_.Changed());
}

void TForm1::RunTick()
{
    if (!sim_.run.Busy) {
        sim_.run.Busy = true;
        for (const auto& hook : beforeStep_) hook();
        FrameStep(sim_);  // while paused no step: the frame still draws
        DrawFrame();
        UpdateNU(sim_);
        ShowReadouts();
        ++frames_;
        image1_->update(picture_.Changed());  // nothing when the frame stands still
        for (const auto& hook : afterTick_) hook();
    }
    sim_.run.Busy = false;
}

void TForm1::DrawFrame()
{
    DrawFlags flags;
    flags.axis = checks_[1]->isChecked();
    flags.osd = checks_[3]->isChecked();
    flags.vectors = checks_[4]->isChecked();
    flags.trail = trail_;
    flags.neutralPoint = neutralPoint_;
    if (radio2_->isChecked()) {
        CalcDynamicScreenCoords(sim_, kPictureWidth, kPictureHeight, cockpit_.ui().panelVisible);
        flags.following = true;
        picture_.DrawScene(sim_, flags);
    }
    if (radio1_->isChecked()) {
        CalcStaticScreenCoords(sim_, kPictureWidth, kPictureHeight);
        flags.following = false;
        picture_.DrawScene(sim_, flags);
    }
}

void TForm1::ShowReadouts()
{
    const Readouts& r = sim_.readout;
    const LabelTexts t = FormatLabels(r, cockpit_.decimal(), cockpit_.language());
    const std::pair<int, const std::string*> texts[] = {
        {16, &t.Label16}, {17, &t.Label17}, {18, &t.Label18}, {19, &t.Label19},
        {20, &t.Label20}, {21, &t.Label21}, {10, &t.Label10}, {8, &t.Label8},
        {13, &t.Label13}, {14, &t.Label14},
    };
    for (const auto& [number, text] : texts)
        labelSizes_.SetText(labels_[std::size_t(number)], Text(*text));
    // Set only on a change: the thrust holds still in steady flight.
    if (const QString thrust = Text(t.Label12); labels_[12]->text() != thrust) labels_[12]->setText(thrust);
    shape1_->setGeometry(design::kGaugeLeft, r.GaugeTop, design::kGaugeWidth, r.GaugeHeight);
    labels_[9]->setVisible(r.Stalled);
}

void TForm1::RedrawChart()
{
    image3_->SetImage(BlackAsTransparent(CxCyDraw(sim_.par)));
}

void TForm1::SyncControls()
{
    const ControlState& ui = cockpit_.ui();
    for (std::size_t k = 1; k <= kBarCount; ++k) {
        const QSignalBlocker b(bars_[k]);
        bars_[k]->setValue(ui.bar[k]);
    }
    for (std::size_t k = 1; k <= kEditCount; ++k) {
        if (edits_[k]->hasFocus() && edits_[k]->isModified()) continue;  // being typed into
        edits_[k]->setText(Text(ui.edit[k]));
    }
    for (std::size_t k = 1; k <= kCheckBoxCount; ++k) {
        const QSignalBlocker b(checks_[k]);
        checks_[k]->setChecked(ui.checked[k]);
    }
    {
        const QSignalBlocker b1(radio1_);
        const QSignalBlocker b2(radio2_);
        // Checking one unchecks the other (an exclusive button refuses to be
        // unchecked directly, so the unchecking line is a no-op or redundant).
        radio1_->setChecked(ui.radio1Static);
        radio2_->setChecked(ui.radio2Following);
    }
    for (std::size_t k = 1; k <= kButtonCount; ++k)
        buttons_[k]->setEnabled(ui.buttonEnabled[k]);

    bars_[7]->setVisible(ui.zoomBarVisible);
    labels_[7]->setEnabled(ui.zoomCaptionEnabled);
    panel1_->setVisible(ui.panelVisible);
    MovePauseCaption();
    pauseCaption_->setVisible(cockpit_.paused());
    buttons_[13]->setText(Text(ui.button13Caption));
    for (QWidget* w : {static_cast<QWidget*>(labels_[8]), static_cast<QWidget*>(labels_[10]),
                       static_cast<QWidget*>(labels_[13]), static_cast<QWidget*>(labels_[14]),
                       static_cast<QWidget*>(image2_), static_cast<QWidget*>(image3_)})
        w->setVisible(ui.osdVisible);

    const std::pair<int, const std::string*> panelTexts[] = {
        {27, &ui.label27}, {29, &ui.label29}, {30, &ui.label30}, {47, &ui.label47}, {48, &ui.label48},
    };
    for (const auto& [number, text] : panelTexts)
        labelSizes_.SetText(labels_[std::size_t(number)], Text(*text));
    // The superscript "2" follows the wing loading's unit one pixel behind.
    QLabel* loading = labels_[29];
    labels_[34]->move(loading->x() + loading->width() + 1, labels_[34]->y());
}
