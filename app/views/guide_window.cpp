#include "app/views/guide_window.h"

#include <QEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/window/language.h"

namespace airlark {

GuideWindow::GuideWindow(ToolHost& host)
    : QWidget(&host.parentWindow(), Qt::Tool), host_(host), browser_(new QTextBrowser(this))
{
    setObjectName("GuideWindow");
    browser_->setObjectName("GuideBrowser");
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(780, 640);
    Load();
}

void GuideWindow::ShowSection(const QString& section)
{
    section_ = section;
    Load();
    if (!isVisible() && !testAttribute(Qt::WA_Moved)) host_.PlaceBeside(*this);
    show();
    raise();
    activateWindow();
}

void GuideWindow::Load()
{
    setWindowTitle(tr("Руководство — Airlark"));
    QUrl page(QStringLiteral("qrc:/guide/%1/guide.html").arg(LanguageCode(CurrentLanguage())));
    if (!section_.isEmpty()) page.setFragment(section_);
    // Pictures are named relative to the page, in its language's folder.
    browser_->setSource(page);
}

void GuideWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Keep the reader's place: the section they followed a link to last.
        section_ = browser_->source().fragment();
        Load();
    }
    QWidget::changeEvent(event);
}

}  // namespace airlark
