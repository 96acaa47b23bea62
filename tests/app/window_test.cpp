// The window as built and its controls driven through the real widgets.
#include <cmath>
#include <functional>
#include <numbers>

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "app/window/design.h"
#include "app/window/fonts.h"
#include "app/window/language.h"
#include "app/window/picture_box.h"
#include "cockpit/controls.h"
#include "sim/flight.h"
#include "tests/app/window_fixture.h"

namespace airlark::testing {
namespace {

TEST_F(WindowTest, WindowIsFixedCentredAndCaptioned)
{
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Airlark v" AIRLARK_VERSION));
    EXPECT_EQ(form().size(), QSize(1016, 719));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form().minimumSize(), form().maximumSize());
    const Qt::WindowFlags flags = form().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    const QRect screen = form().screen()->availableGeometry();
    // Halving odd widths and heights rounds, so the centres may lie up to two pixels apart,
    // counted across and down together.
    EXPECT_LE((form().geometry().center() - screen.center()).manhattanLength(), 2);
}

// "Замедление" shows its value: the times slower the flight's step makes
// it (the timer's 100 ticks a second, each 1/position s of flight); at real
// time the design's caption alone.
TEST_F(WindowTest, SlowDownShowsHowManyTimesSlower)
{
    // The qualified name is needed because the fixture's own Label() hides the enumeration inside
    // a test.
    QLabel* caption = Label(int(Number(airlark::Label::SlowDownCaption)));
    EXPECT_EQ(caption->text(), QStringLiteral("Замедление"));
    Bar(12)->setValue(350);
    // At position 350 the flight's step is 1/350 s while a tick takes 0.01 s, so the ratio is 3.5.
    // Dt is a float, hence the tolerance below.
    const double slower = 0.01 / double(sim().run.Dt);  // real seconds per flight second
    EXPECT_NEAR(slower, 3.5, 1e-4);
    EXPECT_EQ(caption->text(), QStringLiteral("Замедление\n×3,5"));
    EXPECT_LT(caption->geometry().bottom(), 144);  // above the picture
    // At 100 the step equals the tick, 0.01 s, so the factor is 1 and the second line of the
    // caption has to go.
    Bar(12)->setValue(100);
    EXPECT_EQ(caption->text(), QStringLiteral("Замедление"));
}

struct Placed {
    const char* name;
    QRect rect;
};

TEST_F(WindowTest, ControlsStandAtTheirDesignPlaces)
{
    // clang-format off
    const Placed cases[] = {
        {"Image1", {64, 144, 889, 497}},   {"Image2", {568, 464, 379, 169}},
        {"Image3", {577, 464, 361, 169}},  {"Shape2", {541, 8, 9, 130}},
        {"Shape1", {541, 8, 9, 130}},      {"Button1", {856, 16, 65, 25}},
        {"Button2", {928, 16, 65, 25}},    {"Button3", {856, 48, 137, 25}},
        {"Button13", {872, 152, 73, 25}},  {"Panel1", {483, 147, 467, 181}},
        {"PageControl1", {5, 14, 457, 161}}, {"Edit9", {11, 342, 28, 21}},
        {"ScrollBar10", {24, 144, 17, 185}}, {"ScrollBar17", {112, 16, 121, 17}},
        {"Edit19", {217, 86, 36, 21}},     {"RadioButton2", {867, 107, 113, 17}},
        {"RadioButton3", {16, 16, 169, 17}}, {"CheckBox4", {736, 54, 113, 17}},
        {"Label12", {487, 72, 49, 13}},
    };
    // clang-format on
    for (const Placed& c : cases) {
        const QWidget* w = Find(QString::fromLatin1(c.name));
        // Find() reports a missing widget but still returns null, so the test stops here before
        // reading its geometry.
        ASSERT_NE(w, nullptr);
        // Geometry is measured from the widget's own parent, so a control on the settings panel is
        // placed within its page or panel and not within the form.
        EXPECT_EQ(w->geometry(), c.rect) << c.name;
    }
    // Self-sizing labels keep their design's top-left corner.
    EXPECT_EQ(Label(2)->pos(), QPoint(24, 16));
    // Only the corner is compared, as the size of these labels depends on the text and the font.
    EXPECT_EQ(Label(9)->pos(), QPoint(288, 168));
}

TEST_F(WindowTest, ControlsStartInTheirDesignStates)
{
    EXPECT_EQ(Button(1)->text(), QStringLiteral("Пуск"));
    EXPECT_EQ(Button(2)->text(), QStringLiteral("Стоп"));
    EXPECT_EQ(Button(3)->text(), QStringLiteral("О программе"));
    EXPECT_TRUE(Button(1)->isEnabled());
    EXPECT_FALSE(Button(2)->isEnabled());
    EXPECT_TRUE(Radio(2)->isChecked());
    EXPECT_FALSE(Radio(1)->isChecked());
    EXPECT_TRUE(Radio(3)->isChecked());
    EXPECT_TRUE(Check(2)->isChecked());
    EXPECT_FALSE(Check(3)->isChecked());
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false for a
    // widget that is merely inside a hidden parent.
    EXPECT_TRUE(Find("Panel1")->isHidden());
    EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
    const char* tabs[] = {"Основные", "Размеры", "Тяговые характеристики", "Профиль крыла"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Find<QTabWidget>("PageControl1")->tabText(i), QString::fromUtf8(tabs[i]));
    EXPECT_EQ(Edit(1)->text(), QStringLiteral("3"));
    EXPECT_EQ(Edit(6)->text(), QStringLiteral("0,0"));
    EXPECT_EQ(Edit(9)->text(), QStringLiteral("160"));
    // The bar behind this box starts at 12 and counts in halves, which gives 6,0.
    EXPECT_EQ(Edit(18)->text(), QStringLiteral("6,0"));
    EXPECT_EQ(Label(12)->text(), QStringLiteral("0 г"));
    // This button's target is -510 and not 0, so its hint has to name the bar's own reset value.
    EXPECT_TRUE(Button(9)->toolTip().startsWith(QStringLiteral("Установить в -510\n")));  // then which bar
    EXPECT_TRUE(Button(4)->toolTip().startsWith(QStringLiteral("Установить в 0\n")));
    for (int k = 1; k <= kEditCount; ++k) EXPECT_FALSE(Edit(k)->isReadOnly()) << k;  // they take typed values
    for (int k : {8, 10, 13, 14, 16, 17, 18, 19, 20, 21, 9}) EXPECT_TRUE(Label(k)->isHidden()) << k;
    EXPECT_TRUE(Find("Image2")->isHidden());
    EXPECT_TRUE(Find("Image3")->isHidden());
}

TEST_F(WindowTest, ScrollBarsHaveTheirDesignRanges)
{
    // Every bar moves by 1 per arrow and by its large change per page.
    struct Row {
        int number;
        // The position is the design's start value, so the test has to read the bars before
        // anything moves them. The fixture's new form for each test sees to that.
        int min, max, position, largeChange;
        bool vertical;
    };
    // clang-format off
    const Row rows[] = {
        {1, -850, 300, 250, 1, false},    {2, -250, 250, 0, 1, true},      {3, -15, 15, 3, 1, false},
        {4, -90, 90, 0, 1, false},        {5, -50, 50, 50, 1, true},       {6, -80, 80, 0, 1, true},
        {7, 50, 700, 350, 30, false},     {8, -150, 150, 0, 1, false},     {9, -1000, 1000, -510, 1, false},
        {10, -250, 250, -160, 1, true},   {11, -250, 250, 0, 1, true},     {12, 100, 1500, 100, 30, false},
        {13, 1, 3000, 1260, 10, false},   {14, 1, 3000, 430, 10, false},   {15, 1, 1000, 170, 5, false},
        {16, 1, 1000, 90, 5, false},      {17, 30, 4000, 700, 10, false},  {18, 1, 15, 11, 1, false},
        {19, 300, 3000, 1500, 10, false}, {20, 2, 20, 12, 1, false},       {21, 1, 1500, 700, 1, false},
    };
    // clang-format on
    static_assert(std::size(rows) == kBarCount);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        const QScrollBar* bar = Bar(r.number);
        EXPECT_EQ(bar->minimum(), r.min);
        EXPECT_EQ(bar->maximum(), r.max);
        EXPECT_EQ(bar->value(), r.position);
        // The page step differs from bar to bar, while the arrow step below is 1 for all of them.
        EXPECT_EQ(bar->pageStep(), r.largeChange);
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(bar->orientation() == Qt::Vertical, r.vertical);
    }
}

