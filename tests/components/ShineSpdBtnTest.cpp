// The shine button's data: defaults, which writes repaint, the colour sets, the glyph's format,
// form files, the content layout, and the button shown on a hosted window.
#include "components/ShineSpdBtn.h"
#include "platform/classes/FormFile.h"
#include "platform/classes/Palette.h"
#include "platform/controls/WinControl.h"
#include "platform/graphics/Text.h"

#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace components;
using graphics::TPoint;
using graphics::TRect;

namespace {

// Counts the invalidations that reach the control.
class TCountingButton : public TShineSpeedButton {
  public:
    using TShineSpeedButton::TShineSpeedButton;
    // The count goes up before the base runs, so a repaint request is seen even on a button that
    // has no parent, as in the repaint table below.
    void Invalidate() override {
        ++invalidations;
        TShineSpeedButton::Invalidate();
    }
    int invalidations = 0;
};

// Target for a change event: a test binds Note to it and reads back how many times the event
// fired. The sender is ignored.
struct Notes {
    int count = 0;
    void Note(classes::TObject*) { ++count; }
};

// 5 pixels a code point, 13 a line: a caption "abc" measures 15 x 13.
struct FixedMeasure : graphics::TTextMeasure {
    // Width goes by code points, not bytes, so the UTF-8 text is converted to UTF-32 first: "作成"
    // is six bytes but two code points, which makes it 10 wide. An empty line is 0 wide.
    int LineWidth(const graphics::TFont&, const std::string& line) override {
        return 5 * static_cast<int>(QString::fromStdString(line).toUcs4().size());
    }
    int LineHeight(const graphics::TFont&) override { return 13; }
};

// Puts the fixed measure in place of the global one for the length of a scope. The member order
// matters: old is initialised with the address of fixed, so fixed must be declared first. The
// destructor body runs before the members go, so the global pointer is put back while fixed still
// exists.
struct ScopedMeasure {
    FixedMeasure fixed;
    graphics::TTextMeasure* old = graphics::SetTextMeasure(&fixed);
    ~ScopedMeasure() { graphics::SetTextMeasure(old); }
};

// Gives the caller ownership of a sized bitmap. Its format is left as constructed, which the glyph
// test relies on to hand over a bitmap that is not yet a DIB.
std::unique_ptr<graphics::TBitmap> Picture(int w, int h) {
    auto b = std::make_unique<graphics::TBitmap>();
    b->SetWidth(w);
    b->SetHeight(h);
    return b;
}

}  // namespace

TEST(ShineButton, ANewButtonHasItsDefaults) {
    classes::TComponent owner(nullptr);
    auto* b = new TShineSpeedButton(&owner);
    EXPECT_EQ(b->Width(), 25);
    EXPECT_EQ(b->Height(), 25);
    EXPECT_EQ(b->Caption(), "");
    EXPECT_EQ(b->State(), sbsUp);
    EXPECT_FALSE(b->Down());
    // A negative margin means that glyph and caption are centred; the layout table below shows its
    // effect.
    EXPECT_EQ(b->Margin(), -1);
    EXPECT_EQ(b->Spacing(), 4);
    EXPECT_EQ(b->FrameType(), ftNormalFrame);
    EXPECT_EQ(b->ActiveImage(), aiFrameLight);
    EXPECT_EQ(b->ShineColor(), graphics::clYellow);
    EXPECT_EQ(b->FontHighlight(), graphics::clNone);
    EXPECT_EQ(b->ControlStyle(),
              controls::csCaptureMouse | controls::csOpaque | controls::csDoubleClicks);
    EXPECT_EQ(b->Colors()->Color(), graphics::clBtnFace);
    EXPECT_EQ(b->PressedColors()->Color(), graphics::clBtnHighlight);
    b->PressedColors()->SetColor(graphics::clBtnFace);  // the sets differ in Color only
    // Comparing the stored properties checks the whole streamed state at once, so a further
    // default that differed between the two sets would show up here without a getter check of its
    // own.
    EXPECT_EQ(classes::StoredProperties(*b->PressedColors()),
              classes::StoredProperties(*b->Colors()));
    EXPECT_EQ(b->Font()->Color(), graphics::clBtnText);
    EXPECT_EQ(b->ActiveFont()->Color(), graphics::clHighlight);
    EXPECT_EQ(b->Font()->Name(), "IPAPGothic");
    EXPECT_TRUE(b->Glyph()->Empty());
    EXPECT_EQ(b->Glyph()->TransparentColor(), graphics::clOlive);
    EXPECT_EQ(b->Glyph()->HandleType(), graphics::bmDIB);
    EXPECT_EQ(b->Glyph()->PixelFormat(), graphics::pf32bit);
    // The owner holds the button, the button its hover timer.
    ASSERT_EQ(b->ComponentCount(), 1);
    // The timer is reached as the button's first owned component. The cast gives null for another
    // type, which the next line turns into a failure before the pointer is used.
    auto* timer = dynamic_cast<controls::TTimer*>(b->Components(0));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Interval(), 200);
    EXPECT_FALSE(timer->Enabled());
}

