// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace orvanel {

// Runs one user action on the editor, and then what the window must do after every action.
// The window is the one that runs them; a binding holds it for as long as the binding lives.
class ActionRunner
{
public:
    virtual void runAction(const std::function<void()> &action) = 0;

protected:
    ~ActionRunner() = default;
};

} // namespace orvanel
