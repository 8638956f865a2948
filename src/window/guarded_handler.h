// An event handler of the window or of one of its parts as the window wires it.
#pragma once

#include "platform/error_box.h"

namespace orrimel {

// The handler `method` of `owner`, run guarded: an error ends the handler and shows the error
// box. Takes the event's arguments, or none of them. Called directly, a handler raises.
template <class Owner, class... Args>
auto GuardedHandler(Owner* owner, void (Owner::*method)(Args...)) {
  return [owner, method](Args... args) { Guarded([&] { (owner->*method)(args...); }); };
}

}  // namespace orrimel
