// The shine button driven by real mouse and key events through its hosted parent (the pointer
// moved along): event order, dragging, other buttons, double clicks, groups shared with the
// platform's speed buttons, accelerators, the hover watchdog, enabling and disabling.
#include "platform/controls/Exceptions.h"
#include "tests/components/ShineFixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace shine_test;
using Journal = std::vector<std::string>;

namespace {

// Writes down the events of the buttons it listens to.
struct Recorder {
    Journal journal;
    std::map<const classes::TObject*, std::string> names;

    void Listen(TShineSpeedButton* b, std::string name) {
        names[b] = std::move(name);
        b->SetOnMouseDown(controls::TMouseEvent::Bind<&Recorder::Down>(this));
        b->SetOnMouseUp(controls::TMouseEvent::Bind<&Recorder::Up>(this));
        b->SetOnClick(classes::TNotifyEvent::Bind<&Recorder::Click>(this));
        b->SetOnDblClick(classes::TNotifyEvent::Bind<&Recorder::DblClick>(this));
        b->SetOnMouseEnter(controls::TMouseMoveEvent::Bind<&Recorder::Enter>(this));
        b->SetOnMouseLeave(controls::TMouseMoveEvent::Bind<&Recorder::Leave>(this));
    }
    void Note(classes::TObject* sender, const std::string& what) {
        journal.push_back(names[sender] + " " + what);
    }
    void Down(classes::TObject* s, controls::TMouseButton b, controls::TShiftState, int, int) {
        Note(s, b == controls::mbLeft ? "down" : "down other");
    }
    void Up(classes::TObject* s, controls::TMouseButton b, controls::TShiftState, int, int) {
        Note(s, b == controls::mbLeft ? "up" : "up other");
    }
    void Click(classes::TObject* s) { Note(s, "click"); }
    void DblClick(classes::TObject* s) { Note(s, "dblclick"); }
    void Enter(classes::TObject* s, controls::TShiftState, int, int) { Note(s, "enter"); }
    void Leave(classes::TObject* s, controls::TShiftState, int, int) { Note(s, "leave"); }
    std::size_t Count(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), entry));
    }
};

// Two shine buttons and a platform speed button on one window; the pointer starts outside them.
struct ShinePanel : ::testing::Test {
    HostedWindow w{200, 60};
    TTestButton* a = w.Add(10, 10, 40, 30);
    TTestButton* b = w.Add(60, 10, 40, 30);
    controls::TSpeedButton* s = w.Add<controls::TSpeedButton>(110, 10, 40, 30);
    Recorder r;
    const QPoint overA{30, 25}, overB{80, 25}, overS{130, 25}, away{180, 50};

    void SetUp() override {
        r.Listen(a, "a");
        r.Listen(b, "b");
        w.Move(away);
    }
    void ClickAt(QPoint p) {
        w.Move(p);
        w.Click(p);
    }
};

}  // namespace

TEST_F(ShinePanel, APlainClickRaisesItsEventsInOrderAndEndsHot) {
    w.Move(overA);
    EXPECT_EQ(a->State(), sbsUpActive);
    r.journal.clear();
    w.Press(overA);
    EXPECT_EQ(a->State(), sbsDownActive);
    w.Release(overA);
    EXPECT_EQ(r.journal, (Journal{"a down", "a up", "a click", "a enter"}));
    EXPECT_EQ(a->State(), sbsUpActive);
    EXPECT_FALSE(a->Down());
}

TEST_F(ShinePanel, DraggingOutFollowsThePointerAndDoesNotClick) {
    w.Move(overA);
    w.Press(overA);
    w.Move(overB);
    EXPECT_EQ(a->State(), sbsUp);
    w.Move(overA);
    EXPECT_EQ(a->State(), sbsDownActive);
    w.Move(away);
    w.Release(away);
    EXPECT_EQ(r.Count("a click"), 0u);
    EXPECT_EQ(a->State(), sbsUp);
    EXPECT_EQ(b->State(), sbsUp);  // passed over while a held the mouse
    // A group button released outside goes back to its own look.
    b->SetGroupIndex(1);
    b->SetDown(true);
    w.Move(overB);
    w.Press(overB);
    w.Move(away);
    EXPECT_EQ(b->State(), sbsDown);
    w.Release(away);
    EXPECT_EQ(b->State(), sbsDown);
    EXPECT_TRUE(b->Down());
}

