// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raster/soft_raster.h"

#include <QImage>

#include <cstdint>

namespace orvanel {

// A picture of 32-bit pixels (RGB32 or premultiplied ARGB32) as the soft raster draws into or
// lays over it.
inline PixelRows pixelRows(QImage &image)
{
    return { reinterpret_cast<std::uint32_t *>(image.bits()), image.width(), image.height(),
        image.bytesPerLine() / 4 };
}

inline Sprite spriteOf(const QImage &image)
{
    return { reinterpret_cast<const std::uint32_t *>(image.constBits()), image.width(),
        image.height(), image.bytesPerLine() / 4 };
}

} // namespace orvanel
