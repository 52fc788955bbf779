#pragma once

#include <QImage>

namespace orvanel {

// The program's icon, 32 × 32 in 24-bit colour. The window draws it at start-up, which costs
// less than decoding a PNG (Qt's image reader loads every format plugin first); the icon tool
// writes the same picture to the PNG that is installed.
QImage drawAppIcon();

} // namespace orvanel