// All rows run in order on one button, and each changed write leaves its new value behind. A row's
// same write therefore holds only while no earlier row has altered that property; a second row for
// one property would have to start from the value the first one left.
TEST(ShineButton, WritesOfTheCurrentValueDoNotRepaintSaveTheAlwaysRepaintingOnes) {
    TCountingButton b(nullptr);
    graphics::TFont font;
    TShineBtnColors colours;
    auto glyph = Picture(2, 2);
    struct Write {
        const char* name;
        std::function<void()> same;     // the value held now
        std::function<void()> changed;  // another value
        // Usually 0. FontHighlight and FontShadow have 1 here, because their setters repaint even
        // when the colour stays as it was.
        int sameRepaints;
        // GroupIndex and AllowAllUp have 0 here: they change how the button behaves in its group
        // and not how it looks, and this button has no parent whose other controls could be told.
        int changedRepaints;
    } writes[] = {
        {"ClickDownHook", [&] { b.SetClickDownHook(false); }, [&] { b.SetClickDownHook(true); }, 0,
         1},
        {"AccelCharDown", [&] { b.SetAccelCharDown(false); }, [&] { b.SetAccelCharDown(true); }, 0,
         1},
        {"FrameType", [&] { b.SetFrameType(ftNormalFrame); }, [&] { b.SetFrameType(ftFlatFrame); },
         0, 1},
        {"Transparent", [&] { b.SetTransparent(false); }, [&] { b.SetTransparent(true); }, 0, 1},
        {"ActiveFrame", [&] { b.SetActiveFrame(true); }, [&] { b.SetActiveFrame(false); }, 0, 1},
        {"UpFrame", [&] { b.SetUpFrame(true); }, [&] { b.SetUpFrame(false); }, 0, 1},
        {"DownFrame", [&] { b.SetDownFrame(true); }, [&] { b.SetDownFrame(false); }, 0, 1},
        {"ActiveImage", [&] { b.SetActiveImage(aiFrameLight); },
         [&] { b.SetActiveImage(aiXorLight); }, 0, 1},
        {"DisabledImage", [&] { b.SetDisabledImage(diDefault); },
         [&] { b.SetDisabledImage(diMaskTrans); }, 0, 1},
        {"DisabledHighlight", [&] { b.SetDisabledHighlight(graphics::clBtnHighlight); },
         [&] { b.SetDisabledHighlight(graphics::clRed); }, 0, 1},
        {"DisabledShadow", [&] { b.SetDisabledShadow(graphics::clBtnShadow); },
         [&] { b.SetDisabledShadow(graphics::clRed); }, 0, 1},
        {"ShineColor", [&] { b.SetShineColor(graphics::clYellow); },
         [&] { b.SetShineColor(graphics::clRed); }, 0, 1},
        {"Layout", [&] { b.SetLayout(controls::blGlyphLeft); },
         [&] { b.SetLayout(controls::blGlyphTop); }, 0, 1},
        {"Margin", [&] { b.SetMargin(-1); }, [&] { b.SetMargin(2); }, 0, 1},
        {"Spacing", [&] { b.SetSpacing(4); }, [&] { b.SetSpacing(0); }, 0, 1},
        {"FontHighlight", [&] { b.SetFontHighlight(graphics::clNone); },
         [&] { b.SetFontHighlight(graphics::clRed); }, 1, 1},
        {"FontShadow", [&] { b.SetFontShadow(graphics::clNone); },
         [&] { b.SetFontShadow(graphics::clRed); }, 1, 1},
        {"GroupIndex", [&] { b.SetGroupIndex(0); }, [&] { b.SetGroupIndex(3); }, 0, 0},
        {"AllowAllUp", [&] { b.SetAllowAllUp(false); }, [&] { b.SetAllowAllUp(true); }, 0, 0},
        {"Colours.GradColor", [&] { b.Colors()->SetGradColor(graphics::clBlue); },
         [&] { b.Colors()->SetGradColor(graphics::clRed); }, 0, 1},
    };
    for (const Write& w : writes) {
        // The counter is cleared before both writes of a row, so neither includes repaints from
        // the other or from the row before.
        b.invalidations = 0;
        w.same();
        EXPECT_EQ(b.invalidations, w.sameRepaints) << w.name;
        b.invalidations = 0;
        w.changed();
        EXPECT_EQ(b.invalidations, w.changedRepaints) << w.name;
    }
    // Handing over an object repaints, even an equal one.
    struct Handing {
        const char* name;
        std::function<void()> hand;
    } objects[] = {
        {"Colors", [&] { b.SetColors(&colours); }},
        {"PressedColors", [&] { b.SetPressedColors(b.PressedColors()); }},
        {"Font", [&] { b.SetFont(b.Font()); }},
        {"ActiveFont", [&] { b.SetActiveFont(&font); }},
        {"Glyph", [&] { b.SetGlyph(glyph.get()); }},
    };
    for (const Handing& h : objects) {
        b.invalidations = 0;
        h.hand();
        // At least one, not exactly one: copying an object can raise several change notices, as a
        // colour set does on Assign. Two of the rows hand the button its own object back, and that
        // repaints too.
        EXPECT_GE(b.invalidations, 1) << h.name;
    }
    b.invalidations = 0;
    // A null font is ignored: no repaint follows and the font held before keeps its values, which
    // the colour check below confirms.
    b.SetFont(nullptr);
    b.SetActiveFont(nullptr);
    EXPECT_EQ(b.invalidations, 0);
    EXPECT_EQ(b.Font()->Color(), graphics::clBtnText);
}

