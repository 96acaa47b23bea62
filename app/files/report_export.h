// "Файл → Отчёт…": the model's report (report/report.h) written as a PDF,
// in the language shown, whole or not at all.
#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "app/window/flight_link.h"
#include "app/window/tool_host.h"

class QAction;

namespace airlark {

class ReportExport : public QObject {
    Q_OBJECT
public:
    // Adds its action to the host's file menu, before "Выход".
    ReportExport(const FlightLink& flight, ToolHost& host);

    // Writes the report of the model as it stands to the path; "" when
    // written, else why not in the language shown.
    QString Write(const QString& path) const;
    // Asks for the file, then writes it; a fault is told in a message.
    void Ask();

    // The model's name for the title; the main window wires it.
    std::function<QString()> modelName;

    QAction* action() const { return action_; }
    void Retranslate();

private:
    FlightLink flight_;
    ToolHost& host_;
    QAction* action_;
    QString folder_;  // where the last report went
};

}  // namespace airlark
