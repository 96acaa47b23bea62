/*
 * Assembles the main window around the design form: menus above it, tools that receive the window,
 * and a fixed size centred on the screen. Menu presses go to the form's Cockpit, after which the
 * form's controls are synchronised. Menus and actions are mostly created without text, and
 * Retranslate fills them in, both at construction and again on a language change. So a new
 * translated action needs a line in BuildMenus and one in Retranslate.
 */
#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStyle>

#include "flight_plots.h"
#include "flight_recorder.h"
#include "guide_window.h"
#include "language.h"
#include "trail_view.h"

namespace airlark {

namespace {

// CustomizeWindowHint drops the default decorations, so just the listed ones are asked for; there
// is no maximize button, in keeping with the fixed size.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowCloseButtonHint;

}  // namespace

MainWindow::MainWindow(char decimal, QWidget* parent)
    : QMainWindow(parent, kWindowFlags)
    , form_(new TForm1(decimal, this))
{
    setObjectName("MainWindow");
    setWindowTitle(form_->windowTitle());
    setWindowIcon(form_->windowIcon());
    setCentralWidget(form_);
    BuildMenus();
    // The tools come after BuildMenus, because they are handed this window and its menus must
    // exist by then.
    recorder_ = new FlightRecorder(*this);
    trail_ = new TrailView(*this);
    plots_ = new FlightPlots(*this);
    Retranslate();
    // The window is the design area plus the menu bar, and never resizes.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Takes the final size now, with texts in place, since the centring below uses size().
    adjustSize();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

// Applies the press to the Cockpit first, then brings the form's controls in line with the
// resulting state.
void MainWindow::Press(int button)
{
    form_->cockpit().Apply(ControlKind::Button, button, 0);
    form_->SyncControls();
}

void MainWindow::ShowGuide(const QString& section)
{
    // Created on first use and then kept, so later calls just change the section.
    if (!guide_) guide_ = new GuideWindow(this);
    guide_->ShowSection(section);
}

void MainWindow::BuildMenus()
{
    QMenuBar* bar = menuBar();
    file_ = bar->addMenu(QString());
    view_ = bar->addMenu(QString());
    flight_ = bar->addMenu(QString());
    help_ = bar->addMenu(QString());
    // Object names stay the same in either language, unlike the titles.
    file_->setObjectName("Файл");
    view_->setObjectName("Вид");
    flight_->setObjectName("Полёт");
    help_->setObjectName("Справка");

    quit_ = file_->addAction(QString(), this, &QWidget::close);
    // ModelMenu finds this action by its name and inserts its own entries before it.
    quit_->setObjectName("actionQuit");
    quit_->setShortcut(QKeySequence::Quit);

    // The design's buttons, reached through the Cockpit: a disabled one ignores the press.
    start_ = flight_->addAction(QString(), this, [this] { Press(1); });
    start_->setObjectName("actionStart");
    stop_ = flight_->addAction(QString(), this, [this] { Press(2); });
    stop_->setObjectName("actionStop");
    connect(flight_, &QMenu::aboutToShow, this, [this] {
        // Read as the menu opens, so the entries follow the Cockpit's state without being told of
        // changes; the index is the button number given to Press.
        start_->setEnabled(form_->cockpit().ui().buttonEnabled[1]);
        stop_->setEnabled(form_->cockpit().ui().buttonEnabled[2]);
    });

    // F1 stays with the key list; the guide has a section on the keys too.
    guideAction_ = help_->addAction(QString(), this, [this] { ShowGuide(); });
    guideAction_->setObjectName("actionGuide");
    guideAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));

    // Named in both languages, so that either reader finds it.
    QMenu* languages = help_->addMenu(QStringLiteral("Язык / Language"));
    languages->setObjectName("Язык");
    auto* group = new QActionGroup(languages);
    const std::pair<Language, QString> choices[] = {{Language::Russian, QStringLiteral("Русский")},
                                                    {Language::English, QStringLiteral("English")}};
    for (const auto& [language, name] : choices) {
        // The init-capture copies the language, as the structured binding ends with the loop pass.
        QAction* choice = languages->addAction(name, this, [language = language] {
            SetLanguage(language);
            QSettings store;
            StoreLanguage(store, language);
        });
        choice->setObjectName(QStringLiteral("actionLanguage_") + LanguageCode(language));
        choice->setCheckable(true);
        choice->setActionGroup(group);
        languageActions_.push_back({language, choice});
    }
    help_->addSeparator();
    about_ = help_->addAction(QString(), this, [this] { Press(3); });
    about_->setObjectName("actionAbout");
}

void MainWindow::Retranslate()
{
    file_->setTitle(tr("&Файл"));
    view_->setTitle(tr("&Вид"));
    flight_->setTitle(tr("&Полёт"));
    help_->setTitle(tr("&Справка"));
    quit_->setText(tr("Выход"));
    start_->setText(tr("Пуск"));
    stop_->setText(tr("Стоп"));
    about_->setText(tr("О программе…"));
    guideAction_->setText(tr("Руководство"));
    // setChecked emits toggled but not triggered, so this does not call SetLanguage again. Reading
    // CurrentLanguage also moves the mark back to Russian if the English texts failed to load.
    for (const auto& [language, action] : languageActions_) action->setChecked(language == CurrentLanguage());
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QMainWindow::changeEvent(event);
}

}  // namespace airlark
