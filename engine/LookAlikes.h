#pragma once

#include "engine/CheckLines.h"
#include "engine/ListCodec.h"

#include <string>
#include <vector>

namespace verzano {

// Characters of names that a reader on a Japanese desktop takes for others:
// - "¥" YEN SIGN (U+00A5), which Japanese fonts draw like "\", the level separator;
// - "〜" WAVE DASH (U+301C), which looks like "～" FULLWIDTH TILDE, the one Windows writes and the
//   only one of the two that Shift-JIS holds;
// - "～" FULLWIDTH TILDE, in a list that holds a WAVE DASH too, so that two names that look the
//   same may name two folders;
// - in a list read from a Shift-JIS file, any character Shift-JIS cannot hold: the list cannot be
//   saved the way it came.
// Adds these warnings to the checked lines (the totals' count of warned lines too).
void AddLookAlikeWarnings(CheckResult& result, ListEncoding listEncoding);

// The look-alike warnings of `line` as words for scripts ("yen-sign") and as texts in the
// language in use, in the same order.
std::vector<std::string> LookAlikeWords(const CheckedLine& line);
std::vector<std::string> LookAlikeTexts(const CheckedLine& line);

}  // namespace verzano
