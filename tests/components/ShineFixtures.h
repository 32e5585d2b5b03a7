#pragma once
// Small fixtures of the shine button tests: the button with its drawing steps in reach, glyphs
// and pictures written as rows of letters, a button put into each visual state, and the hosted
// window it is painted on.
#include "components/ShineSpdBtn.h"
#include "platform/controls/Input.h"
#include "platform/controls/WinControl.h"

#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace shine_test {

using namespace components;

class TTestButton : public TShineSpeedButton {
  public:
    using TShineSpeedButton::BackDraw;
    using TShineSpeedButton::CreateStateGlyph;
    using TShineSpeedButton::FrameDraw;
    using TShineSpeedButton::ImageDraw;
    using TShineSpeedButton::TShineSpeedButton;
};

using Palette = std::map<char, std::uint32_t>;  // letter -> pixel word 0x00RRGGBB
using Rows = std::vector<std::string>;

inline std::unique_ptr<graphics::TBitmap> GlyphOf(const Rows& rows, const Palette& palette) {
    auto b = std::make_unique<graphics::TBitmap>();
    b->SetWidth(static_cast<int>(rows.at(0).size()));
    b->SetHeight(static_cast<int>(rows.size()));
    for (int y = 0; y < b->Height(); ++y) {
        for (int x = 0; x < b->Width(); ++x) {
            b->ScanLine(y)[x] = palette.at(rows[y][x]);
        }
    }
    return b;
}

// The letter of each pixel's colour (low 24 bits), '?' for a colour not in the palette.
inline char LetterOf(std::uint32_t pixel, const Palette& palette) {
    for (const auto& [letter, colour] : palette) {
        if ((colour & 0xFFFFFF) == (pixel & 0xFFFFFF)) {
            return letter;
        }
    }
    return '?';
}

inline Rows RowsOf(const graphics::TBitmap& b, const Palette& palette) {
    Rows rows;
    for (int y = 0; y < b.Height(); ++y) {
        std::string row;
        for (int x = 0; x < b.Width(); ++x) {
            row += LetterOf(b.ScanLine(y)[x], palette);
        }
        rows.push_back(row);
    }
    return rows;
}

inline Rows RowsOf(const QImage& image, QRect area, const Palette& palette) {
    Rows rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::string row;
        for (int x = area.left(); x <= area.right(); ++x) {
            row += LetterOf(image.pixel(x, y), palette);
        }
        rows.push_back(row);
    }
    return rows;
}

// Brings a button (its pointer elsewhere) into `state` the way its users do.
inline void Into(TShineSpeedButton& b, TShineButtonState state) {
    switch (state) {
        case sbsDownActive:
            b.MouseDown(controls::mbLeft, controls::ssLeft, 0, 0);
            break;
        case sbsDown:
            b.SetGroupIndex(99);
            b.SetDown(true);
            break;
        case sbsUpActive:
            b.MouseEnter(0, 0, 0);
            break;
        case sbsUp:
            break;
        case sbsDisabled:
            b.SetEnabled(false);
            break;
    }
}

// A shown hosted window to place buttons on, with the pointer moved along with the events.
struct HostedWindow {
    controls::TWinControl form{nullptr};

    explicit HostedWindow(int w = 200, int h = 120, graphics::TColor colour = graphics::clWhite) {
        form.SetBounds(0, 0, w, h);
        form.SetColor(colour);
        form.Show();
        if (!QTest::qWaitForWindowExposed(form.Handle())) {
            throw std::runtime_error("the window was never shown");
        }
    }
    QWidget* W() { return form.Handle(); }
    template <class Button = TTestButton>
    Button* Add(int left, int top, int w, int h) {
        auto* b = new Button(&form);
        b->SetBounds(left, top, w, h);
        b->SetParent(&form);
        return b;
    }
    QImage Grab() { return W()->grab().toImage(); }
    void PointerAt(QPoint p) {
        const QPoint global = W()->mapToGlobal(p);
        controls::SetCursorPos(global.x(), global.y());
    }
    void Move(QPoint p) {
        PointerAt(p);
        QTest::mouseMove(W(), p);
    }
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        PointerAt(p);
        QTest::mousePress(W(), button, {}, p);
    }
    void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        PointerAt(p);
        QTest::mouseRelease(W(), button, {}, p);
    }
    void Click(QPoint p) {
        Press(p);
        Release(p);
    }
};

}  // namespace shine_test
