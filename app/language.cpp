/*
 * Keeps the interface language in one process-wide variable and switches it through a single Qt
 * translator. The settings helpers reuse the two code conversions, so a stored language reads back
 * as the same one. SetLanguage stores nothing; its caller does that with StoreLanguage.
 */
#include "language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace airlark {

namespace {

constexpr auto kKey = "language";

Language current = Language::Russian;

}  // namespace

std::optional<Language> ParseLanguage(const QString& code)
{
    // Lower case first, so "EN_us" matches "en_"; "eng" and "en-US" yield no language.
    const QString c = code.toLower();
    if (c == QLatin1String("ru") || c.startsWith(QLatin1String("ru_"))) return Language::Russian;
    if (c == QLatin1String("en") || c.startsWith(QLatin1String("en_"))) return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

Language CurrentLanguage() { return current; }

void SetLanguage(Language language)
{
    // One translator for the application's life, owned by it.
    static QPointer<QTranslator> translator;
    if (!translator) translator = new QTranslator(QCoreApplication::instance());

    // Installing or removing a translator sends LanguageChange; the Russian
    // texts are the sources themselves and need none.
    const bool removed = QCoreApplication::removeTranslator(translator);
    // A failed load falls through to Russian. On success current changes before the install, so
    // that handlers of its event already read the new language.
    if (language == Language::English && translator->load(QStringLiteral(":/translations/airlark_en.qm"))) {
        current = language;
        QCoreApplication::installTranslator(translator);
        return;
    }
    current = Language::Russian;
    // With nothing removed Qt has sent no event, so one goes out by hand to refresh the texts.
    if (!removed) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

Language StoredLanguage(QSettings& store)
{
    return ParseLanguage(store.value(QLatin1String(kKey)).toString()).value_or(Language::Russian);
}

void StoreLanguage(QSettings& store, Language language)
{
    store.setValue(QLatin1String(kKey), LanguageCode(language));
}

}  // namespace airlark
