// What every README picture program does first: reads its target and its
// language (ru by default) from the command line, gives the fonts their
// stand-ins and sets the language; none on a wrong command line (said on
// standard error).
#pragma once

#include <cstdio>
#include <optional>

#include <QString>

#include "app/window/fonts.h"
#include "app/window/language.h"

namespace airlark::testing {

inline std::optional<Language> ShotSetUp(int argc, char** argv, const char* target)
{
    const std::optional<Language> language =
        argc == 3 ? ParseLanguage(QString::fromLocal8Bit(argv[2])) : Language::Russian;
    if (argc < 2 || argc > 3 || !language) {
        std::fprintf(stderr, "usage: %s %s [ru|en]\n", argv[0], target);
        return std::nullopt;
    }
    RegisterFontSubstitutes();
    SetLanguage(*language);
    return language;
}

}  // namespace airlark::testing
