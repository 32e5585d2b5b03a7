#include "ui/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace verzano::ui {

namespace {

// Runs `then` once, as soon as the event loop is back after the window's first paint (its
// children are painted and the picture flushed to the screen by then).
class FirstPaint : public QObject {
  public:
    FirstPaint(QWidget& window, std::function<void()> then)
        : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

}  // namespace

void ArmStartupProbe(QWidget& window) {
    const QByteArray grabFile = qgetenv("VERZANO_GRAB");
    if (!grabFile.isEmpty()) {
        new FirstPaint(window, [&window, grabFile] {
            const QPixmap shot = window.screen()->grabWindow(window.winId());
            const bool saved = shot.save(QString::fromLocal8Bit(grabFile), "PNG");
            if (!saved) {
                std::fprintf(stderr, "verzano: cannot save the window's picture to %s\n",
                             grabFile.constData());
            }
            QCoreApplication::exit(saved ? 0 : 1);
        });
    } else if (qEnvironmentVariableIsSet("VERZANO_QUIT_AFTER_PAINT")) {
        new FirstPaint(window, [] { QCoreApplication::quit(); });
    }
}

}  // namespace verzano::ui
