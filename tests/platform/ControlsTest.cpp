// The hosted parent window on Qt's offscreen platform: painting of graphic controls, mouse
// routing and capture, enter and leave notices, double clicks, accelerators, notices of the
// setters, the platform speed button's groups and the timer.
#include "platform/controls/Exceptions.h"
#include "platform/controls/Input.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Timer.h"
#include "platform/controls/WinControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace controls;
using graphics::TColor;

namespace {

// Shared by all probes, so that the order of events across several controls can be compared; the
// fixture empties it before each test.
std::vector<std::string> journal;

// Fills its rectangle (or, when `half`, only its left half) and writes down what reaches it.
class TProbe : public TGraphicControl {
  public:
    TProbe(classes::TComponent* owner, std::string name, TColor colour)
        : TGraphicControl(owner), FTag(std::move(name)), FColour(colour) {}
    // Writes the notice down and then lets the base class handle it. Accelerator offers are the
    // exception: they end here, whether taken or not.
    void Dispatch(TMessage& m) override {
        switch (m.Msg) {
            case CM_MOUSEENTER:
                journal.push_back(FTag + " enter");
                break;
            case CM_MOUSELEAVE:
                journal.push_back(FTag + " leave");
                break;
            case CM_ENABLEDCHANGED:
                journal.push_back(FTag + " enabled");
                break;
            case CM_TEXTCHANGED:
                journal.push_back(FTag + " text");
                break;
            case CM_FONTCHANGED:
                journal.push_back(FTag + " font");
                break;
            case CM_SYSCOLORCHANGE:
                journal.push_back(FTag + " syscolor");
                break;
            case CM_DIALOGCHAR:
                if (IsAccel(char32_t(m.WParam), Caption())) {
                    journal.push_back(FTag + " accel");
                    // A result of 1 marks the key as taken, so the controls after this one are not
                    // offered it.
                    m.Result = 1;
                }
                return;
        }
        TGraphicControl::Dispatch(m);
    }
    // Coordinates are the control's own: with a at (10,10), a press at (15,15) in the window is
    // logged as 5,5. The button is logged as its number, 0 for left and 1 for right.
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
        journal.push_back(FTag + " down " + std::to_string(b) + ((s & ssDouble) ? " double" : "") +
                          " " + std::to_string(x) + "," + std::to_string(y));
    }
    void MouseUp(TMouseButton b, TShiftState, int x, int y) override {
        // "captured" tells whether the control still holds the mouse while MouseUp runs, which
        // shows when the capture is released.
        journal.push_back(FTag + " up " + std::to_string(b) + (MouseCapture() ? " captured" : "") +
                          " " + std::to_string(x) + "," + std::to_string(y));
    }
    void Click() override { journal.push_back(FTag + " click"); }
    void DblClick() override { journal.push_back(FTag + " dblclick"); }

  protected:
    void Paint() override {
        ++paints;
        Canvas()->Brush()->SetColor(FColour);
        // The unpainted right half lets whatever lies beneath show through.
        Canvas()->FillRect({0, 0, half ? Width() / 2 : Width(), Height()});
    }

  public:
    bool half = false;
    int paints = 0;

  private:
    std::string FTag;
    TColor FColour;
};

// A window of 100 by 60 with two probes side by side: a covers x 10 to 39 and b x 50 to 79, both y
// 10 to 29, with a gap between them. The window owns the probes and frees them, so tests must not
// delete them at the end.
struct Window : ::testing::Test {
    TWinControl window{nullptr};
    TProbe* a = new TProbe(&window, "a", graphics::clRed);
    TProbe* b = new TProbe(&window, "b", graphics::clBlue);

    void SetUp() override {
        journal.clear();
        window.SetBounds(0, 0, 100, 60);
        a->SetBounds(10, 10, 30, 20);
        a->SetParent(&window);
        b->SetBounds(50, 10, 30, 20);
        b->SetParent(&window);
        window.Show();
        // The tests send events to a real widget and grab its picture, so it has to be exposed
        // first; if it is not, the body is skipped.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Handle()));
    }
    QWidget* W() { return window.Handle(); }
    // Sets the platform's cursor position as well as sending Qt's move event, so that both agree
    // on where the pointer is.
    void Move(QPoint p) {
        SetCursorPos(W()->mapToGlobal(p).x(), W()->mapToGlobal(p).y());
        QTest::mouseMove(W(), p);
    }
};

}  // namespace

