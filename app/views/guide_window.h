// The user's guide: a short illustrated page per language, compiled into the
// program (app/guide/<code>/guide.html with its pictures) and shown in a
// QTextBrowser. A switch of language turns the page at once, at the same section.
#pragma once

#include <QString>
#include <QWidget>

#include "app/window/tool_host.h"

class QTextBrowser;

namespace airlark {

class GuideWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the host's, kept above it like the tool windows; it first
    // opens beside the design area.
    explicit GuideWindow(ToolHost& host);

    // Shows the window at a section ("controls", "chart", "stability", "keys",
    // "models", "flights"); an empty name shows the top.
    void ShowSection(const QString& section);

    QTextBrowser* browser() const { return browser_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Load();  // the page in the language shown now

    ToolHost& host_;
    QTextBrowser* browser_;
    QString section_;
};

}  // namespace airlark
