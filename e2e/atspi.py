#!/usr/bin/python3
"""Reads a running program's controls the way a screen reader does: over AT-SPI.

  atspi.py unnamed PROGRAM          one line per showing control without a name
  atspi.py wait PROGRAM NAME...     waits until something of each name is showing
  atspi.py describe PROGRAM NAME    the description of the showing control named NAME
  atspi.py press PROGRAM NAME       presses the showing control named NAME, as a screen reader does
  atspi.py tree PROGRAM             the showing tree, for a failure's log
  atspi.py shared PROGRAM           one line per showing control whose name another showing
                                    control of the same window has too
  atspi.py about PROGRAM NAME       the showing control named NAME: "ROLE; labelled by LABEL, ...;
                                    N children"
  atspi.py focus PROGRAM NAME       gives the showing control named NAME the focus
  atspi.py focused PROGRAM          one line per showing node that holds the focus
  atspi.py current PROGRAM          role 'name' of what has the keyboard focus in the active window
  atspi.py children PROGRAM NAME    the showing children of the control named NAME, a line
                                    each: role 'name' and its states selected, focused
  atspi.py cells PROGRAM NAME       the rows of the showing table named NAME, as cell=cell

PROGRAM is the application's name on the bus (Qt's application name: Patrolia, Tentwise).
A wait gives up after 30 s and a press after 3 s, with status 1; the others end at once.
"""
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

# What a user works or reads: every kind of control a screen reader announces by name.
# Panes, frames, fillers and labels are left out: they hold or are the names of others.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_DOCUMENT_TEXT,
    pyatspi.ROLE_CANVAS,
}


def application(program):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == program:
            return app
    return None


def showing(accessible):
    try:
        return accessible.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # the control went away while we looked
        return False


def walk(accessible, path=()):
    """Every showing accessible below ACCESSIBLE, with the path of names and roles to it."""
    for child in accessible:
        if child is None or not showing(child):
            continue
        here = path + ("%s '%s'" % (child.getRoleName(), child.name),)
        yield child, here
        # The rows and cells of a list or table are its content, not controls of their own.
        if child.getRole() not in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
                                   pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE):
            yield from walk(child, here)


def showing_controls(program):
    app = application(program)
    if app is None:
        return None
    return [(c, p) for c, p in walk(app) if c.getRole() in CONTROL_ROLES]


def named(program, name):
    """The showing control named NAME; a window that has just opened may still be filling."""
    for _ in range(30):
        for control, _ in showing_controls(program) or []:
            if control.name == name:
                return control
        time.sleep(0.1)
    return None


def on_show(program, name):
    """named(), saying on stderr when nothing of that name is on show."""
    control = named(program, name)
    if control is None:
        print("no control named %s on show" % name, file=sys.stderr)
    return control


def describe_node(accessible):
    return "%s '%s'" % (accessible.getRoleName(), accessible.name)


def focus_below(accessible):
    """The deepest showing node below ACCESSIBLE that holds the focus, table cells included."""
    found = None
    for child in accessible:
        if child is None or not showing(child):
            continue
        if child.getState().contains(pyatspi.STATE_FOCUSED):
            found = child
        deeper = focus_below(child)
        if deeper is not None:
            found = deeper
    return found


def press(control):
    """Does the control's first action. A button that opens a modal dialog answers only
    once the dialog has closed; so a reply that does not come soon is not waited for."""
    Atspi.set_timeout(2000, -1)
    try:
        control.queryAction().doAction(0)
    except GLib.Error as error:
        if "Did not receive a reply" not in error.message:
            raise


def main():
    command, program = sys.argv[1], sys.argv[2]
    if command == "unnamed":
        controls = showing_controls(program)
        if controls is None:
            print("no application %s on the accessibility bus" % program, file=sys.stderr)
            return 2
        for control, path in controls:
            if not control.name.strip():
                print(" > ".join(path))
        return 0
    if command == "wait":
        wanted = set(sys.argv[3:])
        for _ in range(300):
            app = application(program)
            names = {a.name for a, _ in walk(app)} if app is not None else set()
            if wanted <= names:
                return 0
            time.sleep(0.1)
        print("not showing: %s" % ", ".join(sorted(wanted - names)), file=sys.stderr)
        return 1
    if command == "describe":
        for control, _ in showing_controls(program) or []:
            if control.name == sys.argv[3]:
                print(control.description)
                return 0
        print("no control named %s on show" % sys.argv[3], file=sys.stderr)
        return 1
    if command == "press":
        # A window that has just opened may still be replacing what it shows: look again.
        for _ in range(30):
            for control, _ in showing_controls(program) or []:
                if control.name == sys.argv[3]:
                    try:
                        press(control)
                        return 0
                    except GLib.Error as error:
                        print("pressing %s: %s" % (sys.argv[3], error.message), file=sys.stderr)
                    break
            time.sleep(0.1)
        print("cannot press %s" % sys.argv[3], file=sys.stderr)
        return 1
    if command == "shared":
        controls = showing_controls(program)
        if controls is None:
            print("no application %s on the accessibility bus" % program, file=sys.stderr)
            return 2
        by_window = {}
        for control, path in controls:
            if control.name.strip():
                by_window.setdefault((path[0], control.name), []).append(path)
        for (_, name), paths in sorted(by_window.items()):
            if len(paths) > 1:
                for path in paths:
                    print(" > ".join(path))
        return 0
    if command == "about":
        control = on_show(program, sys.argv[3])
        if control is None:
            return 1
        labels = [target.name for relation in control.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        print("%s; labelled by %s; %d children" % (control.getRoleName(), ", ".join(labels),
                                                    control.childCount))
        return 0
    if command == "focus":
        control = named(program, sys.argv[3])
        if control is None or not control.queryComponent().grabFocus():
            print("cannot focus %s" % sys.argv[3], file=sys.stderr)
            return 1
        return 0
    if command == "focused":
        app = application(program)
        for accessible, path in walk(app) if app is not None else []:
            if accessible.getState().contains(pyatspi.STATE_FOCUSED):
                print(" > ".join(path))
        return 0
    if command == "current":
        # Within the active window: a table's current cell says "focused" even while
        # another window has the keys.
        node = None
        for window in application(program) or []:
            if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
                node = focus_below(window)
        print(describe_node(node) if node is not None else "")
        return 0
    if command == "children":
        control = on_show(program, sys.argv[3])
        if control is None:
            return 1
        for child in control:
            if child is None or not showing(child):
                continue
            states = child.getState()
            marks = [word for state, word in ((pyatspi.STATE_SELECTED, "selected"),
                                              (pyatspi.STATE_FOCUSED, "focused"))
                     if states.contains(state)]
            print(" ".join([describe_node(child)] + marks))
        return 0
    if command == "cells":
        table = on_show(program, sys.argv[3])
        if table is None:
            return 1
        grid = table.queryTable()
        for row in range(grid.nRows):
            print("=".join(grid.getAccessibleAt(row, column).name
                           for column in range(grid.nColumns)))
        return 0
    if command == "tree":
        app = application(program)
        for _, path in walk(app) if app is not None else []:
            print("  " * (len(path) - 1) + path[-1])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