TEST_F(Window, PaintsItsGraphicControlsInOrderOverItsColour) {
    window.SetColor(graphics::clWhite);
    a->SetBounds(10, 10, 40, 20);
    b->SetBounds(30, 10, 30, 20);  // overlaps a, and lies on top of it
    // b spans x 30 to 59 and now paints only 30 to 44. That leaves 47 over a, whose last column is
    // 49, and 52 over the bare window.
    b->half = true;
    const QImage image = W()->grab().toImage();
    // The mask drops the alpha byte, which QImage::pixel returns along with the colour.
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(15, 15) & 0xFFFFFF, 0xFF0000u);  // a
    EXPECT_EQ(image.pixel(35, 15) & 0xFFFFFF, 0x0000FFu);  // b's painted half over a
    EXPECT_EQ(image.pixel(52, 15) & 0xFFFFFF, 0xFFFFFFu);  // b's unpainted half shows the back
    EXPECT_EQ(image.pixel(47, 15) & 0xFFFFFF, 0xFF0000u);  // ... and a beneath it
}

TEST_F(Window, RepaintPaintsTheControlsOwnAreaNow) {
    struct PaintAreas : QObject {
        std::vector<QRect> areas;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                areas.push_back(static_cast<QPaintEvent*>(event)->rect());
            }
            // False lets the paint go on to the window; the filter only watches.
            return false;
        }
    } seen;
    // Paints still pending from showing the window are handled before the filter is installed, or
    // they would be counted as b's.
    QApplication::processEvents();
    W()->installEventFilter(&seen);
    const int aPaints = a->paints;
    b->Repaint();
    // No events are processed between Repaint and this check, so the paint must have happened
    // inside the call, once and for b's rectangle alone.
    EXPECT_EQ(seen.areas, std::vector<QRect>{QRect(50, 10, 30, 20)});
    EXPECT_EQ(a->paints, aPaints);  // a lies elsewhere
    W()->removeEventFilter(&seen);
}

// A tick is an event of its own: what its handler throws is handed to the exception handler, and
// the timer ticks on.
TEST(Timer, WhatItsHandlerThrowsIsShownAndItTicksOn) {
    std::vector<std::string> shown;
    // The handler refers to the local list "shown", so the previous one has to be put back before
    // the test returns.
    const TExceptionHandler previous =
        SetExceptionHandler([&](const std::string& message) { shown.push_back(message); });
    struct Thrower {
        int ticks = 0;
        void Fail(classes::TObject*) {
            ++ticks;
            // The number in the text tells the ticks apart: "handler 2" can arrive only if the
            // timer went on after the first exception.
            throw std::runtime_error("handler " + std::to_string(ticks));
        }
    } thrower;
    TTimer timer(nullptr);
    timer.SetInterval(5);
    timer.SetOnTimer(classes::TNotifyEvent::Bind<&Thrower::Fail>(&thrower));
    QElapsedTimer clock;
    clock.start();
    // Ticks are delivered while qWait runs the event loop. The limit of 2000 ms keeps a timer that
    // has stopped from hanging the test.
    while (thrower.ticks < 2 && clock.elapsed() < 2000) {
        QTest::qWait(10);
    }
    timer.SetEnabled(false);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "handler 1");
    EXPECT_EQ(shown[1], "handler 2");
    SetExceptionHandler(previous);
}

