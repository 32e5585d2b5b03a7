#include "i18n/Locale.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace verzano::i18n {

namespace {

// The C locale, in any of its spellings (with or without a codeset).
bool IsCLocale(std::string_view name) {
    const std::string_view base = name.substr(0, name.find('.'));
    return base.empty() || base == "C" || base == "POSIX";
}

}  // namespace

std::string LocaleName(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            return value;
        }
    }
    return {};
}

Language LanguageOfLocale() {
    const auto languageOf = [](std::string_view name) -> std::optional<Language> {
        const std::string_view language = name.substr(0, name.find_first_of("_.@"));
        return language == "ja"   ? std::optional(Language::Japanese)
               : language == "en" ? std::optional(Language::English)
                                  : std::nullopt;
    };
    const std::string name = LocaleName("LC_MESSAGES");
    // LANGUAGE's list of preferences comes first, as gettext takes it, except in the C locale,
    // which asks for the untranslated messages.
    const char* preferences = std::getenv("LANGUAGE");
    if (preferences && !IsCLocale(name)) {
        std::string_view rest = preferences;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (const auto language = languageOf(rest.substr(0, colon))) {
                return *language;
            }
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    return languageOf(name).value_or(Language::English);
}

QLocale CollationLocale() {
    const std::string name = LocaleName("LC_COLLATE");
    // QLocale reads "ja_JP.UTF-8" as Japanese in Japan; the codeset does not matter to it.
    return IsCLocale(name) ? QLocale::c() : QLocale(QString::fromStdString(name));
}

}  // namespace verzano::i18n