TEST_F(ShinePanel, OtherButtonsChangeNothingButEndALeftDrag) {
    w.Move(overA);
    w.Press(overA, Qt::RightButton);
    EXPECT_EQ(int(a->State()), sbsUpActive) << r.journal.back();
    w.Release(overA, Qt::RightButton);
    EXPECT_EQ(r.Count("a click"), 0u);
    // During a left drag the right release ends it where it happens.
    w.Press(overA);
    w.Press(overA, Qt::RightButton);
    w.Release(overA, Qt::RightButton);
    EXPECT_EQ(r.Count("a click"), 1u);
    // The left button still holds the capture, so the button cannot light up yet...
    EXPECT_EQ(a->State(), sbsUp);
    w.Release(overA);
    EXPECT_EQ(r.Count("a click"), 1u);
    w.Move(overA + QPoint(1, 1));  // ... until the pointer next moves
    EXPECT_EQ(a->State(), sbsUpActive);
}

TEST_F(ShinePanel, DoubleClicksClickTwiceAndRaiseOnDblClickOnlyOnADownButton) {
    w.Move(overA);
    r.journal.clear();
    w.Click(overA);
    QTest::mouseDClick(w.W(), Qt::LeftButton, {}, overA);
    w.Release(overA);
    EXPECT_EQ(r.Count("a click"), 2u);
    EXPECT_EQ(r.Count("a dblclick"), 0u);

    b->SetGroupIndex(1);
    w.Move(overB);
    r.journal.clear();
    w.Click(overB);  // goes down
    QTest::mouseDClick(w.W(), Qt::LeftButton, {}, overB);
    w.Release(overB);
    EXPECT_EQ(r.journal, (Journal{"b down", "b up", "b click", "b enter", "b down", "b dblclick",
                                  "b up", "b click", "b enter"}));
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(b->State(), sbsDownActive);
}

TEST_F(ShinePanel, AGroupKeepsOneButtonDownTogetherWithThePlatformSpeedButton) {
    for (controls::TControl* c :
         {static_cast<controls::TControl*>(a), static_cast<controls::TControl*>(b)}) {
        static_cast<TShineSpeedButton*>(c)->SetGroupIndex(1);
    }
    s->SetGroupIndex(1);
    ClickAt(overA);
    EXPECT_TRUE(a->Down());
    EXPECT_EQ(a->State(), sbsDownActive);
    ClickAt(overB);
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    EXPECT_EQ(a->State(), sbsUp);
    ClickAt(overB);  // stays down without AllowAllUp, and still clicks
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(r.Count("b click"), 2u);
    ClickAt(overS);
    EXPECT_TRUE(s->Down());
    EXPECT_FALSE(b->Down());
    ClickAt(overA);
    EXPECT_FALSE(s->Down());
    EXPECT_TRUE(a->Down());
    // AllowAllUp set on one member spreads to all; then the down one can be clicked up.
    b->SetAllowAllUp(true);
    EXPECT_TRUE(a->AllowAllUp());
    EXPECT_TRUE(s->AllowAllUp());
    ClickAt(overA);
    EXPECT_FALSE(a->Down());
    EXPECT_EQ(a->State(), sbsUpActive);
    // ... and from a platform speed button as well.
    s->SetAllowAllUp(false);
    EXPECT_FALSE(a->AllowAllUp());
    EXPECT_FALSE(b->AllowAllUp());
    EXPECT_EQ(w.form.ControlCount(), 3);  // no temporary speed button left behind
}

