#include "ListProblemText.h"

#include <QCoreApplication>

namespace verzano {

namespace {

constexpr std::size_t kListedProblems = 10;

std::string Tr(const char* text) {
    return QCoreApplication::translate("ListProblem", text).toStdString();
}

}  // namespace

std::string ProblemReason(ListProblem::Kind kind) {
    using Kind = ListProblem::Kind;
    switch (kind) {
        case Kind::Unclosed:
            return Tr("no closing brace");
        case Kind::Nested:
            return Tr("a brace inside a group");
        case Kind::EmptyGroup:
            return Tr("an empty group");
        case Kind::NotAGroup:
            return Tr("neither a range nor alternatives");
        case Kind::BadRange:
            return Tr("the ends of the range do not match, or the step is 0");
        case Kind::MixedIndent:
            return Tr("tabs and blanks mixed in the indent");
        case Kind::UnevenIndent:
            return Tr("the indent is not a whole number of indent steps");
        case Kind::IndentTooDeep:
            return Tr("indented more than one step below the line before");
    }
    return {};
}

std::string ProblemReport(std::string_view heading, const std::vector<ListProblem>& problems) {
    std::string text(heading);
    text.append("\n");
    for (std::size_t k = 0; k < problems.size() && k < kListedProblems; ++k) {
        const ListProblem& p = problems[k];
        text.append("\n").append(
            QCoreApplication::translate("ListProblem", "line %1: %2 (%3)")
                .arg(p.line)
                .arg(QString::fromStdString(p.text), QString::fromStdString(ProblemReason(p.kind)))
                .toStdString());
    }
    if (problems.size() > kListedProblems) {
        text.append("\n").append(QCoreApplication::translate("ListProblem", "and %1 more")
                                     .arg(problems.size() - kListedProblems)
                                     .toStdString());
    }
    return text;
}

}  // namespace verzano
