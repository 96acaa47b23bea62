#include "main_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include "stability_window.h"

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
    BuildMenus();
    stability_ = new StabilityWindow(*this);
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
    QAction* about = help_->addAction(QStringLiteral("О программе…"), this, [this] { Press(3); });
    about->setObjectName("actionAbout");
    connect(flight_, &QMenu::aboutToShow, this, [this, start, stop] {
        start->setEnabled(form_->cockpit().ui().buttonEnabled[1]);
        stop->setEnabled(form_->cockpit().ui().buttonEnabled[2]);
    });
}

}  // namespace airlark