TEST_F(ShinePanel, ADisabledGroupButtonSetDownReleasesTheGroupAndComesUpWhenEnabled) {
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    b->SetDown(true);
    a->SetEnabled(false);
    a->SetDown(true);
    EXPECT_TRUE(a->Down());
    EXPECT_FALSE(b->Down());
    w.Grab();
    EXPECT_EQ(a->State(), sbsDisabled);
    a->SetEnabled(true);  // releases it without telling the group
    EXPECT_FALSE(a->Down());
    EXPECT_EQ(a->State(), sbsUp);
    EXPECT_FALSE(b->Down());
}

TEST_F(ShinePanel, ADownButtonMovedOutOfItsGroupComesUp) {
    a->SetGroupIndex(1);
    a->SetDown(true);
    ASSERT_EQ(a->State(), sbsDown);
    a->SetGroupIndex(0);
    EXPECT_FALSE(a->Down());
    EXPECT_EQ(a->State(), sbsUp);
    a->SetDown(true);
    EXPECT_FALSE(a->Down());
    // Moved into another group it releases that group's down member.
    b->SetGroupIndex(2);
    b->SetDown(true);
    a->SetGroupIndex(1);
    a->SetDown(true);
    a->SetGroupIndex(2);
    EXPECT_TRUE(a->Down());
    EXPECT_FALSE(b->Down());
}

TEST_F(ShinePanel, TheCaptionsAcceleratorClicksAndMayToggleDown) {
    a->SetCaption("&Go");
    b->SetCaption("作成(&Ä)");
    const auto key = [&](const char* text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text));
        QApplication::sendEvent(w.W(), &press);
    };
    key("G");
    key("ä");
    EXPECT_EQ(r.journal, (Journal{"a click", "b click"}));
    EXPECT_FALSE(a->Down());
    a->SetGroupIndex(1);
    a->SetAccelCharDown(true);
    r.journal.clear();
    key("g");
    EXPECT_TRUE(a->Down());
    EXPECT_EQ(a->State(), sbsDown);
    EXPECT_EQ(r.journal, (Journal{"a click"}));
    // Not taken by a hidden or disabled button, nor while the parent is not showing.
    r.journal.clear();
    a->SetVisible(false);
    key("g");
    a->SetVisible(true);
    b->SetEnabled(false);
    key("ä");
    b->SetEnabled(true);
    w.form.Handle()->hide();
    controls::TMessage message{controls::CM_DIALOGCHAR, 'g', 0, 0};
    w.form.Broadcast(message);
    EXPECT_EQ(message.Result, 0);
    EXPECT_EQ(r.Count("a click") + r.Count("b click"), 0u);
}

TEST_F(ShinePanel, TheWatchdogTakesAButtonOutOfHoverWhenNoLeaveNoticeCame) {
    w.Move(overA);
    ASSERT_EQ(a->State(), sbsUpActive);
    r.journal.clear();
    a->SetLeft(155);  // no longer under the pointer, and no mouse event tells it
    QElapsedTimer clock;
    clock.start();
    while (a->State() != sbsUp && clock.elapsed() < 1000) {
        QTest::qWait(20);
    }
    EXPECT_EQ(a->State(), sbsUp);
    EXPECT_EQ(r.journal, (Journal{"a leave"}));
    // A late leave notice is heard again and changes nothing.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.W(), &leave);
    EXPECT_EQ(r.journal, (Journal{"a leave", "a leave"}));
    EXPECT_EQ(a->State(), sbsUp);
}

TEST_F(ShinePanel, EnablingFindsThePointerOverOrAway) {
    for (const bool over : {true, false}) {
        a->SetGroupIndex(1);
        a->SetDown(true);
        w.Move(over ? overA : away);
        ASSERT_EQ(a->State(), over ? sbsDownActive : sbsDown);
        a->SetEnabled(false);
        EXPECT_EQ(a->State(), sbsDisabled);
        EXPECT_FALSE(a->Down());
        a->SetEnabled(true);
        EXPECT_EQ(a->State(), over ? sbsUpActive : sbsUp) << over;
        w.Move(away);
    }
}

