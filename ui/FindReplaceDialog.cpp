/*
 * Builds the find or replace dialog and turns its buttons into signals. Each press goes through
 * Press, which records the option and then emits Find or Replace; the receiver reads the texts and
 * options back through the getters. The replacement field and both replace buttons exist only for
 * Kind::Replace and stay null otherwise, so shared code checks them first.
 */
#include "ui/FindReplaceDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace verzano::ui {

namespace {

// A list line holds no line break, so neither can a text to find in it or put into it.
QLineEdit* TextField(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(FindReplaceDialog::kMaxTextLength);
    // The validator holds back what the user enters; the field is its parent and deletes it.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\r\\n]*")), edit));
    edit->setMinimumWidth(200);
    return edit;
}

}  // namespace

FindReplaceDialog::FindReplaceDialog(Kind kind, QWidget* parent) : QDialog(parent) {
    setModal(false);
    setWindowTitle(kind == Kind::Find ? QStringLiteral("検索") : QStringLiteral("置換"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* fields = new QFormLayout;
    findEdit_ = TextField(this);
    findEdit_->setObjectName(QStringLiteral("FindText"));
    fields->addRow(QStringLiteral("検索する文字列(&N):"), findEdit_);
    if (kind == Kind::Replace) {
        replaceEdit_ = TextField(this);
        replaceEdit_->setObjectName(QStringLiteral("ReplaceText"));
        fields->addRow(QStringLiteral("置換後の文字列(&P):"), replaceEdit_);
    }

    auto* buttons = new QVBoxLayout;
    const auto button = [&](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        // Buttons in a QDialog are auto-default, so a focused one would take over Enter; this
        // keeps it on the find button.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    findNext_ = button("次を検索(&F)", "FindNext");
    findNext_->setDefault(true);
    connect(findNext_, &QPushButton::clicked, this, [this] { Press(0); });
    if (kind == Kind::Replace) {
        replace_ = button("置換(&R)", "Replace");
        replaceAll_ = button("すべて置換(&A)", "ReplaceAll");
        connect(replace_, &QPushButton::clicked, this, [this] { Press(frReplace); });
        connect(replaceAll_, &QPushButton::clicked, this, [this] { Press(frReplaceAll); });
    }
    QPushButton* close = button("キャンセル", "Close");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    connect(findEdit_, &QLineEdit::textChanged, this, &FindReplaceDialog::UpdateButtons);
    // The field starts empty without a textChanged, so the buttons need this first call to start
    // disabled.
    UpdateButtons();
}

QString FindReplaceDialog::FindText() const {
    return findEdit_->text();
}

void FindReplaceDialog::SetFindText(const QString& text) {
    // A text of 300 characters keeps its first 255.
    findEdit_->setText(text.left(kMaxTextLength));
}

QString FindReplaceDialog::ReplaceText() const {
    // A find dialog has no replacement field and answers with a null string.
    return replaceEdit_ ? replaceEdit_->text() : QString();
}

void FindReplaceDialog::SetReplaceText(const QString& text) {
    if (replaceEdit_) {
        replaceEdit_->setText(text.left(kMaxTextLength));
    }
}

void FindReplaceDialog::SetPosition(QPoint position) {
    if (position == position_) {
        return;
    }
    position_ = position;
    if (isVisible()) {
        move(position_);
    }
}

void FindReplaceDialog::Execute() {
    if (!isVisible()) {
        // Dragging the window does not update position_, so a dialog that was moved and closed
        // reopens at the point set last.
        move(position_);
        show();
    }
    raise();
    activateWindow();
    findEdit_->setFocus();
}

void FindReplaceDialog::Press(int options) {
    // Stored before the signal, because a directly connected slot runs inside emit and may call
    // Options. Finding resets it to 0, so an earlier replace choice does not linger.
    options_ = options;
    if (options == 0) {
        emit Find();
    } else {
        emit Replace();
    }
}

void FindReplaceDialog::UpdateButtons() {
    // Nothing to look for: the buttons that would look wait for a text.
    const bool text = !findEdit_->text().isEmpty();
    // For Kind::Find the last two are null and are skipped.
    for (QPushButton* b : {findNext_, replace_, replaceAll_}) {
        if (b) {
            b->setEnabled(text);
        }
    }
}

}  // namespace verzano::ui