TEST_F(Window, RoutesTheMouseToTheCapturingControlAndReleasesTheCaptureBeforeMouseUp) {
    a->SetControlStyle(csCaptureMouse | csClickEvents | csDoubleClicks | csOpaque);
    QTest::mousePress(W(), Qt::LeftButton, {}, {15, 15});
    EXPECT_TRUE(a->MouseCapture());
    EXPECT_NE(GetCapture(), 0);
    // x 60 lies in b, but a has the capture and gets it as 60 - 10 = 50.
    QTest::mousePress(W(), Qt::RightButton, {}, {60, 15});  // over b, still to a
    // Letting go of the right button does not end the capture the left one began: this release is
    // logged as "captured".
    QTest::mouseRelease(W(), Qt::RightButton, {}, {60, 15});
    // Now the capture ends. It is gone before MouseUp, which is logged without "captured", and the
    // click comes before the up.
    QTest::mouseRelease(W(), Qt::LeftButton, {}, {20, 15});
    EXPECT_EQ(GetCapture(), 0);
    // Leaving the capturing control is told; entering another only once the capture is gone.
    EXPECT_EQ(journal, (std::vector<std::string>{"a down 0 5,5", "a enter", "a down 1 50,5",
                                                 "a leave", "a up 1 captured 50,5", "a click",
                                                 "a up 0 10,5", "b leave", "a enter"}));
}

TEST_F(Window, ASecondPressArrivesAsADoubleClick) {
    // a asks for clicks and double clicks, b for neither, so the same input shows what each style
    // changes.
    a->SetControlStyle(csCaptureMouse | csClickEvents | csDoubleClicks);
    b->SetControlStyle(csCaptureMouse);
    for (const QPoint p : {QPoint(15, 15), QPoint(55, 15)}) {
        QTest::mouseClick(W(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(W(), Qt::LeftButton, {}, p);
        // The second press needs its own release: each control logs two downs and two ups.
        QTest::mouseRelease(W(), Qt::LeftButton, {}, p);
    }
    // A double click raises DblClick (csClickEvents) but no second Click; without
    // csDoubleClicks it is a plain second press.
    EXPECT_EQ(journal, (std::vector<std::string>{"a down 0 5,5", "a enter", "a click", "a up 0 5,5",
                                                 "a dblclick", "a down 0 double 5,5", "a up 0 5,5",
                                                 "b down 0 5,5", "b enter", "b up 0 5,5",
                                                 "b down 0 5,5", "b up 0 5,5"}));
}

TEST_F(Window, TellsControlsWhenThePointerEntersAndLeavesThem) {
    b->SetEnabled(false);
    journal.clear();
    Move({15, 15});
    // Moving within a tells it nothing new. The next position, x 45, is in the gap, so a is left
    // before b is entered.
    Move({20, 15});
    Move({45, 15});
    Move({55, 15});  // disabled controls hear it too
    const QPoint over = W()->mapToGlobal(QPoint(55, 15));
    // The flag decides whether a disabled control may be found. Without it the search passes over
    // b and ends at the window. Positions are in screen coordinates.
    EXPECT_EQ(FindDragTarget({over.x(), over.y()}, true), b);
    EXPECT_EQ(FindDragTarget({over.x(), over.y()}, false), &window);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(W(), &leave);
    EXPECT_EQ(journal, (std::vector<std::string>{"a enter", "a leave", "b enter", "b leave"}));
}

TEST_F(Window, OffersKeysToTheControlsAsAccelerators) {
    a->SetCaption("&File");
    b->SetCaption("作成開始(&Ä)");
    // Setting the captions has logged "text" notices, which are not part of this check.
    journal.clear();
    QTest::keyClick(W(), Qt::Key_F, Qt::NoModifier);
    for (const char* text : {"ä", "x"}) {
        // The key code is unknown, so only the text can decide. "ä" is turned down by a and
        // matches the "Ä" of b, which shows that case is ignored beyond ASCII too; "x" finds no
        // taker.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text));
        QApplication::sendEvent(W(), &key);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"a accel", "b accel"}));
    EXPECT_TRUE(IsAccel(U'f', "&File"));
    EXPECT_FALSE(IsAccel(U'f', "&&File"));
}

