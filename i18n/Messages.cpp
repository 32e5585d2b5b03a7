/*
 * Keeps the language in use and its catalogue in one shared state, which UseLanguage sets and Tr
 * and ErrorText consult. Format is independent of it and fills the places of a text, translated or
 * not.
 */
#include "i18n/Messages.h"

#include <QString>
#include <QTranslator>

#include <locale.h>
#include <clocale>
#include <cstring>

namespace verzano::i18n {

namespace {

struct State {
    Language language = Language::English;
    QTranslator translator;
    bool loaded = false;
};

State& Current() {
    static State state;
    return state;
}

// A locale of the C library for the system's own error texts, made once per language.
locale_t SystemLocale(Language language) {
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    if (language == Language::English) {
        return english;
    }
    static const locale_t japanese = [] {
        // Null when the system does not have this locale; error texts are then the English ones.
        const locale_t made = ::newlocale(LC_ALL_MASK, "ja_JP.UTF-8", locale_t{});
        return made ? made : english;
    }();
    return japanese;
}

}  // namespace

void UseLanguage(Language language) {
    State& state = Current();
    // Recorded even if the catalogue fails to load: Tr then returns its source texts, while
    // ErrorText still asks for Japanese.
    state.language = language;
    state.loaded = language == Language::Japanese &&
                   state.translator.load(QStringLiteral(":/i18n/verzano_ja.qm"));
}

Language CurrentLanguage() {
    return Current().language;
}

std::string Tr(const char* context, const char* source) {
    const State& state = Current();
    if (state.loaded) {
        // An empty result means the catalogue has no such text, and the source is used.
        const QString translated = state.translator.translate(context, source);
        if (!translated.isEmpty()) {
            return translated.toStdString();
        }
    }
    return source;
}

std::string Format(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Takes one digit, so "%10" is the first argument followed by "0". A character below '1'
        // wraps to a huge number and, like a place beyond the arguments or a '%' at the end,
        // leaves the text as it is. Inserted arguments are not searched for places.
        const std::size_t k =
            i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : args.size();
        if (text[i] == '%' && k < args.size()) {
            out.append(args.begin()[k]);
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string ErrorText(int error) {
    return ::strerror_l(error, SystemLocale(CurrentLanguage()));
}

}  // namespace verzano::i18n
