#pragma once

class QWidget;

namespace verzano::ui {

// Checks of a started program that need no one at the screen, asked for by the environment:
//   VERZANO_GRAB=FILE           after the window's first paint, save what the screen shows of it
//                               to FILE (PNG) and quit; the exit status is 1 when it cannot be
//                               saved
//   VERZANO_QUIT_AFTER_PAINT=1  quit right after the window's first paint
// Without either variable nothing changes.
void ArmStartupProbe(QWidget& window);

}  // namespace verzano::ui
