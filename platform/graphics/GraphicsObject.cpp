/*
 * Registers the base graphics type under TPersistent and passes each change to the handler, if one
 * is assigned.
 */
#include "platform/graphics/GraphicsObject.h"

namespace graphics {

const classes::TPersistentClass TGraphicsObject::ClassInfo{
    "TGraphicsObject", &classes::TPersistent::ClassInfo, {}, nullptr};

void TGraphicsObject::Changed() {
    if (FOnChange.Assigned()) {
        FOnChange(this);
    }
}

}  // namespace graphics
