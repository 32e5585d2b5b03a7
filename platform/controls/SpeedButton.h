#pragma once

#include "platform/controls/Control.h"

#include <cstdint>

namespace controls {

// Where a button's glyph stands beside its caption.
enum TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// The platform's speed button: a flat button that can be one of a group of buttons with the
// same GroupIndex on one parent, at most one of them down.
//
// Group notice: whenever its GroupIndex or AllowAllUp is set, or it goes down, the button sends
// CM_BUTTONPRESSED (WParam its group, LParam itself) to every control of its parent. A button
// hearing the notice of another member of its group (never its own) goes up if the sender is
// down and it was too, and takes the sender's AllowAllUp into its field, without a notice of
// its own.
class TSpeedButton : public TGraphicControl {
  public:
    explicit TSpeedButton(classes::TComponent* AOwner);

    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value);
    bool Down() const { return FDown; }
    // Outside a group the button stays up; the one down member of a group without AllowAllUp
    // cannot be set up (only another member going down releases it).
    void SetDown(bool value);

    void Dispatch(TMessage& message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  protected:
    void Paint() override;

  private:
    void UpdateExclusive();

    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    bool FDown = false;
    bool FPressed = false;   // shown pressed while a left press is followed
    bool FDragging = false;  // a left press that began on the button is followed
};

}  // namespace controls
