#include "ui/StatusBar.h"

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

int StatusBar::PanelTextWidth(int panel) const {
    // Not the label's size hint, which never falls below its present width.
    const QLabel& label = *panels_.at(panel);
    const QFontMetrics metrics = label.fontMetrics();
    // A framed label without an indent of its own indents its text by half an "x".
    const int indent = label.indent() >= 0
                           ? label.indent()
                           : (label.frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0);
    const QMargins frame = label.contentsMargins();
    return metrics.horizontalAdvance(label.text()) + 2 * label.margin() + indent + frame.left() +
           frame.right();
}

}  // namespace verzano::ui
