#pragma once

#include <QIcon>

namespace tollmere {

// A loudspeaker sending out sound waves, 16 and 32 pixels, 16 colours.
QIcon MainWindowIcon();
// An "i" on a blue disc, 16 and 32 pixels, 16 colours.
QIcon AboutWindowIcon();

} // namespace tollmere
