/*
 * Adds a report action to the file menu and saves the model's report as a PDF. The action runs
 * Ask, which gets a path and calls Write. Write builds the PDF in memory, saves it and returns any
 * fault for Ask to show.
 */
#include "app/files/report_export.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "app/files/save_whole.h"
#include "report/report.h"

namespace airlark {

ReportExport::ReportExport(const FlightLink& flight, ToolHost& host)
    : QObject(&host.parentWindow()), flight_(flight), host_(host), folder_(QDir::homePath())
{
    QMenu& file = host.menu(ToolHost::Menu::File);
    action_ = new QAction(this);
    action_->setObjectName("actionReport");
    // Both inserts go before the quit action, so the order becomes report, separator, quit.
    file.insertAction(&host.quitAction(), action_);
    file.insertSeparator(&host.quitAction());
    connect(action_, &QAction::triggered, this, &ReportExport::Ask);
    Retranslate();
}

void ReportExport::Retranslate()
{
    action_->setText(tr("Отчёт…"));
}

QString ReportExport::Write(const QString& path) const
{
    const QString name = modelName ? modelName() : QString();
    const QByteArray pdf = report::ReportPdf(flight_.sim(), flight_.cockpit().ui().bars, name, flight_.decimal());
    // The view borrows pdf's bytes, so pdf must outlive this call; the explicit size lets zero
    // bytes through.
    const QString reason = SaveWhole(path, std::string_view(pdf.constData(), std::size_t(pdf.size())));
    return reason.isEmpty() ? reason : QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

void ReportExport::Ask()
{
    const QString name = modelName ? modelName() : QString();
    const QString suggested = QDir(folder_).filePath((name.isEmpty() ? tr("Отчёт") : name) + QStringLiteral(".pdf"));
    const QString path = QFileDialog::getSaveFileName(&host_.parentWindow(), tr("Отчёт о модели"), suggested,
                                                      tr("Документы PDF (*.pdf)"));
    if (path.isEmpty()) return;
    // Kept before writing, so even a failed write moves the next suggestion to this folder.
    folder_ = QFileInfo(path).absolutePath();
    const QString fault = Write(path);
    if (!fault.isEmpty())
        QMessageBox::warning(&host_.parentWindow(), host_.caption(), tr("Отчёт не записан: %1").arg(fault));
}

}  // namespace airlark