TEST_F(Window, SettersSendTheirNotices) {
    a->SetEnabled(false);
    // The value does not change, so no second notice is sent.
    a->SetEnabled(false);
    a->SetCaption("x");
    a->Font()->SetColor(graphics::clRed);
    // Setting the colour and resetting the table each notify both probes, which makes the four
    // "syscolor" entries.
    graphics::SetSysColor(15, graphics::clRed);
    graphics::ResetSysColors();
    EXPECT_EQ(journal, (std::vector<std::string>{"a enabled", "a text", "a font", "a syscolor",
                                                 "b syscolor", "a syscolor", "b syscolor"}));
}

TEST_F(Window, SpeedButtonsOfAGroupReleaseEachOther) {
    auto* one = new TSpeedButton(&window);
    auto* two = new TSpeedButton(&window);
    one->SetParent(&window);
    two->SetParent(&window);
    // Starts at y 30, just below a's last row 29, so the click at (35,35) below reaches this
    // button.
    two->SetBounds(30, 30, 23, 22);
    for (TSpeedButton* s : {one, two}) {
        s->SetGroupIndex(1);
    }
    one->SetDown(true);
    two->SetDown(true);
    EXPECT_FALSE(one->Down());
    two->SetDown(false);  // the one down member cannot be set up
    EXPECT_TRUE(two->Down());
    // Set on one member, read from the other: the setting holds for the whole group.
    one->SetAllowAllUp(true);
    EXPECT_TRUE(two->AllowAllUp());
    QTest::mouseClick(W(), Qt::LeftButton, {}, {35, 35});  // two goes up
    EXPECT_FALSE(two->Down());
    QTest::mouseClick(W(), Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(one->Down());
    auto* outside = new TSpeedButton(&window);
    // This button was given no group index, and without a group SetDown has no effect.
    outside->SetDown(true);
    EXPECT_FALSE(outside->Down());
}

TEST_F(Window, AlignsAndAnchorsItsControlsWhenResized) {
    auto* top = new TProbe(&window, "top", graphics::clRed);
    top->SetBounds(0, 0, 10, 8);
    top->SetParent(&window);
    top->SetAlign(alTop);
    auto* client = new TProbe(&window, "client", graphics::clRed);
    client->SetParent(&window);
    // Aligned before "left" even exists, yet it ends up with only what the others leave over: the
    // client area does not depend on the order of creation.
    client->SetAlign(alClient);
    auto* left = new TProbe(&window, "left", graphics::clRed);
    left->SetBounds(0, 0, 7, 1);
    left->SetAlign(alLeft);
    left->SetParent(&window);
    a->SetAnchors(akLeft | akTop | akRight);
    b->SetAnchors(akRight | akBottom);
    // The window grows by 20 and 10. a is held on both sides, so its right edge moves from 40 to
    // 60 and its height stays. b is held only at the right and bottom, so it keeps its size and
    // moves by 20 and 10, from (50,10) to (70,20).
    W()->resize(120, 70);
    EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 120, 8}));
    EXPECT_EQ(left->BoundsRect(), (TRect{0, 8, 7, 70}));
    EXPECT_EQ(client->BoundsRect(), (TRect{7, 8, 120, 70}));
    EXPECT_EQ(a->BoundsRect(), (TRect{10, 10, 60, 30}));
    EXPECT_EQ(b->BoundsRect(), (TRect{70, 20, 100, 40}));
}

TEST(Timer, TicksWhileEnabled) {
    TTimer timer(nullptr);
    int ticks = 0;
    struct Counter {
        int* n;
        void Tick(classes::TObject*) { ++*n; }
    } counter{&ticks};
    timer.SetInterval(10);
    timer.SetOnTimer(classes::TNotifyEvent::Bind<&Counter::Tick>(&counter));
    QElapsedTimer clock;
    clock.start();
    while (ticks < 2 && clock.elapsed() < 2000) {
        QTest::qWait(10);
    }
    EXPECT_GE(ticks, 2);
    timer.SetEnabled(false);
    const int stopped = ticks;
    // Five intervals long: a timer still running would have ticked by then.
    QTest::qWait(50);
    EXPECT_EQ(ticks, stopped);
}
