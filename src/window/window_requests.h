// The requests the window system has yet to receive from the program.
#pragma once

namespace orrimel {

// Sends the requests queued for the display server now, instead of when the program next
// waits for events: a window shown before a long step is on screen during that step.
void SendWindowRequests();

}  // namespace orrimel
