#pragma once

#include "FileDialog.h"
#include "MainWindow1.h"
#include "ScriptedDialogs.h"

#include <QStringList>

#include <memory>

namespace verzano::test {

// A main window over scripted dialogs, built as the program builds it from its arguments.
struct Window {
    explicit Window(const QStringList& arguments = {})
        : form(std::make_unique<ui::TMainForm1>(dialogs, arguments)) {}

    ui::TMainForm1* operator->() const { return form.get(); }

    ScriptedDialogs dialogs;  // outlives the window
    std::unique_ptr<ui::TMainForm1> form;
};

}  // namespace verzano::test
