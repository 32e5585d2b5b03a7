/*
 * Builds a dialog for narrowing a folder collection and turns its controls into a CollectOptions.
 * The constructor makes and wires the widgets; Options reads their current state on each call and
 * changes nothing, so it can be called after the dialog is accepted.
 */
#include "ui/CollectOptionsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace verzano::ui {

CollectOptionsDialog::CollectOptionsDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("フォルダ名の取得(条件付き)"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    limitDepth_ = new QCheckBox(QStringLiteral("階層の深さを制限する(&D):"), this);
    depth_ = new QSpinBox(this);
    depth_->setRange(1, 999);
    depth_->setValue(1);
    depth_->setSuffix(QStringLiteral(" 階層まで"));
    // Matches the unchecked box: toggled fires only when the state changes, so it would not
    // disable the field at the start.
    depth_->setEnabled(false);
    connect(limitDepth_, &QCheckBox::toggled, depth_, &QWidget::setEnabled);
    auto* depthRow = new QHBoxLayout;
    depthRow->addWidget(limitDepth_);
    depthRow->addWidget(depth_);
    depthRow->addStretch();

    noHidden_ = new QCheckBox(QStringLiteral("「.」で始まる隠しフォルダを除く(&H)"), this);

    excludes_ = new QLineEdit(this);
    excludes_->setPlaceholderText(QStringLiteral("例: node_modules;*.bak;_*"));
    auto* excludeLabel =
        new QLabel(QStringLiteral("除外する名前(&X) (; 区切り、* ? 使用可):"), this);
    excludeLabel->setBuddy(excludes_);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(depthRow);
    layout->addWidget(noHidden_);
    layout->addWidget(excludeLabel);
    layout->addWidget(excludes_);
    layout->addWidget(buttons);
}

CollectOptions CollectOptionsDialog::Options() const {
    CollectOptions options;
    // The field keeps its number while disabled, so the box decides: unchecked gives -1, which no
    // entered depth can equal since the range starts at 1.
    options.maxDepth = limitDepth_->isChecked() ? depth_->value() : -1;
    options.noHidden = noHidden_->isChecked();
    // "node_modules; ;*.bak;" gives two patterns: the split drops the empty piece at the end, and
    // the trimmed check drops the blank one in the middle.
    for (const QString& glob : excludes_->text().split(u';', Qt::SkipEmptyParts)) {
        if (const QString trimmed = glob.trimmed(); !trimmed.isEmpty()) {
            options.excludes.push_back(trimmed.toStdString());
        }
    }
    return options;
}

}  // namespace verzano::ui
