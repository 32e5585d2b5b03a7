#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

namespace verzano::ui {

// A status bar of two panels of given widths, left to right; the room to their right stays empty.
// Panel texts are set by the window: it shows hints itself rather than as the bar's temporary
// messages, which would hide the panels.
class StatusBar : public QStatusBar {
    Q_OBJECT
  public:
    static constexpr int kPanelCount = 2;

    explicit StatusBar(QWidget* parent = nullptr);

    // The panels' widths follow the window's (FormResize), so they never hold the window wide:
    // the bar asks for no width of its own.
    QSize minimumSizeHint() const override;

    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    int PanelWidth(int panel) const;
    void SetPanelWidth(int panel, int width);
    // The width the panel needs to show its whole text, frame included.
    int PanelTextWidth(int panel) const;

  private:
    std::array<QLabel*, kPanelCount> panels_;
};

}  // namespace verzano::ui
