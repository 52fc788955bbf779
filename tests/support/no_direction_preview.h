// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/direction_preview.h"

namespace orvanel::testing {

// For a Plot whose drawing a test does not look at.
class NoDirectionPreview final : public DirectionPreview
{
public:
    void erasebox() override { }
    void drawHeadingMarker(double) override { }
};

} // namespace orvanel::testing
