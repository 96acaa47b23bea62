#include "app/window/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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
    const QString c = code.toLower();
    if (c == QLatin1String("ru") || c.startsWith(QLatin1String("ru_"))) return Language::Russian;
    if (c == QLatin1String("en") || c.startsWith(QLatin1String("en_"))) return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

Language CurrentLanguage()
{
    return current;
}

void SetLanguage(Language language)
{
    // Two translators for the application's life, owned by it: the program's
    // own texts (none for Russian, the sources' language), and Qt's for its
    // dialogs and standard buttons, in the system's folder of translations.
    static QPointer<QTranslator> own;
    static QPointer<QTranslator> qt;
    if (!own) own = new QTranslator(QCoreApplication::instance());
    if (!qt) qt = new QTranslator(QCoreApplication::instance());

    // Installing or removing a translator sends LanguageChange.
    bool changed = QCoreApplication::removeTranslator(own);
    changed = QCoreApplication::removeTranslator(qt) || changed;
    current = Language::Russian;
    if (language == Language::English && own->load(QStringLiteral(":/translations/airlark_en.qm"))) {
        current = language;
        QCoreApplication::installTranslator(own);
        changed = true;
    }
    if (qt->load(QStringLiteral("qtbase_") + LanguageCode(current), QtTranslationsFolder())) {
        QCoreApplication::installTranslator(qt);
        changed = true;
    }
    if (!changed) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

QString QtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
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
