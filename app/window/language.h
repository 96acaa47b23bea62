// The language of the window's texts: Russian (the design's, and the source
// of every translatable text) or English. Qt texts are translated by
// translations/airlark_<code>.ts, compiled into the program; the readouts
// and the Cockpit's texts take their words from cockpit/texts.h. Switching
// sends QEvent::LanguageChange to every window, whose Retranslate() sets its
// texts again, so no restart is needed. The decimal separator is the
// locale's in every language.
#pragma once

#include <optional>

#include <QString>

#include "cockpit/texts.h"

class QSettings;

namespace airlark {

// "ru" or "en" (also "ru_RU", "en_GB", any case); nothing for anything else.
std::optional<Language> ParseLanguage(const QString& code);
QString LanguageCode(Language language);

// The language shown now; Russian until SetLanguage says otherwise.
Language CurrentLanguage();

// Loads the translation (none for Russian) and Qt's own for its dialogs
// and standard buttons (qtbase_ru.qm, qtbase_en.qm), and tells every window.
void SetLanguage(Language language);

// Where Qt's own translations are (QLibraryInfo::TranslationsPath; on
// Debian /usr/share/qt6/translations, package qt6-translations-l10n).
QString QtTranslationsFolder();

// The user's choice under "language" in the settings store; Russian when
// none is stored or the stored value is not a language.
Language StoredLanguage(QSettings& store);
void StoreLanguage(QSettings& store, Language language);

}  // namespace airlark