// Bottom to top: picture, labels over it, curves, chart background, controls.
TEST_F(WindowTest, LayersStackInTheirOrder)
{
    // Qt paints children in list order, the later over the earlier, so a higher index means nearer
    // to the viewer. The test depends on the named widgets being direct children of the form.
    const QObjectList& z = form().children();
    const auto at = [&](const char* name) { return z.indexOf(Find(QString::fromLatin1(name))); };
    EXPECT_LT(at("Image1"), at("Label8"));
    EXPECT_LT(at("Image1"), at("Label9"));
    EXPECT_LT(at("Label10"), at("Image3"));
    EXPECT_LT(at("Image3"), at("Image2"));
    EXPECT_LT(at("Image2"), at("ScrollBar1"));
    EXPECT_LT(at("Shape2"), at("Shape1"));
    EXPECT_LT(at("Image2"), at("Panel1"));
    // The button lies over the panel's corner. Below the panel it would be covered once the panel
    // opens, and could not be clicked to close it.
    EXPECT_LT(at("Panel1"), at("Button13"));
    // The label lies over the picture, and a filled background would cut a rectangle out of it.
    EXPECT_FALSE(Label(8)->autoFillBackground());
    EXPECT_EQ(Label(8)->palette().color(QPalette::WindowText), QColor(192, 192, 192));
}

