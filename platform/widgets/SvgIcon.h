#pragma once
// A program icon drawn from the SVG file its desktop entry installs, so the picture has one source.
// Only the few SVG features those files use are drawn, without an SVG library: the elements svg
// (with a viewBox), g, rect (with rx), circle and path (M, L, H, V, Q, C and Z, absolute or relative);
// the attributes fill, stroke, stroke-width, stroke-linecap and stroke-linejoin, on an element or
// passed down from a g; colours as #rgb, #rrggbb or a colour name.
#include <QByteArrayView>
#include <QIcon>
#include <QString>

namespace platform::widgets {

// The drawing at the sizes desktops ask for (antialiased, on a transparent ground). A text with
// anything outside the features above gives a null icon, and `error` (when given) names what it met.
QIcon SvgIcon(QByteArrayView svg, QString* error = nullptr);

} // namespace platform::widgets
