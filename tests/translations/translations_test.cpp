// Every text marked for translation in the code has a finished English
// translation. The .ts files are refreshed from the code into a temporary
// folder first (scripts/translations OUTDIR), so a text added without its
// translation fails here, not silently in Russian on an English screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Runs the translation script into a temporary folder, parses each refreshed catalogue into a flat
// list of messages, and checks them one by one. The list of catalogues comes from the source tree,
// while their contents come from the refreshed copies. Failed checks on single messages don't end
// the run, so one run reports them together.
struct Message {
    QString context, source, translation, type;
};

std::vector<Message> ReadTs(const QString& path)
{
    std::vector<Message> messages;
    QFile file(path);
    // An unreadable file gives an empty list, which the caller's minimum count turns into a
    // failure.
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts a fresh record, so no text carries over from the previous message; the
            // context read earlier applies until the next name element.
            m = {context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms sit in child elements, which the default mode would treat as an error.
            m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.push_back(m);
        }
    }
    // EXPECT, since ASSERT can't be used in a function that returns a value.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

bool HasCyrillic(const QString& text)
{
    // For example, U+0416 matches; empty text gives false, hence the separate emptiness check.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4ff; });
}

TEST(Translations, EveryMarkedTextHasAFinishedEnglishTranslation)
{
    const QDir source(QStringLiteral(AIRLARK_SOURCE_DIR));
    QTemporaryDir refreshed;
    ASSERT_TRUE(refreshed.isValid());
    QProcess lupdate;
    lupdate.start(source.filePath(QStringLiteral("scripts/translations")), {refreshed.path()});
    // False if the script can't start or runs past 60 seconds.
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const QStringList ts =
        QDir(source.filePath(QStringLiteral("translations"))).entryList({QStringLiteral("airlark_*.ts")});
    ASSERT_FALSE(ts.isEmpty());
    for (const QString& name : ts) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<Message> messages = ReadTs(QDir(refreshed.path()).filePath(name));
        EXPECT_GT(messages.size(), 50u);  // the window's texts at least
        for (const Message& m : messages) {
            const std::string where = m.context.toStdString() + ": \"" + m.source.toStdString() + "\"";
            // A finished entry carries no type attribute; unfinished, vanished or obsolete ones
            // do.
            EXPECT_TRUE(m.type.isEmpty())
                << where << " is " << m.type.toStdString() << "; run scripts/translations and translate it";
            EXPECT_FALSE(m.translation.isEmpty()) << where;
            EXPECT_FALSE(HasCyrillic(m.translation)) << where << " -> " << m.translation.toStdString();
        }
    }
}

}  // namespace
