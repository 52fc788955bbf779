#pragma once

#include <QImage>

class QPainter;

namespace orvanel {

// The icon's picture on a 32 × 32 grid; the painter's transform gives it its size. The one
// drawing of the icon: the window's icon, the installed PNGs of every size and the scalable SVG
// all come from it.
void paintAppIcon(QPainter &painter);

// The icon at size × size pixels in 24-bit colour; at 32, the window's icon. The window draws
// it at start-up, which costs less than decoding a PNG (Qt's image reader loads every format
// plugin first); the icon tool writes the same picture to the files that are installed.
QImage drawAppIcon(int size = 32);

} // namespace orvanel
