#include "main_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStyle>

#include "key_control.h"
#include "key_list.h"
#include "stick_control.h"
#include "stick_dialog.h"

namespace airlark {

namespace {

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
    keys_ = new KeyControl(*form_, [this] { ShowKeyList(); }, this);
    sticks_ = new StickControl(*form_, std::make_unique<QSettings>(), this);
    BuildMenus();
    // The window is the design area plus the menu bar, and never resizes.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

void MainWindow::Press(int button)
{
    form_->cockpit().ClickButton(button);
    form_->SyncControls();
}

void MainWindow::ShowKeyList()
{
    if (!keyList_) keyList_ = new KeyListDialog(this);
    keyList_->show();
    keyList_->raise();
    keyList_->activateWindow();
}

void MainWindow::ShowStickDialog()
{
    if (!stickDialog_) stickDialog_ = new StickDialog(*sticks_, this);
    stickDialog_->show();
    stickDialog_->raise();
    stickDialog_->activateWindow();
}

void MainWindow::BuildMenus()
{
    QMenuBar* bar = menuBar();
    file_ = bar->addMenu(QStringLiteral("&Файл"));
    view_ = bar->addMenu(QStringLiteral("&Вид"));
    flight_ = bar->addMenu(QStringLiteral("&Полёт"));
    help_ = bar->addMenu(QStringLiteral("&Справка"));
    for (QMenu* m : {file_, view_, flight_, help_}) m->setObjectName(m->title().remove('&'));

    QAction* quit = file_->addAction(QStringLiteral("Выход"), this, &QWidget::close);
    quit->setObjectName("actionQuit");
    quit->setShortcut(QKeySequence::Quit);

    // The design's buttons, reached through the Cockpit: a disabled one ignores the press.
    QAction* start = flight_->addAction(QStringLiteral("Пуск"), this, [this] { Press(1); });
    start->setObjectName("actionStart");
    QAction* stop = flight_->addAction(QStringLiteral("Стоп"), this, [this] { Press(2); });
    stop->setObjectName("actionStop");
    QAction* pause = flight_->addAction(QStringLiteral("Пауза"), this, [this] {
        form_->cockpit().Apply(ControlKind::Pause, 0, 0);
        form_->SyncControls();
    });
    pause->setObjectName("actionPause");
    pause->setCheckable(true);
    flight_->addSeparator();
    QAction* sticks = flight_->addAction(QStringLiteral("Пульт и джойстик…"), this, [this] { ShowStickDialog(); });
    sticks->setObjectName("actionSticks");
    QAction* keys = help_->addAction(QStringLiteral("Клавиши управления…"), this, [this] { ShowKeyList(); });
    keys->setObjectName("actionKeys");
    QAction* about = help_->addAction(QStringLiteral("О программе…"), this, [this] { Press(3); });
    about->setObjectName("actionAbout");

    // The menus show the keys of the key table, which does the work: shown
    // after a tab, not set as shortcuts, so they take no key from the table.
    const std::pair<QAction*, input::KeyAction> shown[] = {{start, input::KeyAction::StartOrPause},
                                                           {pause, input::KeyAction::StartOrPause},
                                                           {stop, input::KeyAction::Stop},
                                                           {keys, input::KeyAction::KeyList}};
    for (const auto& [action, key] : shown)
        action->setText(action->text() + '\t' + KeyControl::KeyOf(key).toString(QKeySequence::NativeText));

    connect(flight_, &QMenu::aboutToShow, this, [this, start, stop, pause] {
        start->setEnabled(form_->cockpit().ui().buttonEnabled[1]);
        stop->setEnabled(form_->cockpit().ui().buttonEnabled[2]);
        pause->setEnabled(form_->sim().run.Started);
        pause->setChecked(form_->cockpit().paused());
    });
}

}  // namespace airlark