TEST(ShineButton, AColourSetCopiesAnotherAndNotifiesTwiceButRefusesOtherObjects) {
    TShineBtnColors source;
    source.SetColor(graphics::clRed);
    source.SetHighlight(graphics::clLime);
    source.SetShadow(graphics::clGray);
    source.SetDarkShadow(graphics::clNavy);
    source.SetGradColor(graphics::clAqua);
    source.SetGradVertical(true);
    source.SetGradation(true);
    TShineBtnColors dest;
    Notes notes;
    // Bound after construction, so that just the notices raised by Assign are counted.
    dest.SetOnChange(classes::TNotifyEvent::Bind<&Notes::Note>(&notes));
    dest.Assign(&source);
    EXPECT_EQ(notes.count, 2);
    EXPECT_EQ(classes::StoredProperties(dest), classes::StoredProperties(source));
    EXPECT_EQ(dest.Color(), graphics::clRed);
    // Assign copies the values but not the event: the source has no handler, yet the one bound to
    // dest is still there afterwards.
    EXPECT_TRUE(dest.OnChange().Assigned());

    TShineBtnColors fresh;
    graphics::TFont font;
    // Two refusals are tried, an object of another class and null. The casts give both entries the
    // one pointer type that the braced list needs.
    for (const classes::TPersistent* wrong : {static_cast<const classes::TPersistent*>(&font),
                                              static_cast<const classes::TPersistent*>(nullptr)}) {
        notes.count = 0;
        try {
            dest.Assign(wrong);
            // Reached when Assign did not throw; FAIL then leaves the test at once.
            FAIL();
        } catch (const classes::EConvertError& e) {
            // The message names the class of the refused object, or "nil" for null, and then the
            // class that was to receive it.
            EXPECT_EQ(std::string(e.what()), std::string("Cannot assign a ") +
                                                 (wrong ? "TFont" : "nil") +
                                                 " to a TShineBtnColors");
        }
        EXPECT_EQ(notes.count, 0);
        // A refused Assign is all or nothing: no value of dest has changed and, as counted above,
        // no notice went out.
        EXPECT_EQ(classes::StoredProperties(dest), classes::StoredProperties(source));
    }
    TShineSpeedButton b(nullptr);
    // The setter takes any persistent object and lets the conversion error through to its caller.
    // The button's own colours stay as they were.
    EXPECT_THROW(b.SetColors(&font), classes::EConvertError);
    EXPECT_EQ(b.Colors()->Color(), graphics::clBtnFace);
    b.SetPressedColors(&source);
    EXPECT_EQ(b.PressedColors()->Gradation(), true);
}

