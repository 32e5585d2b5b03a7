#pragma once

#include <QObject>
#include <QString>

namespace verzano::ui {

class Dialogs;

// A file dialog's settings, kept between showings. The open dialog's file name is the document's
// current file name.
class FileDialog : public QObject {
    Q_OBJECT
  public:
    enum class Kind { Open, Save };

    FileDialog(Kind kind, Dialogs& dialogs, QObject* parent);

    // Shows the dialog offering FileName: the chosen file's full path (with DefaultExt added when
    // none was typed), or empty when cancelled. FileName is left to the caller.
    QString Execute() const;

    const Kind kind;
    QString Title;
    QString Filter;  // "description|pattern|description|pattern..."
    QString DefaultExt;
    QString FileName;

  private:
    Dialogs& dialogs_;
};

}  // namespace verzano::ui
