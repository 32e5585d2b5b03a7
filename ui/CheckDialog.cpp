/*
 * Shows how each line of a list fared against a destination, in a table with a summary above it,
 * and returns the user's choice as the dialog's result code. Table row n stands for element n of
 * the result's lines, and both the filter and the jump rely on that, so rows are hidden but never
 * removed or sorted. A jump stores its line number before it ends the dialog, so the caller can
 * read it once the code is JumpToLine.
 */
#include "ui/CheckDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace verzano::ui {

namespace {

// The length is passed on because a string_view need not end in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A line that is not refused still counts as a problem if it carries a warning.
bool HasProblem(const CheckedLine& line) {
    return line.status == LineStatus::Refused || line.warnings != 0;
}

// The refusal comes first, then the warnings: a refused line with two warnings gives three parts
// joined by "、", and a line without remarks gives an empty cell.
QString Remarks(const CheckedLine& line) {
    QStringList remarks;
    if (line.status == LineStatus::Refused) {
        remarks << Text(
            ReasonText({line.lineNumber, std::string(line.line), line.reason, line.error}));
    }
    for (const std::string& warning : WarningTexts(line)) {
        remarks << Text(warning);
    }
    return remarks.join(QStringLiteral("、"));
}

}  // namespace

CheckDialog::CheckDialog(const CheckResult& result, const std::string& destination, QWidget* parent)
    : QDialog(parent), result_(result) {
    setObjectName(QStringLiteral("CheckDialog1"));
    setWindowTitle(QStringLiteral("作成先との照合"));
    // Widgets created without a parent below become the dialog's children through this layout,
    // which is why none is deleted by hand.
    auto* layout = new QVBoxLayout(this);
    auto* summary =
        new QLabel(Text(destination) + QStringLiteral("\n") + Text(CheckSummary(result.totals)));
    summary->setObjectName(QStringLiteral("Summary"));
    summary->setWordWrap(true);
    layout->addWidget(summary);

    problemsOnly_ = new QCheckBox(QStringLiteral("問題のある行だけ表示(&P)"));
    problemsOnly_->setObjectName(QStringLiteral("ProblemsOnly"));
    connect(problemsOnly_, &QCheckBox::toggled, this, &CheckDialog::SetProblemsOnly);
    layout->addWidget(problemsOnly_);

    table_ = new QTableWidget(static_cast<int>(result.lines.size()), 4);
    table_->setObjectName(QStringLiteral("CheckTable"));
    table_->setHorizontalHeaderLabels({QStringLiteral("行"), QStringLiteral("状態"),
                                       QStringLiteral("名前"), QStringLiteral("理由")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Sorting stays off, as it is by default: a sorted table would break the match between rows
    // and result lines.
    for (int row = 0; row < table_->rowCount(); ++row) {
        const CheckedLine& line = result.lines[static_cast<std::size_t>(row)];
        auto* number = new QTableWidgetItem;
        number->setData(Qt::DisplayRole, line.lineNumber);
        table_->setItem(row, 0, number);
        table_->setItem(row, 1, new QTableWidgetItem(Text(StatusText(line.status))));
        table_->setItem(row, 2, new QTableWidgetItem(Text(line.line)));
        table_->setItem(row, 3, new QTableWidgetItem(Remarks(line)));
    }
    table_->resizeColumnsToContents();
    // The signal's row and column are dropped; the double click has already made its row the
    // current one, which Jump reads.
    connect(table_, &QTableWidget::cellDoubleClicked, this, &CheckDialog::Jump);
    layout->addWidget(table_, 1);

    auto* buttons = new QDialogButtonBox;
    // The box's own accepted and rejected signals are not used: each button is connected by
    // itself, so that each can end the dialog with its own code.
    QPushButton* jump =
        buttons->addButton(QStringLiteral("行へ移動(&J)"), QDialogButtonBox::ActionRole);
    jump->setObjectName(QStringLiteral("JumpButton"));
    connect(jump, &QPushButton::clicked, this, &CheckDialog::Jump);
    QPushButton* create = buttons->addButton(QStringLiteral("この作成先で作成開始(&C)"),
                                             QDialogButtonBox::AcceptRole);
    create->setObjectName(QStringLiteral("CreateButton"));
    connect(create, &QPushButton::clicked, this, [this] { done(StartCreation); });
    QPushButton* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 400);
}

// A call from code that differs from the check box only sets the box, whose toggled signal calls
// this again with the states equal; that second call does the filtering. A user's click arrives
// with them equal already.
void CheckDialog::SetProblemsOnly(bool only) {
    if (problemsOnly_->isChecked() != only) {
        problemsOnly_->setChecked(only);  // comes back here through toggled
        return;
    }
    // Each row is set either way, so turning the filter off shows the hidden ones again.
    for (int row = 0; row < table_->rowCount(); ++row) {
        table_->setRowHidden(row,
                             only && !HasProblem(result_.lines[static_cast<std::size_t>(row)]));
    }
}

void CheckDialog::Jump() {
    const int row = table_->currentRow();
    // The current row is -1 when there is none, and it can remain on a row the filter has since
    // hidden; neither leads to a jump.
    if (row < 0 || table_->isRowHidden(row)) {
        return;
    }
    // The list's own line number is handed out, not the table's row.
    chosenLine_ = result_.lines[static_cast<std::size_t>(row)].lineNumber;
    done(JumpToLine);
}

}  // namespace verzano::ui