TEST(ShineButton, TransparentTogglesOpaqueAndTheGlyphStaysA32BitDIB) {
    TShineSpeedButton b(nullptr);
    b.SetTransparent(true);
    // A transparent button lets what is behind it show, so it may not claim to paint its whole
    // area; the setter keeps the csOpaque flag in step with the property.
    EXPECT_FALSE(b.ControlStyle() & controls::csOpaque);
    b.SetTransparent(false);
    // The whole set is compared, so that switching back must restore csOpaque and leave the other
    // flags alone.
    EXPECT_EQ(b.ControlStyle(),
              controls::csCaptureMouse | controls::csOpaque | controls::csDoubleClicks);

    auto ddb = Picture(3, 2);  // a new bitmap is device-dependent
    ASSERT_EQ(ddb->HandleType(), graphics::bmDDB);
    b.SetGlyph(ddb.get());
    // Reads the glyph anew on each call, so the same check serves after every change below.
    const auto isDib = [&] {
        return b.Glyph()->HandleType() == graphics::bmDIB &&
               b.Glyph()->PixelFormat() == graphics::pf32bit;
    };
    EXPECT_TRUE(isDib());
    EXPECT_EQ(b.Glyph()->Width(), 3);
    // From here on the glyph itself is changed, without going through SetGlyph. The button must
    // still end up with a 32-bit DIB after a change of handle type, after a switch to monochrome
    // and after a pixel write.
    b.Glyph()->SetHandleType(graphics::bmDDB);
    EXPECT_TRUE(isDib());
    b.Glyph()->SetMonochrome(true);
    EXPECT_TRUE(isDib());
    b.Glyph()->Canvas()->SetPixels(0, 0, graphics::clRed);
    EXPECT_TRUE(isDib());
    // Null empties the glyph but does not remove it: the bitmap object stays, measures 0 x 0 and
    // keeps its change handler, so later edits to it still reach the button.
    b.SetGlyph(nullptr);
    EXPECT_TRUE(b.Glyph()->Empty());
    EXPECT_EQ(b.Glyph()->Width(), 0);
    EXPECT_EQ(b.Glyph()->Height(), 0);
    EXPECT_TRUE(b.Glyph()->OnChange().Assigned());
}

TEST(ShineButton, RegistersOnItsPalettePage) {
    ShineSpdBtn::Register();
    const auto page = classes::PaletteClasses("QUARVEN");
    // An assertion rather than an expectation, because the next line indexes the first entry.
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0], &TShineSpeedButton::ClassInfo);
    // The pixel form has red in the high byte and blue in the low one, the reverse of a TColor,
    // where red is lowest. clNone, which is no real colour, comes out as white.
    EXPECT_EQ(ColorToPixel(graphics::RGB(0x12, 0x34, 0x56)), 0x00123456u);
    EXPECT_EQ(ColorToPixel(graphics::clBtnFace), 0x00D4D0C8u);
    EXPECT_EQ(ColorToPixel(graphics::clNone), 0x00FFFFFFu);
}

