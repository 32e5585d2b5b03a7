/*
 * Builds a window of titled sections, each a hosted platform panel with a row of buttons, above a
 * status line that repeats the buttons' events. Two local helpers carry the work: `section` makes
 * a panel and returns it with the place for its next button, and `add` puts a button there, gives
 * it its caption and glyph, binds its events to the status line and moves the place on. The rest
 * sets the properties that each section demonstrates.
 */
#include "gallery/GalleryWindow.h"

#include "gallery/GalleryButtons.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/WinControl.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <string>

namespace gallery {

namespace {

using namespace components;

// Diagonal stripes, for the transparent button to stand on.
class TStripes : public controls::TGraphicControl {
  public:
    using TGraphicControl::TGraphicControl;

  protected:
    // The colour depends on x + y alone, so the bands run diagonally: sums 0 to 5 give 0 and the
    // blue, 6 to 11 give 1 and the sand colour, 12 to 17 the blue again.
    void Paint() override {
        graphics::TCanvas* canvas = Canvas();
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x) {
                canvas->SetPixels(x, y,
                                  ((x + y) / 6) % 2 ? graphics::RGB(0xF4, 0xD0, 0x90)
                                                    : graphics::RGB(0x70, 0x90, 0xC0));
            }
        }
    }
};

// Tells the events of the buttons on the status line. Lives as long as the window.
class TEventLine : public QLabel {
  public:
    using QLabel::QLabel;
    // An event keeps just the address of this label and a function, without owning anything, so
    // the label has to be alive whenever a button raises one.
    void Listen(TShineSpeedButton* b) {
        b->SetOnClick(classes::TNotifyEvent::Bind<&TEventLine::Clicked>(this));
        b->SetOnDblClick(classes::TNotifyEvent::Bind<&TEventLine::DoubleClicked>(this));
        b->SetOnMouseEnter(controls::TMouseMoveEvent::Bind<&TEventLine::Entered>(this));
        b->SetOnMouseLeave(controls::TMouseMoveEvent::Bind<&TEventLine::Left>(this));
    }

  private:
    void Tell(classes::TObject* sender, const char* what) {
        // The cast holds because Listen, which takes shine buttons only, is what binds these
        // handlers.
        auto* b = static_cast<TShineSpeedButton*>(sender);
        // One `arg` call fills all three places together, so a caption that itself contains "%2"
        // is not filled in again.
        setText(QString::fromUtf8("%1: %2   Down = %3")
                    .arg(QString::fromStdString(b->Caption()), what, b->Down() ? "True" : "False"));
    }
    void Clicked(classes::TObject* s) { Tell(s, "OnClick"); }
    void DoubleClicked(classes::TObject* s) { Tell(s, "OnDblClick"); }
    void Entered(classes::TObject* s, controls::TShiftState, int, int) { Tell(s, "OnMouseEnter"); }
    void Left(classes::TObject* s, controls::TShiftState, int, int) { Tell(s, "OnMouseLeave"); }
};

// Handed to `add` by reference, so that `next` carries over from one button to the following one.
struct Section {
    controls::TWinControl* panel;
    int next = 8;  // where the next button goes
};

}  // namespace

