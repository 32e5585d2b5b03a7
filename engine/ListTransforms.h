#pragma once

#include "engine/FolderList.h"
#include "engine/Host.h"
#include "engine/SortedList.h"

#include <optional>

namespace verzano {

// Where a join puts its text: in front of the line or at its end.
enum class JoinPosition { Before, After };

// The non-empty lines in ascending order of the sorted list, which is emptied first and afterwards
// still holds every former line, the empty ones included; in natural order when `natural`
// (the list is left in that order).
void SortLines(FolderList& lines, SortedList& listBox, bool natural = false);

// The joins read the list and give the joined one, leaving `lines` as they are: the window keeps
// the old list for undo, and nobody pays for a copy.

// Each non-empty line with its own number (its index + 1, at least four digits) joined to it.
FolderList JoinSerialNumbers(const FolderList& lines, JoinPosition position);

// Asks for a text and gives each non-empty line with the text joined to it, exactly as typed;
// nothing when the answer is empty (or the prompt was cancelled).
std::optional<FolderList> JoinText(const FolderList& lines, JoinPosition position, Host& host);

}  // namespace verzano