TEST(ShineButton, AFormFileHoldsWhatDiffersAndBothFaceColours) {
    ShineSpdBtn::Register();
    // The form is the root of the written text; the buttons are owned by it and also have it as
    // their parent.
    controls::TWinControl form(nullptr);
    form.SetName("Panel1");
    auto* plain = new TShineSpeedButton(&form);
    plain->SetName("ShineSpeedButton1");
    plain->SetParent(&form);
    auto* dressed = new TShineSpeedButton(&form);
    dressed->SetName("ShineSpeedButton2");
    dressed->SetParent(&form);
    dressed->SetBounds(30, 4, 75, 25);
    // Chosen to strain the text writer: characters outside ASCII, an ampersand, a line feed and
    // quotes. In the file the line feed becomes #10 between two quoted pieces, and each inner
    // quote is doubled.
    dressed->SetCaption("作成&C\nnext 'one'");
    dressed->SetLayout(controls::blGlyphTop);
    dressed->SetMargin(2);
    dressed->SetFrameType(ftEnclosedFrame);
    dressed->SetTransparent(true);
    // Written as a plain number because no colour name fits: 1 + 2 * 256 + 3 * 65536 = 197121, the
    // value looked for below.
    dressed->SetFontShadow(graphics::RGB(1, 2, 3));
    dressed->Colors()->SetGradation(true);
    dressed->PressedColors()->SetGradColor(graphics::clRed);
    dressed->ActiveFont()->SetStyle(graphics::fsBold);
    auto glyph = Picture(2, 2);
    // One red pixel, set before the hand-over, gives the glyph data something to prove when it is
    // read back.
    glyph->ScanLine(0)[0] = 0x00FF0000;
    dressed->SetGlyph(glyph.get());
    dressed->SetEnabled(false);

    const std::string text = classes::WriteComponentText(form);
    // Everything written for an untouched button: its bounds and four colours appear even at their
    // defaults. The closing end follows directly, so an extra property in between would break the
    // match.
    const std::string plainText =
        "  object ShineSpeedButton1: TShineSpeedButton\n"
        "    Left = 0\n"
        "    Top = 0\n"
        "    Width = 25\n"
        "    Height = 25\n"
        "    Colors.Color = clBtnFace\n"
        "    PressedColors.Color = clBtnHighlight\n"
        "    Font.Color = clBtnText\n"
        "    ActiveFont.Color = clHighlight\n"
        "  end\n";
    EXPECT_NE(text.find(plainText), std::string::npos) << text;
    for (const char* line :
         {"    Left = 30\n", "    FrameType = ftEnclosedFrame\n", "    Transparent = True\n",
          "    Colors.Gradation = True\n", "    PressedColors.GradColor = clRed\n",
          "    ActiveFont.Style = [fsBold]\n", "    FontShadow = 197121\n",
          "    Layout = blGlyphTop\n", "    Margin = 2\n",
          "    Caption = '作成&C'#10'next ''one'''\n", "    Enabled = False\n",
          "    Glyph.Data = {"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    // Neither button changes Spacing, so the word may not occur anywhere in the text.
    EXPECT_EQ(text.find("Spacing"), std::string::npos);
    // This also finds "PressedColors.Highlight", which ends in the same letters, so one search
    // covers both colour sets.
    EXPECT_EQ(text.find("Colors.Highlight"), std::string::npos);

    controls::TWinControl copy(nullptr);
    classes::ReadComponentText(text, copy);
    // Writing the copy must give the same text again, so a property that was lost, altered or
    // added on reading would show as a difference.
    EXPECT_EQ(classes::WriteComponentText(copy), text);
    ASSERT_EQ(copy.ControlCount(), 2);
    // Children are read in file order, so index 1 is the second, changed button.
    auto* read = dynamic_cast<TShineSpeedButton*>(copy.Controls(1));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Owner(), &copy);
    EXPECT_EQ(read->Glyph()->ScanLine(0)[0], 0x00FF0000u);
    EXPECT_EQ(read->Glyph()->PixelFormat(), graphics::pf32bit);
    // Reading Transparent from the file has the same side effect as setting it in code: csOpaque
    // is gone.
    EXPECT_FALSE(read->ControlStyle() & controls::csOpaque);
}

TEST(ShineButton, AFormFileWithSeveralDownMembersOfAGroupKeepsTheLastOneDown) {
    // The reader sets each button's parent before its properties, so each Down of the file
    // releases the members read before it.
    ShineSpdBtn::Register();
    // GroupIndex stands before Down on purpose: Down is refused while a button is in no group. A
    // goes down first, B then releases it, and C has no group, so its Down has no effect.
    const char* text =
        "object Panel1: TWinControl\n"
        "  object A: TShineSpeedButton\n    GroupIndex = 1\n    Down = True\n  end\n"
        "  object B: TShineSpeedButton\n    GroupIndex = 1\n    Down = True\n  end\n"
        "  object C: TShineSpeedButton\n    Down = True\n  end\n"
        "end\n";
    controls::TWinControl form(nullptr);
    classes::ReadComponentText(text, form);
    ASSERT_EQ(form.ControlCount(), 3);
    // The cast is unchecked; it holds because the text creates nothing but these three buttons,
    // and their number is asserted just before.
    auto button = [&](int i) { return static_cast<TShineSpeedButton*>(form.Controls(i)); };
    EXPECT_FALSE(button(0)->Down());
    EXPECT_EQ(button(0)->State(), sbsUp);
    EXPECT_TRUE(button(1)->Down());
    EXPECT_EQ(button(1)->State(), sbsDown);
    EXPECT_FALSE(button(2)->Down());  // outside a group Down cannot be set
    // The temporary speed buttons of the group notices are gone.
    EXPECT_EQ(form.ComponentCount(), 3);
}

TEST(ShineButton, GroupMembersReleaseEachOtherAndPlatformSpeedButtons) {
    controls::TWinControl panel(nullptr);
    auto* a = new TShineSpeedButton(&panel);
    auto* b = new TShineSpeedButton(&panel);
    auto* s = new controls::TSpeedButton(&panel);
    for (controls::TControl* c :
         {static_cast<controls::TControl*>(a), static_cast<controls::TControl*>(b),
          static_cast<controls::TControl*>(s)}) {
        // The parent comes before the group numbers, since group notices travel through the parent
        // to its other children.
        c->SetParent(&panel);
    }
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    s->SetGroupIndex(1);
    a->SetDown(true);
    // The platform button's notice must be understood by the shine buttons; further down, b's own
    // notice must release the platform button in turn.
    s->SetDown(true);
    EXPECT_FALSE(a->Down());
    EXPECT_EQ(a->State(), sbsUp);
    b->SetDown(true);
    EXPECT_FALSE(s->Down());
    b->SetDown(false);  // the one down member stays down without AllowAllUp
    EXPECT_TRUE(b->Down());
    a->SetAllowAllUp(true);  // spreads to the whole group
    EXPECT_TRUE(b->AllowAllUp());
    EXPECT_TRUE(s->AllowAllUp());
    // The same call that was refused above now works, because AllowAllUp has reached b from a.
    b->SetDown(false);
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(b->State(), sbsUp);
    EXPECT_EQ(panel.ComponentCount(), 3);  // no temporary button left
    EXPECT_EQ(panel.ControlCount(), 3);
    // In group 0, the default, a button cannot be held down.
    TShineSpeedButton alone(nullptr);
    alone.SetDown(true);
    EXPECT_FALSE(alone.Down());
}

namespace {

// A control that answers the first group notice it hears by flipping a button's AllowAllUp, as
// user code may.
class TAnswerer : public controls::TGraphicControl {
  public:
    TAnswerer(classes::TComponent* owner, TShineSpeedButton* target)
        : TGraphicControl(owner), FTarget(target) {}
    void Dispatch(controls::TMessage& m) override {
        if (m.Msg == controls::CM_BUTTONPRESSED && !FAnswered) {
            // Set before the button is touched: changing AllowAllUp sends a notice of its own,
            // which arrives here again while the first is still being handled. Without the flag in
            // place the two would call each other without end.
            FAnswered = true;
            FTarget->SetAllowAllUp(!FTarget->AllowAllUp());
        }
        TGraphicControl::Dispatch(m);
    }

  private:
    TShineSpeedButton* FTarget;
    bool FAnswered = false;
};

}  // namespace

TEST(ShineButton, AGroupNoticeAnsweredByChangingTheButtonLeavesNoProxyBehind) {
    controls::TWinControl panel(nullptr);
    auto* a = new TShineSpeedButton(&panel);
    auto* s = new controls::TSpeedButton(&panel);
    auto* answerer = new TAnswerer(&panel, a);
    for (controls::TControl* c :
         {static_cast<controls::TControl*>(a), static_cast<controls::TControl*>(s),
          static_cast<controls::TControl*>(answerer)}) {
        c->SetParent(&panel);
    }
    s->SetGroupIndex(1);
    a->SetGroupIndex(1);  // its notice is answered inside the update
    // The value starts as false and is flipped only once, so true shows that the answer was given,
    // and the platform button must have received it as well.
    EXPECT_TRUE(a->AllowAllUp());
    EXPECT_TRUE(s->AllowAllUp());
    a->SetDown(true);
    EXPECT_TRUE(a->Down());
    EXPECT_FALSE(s->Down());
    // The three controls are the ones made above; a temporary sender left behind would raise this
    // count or the next.
    EXPECT_EQ(panel.ControlCount(), 3);
    EXPECT_EQ(panel.ComponentCount(), 3);
}

// A notice's sender is looked at through the object base: one that is no speed button at all
// (here a font) is passed over by every member of the group.
TEST(ShineButton, AGroupNoticeFromAnObjectThatIsNoButtonChangesNothing) {
    controls::TWinControl panel(nullptr);
    auto* a = new TShineSpeedButton(&panel);
    auto* s = new controls::TSpeedButton(&panel);
    a->SetParent(&panel);
    s->SetParent(&panel);
    a->SetGroupIndex(1);
    s->SetGroupIndex(1);
    a->SetDown(true);
    graphics::TFont font;
    // The group number matches that of both buttons, so they cannot pass the notice over as one
    // for another group; what must stop them is the type of the sender.
    controls::TMessage notice{controls::CM_BUTTONPRESSED, 1, controls::ObjectParam(&font), 0};
    panel.Broadcast(notice);
    // The button was put down beforehand so that a wrongly accepted notice would be visible as a
    // release.
    EXPECT_TRUE(a->Down());
    EXPECT_FALSE(a->AllowAllUp());
    EXPECT_FALSE(s->AllowAllUp());
}

namespace {

// One row of the layout table: client size, content and settings go in, the glyph's top left
// corner and the caption's rectangle are expected back.
struct LayoutCase {
    int cw, ch;
    bool glyph;
    const char* caption;
    controls::TButtonLayout layout;
    // A margin of 0 or more is the distance from the glyph's side of the client: with blGlyphRight
    // and 2 the glyph starts at 75 - 2 - 16 = 57. Spacing is the gap between glyph and caption.
    int margin, spacing;
    // Glyph and caption are centred as one block. In the second row the block is 16 + 4 + 15 = 35
    // wide, so the glyph starts at (75 - 35) / 2 = 20 and, being 16 high, at (25 - 16) / 2 = 4.
    TPoint glyphPos;
    // Left, top, right, bottom. In the second row the caption starts at 20 + 16 + 4 = 40. Its top
    // comes from centring it against the glyph, 4 + (16 - 13) / 2 = 5, and not from the client,
    // where (25 - 13) / 2 would give 6. An empty caption beside a glyph keeps the glyph's top
    // instead.
    TRect textRect;
};

}  // namespace

TEST(ShineButton, PlacesGlyphAndCaption) {
    // Must outlive the loop, because each calculation measures its caption through it. It makes
    // the expected numbers independent of the installed fonts.
    ScopedMeasure fixed;
    using controls::blGlyphBottom;
    using controls::blGlyphLeft;
    using controls::blGlyphRight;
    using controls::blGlyphTop;
    // "abc" measures 15 x 13; the glyph is 16 x 16.
    const LayoutCase cases[] = {
        {25, 25, true, "", blGlyphLeft, -1, 4, {4, 4}, {20, 4, 20, 17}},
        {75, 25, true, "abc", blGlyphLeft, -1, 4, {20, 4}, {40, 5, 55, 18}},
        {75, 25, true, "abc", blGlyphRight, -1, 4, {39, 4}, {20, 5, 35, 18}},
        {75, 25, true, "abc", blGlyphLeft, 2, 4, {2, 4}, {22, 5, 37, 18}},
        {75, 25, true, "abc", blGlyphRight, 2, 4, {57, 4}, {38, 5, 53, 18}},
        {40, 50, true, "abc", blGlyphTop, -1, 4, {12, 8}, {12, 28, 27, 41}},
        {40, 50, true, "abc", blGlyphBottom, -1, 4, {12, 25}, {12, 8, 27, 21}},
        {40, 50, true, "abc", blGlyphTop, 3, 4, {12, 3}, {12, 23, 27, 36}},
        {40, 50, true, "abc", blGlyphBottom, 3, 4, {12, 31}, {12, 14, 27, 27}},
        {40, 30, false, "abc", blGlyphTop, -1, 4, {12, 8}, {12, 8, 27, 21}},
        // Wider than the client: halving truncates toward zero, (20 - 35) / 2 = -7.
        {20, 20, true, "abc", blGlyphLeft, -1, 4, {-7, 2}, {13, 3, 28, 16}},
        // A negative margin centres both axes, whatever its value.
        {75, 25, true, "abc", blGlyphLeft, -100, 4, {20, 4}, {40, 5, 55, 18}},
        {40, 50, true, "abc", blGlyphBottom, -100, 4, {12, 25}, {12, 8, 27, 21}},
        // A negative spacing moves them into each other; none is counted without a caption. An
        // empty caption measures 0 wide and one line high.
        {75, 25, true, "abc", blGlyphLeft, -1, -6, {25, 4}, {35, 5, 50, 18}},
        {75, 25, true, "", blGlyphLeft, 0, 9, {0, 4}, {16, 4, 16, 17}},
        // Two lines: as wide as the wider, two lines high; ampersands take no width.
        {60, 40, false, "a&b\n&&cd", blGlyphLeft, -1, 4, {22, 7}, {22, 7, 37, 33}},
    };
    TShineSpeedButton b(nullptr);
    auto glyph = Picture(16, 16);
    // Only lends its canvas for measuring; the client size comes from the button's bounds, so one
    // pixel is enough.
    auto bitmap = Picture(1, 1);
    for (const LayoutCase& c : cases) {
        // Each row sets every input again, so no setting carries over from the row before. A row
        // without a glyph hands over null, which empties the one still held.
        b.SetBounds(0, 0, c.cw, c.ch);
        b.SetGlyph(c.glyph ? glyph.get() : nullptr);
        b.SetCaption(c.caption);
        b.SetLayout(c.layout);
        b.SetMargin(c.margin);
        b.SetSpacing(c.spacing);
        // Values that no row expects, so an output left unwritten fails the comparison.
        TPoint glyphPos{99, 99};
        TRect textRect{99, 99, 99, 99};
        b.CalcDrawPosition(bitmap->Canvas(), glyphPos, textRect);
        const std::string what = std::to_string(c.cw) + "x" + std::to_string(c.ch) + " '" +
                                 c.caption + "' layout " + std::to_string(c.layout) + " margin " +
                                 std::to_string(c.margin);
        EXPECT_EQ(glyphPos, c.glyphPos) << what;
        EXPECT_EQ(textRect, c.textRect) << what;
    }
}

TEST(ShineButton, MeasuresTheCaptionInTheCanvasFont) {
    TShineSpeedButton b(nullptr);
    b.SetBounds(0, 0, 120, 40);
    b.SetCaption("作成開始(&C)");
    auto bitmap = Picture(1, 1);
    graphics::TFont font;
    // The size is set on the canvas font alone and the button's own font is left as it is, so the
    // result can match only if the canvas font does the measuring.
    font.SetSize(12);
    bitmap->Canvas()->SetFont(&font);
    TPoint glyphPos;
    TRect textRect;
    b.CalcDrawPosition(bitmap->Canvas(), glyphPos, textRect);
    // The same font is built directly in Qt, with the pixel size taken from the platform font, to
    // get the expected measures by a separate route.
    QFont q(QString::fromUtf8("IPAPGothic"));
    q.setPixelSize(font.PixelSize());
    q.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(q);
    // The ampersand marks the access key and takes no width, so it is left out here although the
    // caption contains it.
    const int w = metrics.horizontalAdvance(QString::fromUtf8("作成開始(C)"));
    const int h = metrics.height();
    // The right and bottom edges are start plus size, not client minus start; with an odd
    // remainder the two would differ by one pixel.
    EXPECT_EQ(textRect, (TRect{(120 - w) / 2, (40 - h) / 2, (120 - w) / 2 + w, (40 - h) / 2 + h}));
    // Guards against both sides agreeing on a width near zero, as they might if the text were not
    // really measured.
    EXPECT_GT(w, 40);
}

TEST(ShineButton, ShowsOnAHostedWindow) {
    controls::TWinControl form(nullptr);
    form.SetBounds(0, 0, 120, 60);
    form.SetColor(graphics::clWhite);
    auto* b = new TShineSpeedButton(&form);
    b->SetParent(&form);
    b->SetBounds(10, 10, 90, 30);
    b->SetCaption("OK");
    b->Colors()->SetColor(graphics::RGB(0x20, 0x40, 0x80));
    b->Font()->SetColor(graphics::clYellow);
    form.Show();
    // The window must be on screen before it is grabbed; the wait ends in a failure if it never
    // appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Handle()));
    const QImage image = form.Handle()->grab().toImage();
    // Outside the button, so the form's white shows. The mask drops the alpha byte that QImage
    // adds on top.
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
    // Two pixels in from the button's corner, past its edge, where its own face colour must show.
    EXPECT_EQ(image.pixel(12, 12) & 0xFFFFFF, 0x204080u);
    int caption = 0;
    for (int y = 10; y < 40; ++y) {
        for (int x = 10; x < 100; ++x) {
            // Counts pixels of exactly the caption's yellow within the button's bounds. A loose
            // lower limit is used because the number depends on how the font draws the letters.
            caption += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFF00;
        }
    }
    EXPECT_GT(caption, 10);
}
