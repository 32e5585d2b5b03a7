#pragma once

#include "engine/FolderList.h"
#include "tests/ui/ScriptedDialogs.h"
#include "ui/FileDialog.h"
#include "ui/ListEditor.h"
#include "ui/MainWindow1.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace verzano::test {

// A main window over scripted dialogs, built as the program builds it from its arguments.
struct Window {
    explicit Window(const QStringList& arguments = {})
        : form(std::make_unique<ui::TMainForm1>(dialogs, arguments)) {}

    ui::TMainForm1* operator->() const { return form.get(); }

    // Does `start`, which starts a creation run, then handles the window's events until the run
    // has ended: the window does not wait for its runs.
    void RunToEnd(const std::function<void()>& start) {
        QSignalSpy ended(form.get(), &ui::TMainForm1::RunEnded);
        start();
        while (ended.isEmpty()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    ScriptedDialogs dialogs;  // outlives the window
    std::unique_ptr<ui::TMainForm1> form;
};

// A UTF-8 literal (Japanese captions and messages) as a QString.
inline QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Loads `text` into the editor as a file's text would be.
inline void SetText(ui::ListEditor& editor, const QString& text) {
    FolderList lines(text.toStdString());
    const bool finalBreak = lines.EndsWithBreak();
    editor.SetLines(std::move(lines), finalBreak);
}

// The (row, column) of a character offset into the editor's text.
inline ui::TextPosition At(const ui::ListEditor& editor, int offset) {
    const QString before = editor.toPlainText().left(offset);
    const int row = static_cast<int>(before.count(u'\n'));
    return {row, static_cast<int>(before.size() - before.lastIndexOf(u'\n') - 1)};
}

// Selects from one character offset to another.
inline void Select(ui::ListEditor& editor, int anchor, int caret) {
    editor.SetSelection(At(editor, anchor), At(editor, caret));
}

}  // namespace verzano::test
