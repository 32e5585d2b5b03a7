/*
 * Swaps Qt's message handler for the guard's lifetime. Hold queues ordinary messages and ends the
 * process on a fatal one; the destructor restores the earlier handler and replays the queue in
 * order. The handler and queue are shared by the whole file, so only one guard may live at a time.
 */
#include "ui/DisplayGuard.h"

#include "i18n/Messages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace verzano::ui {

namespace {

QtMessageHandler previous = nullptr;
std::vector<std::pair<QtMsgType, QString>> held;

void Hold(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        held.emplace_back(type, message);
        return;
    }
    i18n::UseLanguage(i18n::LanguageOfLocale());
    const std::string text =
        i18n::Tr("verzano",
                 "cannot open a window: no graphical display could be reached (DISPLAY, "
                 "WAYLAND_DISPLAY); verzano-cli does the same work on the command line");
    std::fprintf(stderr, "verzano: %s\n", text.c_str());
    std::fflush(stderr);
    // Returning would let Qt abort; _Exit also skips static destructors and exit handlers, hence
    // the explicit flush.
    std::_Exit(1);
}

}  // namespace

DisplayGuard::DisplayGuard() {
    previous = qInstallMessageHandler(&Hold);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : std::exchange(held, {})) {
        previous(type, QMessageLogContext(), message);
    }
}

}  // namespace verzano::ui
