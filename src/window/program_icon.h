// The program's icon: the window's title-bar and task-switcher picture and the tray's.
#pragma once

#include <QIcon>

class QWidget;

namespace orrimel {

// The icon in every size the resources hold (16 to 256 pixels). Each size is decoded only
// when something asks for it.
QIcon ProgramIcon();

// Gives the window its icon once the window is on screen. The X11 window icon carries
// every size as pixels, so setting it before the first map would decode all six pictures
// and send them to the server before the window could appear. Call once the window has
// been created (from its first show event).
void SetIconOnceExposed(QWidget* window, const QIcon& icon);

}  // namespace orrimel