TEST_F(WindowTest, FocusMovesInTheDesignOrder)
{
    // clang-format off
    const QStringList wanted = {
        "ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "Button1", "Button2",
        "Edit1", "Edit2", "Edit3", "Edit4", "CheckBox1", "RadioButton1", "RadioButton2",
        "ScrollBar5", "ScrollBar6", "ScrollBar7", "Button3", "CheckBox2", "Edit5", "Edit6",
        "CheckBox3", "Button4", "Button5", "Button6", "Button7", "Button8",
        "ScrollBar9", "ScrollBar10", "ScrollBar11", "ScrollBar8", "Edit7", "Button9",
        "Edit8", "Button10", "Edit9", "Button11", "Edit10", "Button12", "CheckBox4",
        "ScrollBar12", "Button13", "Panel1",
    };
    // clang-format on
    QStringList seen;
    // The focus chain is a ring, so the walk starts at ScrollBar1 and ends on returning to it.
    // Widgets not in the list are passed over, so the comparison checks the relative order of the
    // listed ones and that none is missing.
    QWidget* w = Bar(1);
    do {
        if (wanted.contains(w->objectName()) && !seen.contains(w->objectName())) seen << w->objectName();
        w = w->nextInFocusChain();
    } while (w != Bar(1));
    EXPECT_EQ(seen, wanted);
    for (const QString& name : wanted) {
        // Panel1 has its place in the chain, but as a container it is not required to take the
        // focus from Tab.
        if (name == QLatin1String("Panel1")) continue;
        // Focus policies are bit sets: a control that also takes the focus by a click still has
        // the Tab bit.
        EXPECT_TRUE(Find(name)->focusPolicy() & Qt::TabFocus) << name.toStdString();
    }
}

// One row ties a reset button to the bar it moves, the box it writes and the model field it sets.
// The numbers of the three widgets differ, as with Button4, ScrollBar3 and Edit1.
struct ResetCase {
    int button;
    int bar;
    int resetTo;
    int edit;
    const char* text;
    // The value after a reset is in the model's unit: position -510 of ScrollBar9 becomes -0.51 in
    // StabX.
    float Parameters::*variable;
    float value;
};

// clang-format off
const ResetCase kResets[] = {
    {4, 3, 0, 1, "0", &Parameters::WingAngle, 0.0f},
    {5, 4, 0, 2, "0", &Parameters::ThrustAngle, 0.0f},
    {6, 1, 0, 3, "0", &Parameters::PropX, 0.0f},
    {7, 2, 0, 4, "0", &Parameters::PropY, 0.0f},
    {8, 6, 0, 6, "0,0", &Parameters::ElevatorAngle, 0.0f},
    {9, 9, -510, 7, "-510", &Parameters::StabX, -0.51f},
    {10, 8, 0, 8, "0", &Parameters::WingX, 0.0f},
    {11, 10, 0, 9, "0", &Parameters::StabY, 0.0f},
    {12, 11, 0, 10, "0", &Parameters::WingY, 0.0f},
};
// clang-format on

