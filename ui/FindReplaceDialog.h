#pragma once

#include <QDialog>
#include <QPoint>

class QLineEdit;
class QPushButton;

namespace verzano::ui {

// The window's modeless find or replace dialog. It offers only the text to find (and, to replace,
// its replacement) and the buttons; the search is always forward and exact as to case, so there
// are no case, whole-word or direction controls. The texts stay while the program runs, also when
// the dialog is closed.
class FindReplaceDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Kind { Find, Replace };
    // What the last press of a replace button asked for.
    enum Option { frReplace = 0x1, frReplaceAll = 0x2 };

    static constexpr int kMaxTextLength = 255;

    FindReplaceDialog(Kind kind, QWidget* parent);

    QString FindText() const;
    void SetFindText(const QString& text);
    QString ReplaceText() const;
    void SetReplaceText(const QString& text);
    int Options() const { return options_; }

    // The screen point of the top-left corner. An open dialog moves only when the point differs
    // from the one set last, so a dialog the user moved stays where it was put.
    QPoint Position() const { return position_; }
    void SetPosition(QPoint position);
    // Shows the dialog without waiting, at its position; an open dialog comes to the front.
    void Execute();

    QPushButton* FindNextButton() const { return findNext_; }
    QPushButton* ReplaceButton() const { return replace_; }
    QPushButton* ReplaceAllButton() const { return replaceAll_; }

  signals:
    void Find();
    void Replace();

  private:
    void Press(int options);
    void UpdateButtons();

    QLineEdit* findEdit_;
    QLineEdit* replaceEdit_ = nullptr;
    QPushButton* findNext_;
    QPushButton* replace_ = nullptr;
    QPushButton* replaceAll_ = nullptr;
    QPoint position_;
    int options_ = 0;
};

}  // namespace verzano::ui
