#pragma once

#include "platform/classes/Event.h"
#include "platform/classes/Persistent.h"

#include <utility>

namespace graphics {

// What every graphics object shares: `OnChange`, called after each change of what it holds.
class TGraphicsObject : public classes::TPersistent {
  public:
    const classes::TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(classes::TNotifyEvent value) { FOnChange = value; }

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  protected:
    virtual void Changed();
    // Sets `field` and tells `OnChange`, unless it already holds `value`.
    template <typename Field, typename Value>
    void SetValue(Field& field, Value&& value) {
        if (field != value) {
            field = std::forward<Value>(value);
            Changed();
        }
    }

    // Copies `Source` through `copy` and tells `OnChange` when it is a `Same`; anything else goes
    // to TPersistent::Assign.
    template <typename Same, typename Copy>
    void AssignSame(const classes::TPersistent* Source, Copy copy) {
        if (const auto* same = dynamic_cast<const Same*>(Source)) {
            copy(*same);
            Changed();
            return;
        }
        TPersistent::Assign(Source);
    }

  private:
    classes::TNotifyEvent FOnChange;
};

}  // namespace graphics
