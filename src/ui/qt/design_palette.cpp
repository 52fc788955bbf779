// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_palette.h"

#include <array>

namespace orvanel {

namespace {

struct RoleColours
{
    QPalette::ColorRole role;
    QRgb active;
    QRgb inactive;
    QRgb disabled;
};

// Fusion's light scheme, as the window is drawn under it on a desktop without a palette of its
// own.
// clang-format off
constexpr std::array lightScheme {
    //          role                          active      inactive    disabled
    RoleColours { QPalette::WindowText,      0xff000000, 0xff000000, 0xffbebebe },
    RoleColours { QPalette::Button,          0xffefefef, 0xffefefef, 0xffefefef },
    RoleColours { QPalette::Light,           0xffffffff, 0xffffffff, 0xffffffff },
    RoleColours { QPalette::Midlight,        0xffcacaca, 0xffcacaca, 0xffcacaca },
    RoleColours { QPalette::Dark,            0xff9f9f9f, 0xff9f9f9f, 0xffbebebe },
    RoleColours { QPalette::Mid,             0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8 },
    RoleColours { QPalette::Text,            0xff000000, 0xff000000, 0xffbebebe },
    RoleColours { QPalette::BrightText,      0xffffffff, 0xffffffff, 0xffffffff },
    RoleColours { QPalette::ButtonText,      0xff000000, 0xff000000, 0xffbebebe },
    RoleColours { QPalette::Base,            0xffffffff, 0xffffffff, 0xffefefef },
    RoleColours { QPalette::Window,          0xffefefef, 0xffefefef, 0xffefefef },
    RoleColours { QPalette::Shadow,          0xff767676, 0xff767676, 0xffb1b1b1 },
    RoleColours { QPalette::Highlight,       0xff308cc6, 0xff308cc6, 0xff919191 },
    RoleColours { QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff },
    RoleColours { QPalette::Link,            0xff0000ff, 0xff0000ff, 0xff0000ff },
    RoleColours { QPalette::LinkVisited,     0xffff00ff, 0xffff00ff, 0xffff00ff },
    RoleColours { QPalette::AlternateBase,   0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7 },
    RoleColours { QPalette::ToolTipBase,     0xffffffdc, 0xffffffdc, 0xffffffdc },
    RoleColours { QPalette::ToolTipText,     0xff000000, 0xff000000, 0xff000000 },
    RoleColours { QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000 },
};
// clang-format on

} // namespace

QPalette designPalette()
{
    QPalette palette;
    for (const RoleColours &row : lightScheme) {
        palette.setColor(QPalette::Active, row.role, QColor::fromRgba(row.active));
        palette.setColor(QPalette::Inactive, row.role, QColor::fromRgba(row.inactive));
        palette.setColor(QPalette::Disabled, row.role, QColor::fromRgba(row.disabled));
    }
    return palette;
}

} // namespace orvanel
