#pragma once

#include <QProxyStyle>

namespace verzano::ui {

// The desktop's own style as the window draws through it, with two changes that leave every
// pixel as the style draws it:
// - The arrows that open what a narrow menu bar or tool bar cannot show are our drawings: the
//   style's own are picture files, and the first picture file read loads every image format
//   plugin, a twentieth of the window's start, for pictures this program never reads.
// - The tool bar and the progress bar's groove are drawn a tile at a time. Qt's raster engine
//   hands a fill of 96 spans or more (a translucent line at least 96 pixels long, as the style
//   draws along these two) to a pool of threads and waits for them; the window's first paint
//   started two threads for a few lines, about 3 ms of the window's start.
class WindowStyle : public QProxyStyle {
  public:
    // `key` names the style drawn through, e.g. the one the user chose with -style.
    explicit WindowStyle(const QString& key) : QProxyStyle(key) {}

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace verzano::ui