QWidget* MakeWindow() {
    auto* window = new QWidget;
    window->setWindowTitle("shinebutton-gallery");
    auto* layout = new QVBoxLayout(window);
    // Made before the sections because `add` binds each button to it. It has no parent until the
    // layout takes it at the end.
    auto* events =
        new TEventLine("Point at the buttons, press them, or type a caption's underlined letter.");
    const auto glyph = FolderGlyph();

    // Each section is a hosted panel; the panels die with the window.
    const auto section = [&](const char* title, int height) {
        layout->addWidget(new QLabel(QString::fromUtf8(title)));
        // Created without an owner, so the connection to `destroyed` below is what frees it; the
        // buttons it owns go with it.
        auto* panel = new controls::TWinControl(nullptr);
        panel->SetBounds(0, 0, 900, height);
        QWidget* handle = panel->Handle();
        // Keeps the layout from squeezing the panel below the size its row of buttons was planned
        // for.
        handle->setMinimumSize(900, height);
        layout->addWidget(handle);
        QObject::connect(window, &QObject::destroyed, [panel] { delete panel; });
        return Section{panel};
    };
    const auto add = [&](Section& s, const std::string& caption, int w, int h) {
        auto* b = new TShineSpeedButton(s.panel);
        b->SetBounds(s.next, 6, w, h);
        b->SetParent(s.panel);
        b->SetCaption(caption);
        b->SetGlyph(glyph.get());
        events->Listen(b);
        // Leaves a gap of 8: a first button at 8 that is 120 wide puts the next one at 8 + 120 + 8
        // = 136.
        s.next += w + 8;
        return b;
    };

    Section frames = section("Frame types and faces", 44);
    add(frames, "ftFlatFrame", 120, 30)->SetFrameType(ftFlatFrame);
    // Sets no frame type, so the caption is right only as long as ftNormalFrame is the button's
    // default.
    add(frames, "ftNormalFrame", 130, 30);
    auto* enclosed = add(frames, "ftEnclosedFrame", 140, 30);
    enclosed->SetFrameType(ftEnclosedFrame);
    auto* gradient = add(frames, "Gradation", 120, 30);
    gradient->Colors()->SetGradColor(graphics::RGB(0x90, 0xB0, 0xE0));
    gradient->Colors()->SetGradation(true);
    auto* vertical = add(frames, "GradVertical", 120, 30);
    vertical->Colors()->SetColor(graphics::clWhite);
    vertical->Colors()->SetGradColor(graphics::RGB(0xF0, 0xC0, 0x80));
    vertical->Colors()->SetGradVertical(true);
    vertical->Colors()->SetGradation(true);
    auto* hook = add(frames, "ClickDownHook", 130, 30);
    hook->SetClickDownHook(true);
    hook->SetFontShadow(graphics::clSilver);

    Section active = section("ActiveImage: point at each", 44);
    const char* const effects[] = {"aiNormal",   "aiXorLight",   "aiHalfLight",   "aiQuaterLight",
                                   "aiAddLight", "aiFrameLight", "aiFrameLight2", "aiMaskLight"};
    // The enumeration's value is also the index into `effects`, so the names must stand in its
    // order and a new effect needs a name here. At 104 wide, the eighth button ends at 8 + 7 * 112
    // + 104 = 896, just inside the panel's 900.
    for (int i = aiNormal; i <= aiMaskLight; ++i) {
        add(active, effects[i], 104, 30)->SetActiveImage(static_cast<TActiveImageType>(i));
    }

    Section disabled = section("DisabledImage (Enabled = False)", 44);
    const char* const looks[] = {"diDefault", "diGrayscale", "diAlphaHalfTrans",
                                 "diAlphaQuaterTrans", "diMaskTrans"};
    // Indexed by the enumeration's value like the effects above, so `looks` has to follow its
    // order.
    for (int i = diDefault; i <= diMaskTrans; ++i) {
        auto* b = add(disabled, looks[i], 160, 30);
        b->SetDisabledImage(static_cast<TDisabledImageType>(i));
        b->SetEnabled(false);
    }

    Section layouts = section("Layout and Margin", 70);
    const char* const places[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
    // Here too the names in `places` must keep the order of the platform's enumeration.
    for (int i = controls::blGlyphLeft; i <= controls::blGlyphBottom; ++i) {
        add(layouts, places[i], 120, 56)->SetLayout(static_cast<controls::TButtonLayout>(i));
    }
    add(layouts, "Margin = 4", 140, 56)->SetMargin(4);

    Section group = section(
        "GroupIndex = 1 with a platform TSpeedButton; keys A, B, C "
        "(AccelCharDown); the last button spreads its AllowAllUp = True",
        44);
    for (const char* caption : {"&A", "&B", "&C"}) {
        auto* b = add(group, caption, 80, 30);
        b->SetGroupIndex(1);
        b->SetAccelCharDown(true);
    }
    // Not a shine button, so `add` cannot make it: it is placed by hand, and its events do not
    // reach the status line.
    auto* speed = new controls::TSpeedButton(group.panel);
    speed->SetBounds(group.next, 6, 110, 30);
    speed->SetCaption("TSpeedButton");
    speed->SetParent(group.panel);
    speed->SetGroupIndex(1);
    // The same step as in `add`: the width of 110 and the gap of 8.
    group.next += 118;
    auto* allUp = add(group, "AllowAllUp", 120, 30);
    // The group is set first, so that the button already belongs to group 1 when its AllowAllUp is
    // to spread there.
    allUp->SetGroupIndex(1);
    allUp->SetAllowAllUp(true);

    Section transparent = section("Transparent over a pattern", 52);
    // Given its parent ahead of the two buttons that are to stand on it.
    auto* stripes = new TStripes(transparent.panel);
    stripes->SetBounds(8, 4, 400, 44);
    stripes->SetParent(transparent.panel);
    transparent.next = 20;
    auto* clear = add(transparent, "Transparent", 140, 32);
    // Replaces the place `add` chose, to put the button well inside the stripes: x 20 to 160 and y
    // 10 to 42, within 8 to 408 and 4 to 48.
    clear->SetBounds(20, 10, 140, 32);
    clear->SetTransparent(true);
    clear->SetFrameType(ftEnclosedFrame);
    clear->SetFontHighlight(graphics::clWhite);
    auto* clearFlat = add(transparent, "UpFrame = False", 150, 32);
    clearFlat->SetBounds(180, 10, 150, 32);
    clearFlat->SetTransparent(true);
    clearFlat->SetUpFrame(false);

    // Added last, so it stands below all sections. The window becomes its parent here, and the
    // caller owns the window.
    layout->addWidget(events);
    return window;
}

}  // namespace gallery
