/*
 * Ties a tool window to its checkable menu entry and works out where it opens. Toggling the entry
 * shows or hides the window, and the show and hide events write the tick back, so closing it
 * otherwise unticks it too. Only the first show sizes and places it.
 */
#include "app/window/tool_window.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QSignalBlocker>

namespace airlark {

QRect PlaceBeside(const QRect& main, const QMargins& frame, QSize size, const QRect& room)
{
    constexpr int kGap = 8;  // px between the frames
    const QSize outer = size.grownBy(frame).boundedTo(room.size());
    // QRect::right() is the last column inside: main ending at 999 and room at 1279 leave 280 - 8
    // = 272 px.
    const int right = room.right() - main.right() - kGap;  // the room beside, to the right
    const int left = main.left() - room.left() - kGap;
    int x = 0;
    if (outer.width() <= right)
        x = main.right() + 1 + kGap;
    else if (outer.width() <= left)
        x = main.left() - kGap - outer.width();
    else if (right >= left)
        x = room.right() + 1 - outer.width();
    else
        x = room.left();
    // The height is already bounded to the room's, so the limits stay in the order std::clamp
    // requires.
    const int y = std::clamp(main.top(), room.top(), room.bottom() + 1 - outer.height());
    return QRect(QPoint(x, y), outer).marginsRemoved(frame);
}

ToolWindow::ToolWindow(ToolHost& host, const char* objectName)
    : QWidget(&host.parentWindow(), Qt::Tool),
      host_(host),
      action_(host.menu(ToolHost::Menu::View).addAction(QString()))
{
    setObjectName(QString::fromLatin1(objectName));
    action_->setCheckable(true);
    connect(action_, &QAction::toggled, this, &QWidget::setVisible);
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
    if (placed_) return;
    placed_ = true;
    FitToContents();
    // The first time beside the main window, unless it has a place already
    // (the remembered one).
    if (!testAttribute(Qt::WA_Moved)) host_.PlaceBeside(*this);
}

void ToolWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    Tick(false);
}

void ToolWindow::Tick(bool shown)
{
    // Unblocked, setChecked would emit toggled and call setVisible again inside the show or hide
    // event.
    const QSignalBlocker blocker(action_);
    action_->setChecked(shown);
}

}  // namespace airlark
