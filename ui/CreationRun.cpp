#include "CreationRun.h"

#include "Messages.h"
#include "StatusBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace verzano::ui {

namespace {

constexpr int kPumpEveryMs = 30;
constexpr int kProgressEveryMs = 250;
constexpr std::string_view kStopQuestion = "フォルダの作成を中止しますか？";

}  // namespace

RunGuard::RunGuard(QWidget& window, Dialogs& dialogs, StatusBar& statusBar)
    : window_(window), dialogs_(dialogs), statusBar_(statusBar), hint_(statusBar.PanelText(0)) {
    sincePump_.start();
    qApp->installEventFilter(this);
}

RunGuard::~RunGuard() {
    qApp->removeEventFilter(this);
    statusBar_.SetPanelText(0, hint_);
}

void RunGuard::ShowProgress(int done, int total) {
    if (total == total_ && sinceProgress_.isValid() &&
        sinceProgress_.elapsed() < kProgressEveryMs) {
        return;
    }
    total_ = total;
    sinceProgress_.start();
    const QLocale numbers(QLocale::Japanese, QLocale::Japan);
    const std::string text =
        i18n::Format(i18n::Tr("window", "Creating %1 / %2 lines (Esc stops)"),
                     {numbers.toString(done).toStdString(), numbers.toString(total).toStdString()});
    statusBar_.SetPanelText(0, QString::fromStdString(text));
}

void RunGuard::Pump() {
    if (sincePump_.elapsed() >= kPumpEveryMs) {
        sincePump_.restart();
        QApplication::processEvents();
    }
}

void RunGuard::AskToStop() {
    if (asking_ || stop_) {
        return;
    }
    asking_ = true;
    stop_ = dialogs_.Confirm(kStopQuestion, false) == Answer::Yes;
    asking_ = false;
}

bool RunGuard::eventFilter(QObject* watched, QEvent* event) {
    // Only the main window's own widgets are held; the dialogs of the run stay usable.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::Close:
            if (widget == &window_) {
                event->ignore();
                AskToStop();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                AskToStop();
            }
            return true;
        case QEvent::ShortcutOverride:
            event->accept();  // taken by the widget: no menu shortcut fires
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

}  // namespace verzano::ui
