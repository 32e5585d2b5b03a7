#pragma once

#include "engine/CheckLines.h"

#include <QDialog>

class QCheckBox;
class QTableWidget;

namespace verzano::ui {

// The result of checking the list against a destination: one row per non-empty line (line,
// status, name, reason and warnings), filterable to the lines with a problem. It ends with a jump
// to a line in the editor, with the creation run into this destination, or with nothing.
class CheckDialog : public QDialog {
  public:
    enum Outcome { Closed = 0, JumpToLine = 2, StartCreation = 3 };

    CheckDialog(const CheckResult& result, const std::string& destination,
                QWidget* parent = nullptr);

    // The line to jump to, after JumpToLine.
    int ChosenLine() const { return chosenLine_; }
    // Shows only the refused lines and those with warnings.
    void SetProblemsOnly(bool only);

    QTableWidget* Table() const { return table_; }

  private:
    void Jump();

    const CheckResult& result_;
    QTableWidget* table_;
    QCheckBox* problemsOnly_;
    int chosenLine_ = 0;
};

}  // namespace verzano::ui
