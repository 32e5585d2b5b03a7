#pragma once

#include <functional>
#include <utility>

namespace classes {

template <typename Signature>
class TEvent;

// A bound method: an object together with one of its member functions, the way a component calls
// back into the form that handles its events. Two words, no allocation; copying it copies the
// binding. Unassigned until bound.
//
//     finder.SetOnFind(TFindFileEvent::Bind<&TMainForm1::SearchFile1Find>(this));
template <typename R, typename... Args>
class TEvent<R(Args...)> {
  public:
    TEvent() = default;

    template <auto Method, typename T>
    static TEvent Bind(T* object) {
        TEvent event;
        event.FData = object;
        event.FCode = [](void* data, Args... args) -> R {
            return std::invoke(Method, static_cast<T*>(data), std::forward<Args>(args)...);
        };
        return event;
    }

    bool Assigned() const { return FCode != nullptr; }

    // Calls the bound method; the event must be assigned.
    R operator()(Args... args) const { return FCode(FData, std::forward<Args>(args)...); }

  private:
    void* FData = nullptr;
    R (*FCode)(void*, Args...) = nullptr;
};

}  // namespace classes
