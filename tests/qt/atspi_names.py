#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvanel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a program's controls over the accessibility bus (AT-SPI), as a screen reader does.

    atspi_names.py [--all-named] APPLICATION SECONDS ROLE:NAME[@@DESCRIPTION]...

Waits up to SECONDS for the application to show a control of each ROLE with each NAME, for
example "text:X1 (Left)": a control that is not showing does not count. A NAME that begins with
"~" is a regular expression the name must match from its start, and a description after "@@"
(a "~" expression too) must be the control's description as well. With --all-named, also waits
until no showing control is without a name (separators aside). Prints each control found as
"ROLE: NAME (description)"; on a timeout, also every control it saw, and exits with status 1.
"""

import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Roles that stand for no control of their own, and so need no name.
UNNAMED_ROLES = {"separator"}


def showing(node):
    try:
        return node.get_state_set().contains(Atspi.StateType.SHOWING)
    except gi.repository.GLib.Error:
        return False


def controls(node):
    """Every accessible below node as (role, name, description, showing), depth first."""
    found = []
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        found.append(
            (child.get_role_name(), child.get_name(), child.get_description(), showing(child))
        )
        found.extend(controls(child))
    return found


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def parse(argument):
    role, rest = argument.split(":", 1)
    name, _, description = rest.partition("@@")
    return role, name, description or None


def matches(want, control):
    role, name, description = want
    # Only what shows: a scroll bar of a map that does not scroll is not heard.
    if control[0] != role or not control[3]:
        return False
    if name.startswith("~"):
        if not re.match(name[1:], control[1] or ""):
            return False
    elif control[1] != name:
        return False
    if description is None:
        return True
    if description.startswith("~"):
        return re.match(description[1:], control[2] or "") is not None
    return control[2] == description


def main():
    args = sys.argv[1:]
    all_named = args[0] == "--all-named"
    if all_named:
        args = args[1:]
    name, seconds, wanted = args[0], float(args[1]), [parse(w) for w in args[2:]]
    deadline = time.monotonic() + seconds
    seen = []
    while True:
        try:
            app = application(name)
            seen = controls(app) if app is not None else []
        except gi.repository.GLib.Error:
            seen = []  # the application is still registering
        found = {w: next((c for c in seen if matches(w, c)), None) for w in wanted}
        unnamed = [
            c for c in seen if c[3] and not (c[1] or "").strip() and c[0] not in UNNAMED_ROLES
        ]
        if seen and all(found.values()) and not (all_named and unnamed):
            for control in found.values():
                print(f"{control[0]}: {control[1]}" + (f" ({control[2]})" if control[2] else ""))
            if all_named:
                print(f"every one of {sum(1 for c in seen if c[3])} showing controls has a name")
            return 0
        if time.monotonic() > deadline:
            break
        time.sleep(0.2)
    missing = [w for w, c in found.items() if c is None]
    if missing:
        wants = [f"{r}:{n}" + (f"@@{d}" if d else "") for r, n, d in missing]
        print("not found over AT-SPI: " + ", ".join(wants))
    if all_named and unnamed:
        print(f"showing controls without a name: {[c[0] for c in unnamed]}")
    print(f"{name} shows:" if seen else f"no application {name} on the bus")
    for role, label, description, shown in seen:
        about = f" ({description!r})" if description else ""
        print(f"  {role}: {label!r}{about}" + ("" if shown else " [not showing]"))
    return 1


if __name__ == "__main__":
    sys.exit(main())