// Inertia is the witness of a change handler: only ScrollBar9's recomputes it.
TEST_F(WindowTest, ResetButtonsMoveTheirBarThenWriteTextAndVariable)
{
    for (const ResetCase& c : kResets) {
        // Seven steps off the target makes the click a real move, so the bar's change handler
        // runs. Every bar in the table has room for it; the narrowest reaches 15.
        Bar(c.bar)->setValue(c.resetTo + 7);
        // The marker is set after the bar was moved, because moving ScrollBar9 recomputes the
        // inertia and would overwrite it.
        sim().par.Inertia = 9.0f;
        Click(Button(c.button));
        EXPECT_EQ(Bar(c.bar)->value(), c.resetTo) << "Button" << c.button;
        EXPECT_EQ(Edit(c.edit)->text(), QString::fromUtf8(c.text)) << "Button" << c.button;
        EXPECT_EQ(sim().par.*c.variable, c.value) << "Button" << c.button;
        // Button9 moves ScrollBar9, so its row expects the inertia computed for -0.51. In the
        // other rows the marker 9 has to survive.
        const float inertia = c.button == 9 ? InertiaFor(-0.51f, sim().par.Mass) : 9.0f;
        EXPECT_EQ(sim().par.Inertia, inertia) << "Button" << c.button;
    }
}

TEST_F(WindowTest, ResetButtonsWriteEvenWhenTheBarAlreadyStandsThere)
{
    for (const ResetCase& c : kResets) {
        // With the bar already on its target, the click changes no position and Qt sends no change
        // signal. The button has to write the text and the variable itself.
        Bar(c.bar)->setValue(c.resetTo);
        sim().par.*c.variable = 123.0f;  // only the button itself can mend this
        sim().par.Inertia = 9.0f;
        Click(Button(c.button));
        EXPECT_EQ(Bar(c.bar)->value(), c.resetTo) << "Button" << c.button;
        EXPECT_EQ(Edit(c.edit)->text(), QString::fromUtf8(c.text)) << "Button" << c.button;
        EXPECT_EQ(sim().par.*c.variable, c.value) << "Button" << c.button;
        // Here the marker survives for Button9 as well, unlike in the test above, because
        // ScrollBar9 did not move.
        EXPECT_EQ(sim().par.Inertia, 9.0f) << "Button" << c.button;  // no change handler ran
    }
}

// One row moves a bar, then checks the box beside it and one value of the simulation.
struct BarCase {
    const char* what;
    int bar;
    int position;
    int edit;  // 0: the bar has no text box
    const char* text;
    // A function is used instead of a pointer to member because the values lie in different parts
    // of the simulation: par, in and run. The lever is turned into a float to fit the same type.
    std::function<float(const Simulation&)> variable;
    float value;
};

TEST_F(WindowTest, BarsWriteTheirTextAndVariable)
{
    // The expected angles are computed in double and rounded to float once, as the comparison
    // below is exact. Position 1 of the elevator's bar is half a degree down, and -80 is 40
    // degrees up.
    const double pi = std::numbers::pi;
    // clang-format off
    const BarCase cases[] = {
        {"stabiliser x at 0", 9, 0, 7, "0", [](const Simulation& s) { return s.par.StabX; }, 0.0f},
        {"inertia at its floor", 9, 0, 7, "0", [](const Simulation& s) { return s.par.Inertia; }, 0.001f},
        {"elevator one step down", 6, 1, 6, "-0,5",
         [](const Simulation& s) { return s.par.ElevatorAngle; }, float(-1.0 * pi / 180.0 / 2.0)},
        {"elevator at the top", 6, -80, 6, "40,0",
         [](const Simulation& s) { return s.par.ElevatorAngle; }, float(80.0 * pi / 180.0 / 2.0)},
        {"throttle at the top", 5, -50, 5, "100", [](const Simulation& s) { return float(s.in.ThrottleLever); }, -50.0f},
        {"throttle at the bottom", 5, 50, 5, "0", [](const Simulation& s) { return float(s.in.ThrottleLever); }, 50.0f},
        {"stabiliser y up", 10, -250, 9, "250", [](const Simulation& s) { return s.par.StabY; }, 0.25f},
        {"slow-down at its end", 12, 1500, 0, "", [](const Simulation& s) { return s.run.Dt; }, float(1.0 / 1500.0)},
        {"propeller pitch at 2", 20, 2, 18, "1,0", [](const Simulation& s) { return s.par.PropPitch; }, 0.025f},
        {"mass at 30 g", 17, 30, 13, "30", [](const Simulation& s) { return s.par.Mass; }, 0.03f},
    };
    // clang-format on
    for (const BarCase& c : cases) {
        // All rows share one form, so their order counts. The inertia row finds ScrollBar9 already
        // at 0 and reads what the row before it left behind.
        Bar(c.bar)->setValue(c.position);
        // The slow-down bar has no text box, and its row carries 0 here.
        if (c.edit != 0) {
            EXPECT_EQ(Edit(c.edit)->text(), QString::fromUtf8(c.text)) << c.what;
        }
        EXPECT_EQ(c.variable(sim()), c.value) << c.what;
    }
    Bar(7)->setValue(700);  // the zoom sets the picture's scale, no variable of the flight
    EXPECT_EQ(form().cockpit().scale(), 700.0f);
}

