#include "app/window/tool_window.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QSignalBlocker>

namespace airlark {

ToolWindow::ToolWindow(ToolHost& host, const char* objectName, Entry entry)
    : QWidget(&host.parentWindow(), Qt::Tool), action_(host.menu(ToolHost::Menu::View).addAction(QString()))
{
    setObjectName(QString::fromLatin1(objectName));
    if (entry == Entry::Ticked) {
        action_->setCheckable(true);
        connect(action_, &QAction::toggled, this, &QWidget::setVisible);
        return;
    }
    connect(action_, &QAction::triggered, this, [this] {
        show();
        raise();
        activateWindow();
    });
}

void ToolWindow::SetTitle(const QString& title)
{
    setWindowTitle(title);
    action_->setText(title);
}

void ToolWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void ToolWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Tick(true);
}

void ToolWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    Tick(false);
}

void ToolWindow::Tick(bool shown)
{
    if (!action_->isCheckable()) return;
    const QSignalBlocker blocker(action_);
    action_->setChecked(shown);
}

}  // namespace airlark
