#pragma once

#include <QLocale>

#include <string>

namespace verzano::i18n {

// The languages the program's messages are written in: English in the code, Japanese by
// translation.
enum class Language { English, Japanese };

// The locale the environment names for `category` ("LC_MESSAGES", "LC_COLLATE"): the first of
// LC_ALL, the category's own variable and LANG that is set and not empty; empty when none is.
std::string LocaleName(const char* category);

// The language of messages the locale asks for: the first Japanese or English one in LANGUAGE's
// list ("fr:ja:en"), unless the locale is C; else Japanese for a "ja" locale, English otherwise.
Language LanguageOfLocale();

// The locale whose collation orders lists (LC_COLLATE); "C", "POSIX" or none is the C locale.
QLocale CollationLocale();

}  // namespace verzano::i18n