TEST_F(WindowTest, ElevatorTextsFollowTheDecimalSeparator)
{
    // This replaces the form that SetUp() opened with a comma, since the separator is fixed when
    // the form is built.
    Open('.');
    Bar(6)->setValue(1);
    EXPECT_EQ(Edit(6)->text(), QStringLiteral("-0.5"));
    // The reset button writes its text itself, so it has to use the separator just as the bar's
    // handler does.
    Click(Button(8));
    EXPECT_EQ(Edit(6)->text(), QStringLiteral("0.0"));
    // The start-up texts follow the separator too. The value is the wing's area: 12.6 dm by 1.7 dm
    // is 21.42, shown as 21.4.
    EXPECT_EQ(Label(27)->text(), QStringLiteral("21.4"));
}

TEST_F(WindowTest, CameraButtonsSwitchScaleAndZoomBar)
{
    // The steps build on one another and have to stay in this order. The first return to the
    // following camera moves the bar from 350 to 351, and its handler sets the scale to 351.
    struct Step {
        // The third step clicks a button that is already checked, which must change neither the
        // scale nor the bar.
        int radio;
        float scale;
        int zoomBar;
        bool zoomShown;
    };
    // The second return to the following camera finds the bar at 351, so its
    // change handler does not run and the scale stays 350.
    // clang-format off
    const Step steps[] = {
        {1, 60, 350, false}, {2, 351, 351, true}, {2, 351, 351, true},
        {1, 60, 351, false}, {2, 350, 351, true},
    };
    // clang-format on
    for (const Step& s : steps) {
        Click(Radio(s.radio));
        EXPECT_TRUE(Radio(s.radio)->isChecked());
        // The two cameras are RadioButton1 and RadioButton2, so 3 minus the number is the other
        // one.
        EXPECT_FALSE(Radio(3 - s.radio)->isChecked());
        EXPECT_EQ(form().cockpit().scale(), s.scale) << "RadioButton" << s.radio;
        EXPECT_EQ(Bar(7)->value(), s.zoomBar);
        EXPECT_EQ(!Bar(7)->isHidden(), s.zoomShown);
        // The bar is hidden with the fixed camera, while its caption stays in place and is merely
        // disabled.
        EXPECT_EQ(Label(7)->isEnabled(), s.zoomShown);
    }
}

TEST_F(WindowTest, SettingsPanelOpensClosesAndKeepsItsTab)
{
    auto* pages = Find<QTabWidget>("PageControl1");
    Click(Button(13));
    EXPECT_FALSE(Find("Panel1")->isHidden());
    EXPECT_EQ(Button(13)->text(), QStringLiteral("Скрыть"));
    // A tab other than the start-up one is chosen before closing. Otherwise a panel that went back
    // to its first tab on opening would pass.
    pages->setCurrentIndex(2);
    Click(Button(13));
    EXPECT_TRUE(Find("Panel1")->isHidden());
    EXPECT_EQ(Button(13)->text(), QStringLiteral("Настройки"));
    Click(Button(13));
    EXPECT_EQ(pages->currentIndex(), 2);
    // Every tab ends left of the button lying over the panel's corner.
    const QRect button = Button(13)->geometry();
    for (int i = 0; i < pages->count(); ++i) {
        // tabRect() counts from the tab bar, while the button's geometry counts from the form. The
        // tab has to be mapped to the form before the two can be compared.
        const QRect tab = pages->tabBar()->tabRect(i).translated(pages->tabBar()->mapTo(&form(), QPoint()));
        EXPECT_LT(tab.right(), button.left()) << i;
    }
}

