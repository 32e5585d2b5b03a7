/*
 * Marks checked lines whose characters are easily mistaken for others, then turns the marks into
 * output. One function sets bits in each line's warnings and keeps the total of warned lines in
 * step. The other two only read those bits, so they give nothing until the marking has run, and
 * they test them in the same order so that words and texts pair up by position.
 */
#include "engine/LookAlikes.h"

#include "i18n/Messages.h"

#include "platform/rtl/Cp932.h"

#include <string_view>

namespace verzano {

namespace {

constexpr std::string_view kYenSign = "\u00A5";
constexpr std::string_view kWaveDash = "\u301C";
constexpr std::string_view kFullwidthTilde = "\uFF5E";

// A byte search is enough: in UTF-8 no character's bytes occur inside another's.
bool Holds(std::string_view line, std::string_view character) {
    return line.find(character) != std::string_view::npos;
}

}  // namespace

void AddLookAlikeWarnings(CheckResult& result, ListEncoding listEncoding) {
    bool anyWaveDash = false;
    for (const CheckedLine& line : result.lines) {
        anyWaveDash = anyWaveDash || Holds(line.line, kWaveDash);
    }
    for (CheckedLine& line : result.lines) {
        unsigned found = 0;
        if (Holds(line.line, kYenSign)) {
            found |= lwYenSign;
        }
        if (Holds(line.line, kWaveDash)) {
            found |= lwWaveDash;
        }
        if (anyWaveDash && Holds(line.line, kFullwidthTilde)) {
            found |= lwFullwidthTilde;
        }
        if (listEncoding == ListEncoding::ShiftJis &&
            rtl::cp932::FirstUnencodable(line.line) != std::string_view::npos) {
            found |= lwNotShiftJis;
        }
        // Must run before the bits are merged below: a line that already had a warning is in the
        // total and must not count twice.
        if (found != 0 && line.warnings == 0) {
            ++result.totals.warned;
        }
        line.warnings |= found;
    }
}

std::vector<std::string> LookAlikeWords(const CheckedLine& line) {
    std::vector<std::string> words;
    if (line.warnings & lwYenSign) {
        words.emplace_back("yen-sign");
    }
    if (line.warnings & lwWaveDash) {
        words.emplace_back("wave-dash");
    }
    if (line.warnings & lwFullwidthTilde) {
        words.emplace_back("fullwidth-tilde");
    }
    if (line.warnings & lwNotShiftJis) {
        words.emplace_back("not-shift-jis");
    }
    return words;
}

std::vector<std::string> LookAlikeTexts(const CheckedLine& line) {
    std::vector<std::string> texts;
    if (line.warnings & lwYenSign) {
        texts.push_back(
            i18n::Tr("engine",
                     "holds the yen sign \u00A5 (U+00A5), which Japanese fonts draw like the level "
                     "separator \\"));
    }
    if (line.warnings & lwWaveDash) {
        texts.push_back(
            i18n::Tr("engine",
                     "holds the wave dash \u301C (U+301C), which looks like the "
                     "fullwidth tilde \uFF5E (U+FF5E) and which Shift-JIS cannot hold"));
    }
    if (line.warnings & lwFullwidthTilde) {
        texts.push_back(i18n::Tr("engine",
                                 "holds the fullwidth tilde \uFF5E (U+FF5E), which looks like the "
                                 "wave dash \u301C (U+301C) that other lines hold"));
    }
    if (line.warnings & lwNotShiftJis) {
        texts.push_back(i18n::Tr(
            "engine", "holds a character Shift-JIS cannot hold, in a list read as Shift-JIS"));
    }
    return texts;
}

}  // namespace verzano
