#pragma once

#include <QDialog>

class QLineEdit;

namespace verzano::ui {

// A one-line text prompt: the prompt above a field of at most 255 characters, then "OK" (the
// default) and "キャンセル".
class InputBoxDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kMaxLength = 255;

    InputBoxDialog(const QString& caption, const QString& prompt, const QString& initial,
                   QWidget* parent = nullptr);

    QLineEdit* Field() const { return field_; }

  private:
    QLineEdit* field_;
};

}  // namespace verzano::ui
