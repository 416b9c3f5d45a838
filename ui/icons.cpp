#include "icons.h"

#include <QPixmap>

// The pictures are XPM: C source with one letter per pixel.
#include "icons/about_window_icon_16.xpm"
#include "icons/about_window_icon_32.xpm"
#include "icons/main_window_icon_16.xpm"
#include "icons/main_window_icon_32.xpm"

namespace tollmere {

namespace {

QIcon iconOf(const char *const small[], const char *const large[])
{
    QIcon icon;
    icon.addPixmap(QPixmap(small));
    icon.addPixmap(QPixmap(large));
    return icon;
}

} // namespace

QIcon MainWindowIcon()
{
    return iconOf(main_window_icon_16, main_window_icon_32);
}

QIcon AboutWindowIcon()
{
    return iconOf(about_window_icon_16, about_window_icon_32);
}

} // namespace tollmere
