#pragma once

#include "engine/ListProblem.h"

#include <string>
#include <string_view>
#include <vector>

namespace verzano {

// What is wrong, in the user's language.
std::string ProblemReason(ListProblem::Kind kind);

// "line N: TEXT (reason)".
std::string ProblemLine(const ListProblem& problem);

// `heading`, then the first ten problems (line number, text, reason) and how many more there are.
std::string ProblemReport(std::string_view heading, const std::vector<ListProblem>& problems);

}  // namespace verzano
