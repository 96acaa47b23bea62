// The guide: opened from the menu, in the language shown, whole (every
// section in both languages, every picture found) and following a switch.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/session/main_window.h"
#include "app/views/guide_window.h"
#include "app/window/language.h"
#include "timer/hr_timer.h"

namespace airlark::testing {
namespace {

// Drives a real main window through its guide action and compares what the guide's browser holds
// with the pages and pictures in the Qt resources. The tests get the guide through Open() and read
// a page either as displayed text or as HTML source passed to Matches(). The language is set by a
// free function and outlives the window, so TearDown puts Russian back for the next test.
class GuideTest : public ::testing::Test {
protected:
    void SetUp() override { window_.form().HRTimer()->SetEnabled(false); }
    void TearDown() override
    {
        SetLanguage(Language::Russian);
        // Runs what the switch has posted while window_ still exists.
        QCoreApplication::processEvents();
    }

    GuideWindow* Open()
    {
        window_.findChild<QAction*>(QStringLiteral("actionGuide"))->trigger();
        return window_.guide();
    }

    MainWindow window_{','};
};

// The page's sections and pictures, read from the HTML source.
QStringList Matches(const QString& html, const char* pattern)
{
    QStringList found;
    auto it = QRegularExpression(QString::fromUtf8(pattern)).globalMatch(html);
    while (it.hasNext()) found << it.next().captured(1);
    return found;
}

TEST_F(GuideTest, OpensFromTheMenuInTheLanguageShownAndFollowsASwitch)
{
    GuideWindow* guide = Open();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->browser()->source(), QUrl(QStringLiteral("qrc:/guide/ru/guide.html")));
    EXPECT_TRUE(guide->browser()->toPlainText().startsWith(QStringLiteral("Airlark — руководство")));

    // Leaves the top of the page first, so the switch has a place to keep: ru becomes en and #keys
    // must survive.
    guide->ShowSection(QStringLiteral("keys"));
    SetLanguage(Language::English);
    QCoreApplication::processEvents();
    EXPECT_EQ(guide->browser()->source(), QUrl(QStringLiteral("qrc:/guide/en/guide.html#keys")));
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("Guide — Airlark"));
    EXPECT_EQ(Open(), guide);  // one guide window, shown again
}

TEST_F(GuideTest, BothLanguagesHaveEverySectionAndEveryPicture)
{
    QTextBrowser* browser = Open()->browser();
    QStringList sections[2];
    int i = 0;
    for (const char* code : {"ru", "en"}) {
        SCOPED_TRACE(code);
        const QUrl page(QStringLiteral("qrc:/guide/%1/guide.html").arg(QLatin1String(code)));
        browser->setSource(page);
        const QString html = browser->loadResource(QTextDocument::HtmlResource, page).toString();
        sections[i] = Matches(html, R"re(<a name="([a-z]+)")re");
        EXPECT_EQ(Matches(html, R"re(<a href="#([a-z]+)")re"), sections[i]);  // the contents link every section
        // The licence and the libraries the program is built on.
        for (const char* words : {"GPL-3.0-or-later", "Qt", "SDL2", "Eigen", "nlohmann/json", "pybind11"})
            EXPECT_TRUE(html.contains(QString::fromLatin1(words))) << words;
        const QStringList pictures = Matches(html, R"re(<img src="([^"]+)")re");
        EXPECT_GE(pictures.size(), 5);
        for (const QString& picture : pictures) {
            const QVariant image = browser->loadResource(QTextDocument::ImageResource, page.resolved(QUrl(picture)));
            const QImage decoded =
                image.typeId() == QMetaType::QImage ? image.value<QImage>() : QImage::fromData(image.toByteArray());
            EXPECT_FALSE(decoded.isNull()) << picture.toStdString();
        }
        ++i;
    }
    EXPECT_EQ(sections[0], sections[1]);
    EXPECT_EQ(sections[0],
              (QStringList{"controls", "chart", "stability", "keys", "models", "flights", "power", "licence"}));
    // No Russian left on the English page.
    const QString english = browser->toPlainText();
    EXPECT_FALSE(english.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))));
}

// The guide's advice on the margin is the stability window's: every range
// of a margin it names lies within the band the window draws the CG for
// (5 to 15 %, analysis::Balancing).
TEST_F(GuideTest, TheMarginsAdviceIsTheStabilityWindowsBand)
{
    QTextBrowser* browser = Open()->browser();
    for (const char* code : {"ru", "en"}) {
        SCOPED_TRACE(code);
        const QUrl page(QStringLiteral("qrc:/guide/%1/guide.html").arg(QLatin1String(code)));
        const QString html = browser->loadResource(QTextDocument::HtmlResource, page).toString();
        // A range "of the chord" says where the CG or a neutral point sits, not a margin.
        const QStringList ranges = Matches(html, R"re((\d+\x{2013}\d+) %(?!\s+(?:of the|хорды|средней)))re");
        EXPECT_FALSE(ranges.isEmpty());
        for (const QString& range : ranges) {
            const QStringList ends = range.split(QChar(0x2013));
            EXPECT_GE(ends[0].toInt(), 5) << range.toStdString();
            EXPECT_LE(ends[1].toInt(), 15) << range.toStdString();
        }
    }
}

}  // namespace
}  // namespace airlark::testing
