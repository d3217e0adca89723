#pragma once
// The smallest screen the programs are made for, and the frame a window manager puts around a
// window: 8 px of border on each side and a title bar of 32 px (GNOME's, KDE's and Xfce's usual
// frames are no larger). A window fits when its inside and that frame do.
#include <QSize>

namespace qm::testing {

inline constexpr QSize kSmallScreen(1024, 768);
inline constexpr QSize kWindowFrame(2 * 8, 32 + 8);

inline bool FitsTheSmallScreen(QSize inside)
{
    const QSize framed = inside + kWindowFrame;
    return framed.width() <= kSmallScreen.width() && framed.height() <= kSmallScreen.height();
}

} // namespace qm::testing
