/*
 * Builds a one-line prompt whose two buttons end the dialog as accepted or rejected; the typed
 * text stays in the field for the caller to read.
 */
#include "ui/InputBoxDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace verzano::ui {

InputBoxDialog::InputBoxDialog(const QString& caption, const QString& prompt,
                               const QString& initial, QWidget* parent)
    : QDialog(parent), field_(new QLineEdit(initial, this)) {
    setWindowTitle(caption);
    // The limit cuts the initial text too: of 300 characters the first 255 stay. Selecting comes
    // after it, so the first key typed replaces what is left.
    field_->setMaxLength(kMaxLength);
    field_->selectAll();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt, this));
    layout->addWidget(field_);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

}  // namespace verzano::ui