TEST_F(WindowTest, WingLoadingSuperscriptFollowsItsLabel)
{
    // The superscript is a label of its own, so it has to be moved whenever the text before it
    // changes width. One pixel is left between them.
    const auto superscriptBehind = [&] {
        const QLabel* loading = Label(29);
        EXPECT_EQ(Label(34)->x(), loading->x() + loading->width() + 1);
        // The label must already have taken the width of its new text, or the superscript would be
        // placed by the old one.
        EXPECT_EQ(loading->width(), loading->sizeHint().width());
    };
    // The area is 1260 mm by 170 mm, or 21.42 square decimetres. 700 g over it is 32.68, shown as
    // 32,7.
    EXPECT_EQ(Label(29)->text(), QStringLiteral("Нагрузка 32,7 г/дм"));
    EXPECT_EQ(Label(27)->text(), QStringLiteral("21,4"));
    superscriptBehind();

    // These extremes make the text much longer, which puts the superscript's place to the test. 10
    // dm by 0.01 dm is 0.1, and 700 g over that is 7000.
    Bar(15)->setValue(1000);  // chord 1 m
    Bar(13)->setValue(1);     // span 1 mm
    EXPECT_EQ(Label(48)->text(), QStringLiteral("0,0"));
    EXPECT_EQ(Label(27)->text(), QStringLiteral("0,1"));
    EXPECT_EQ(Label(29)->text(), QStringLiteral("Нагрузка 7000,0 г/дм"));
    superscriptBehind();

    // The stabiliser's span still stands at its start value of 430, so 430 over 43 gives 10,0.
    Bar(16)->setValue(43);  // stabiliser chord equal to a tenth of its span
    EXPECT_EQ(Label(47)->text(), QStringLiteral("10,0"));
}

TEST_F(WindowTest, WingShapeRedrawsTheCurves)
{
    // The lambda returns the image by value, so the picture kept in "before" does not change when
    // the box is drawn again.
    const auto curves = [&] { return Find<PictureBox>("Image3")->image(); };
    const QImage before = curves();
    Bar(17)->setValue(1500);  // mass: the curves do not depend on it
    EXPECT_EQ(curves(), before);
    // Halving the span from 1260 changes the wing's shape, so the curves must differ from the
    // first picture.
    Bar(13)->setValue(630);
    EXPECT_NE(curves(), before);
    // Drawing again must keep the picture at the size of its design place.
    EXPECT_EQ(curves().size(), QSize(361, 169));
}

TEST_F(WindowTest, DisplaySwitchShowsTheChartAndReadoutsTogether)
{
    const char* display[] = {"Label8", "Label10", "Label13", "Label14", "Image2", "Image3"};
    // Everything in the list has to change together. Labels 16 to 21 belong to no state of this
    // switch and stay hidden in both.
    const auto shown = [&](bool expected) {
        for (const char* name : display) EXPECT_EQ(!Find(QString::fromLatin1(name))->isHidden(), expected) << name;
        for (int k = 16; k <= 21; ++k) EXPECT_TRUE(Label(k)->isHidden()) << k;
    };
    // CheckBox4 alone shows nothing while the display is off.
    Click(Check(4));
    shown(false);
    Click(Check(3));
    shown(true);
    Click(Check(3));
    // Switching the display off leaves CheckBox4 checked, and the chart has to disappear all the
    // same.
    EXPECT_TRUE(Check(4)->isChecked());
    shown(false);
}

}  // namespace
}  // namespace airlark::testing

