#pragma once

#include "i18n/Locale.h"

#include <QtGlobal>  // QT_TRANSLATE_NOOP marks a text translated elsewhere

#include <initializer_list>
#include <string>
#include <string_view>

namespace verzano::i18n {

// Messages are written in English in the code, as Tr("context", "text"), which lupdate collects
// into the translation files (verzano_ja.ts); the build compiles those into the program. Until
// UseLanguage says otherwise, messages are English.
void UseLanguage(Language language);
Language CurrentLanguage();

// `source` in the language in use; `source` itself when there is no translation.
std::string Tr(const char* context, const char* source);

// `text` with %1, %2, ... replaced by `args` in order.
std::string Format(std::string_view text, std::initializer_list<std::string_view> args);

// The system's text for an error number (what strerror says), in the language in use.
std::string ErrorText(int error);

}  // namespace verzano::i18n
