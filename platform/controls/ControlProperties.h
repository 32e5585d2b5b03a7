#pragma once
// The published entries of TControl's properties that descendants publish again, for their
// TPropInfo tables, with the platform's defaults.

#include "platform/classes/Published.h"

namespace controls::published {

classes::TPropInfo Align();
classes::TPropInfo Anchors();
classes::TPropInfo BiDiMode();
classes::TPropInfo Caption();
classes::TPropInfo Constraints();
classes::TPropInfo Enabled();
classes::TPropInfo ParentBiDiMode();
classes::TPropInfo ParentShowHint();
classes::TPropInfo ShowHint();
classes::TPropInfo Visible();

}  // namespace controls::published
