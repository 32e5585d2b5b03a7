#pragma once

#include "engine/CollectFolderNames.h"
#include "engine/Host.h"

#include <optional>

#include <QString>

#include <string_view>

class QUrl;

namespace verzano::ui {

class FileDialog;

// Every question and dialog of the window, in one place: the Qt implementation in the program, a
// scripted one in tests. Besides what the engine asks through Host, the window needs the standard
// error dialog, the system's beep and the file dialogs.
//
// The progress calls of Host reach an implementation too, after the window's own progress bar has
// moved, so that a script can see where a run stood.
class Dialogs : public Host {
  public:
    // The standard error dialog, titled with the application's title.
    virtual void ShowException(std::string_view message) = 0;
    virtual void Beep() = 0;
    // What a collection should leave out; nothing when the user cancels.
    virtual std::optional<CollectOptions> AskCollectOptions() = 0;
    // Shows `dialog` (see FileDialog::Execute): the chosen path, or empty when cancelled.
    virtual QString ExecuteFileDialog(const FileDialog& dialog) = 0;
    // Opens a file or a web address with the desktop's handler for it: whether a handler could be
    // started (what it then does is not known).
    virtual bool OpenWithDesktop(const QUrl& url) = 0;
};

}  // namespace verzano::ui
