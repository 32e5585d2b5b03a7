#pragma once

#include <QString>

class QFontMetrics;

namespace verzano::ui {

// `text` with line breaks added so that no line is wider than `width` in `metrics`, put only
// where a Japanese reader expects a line to end: after a blank, after 、。 and closing brackets,
// after a "/" of a path, and where a run of kana particles ends and a new word begins. A phrase
// wider than `width` on its own is broken between its characters. Nothing else changes: the text
// without the added breaks is `text`.
//
// Qt breaks Japanese text between any two characters, so a message box it wraps itself can
// split a word ("読めませ" / "ん"); one that gets lines which fit leaves them whole.
QString BreakAtPhrases(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace verzano::ui