TEST_F(ShinePanel, ClickDownHookShowsThePressedLookWhileTheClickRuns) {
    struct Seen {
        TShineSpeedButton* button;
        TShineButtonState state = sbsUp;
        void Click(classes::TObject*) { state = button->State(); }
    } seen{a};
    a->SetClickDownHook(true);
    a->SetOnClick(classes::TNotifyEvent::Bind<&Seen::Click>(&seen));
    a->SetCaption("&x");
    QTest::keyClick(w.W(), Qt::Key_X);
    EXPECT_EQ(seen.state, sbsDownActive);
    EXPECT_EQ(a->State(), sbsUp);
}

TEST_F(ShinePanel, AnAutomaticDragButtonNeverLightsUp) {
    a->SetDragMode(controls::dmAutomatic);
    w.Move(overA);
    w.Move(overA + QPoint(1, 0));
    w.Move(overA + QPoint(2, 0));
    EXPECT_EQ(a->State(), sbsUp);
    EXPECT_GE(r.Count("a enter"), 3u);
}

TEST_F(ShinePanel, AHotButtonTellsItsEnterAndRepaintsOnceHoweverThePointerMoves) {
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    w.W()->installEventFilter(&counter);
    w.Move(overA);
    ASSERT_EQ(a->State(), sbsUpActive);
    const int paintsWhenHot = counter.paints;
    const std::size_t entersWhenHot = r.Count("a enter");
    EXPECT_GE(paintsWhenHot, 1);
    EXPECT_GE(entersWhenHot, 1u);
    for (int dx = 1; dx <= 5; ++dx) {
        w.Move(overA + QPoint(dx, 0));
    }
    EXPECT_EQ(r.Count("a enter"), entersWhenHot);
    EXPECT_EQ(counter.paints, paintsWhenHot);
    EXPECT_EQ(a->State(), sbsUpActive);
}

// What a handler throws, and a size the layer refuses, reach the exception handler at the
// window's event boundary; the program goes on, the other buttons paint and click as before.
TEST_F(ShinePanel, ExceptionsOfHandlersAndRefusedSizesAreShownAndTheWindowGoesOn) {
    std::vector<std::string> shown;
    const controls::TExceptionHandler previous = controls::SetExceptionHandler(
        [&](const std::string& message) { shown.push_back(message); });
    struct Thrower {
        void Click(classes::TObject*) { throw std::runtime_error("the handler failed"); }
    } thrower;
    a->SetOnClick(classes::TNotifyEvent::Bind<&Thrower::Click>(&thrower));
    ClickAt(overA);
    EXPECT_EQ(shown, std::vector<std::string>{"the handler failed"});
    // The exception ended the release where the click was raised: the press is over, and the
    // next move finds the pointer over the button again.
    EXPECT_EQ(a->State(), sbsUp);
    w.Move(overA + QPoint(1, 0));
    EXPECT_EQ(a->State(), sbsUpActive);
    ClickAt(overB);
    EXPECT_EQ(r.Count("b click"), 1u);

    // A button wider than any bitmap: its paint is refused, shown once however often the window
    // paints, and the buttons after it in the paint order still paint.
    shown.clear();
    w.Move(away);
    b->Colors()->SetColor(graphics::clRed);
    auto* wide = w.Add(0, 45, 40000, 10);
    b->SetParent(nullptr);
    b->SetParent(&w.form);  // now painted after the wide one
    for (int i = 0; i < 3; ++i) {
        w.W()->repaint();
    }
    EXPECT_EQ(shown, std::vector<std::string>{"bitmap size out of range"});
    EXPECT_EQ(w.Grab().pixel(70, 20) & 0xFFFFFF, 0xFF0000u);  // b's face
    // Once it paints again, a later failure is shown again.
    wide->SetWidth(40);
    w.W()->repaint();
    wide->SetWidth(40000);
    w.W()->repaint();
    EXPECT_EQ(shown.size(), 2u);
    controls::SetExceptionHandler(previous);
}
