#pragma once

#include "engine/CollectFolderNames.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace verzano::ui {

// Asks what a collection leaves out: how deep it goes, hidden names, names matching patterns.
class CollectOptionsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CollectOptionsDialog(QWidget* parent = nullptr);

    CollectOptions Options() const;

    QCheckBox* LimitDepth() const { return limitDepth_; }
    QSpinBox* Depth() const { return depth_; }
    QCheckBox* NoHidden() const { return noHidden_; }
    QLineEdit* Excludes() const { return excludes_; }

  private:
    QCheckBox* limitDepth_;
    QSpinBox* depth_;
    QCheckBox* noHidden_;
    QLineEdit* excludes_;
};

}  // namespace verzano::ui
