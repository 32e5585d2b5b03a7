/*
 * Both calls set the window's bar directly, then go on through ForwardingHost, which was given the
 * dialogs.
 */
#include "ui/WindowHost.h"

#include <QProgressBar>

namespace verzano::ui {

void WindowHost::SetProgressMax(int max) {
    progressBar_.setMaximum(max);
    ForwardingHost::SetProgressMax(max);
}

void WindowHost::SetProgressPosition(int position) {
    progressBar_.setValue(position);
    ForwardingHost::SetProgressPosition(position);
}

}  // namespace verzano::ui
