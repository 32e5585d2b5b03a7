#pragma once

#include "FolderList.h"
#include "Host.h"
#include "SortedList.h"

namespace verzano {

// Where a join puts its text: in front of the line or at its end.
enum class JoinPosition { Before, After };

// The non-empty lines in ascending order of the sorted list, which is emptied first and afterwards
// still holds every former line, the empty ones included.
void SortLines(FolderList& lines, SortedList& listBox);

// Joins each non-empty line's own number (its index + 1, at least four digits) to it.
void JoinSerialNumbers(FolderList& lines, JoinPosition position);

// Asks for a text and joins it, exactly as typed, to each non-empty line; an empty answer (or a
// cancelled prompt) changes nothing. True when the list was changed.
bool JoinText(FolderList& lines, JoinPosition position, Host& host);

}  // namespace verzano