namespace airlark::testing {
namespace {

// The mapping comes from the substitutes that main() registers before the tests run, and the named
// families have to be installed on the machine.
TEST(Fonts, DesignFamiliesMapToInstalledFontsWithCyrillic)
{
    const struct {
        QFont font;
        const char* family;
        // clang-format off
    } cases[] = {
        {WindowFont(), "Liberation Sans"},
        {SuperscriptFont(), "Liberation Serif"},
        {StallFont(), "DejaVu Sans"},
        {QFont(QStringLiteral("Calibri")), "Carlito"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // QFont::family() would return the name asked for. QFontInfo tells which font the system
        // really uses, and that is what the substitution decides.
        EXPECT_EQ(QFontInfo(c.font).family(), QString::fromLatin1(c.family)) << c.family;
        // A family may be present and still lack letters, so a few Cyrillic ones, capital and
        // small, are looked up as well.
        for (char32_t ch : {U'Ж', U'ё', U'ъ', U'Щ'})
            EXPECT_TRUE(QFontMetrics(c.font).inFontUcs4(ch)) << c.family << " U+" << std::hex << unsigned(ch);
    }
}

// The layout was drawn for narrow bitmap fonts: with the substitutes every
// caption must still fit its control and stop short of its neighbours, in
// every language.
TEST_F(WindowTest, CaptionsFitTheirPlaces)
{
    for (const Language language : {Language::Russian, Language::English}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        SetLanguage(language);
        QCoreApplication::processEvents();  // windows hear of the change through posted events
        // This proves that the captions have changed before they are measured. Without it the
        // check could pass twice on the same language.
        ASSERT_EQ(Button(1)->text(), language == Language::English ? QStringLiteral("Start") : QStringLiteral("Пуск"));
        ExpectCaptionsFit();
    }
    // The language is shared by the whole process, so it goes back to what main() set for the
    // tests that follow.
    SetLanguage(Language::Russian);
    QCoreApplication::processEvents();
}

}  // namespace

// The fixture class is declared in a header in this namespace, so its member has to be defined
// outside the unnamed one. It starts with the settings panel closed and leaves it closed.
void WindowTest::ExpectCaptionsFit()
{
    for (const design::LabelDesign& d : design::Labels()) {
        if (d.kind != design::LabelKind::Caption) continue;
        const QLabel* label = Label(Number(d.id));
        // Only widgets with the same parent are compared, as their geometries count from the same
        // corner.
        for (QObject* o : label->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(o);
            // Pictures are left out because labels are meant to lie over them.
            if (!other || other == label || qobject_cast<const PictureBox*>(other)) continue;
            // The settings panel covers part of the form when it opens, so labels beneath its
            // place are no collision.
            if (other->objectName() == QLatin1String("Panel1")) continue;
            EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                << label->objectName().toStdString() << " runs into " << other->objectName().toStdString();
        }
    }
    // The ink of a box's caption ends inside the box.
    for (const char* name :
         {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "RadioButton1", "RadioButton2", "RadioButton3"}) {
        const auto* w = Find<QAbstractButton>(QString::fromLatin1(name));
        const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
        const QStyle* style = w->style();
        // The text of a box begins after the indicator and a gap, both taken from the current
        // style. Together with the text's right edge they must stay within the control.
        const int indicator =
            style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth);
        const int spacing =
            style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing);
        // boundingRect() gives the drawn extent of the text, which can differ from the advance
        // width used for the buttons below.
        EXPECT_LE(indicator + spacing + w->fontMetrics().boundingRect(w->text()).right(), w->width()) << name;
    }
    for (int k = 1; k <= kButtonCount; ++k) {
        const QPushButton* b = Button(k);
        // Six pixels are kept free beside the text, so that a caption does not run into the
        // button's edges.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 6, b->width()) << k;
    }
    // Every tab ends left of the button lying over the panel's corner, and
    // the other caption of Button13 fits too.
    Click(Button(13));
    const auto* pages = Find<QTabWidget>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        // The tab's rectangle is moved from the tab bar's coordinates to the form's, where the
        // button is placed.
        const QRect tab = pages->tabBar()->tabRect(i).translated(pages->tabBar()->mapTo(&form(), QPoint()));
        EXPECT_LT(tab.right(), Button(13)->geometry().left()) << i;
    }
    EXPECT_LE(Button(13)->fontMetrics().horizontalAdvance(Button(13)->text()) + 6, Button(13)->width());
    // The second click closes the panel again. CaptionsFitTheirPlaces calls this once for each
    // language, and with the panel left open the next call's first click would close it and
    // measure the wrong caption.
    Click(Button(13));
}

}  // namespace airlark::testing
