#pragma once

#include <string>

namespace verzano {

// Why a list command could not take a line as it stands: the line's number (from 1), the text
// concerned, and what is wrong with it, for the front ends to word in the user's language.
struct ListProblem {
    enum class Kind {
        Unclosed,       // "{" without its "}"
        Nested,         // "{" inside a group
        EmptyGroup,     // "{}" or an empty alternative
        NotAGroup,      // one item that is no range: nothing to choose between
        BadRange,       // ends of different kinds, a step of 0
        RangeTooLarge,  // an end of more digits than a range can count
        MixedIndent,    // tabs in a file indented with blanks, or the other way round
        UnevenIndent,   // an indent that is no whole number of the file's indent unit
        IndentTooDeep,  // more than one level below the line before
        BadLevel,       // a level ".", ".." or holding a separator
    };
    int line = 0;
    Kind kind{};
    std::string text;

    bool operator==(const ListProblem&) const = default;
};

}  // namespace verzano
