#include "Locale.h"

#include <cstdlib>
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
    const std::string name = LocaleName("LC_MESSAGES");
    const std::string_view language = std::string_view(name).substr(0, name.find_first_of("_.@"));
    return language == "ja" ? Language::Japanese : Language::English;
}

QLocale CollationLocale() {
    const std::string name = LocaleName("LC_COLLATE");
    // QLocale reads "ja_JP.UTF-8" as Japanese in Japan; the codeset does not matter to it.
    return IsCLocale(name) ? QLocale::c() : QLocale(QString::fromStdString(name));
}

}  // namespace verzano::i18n
