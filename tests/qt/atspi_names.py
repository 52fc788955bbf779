#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a program's controls over the accessibility bus (AT-SPI), as a screen reader does.

    atspi_names.py APPLICATION SECONDS ROLE:NAME...

Waits up to SECONDS for the application to show a control of each ROLE with each NAME, for
example "text:X1 (Left)". Prints each one found as "ROLE: NAME (description)"; on a timeout,
also every control it saw, and exits with status 1.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def controls(node):
    """Every accessible below node as (role, name, description), depth first."""
    found = []
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        found.append((child.get_role_name(), child.get_name(), child.get_description()))
        found.extend(controls(child))
    return found


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def main():
    name, seconds, wanted = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
    wanted = [tuple(w.split(":", 1)) for w in wanted]
    deadline = time.monotonic() + seconds
    seen = []
    while True:
        try:
            app = application(name)
            seen = controls(app) if app is not None else []
        except gi.repository.GLib.Error:
            seen = []  # the application is still registering
        by_role_name = {(role, label): description for role, label, description in seen}
        if all(w in by_role_name for w in wanted):
            for role, label in wanted:
                description = by_role_name[(role, label)]
                print(f"{role}: {label}" + (f" ({description})" if description else ""))
            return 0
        if time.monotonic() > deadline:
            break
        time.sleep(0.2)
    print(f"not found over AT-SPI: {[':'.join(w) for w in wanted if w not in by_role_name]}")
    print(f"{name} shows:" if seen else f"no application {name} on the bus")
    for role, label, _ in seen:
        print(f"  {role}: {label!r}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
