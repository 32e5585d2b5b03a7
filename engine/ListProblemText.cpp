/*
 * Words the problems of a list command for the user, with each text passed through i18n::Tr under
 * one context. ProblemReport builds on ProblemLine, which in turn takes its reason from
 * ProblemReason.
 */
#include "engine/ListProblemText.h"

#include "i18n/Messages.h"

namespace verzano {

namespace {

constexpr std::size_t kListedProblems = 10;

}  // namespace

std::string ProblemReason(ListProblem::Kind kind) {
    using Kind = ListProblem::Kind;
    // There is no default case, so a compiler that checks enum switches can point out a Kind added
    // without a text; a value outside the enum gets an empty reason.
    switch (kind) {
        case Kind::Unclosed:
            return i18n::Tr("ListProblem", "no closing brace");
        case Kind::Nested:
            return i18n::Tr("ListProblem", "a brace inside a group");
        case Kind::EmptyGroup:
            return i18n::Tr("ListProblem", "an empty group");
        case Kind::NotAGroup:
            return i18n::Tr("ListProblem", "neither a range nor alternatives");
        case Kind::BadRange:
            return i18n::Tr("ListProblem", "the ends of the range do not match, or the step is 0");
        case Kind::RangeTooLarge:
            return i18n::Tr("ListProblem", "a number too large for a range (18 digits at most)");
        case Kind::MixedIndent:
            return i18n::Tr("ListProblem", "tabs and blanks mixed in the indent");
        case Kind::UnevenIndent:
            return i18n::Tr("ListProblem", "the indent is not a whole number of indent steps");
        case Kind::IndentTooDeep:
            return i18n::Tr("ListProblem", "indented more than one step below the line before");
        case Kind::BadLevel:
            return i18n::Tr("ListProblem",
                            "a folder named \".\" or \"..\", or a name holding / or \\");
    }
    return {};
}

std::string ProblemLine(const ListProblem& problem) {
    return i18n::Format(i18n::Tr("ListProblem", "line %1: %2 (%3)"),
                        {std::to_string(problem.line), problem.text, ProblemReason(problem.kind)});
}

std::string ProblemReport(std::string_view heading, const std::vector<ListProblem>& problems) {
    std::string text(heading);
    // Each entry brings its own leading break, so this one leaves a blank line under the heading.
    // Without problems the text is the heading and one break.
    text.append("\n");
    for (std::size_t k = 0; k < problems.size() && k < kListedProblems; ++k) {
        text.append("\n").append(ProblemLine(problems[k]));
    }
    // Thirteen problems give ten lines and "and 3 more"; exactly ten are all listed, with no
    // closing line.
    if (problems.size() > kListedProblems) {
        text.append("\n").append(i18n::Format(i18n::Tr("ListProblem", "and %1 more"),
                                              {std::to_string(problems.size() - kListedProblems)}));
    }
    return text;
}

}  // namespace verzano
