#include "StatusBar.h"

#include <QLabel>

#include <algorithm>

namespace verzano::ui {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    for (QLabel*& panel : panels_) {
        panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumWidth(0);
        addWidget(panel);
    }
}

QSize StatusBar::minimumSizeHint() const {
    return {0, QStatusBar::minimumSizeHint().height()};
}

QString StatusBar::PanelText(int panel) const {
    return panels_.at(panel)->text();
}

void StatusBar::SetPanelText(int panel, const QString& text) {
    panels_.at(panel)->setText(text);
}

int StatusBar::PanelWidth(int panel) const {
    return panels_.at(panel)->maximumWidth();
}

void StatusBar::SetPanelWidth(int panel, int width) {
    panels_.at(panel)->setFixedWidth(std::max(width, 0));
}

}  // namespace verzano::ui
