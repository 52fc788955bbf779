// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

class QWidget;

namespace orvanel {

// "About Orvanel": the version, the copyright and the licence, then the home page when the
// build was given one.
QString aboutText(std::string_view homepage);

// Shows it over the window, as a message box.
void showAbout(QWidget *over);

} // namespace orvanel
