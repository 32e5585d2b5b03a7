#pragma once

#include <QObject>
#include <QString>

namespace verzano::ui {

// A file dialog's settings, kept between showings. The open dialog's file name is the document's
// current file name.
class FileDialog : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    QString Title;
    QString Filter;
    QString DefaultExt;
    QString FileName;
};

}  // namespace verzano::ui
