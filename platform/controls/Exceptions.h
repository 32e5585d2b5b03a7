#pragma once
// Qt cannot carry an exception out of an event handler: an exception that reaches the layer's
// event boundary (the hosted window's Qt events, a timer's tick) is handed to the application's
// exception handler there, and the event loop goes on, as the platform's application object shows
// an exception and goes on.

#include <functional>
#include <string>

namespace controls {

using TExceptionHandler = std::function<void(const std::string& message)>;

// Sets the handler and returns the one it replaces. Without one set, the message is shown in a
// message box titled with the application's name once the event has been handled; while one such
// box is open, further messages are dropped rather than piled up.
TExceptionHandler SetExceptionHandler(TExceptionHandler handler);

// Inside a catch block: hands the exception being handled to the handler. A standard exception
// gives its what(), any other an empty message.
void HandleException() noexcept;

// Runs `body`, handing anything it throws to HandleException.
template <class Body>
void Guarded(Body&& body) noexcept {
    try {
        body();
    } catch (...) {
        HandleException();
    }
}

}  // namespace controls
